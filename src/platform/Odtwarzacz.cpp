#include "platform/Odtwarzacz.h"

#include "platform/KatalogProgramu.h"

#include <QLibrary>

TOdtwarzaczZModulu::TOdtwarzaczZModulu(QString modul)
    : m_modul(std::move(modul))
{
}

// The module stays loaded to the end of the run: the player's code lives in it.
TOdtwarzaczZModulu::~TOdtwarzaczZModulu() = default;

void TOdtwarzaczZModulu::Odtworz(const QString &sciezka)
{
    if (!m_probowano) {
        // Once a run: a module that is missing or broken stays so.
        m_probowano = true;
        for (const QString &katalog : KatalogiModulow()) {
            QLibrary modul(katalog + m_modul);
            if (auto utworz = reinterpret_cast<FUtworzOdtwarzacz>(modul.resolve(NazwaFunkcjiOdtwarzacza))) {
                m_odtwarzacz.reset(utworz());
                break;
            }
        }
    }
    if (m_odtwarzacz)
        m_odtwarzacz->Odtworz(sciezka);
}

TOdtwarzacz &OdtwarzaczSystemowy()
{
    static TOdtwarzaczZModulu odtwarzacz;
    return odtwarzacz;
}
