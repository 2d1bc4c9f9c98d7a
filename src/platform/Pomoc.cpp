#include "platform/Pomoc.h"

namespace Pomoc {

namespace {
std::function<void(const QString &, int)> &zastepstwo()
{
    static std::function<void(const QString &, int)> f;
    return f;
}
void pokaz(const QString &plik, int temat)
{
    if (zastepstwo())
        zastepstwo()(plik, temat);
}
} // namespace

void PokazSpis(const QString &plik)
{
    pokaz(plik, 0);
}

void PokazTemat(const QString &plik, int temat)
{
    pokaz(plik, temat);
}

void UstawPrzegladarke(std::function<void(const QString &, int)> przegladarka)
{
    zastepstwo() = std::move(przegladarka);
}

} // namespace Pomoc
