#include "platform/Czcionka.h"
#include "ui/Glowny.h"
#include "ui/Obrazki.h"
#include "ui/Okna.h"

#include <QApplication>

#include <memory>

int main(int argc, char **argv)
{
    QApplication aplikacja(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zebrulka"));
    QApplication::setWindowIcon(Obrazki::IkonaAplikacji());
    UstawCzcionkeOkien();

    const std::unique_ptr<TGlowna> glowna(UtworzOkna());
    glowna->show();
    return aplikacja.exec();
}
