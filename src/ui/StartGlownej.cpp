#include "ui/Glowny.h"

#include "platform/Blad.h"
#include "platform/DialogPliku.h"
#include "platform/Jezyk.h"
#include "platform/KatalogProgramu.h"
#include "storage/PlikUstawien.h"
#include "ui/UstawieniaGlownej.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QTimer>

#include <cstdio>
#include <optional>

// The main window's start, which reads the settings and deals (or resumes) the first
// game, and its close, which books the game and writes the settings in one change.

void TGlowna::FormCreate()
{
    UstawJezyk();
    TPlikUstawien ini(SciezkaUstawien());
    std::optional<TZapamietanaGra> zapamietana = m_ustawienia->Wczytaj(ini);

    KatalogDzwiekow = KatalogDanych() + QStringLiteral("Dzwieki/");
    // The player's own pictures once there are any, else the ones that came with the game.
    const QString tlaGracza = KatalogGracza() + QStringLiteral("Tla/");
    DialogTla->setKatalogPoczatkowy(QDir(tlaGracza).isEmpty() ? KatalogDanych() + QStringLiteral("Tla/") : tlaGracza);
    GraZakonczona = true;
    if (!zapamietana) {
        NowaGra();
        return;
    }
    // The kept game goes on where it stopped: it was counted when it was dealt.
    m_gra = zapamietana->gra;
    pokazGre();
    m_wynik.Wznowiono(zapamietana->sekundy);
    pokazCzas();
    MierzenieGodzinTimer();
    MierzenieCzasu->start();
}

void TGlowna::FormClose()
{
    m_wynik.Zamknieto(m_ustawienia->Zapisz());
}

namespace {
const TTekst zamknijPonownie{"Zamknij ponownie, aby wyjść bez zapisywania.", "Close again to quit without saving."};
} // namespace

void TGlowna::ZamknijNaZadanieSystemu()
{
    if (m_zamknietyPrzezSystem)
        return;
    m_zamknietyPrzezSystem = true;
    try {
        FormClose();
    } catch (const std::exception &b) {
        // Nobody may be there to read a box: the message goes where a session logs.
        std::fprintf(stderr, "%s\n", b.what());
    }
    // An open dialog goes too: none waits for a player now.
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

void TGlowna::closeEvent(QCloseEvent *zdarzenie)
{
    if (m_zamknietyPrzezSystem) {
        zdarzenie->accept();
        return;
    }
    // A failed shut-down (a refused write) keeps the window open once, so that the
    // player learns what is lost; asked again, the game ends, saved if it can be.
    if (m_zamkniecieOdrzucone) {
        try {
            FormClose();
        } catch (const std::exception &) {
        }
        zdarzenie->accept();
        return;
    }
    const bool zapisane = Obsluz([&] {
        try {
            FormClose();
        } catch (const Blad &b) {
            throw Blad(b.komunikat() + QStringLiteral("\n\n") + Tekst(zamknijPonownie));
        }
    });
    m_zamkniecieOdrzucone = !zapisane;
    if (zapisane)
        zdarzenie->accept();
    else
        zdarzenie->ignore();
}
