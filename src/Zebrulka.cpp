#include "appearance/Skorowy.h"
#include "platform/Blad.h"
#include "platform/Czcionka.h"
#include "ui/Glowny.h"
#include "ui/Informacyjny.h"
#include "ui/Obrazki.h"
#include "ui/Rekordowy.h"
#include "ui/Statystyczny.h"
#include "ui/Zwycieski.h"

#include <QApplication>

namespace {

// A window is made whole before the next one: its create handler runs at once,
// and an error there is shown without stopping the start.
template <typename T>
T *utworz(T *okno)
{
    Obsluz([&] { okno->FormCreate(); });
    return okno;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication aplikacja(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zebrulka"));
    QApplication::setWindowIcon(Obrazki::IkonaAplikacji());
    UstawCzcionkeOkien();

    // The main window first; the dialogs after it, hidden until they are needed,
    // and owned by the main window.
    auto *glowna = utworz(new TGlowna);
    glowna->Statystyczna = utworz(new TStatystyczna(glowna));
    glowna->Skorowa = utworz(new TSkorowa(glowna));
    glowna->Zwycieska = utworz(new TZwycieska(glowna));
    glowna->Rekordowa = utworz(new TRekordowa(glowna));
    glowna->Informacyjna = utworz(new TInformacyjna(glowna));

    glowna->show();
    const int wynik = aplikacja.exec();
    delete glowna;
    return wynik;
}
