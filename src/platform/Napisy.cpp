/*
 * Fills window controls with translated texts from a table: each row is resolved by name to a
 * control and one of its properties, which is then set, or read back by Napis. Labels that do not
 * wrap are resized to the width of their new text.
 */
#include "platform/Napisy.h"

#include "platform/Blad.h"

#include <QLabel>
#include <QMetaProperty>
#include <QWidget>

namespace {

struct TMiejsce {
    QObject *kontrolka;
    QByteArray wlasnosc;
};

TMiejsce miejsce(QWidget *okno, const TNapis &napis)
{
    const QString nazwa = QString::fromLatin1(napis.kontrolka);
    QObject *kontrolka = nazwa == okno->objectName() ? okno : okno->findChild<QObject *>(nazwa);
    if (!kontrolka)
        throw Blad(QStringLiteral("Component %1 not found in %2").arg(nazwa, okno->objectName()));
    const auto ma = [&](const char *wlasnosc) { return kontrolka->metaObject()->indexOfProperty(wlasnosc) >= 0; };
    if (napis.wlasnosc) {
        // A misspelt name would only make a dynamic property nobody reads.
        if (!ma(napis.wlasnosc))
            throw Blad(QStringLiteral("Component %1 has no property %2").arg(nazwa, QLatin1String(napis.wlasnosc)));
        return {kontrolka, napis.wlasnosc};
    }
    if (kontrolka == okno)
        return {kontrolka, "windowTitle"};
    // Checked in this order, so a control that has both a title and a text gets its title.
    for (const char *wlasnosc : {"title", "text", "Caption"})
        if (ma(wlasnosc))
            return {kontrolka, wlasnosc};
    throw Blad(QStringLiteral("Component %1 has no caption").arg(nazwa));
}

} // namespace

void UstawNapisy(QWidget *okno, std::span<const TNapis> napisy)
{
    for (const TNapis &napis : napisy) {
        const auto [kontrolka, wlasnosc] = miejsce(okno, napis);
        kontrolka->setProperty(wlasnosc, Tekst(napis.tekst));
        auto *etykieta = qobject_cast<QLabel *>(kontrolka);
        // Only a non-wrapping label whose text property was set is resized; a wrapping label keeps
        // its width so the text flows inside it.
        if (!etykieta || etykieta->wordWrap() || wlasnosc != "text")
            continue;
        const int szerokosc = etykieta->sizeHint().width();
        // A right-aligned label keeps its right edge: x 10, width 100 and a new width of 60 give a
        // left edge of 50.
        const int lewo =
            etykieta->alignment() & Qt::AlignRight ? etykieta->x() + etykieta->width() - szerokosc : etykieta->x();
        etykieta->setGeometry(lewo, etykieta->y(), szerokosc, etykieta->height());
    }
}

QString Napis(QWidget *okno, const TNapis &napis)
{
    const auto [kontrolka, wlasnosc] = miejsce(okno, napis);
    return kontrolka->property(wlasnosc).toString();
}
