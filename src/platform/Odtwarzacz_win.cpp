#include "platform/Odtwarzacz.h"

#include <QDir>

#include <windows.h>

#include <mmsystem.h>

namespace {

// Windows plays a wave file by itself, asynchronously, and a new sound cuts off the
// one still playing: no module and no Qt Multimedia are needed.
class TOdtwarzaczWindows : public TOdtwarzacz
{
public:
    void Odtworz(const QString &sciezka) override
    {
        // SND_NODEFAULT: a missing file stays silent instead of the system's ding.
        const std::wstring plik = QDir::toNativeSeparators(sciezka).toStdWString();
        ::PlaySoundW(plik.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
    }
};

} // namespace

TOdtwarzacz &OdtwarzaczSystemowy()
{
    static TOdtwarzaczWindows odtwarzacz;
    return odtwarzacz;
}
