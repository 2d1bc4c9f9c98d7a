/*
 * Creates the main window and its dialogs one by one, running each one's FormCreate through
 * Obsluz.
 */
#include "ui/Okna.h"

#include "appearance/Skorowy.h"
#include "platform/Blad.h"
#include "platform/Jezyk.h"
#include "ui/Glowny.h"
#include "ui/Informacyjny.h"
#include "ui/Rekordowy.h"
#include "ui/Statystyczny.h"
#include "ui/Zwycieski.h"

namespace {

// An error in FormCreate is shown, and the window is still returned half set up.
template <typename T> T *utworz(T *okno)
{
    Obsluz([&] { okno->FormCreate(); });
    return okno;
}

} // namespace

TGlowna *UtworzOkna()
{
    // Before any window: Qt translates its standard buttons when it makes them.
    UstawTlumaczenieQt();
    auto *glowna = utworz(new TGlowna);
    // Each dialog is told of the main window and owned by it.
    glowna->Statystyczna = utworz(new TStatystyczna(glowna, glowna));
    glowna->Skorowa = utworz(new TSkorowa(glowna, glowna));
    glowna->Zwycieska = utworz(new TZwycieska(glowna, glowna));
    glowna->Rekordowa = utworz(new TRekordowa(glowna, glowna));
    glowna->Informacyjna = utworz(new TInformacyjna(glowna, glowna));
    return glowna;
}
