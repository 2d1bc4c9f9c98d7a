#include "platform/Odtwarzacz.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace {

class TOdtwarzaczQt : public TOdtwarzacz
{
public:
    void Odtworz(const QString &sciezka) override
    {
        // One effect for every cue: setting a new source stops the old sound first.
        m_efekt.stop();
        if (!QFileInfo(sciezka).isFile())
            return;
        m_efekt.setSource(QUrl::fromLocalFile(sciezka));
        m_efekt.play();
    }

private:
    QSoundEffect m_efekt;
};

} // namespace

TOdtwarzacz &OdtwarzaczSystemowy()
{
    static TOdtwarzaczQt odtwarzacz;
    return odtwarzacz;
}
