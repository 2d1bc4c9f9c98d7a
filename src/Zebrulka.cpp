#include "platform/Czcionka.h"
#include "platform/Styl.h"
#include "platform/SygnalyZamkniecia.h"
#include "ui/Glowny.h"
#include "ui/Obrazki.h"
#include "ui/Okna.h"

#include <QApplication>
#include <QSessionManager>

#include <memory>

int main(int argc, char **argv)
{
    ZacznijWczytywanieCzcionek();
    QApplication aplikacja(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zebrulka"));
    // Lets the desktop match the window to its menu entry and icon.
    QApplication::setDesktopFileName(QStringLiteral(ZEBRULKA_APP_ID));
    QApplication::setStyle(new TStyl);
    QApplication::setWindowIcon(Obrazki::IkonaAplikacji());
    UstawCzcionkeOkien();
    // Before the windows: a signal during the start waits in its pipe for the event loop,
    // and the start's work is then closed as any other.
    TSygnalyZamkniecia sygnaly;

    const std::unique_ptr<TGlowna> glowna(UtworzOkna());
    QObject::connect(&sygnaly, &TSygnalyZamkniecia::Zamknij, glowna.get(), &TGlowna::ZamknijNaZadanieSystemu);
    // A logout through the session manager: the run is written while the session asks.
    QObject::connect(&aplikacja, &QGuiApplication::commitDataRequest, glowna.get(),
                     [&glowna](QSessionManager &) { glowna->ZamknijNaZadanieSystemu(); });
    sygnaly.Sluchaj();
    glowna->show();
    return aplikacja.exec();
}
