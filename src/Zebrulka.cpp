#include "platform/Blad.h"
#include "platform/Czcionka.h"
#include "ui/Glowny.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication aplikacja(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zebrulka"));
    UstawCzcionkeOkien();

    auto *glowna = new TGlowna;
    Obsluz([&] { glowna->FormCreate(); });

    glowna->show();
    const int wynik = aplikacja.exec();
    delete glowna;
    return wynik;
}
