#include "platform/Czcionka.h"
#include "platform/Styl.h"
#include "ui/Glowny.h"
#include "ui/Obrazki.h"
#include "ui/Okna.h"

#include <QApplication>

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

    const std::unique_ptr<TGlowna> glowna(UtworzOkna());
    glowna->show();
    return aplikacja.exec();
}
