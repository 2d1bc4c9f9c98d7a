#include "platform/Jezyk.h"

#include <QLocale>

namespace {
std::optional<bool> &wymuszony()
{
    static std::optional<bool> polski;
    return polski;
}
} // namespace

bool JezykPolski()
{
    if (wymuszony())
        return *wymuszony();
    const QLocale systemowy = QLocale::system();
    return systemowy.language() == QLocale::Polish && systemowy.territory() == QLocale::Poland;
}

void UstawJezykTestowy(std::optional<bool> polski)
{
    wymuszony() = polski;
}

QString Tekst(const TTekst &tekst)
{
    return QString::fromUtf8(PoJezyku(tekst));
}
