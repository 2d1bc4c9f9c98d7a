#include "ui/Obrazki.h"

#include <QImageReader>

// The resources live in a static library: nothing would pull them into the
// program unless they are registered by hand.
static void zarejestrujObrazki()
{
    Q_INIT_RESOURCE(Obrazki);
}

namespace Obrazki {

namespace {
QPixmap obrazek(const char *nazwa)
{
    static const bool zarejestrowane = (zarejestrujObrazki(), true);
    Q_UNUSED(zarejestrowane);
    // The format named and no guessing: guessing loads every image plugin Qt has,
    // which costs the start more than all the pictures together.
    QImageReader czytnik(QStringLiteral(":/obrazki/") + QLatin1String(nazwa), "png");
    czytnik.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(czytnik.read());
}
} // namespace

QPixmap Medal()
{
    return obrazek("medal.png");
}

QPixmap Puchar()
{
    return obrazek("puchar.png");
}

QPixmap KamienJedenSzesc()
{
    return obrazek("kamien16.png");
}

QPixmap KamienPustyPiec()
{
    return obrazek("kamien05.png");
}

QIcon IkonaAplikacji()
{
    // No 256 px: decoding it and handing it to the window system for each window
    // cost a few milliseconds of every start, more than the other sizes together.
    QIcon ikona;
    for (const char *nazwa : {"ikona32.png", "ikona48.png", "ikona64.png", "ikona128.png"})
        ikona.addPixmap(obrazek(nazwa));
    return ikona;
}

} // namespace Obrazki
