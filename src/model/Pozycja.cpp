#include "model/Pozycja.h"

#include <algorithm>

TUklad Potasuj(std::mt19937 &los, TUklad pary)
{
    std::uniform_int_distribution<int> numer(1, Piramida::LiczbaKamieni);
    for (int i = 0; i < 100; ++i) {
        const int a = numer(los);
        const int b = numer(los);
        std::swap(pary[a - 1], pary[b - 1]);
    }
    return pary;
}

TPozycja TPozycja::PoRozdaniu(const TUklad &pary)
{
    TPozycja p;
    for (int n = 1; n <= Piramida::LiczbaKamieni; ++n)
        p[n] = {pary[n - 1].gora, pary[n - 1].dol, false, true};
    for (int n : Piramida::OdkrytePoRozdaniu)
        p[n].odkryty = true;
    return p;
}

TUklad TPozycja::Uklad() const
{
    TUklad pary;
    for (int n = 1; n <= Piramida::LiczbaKamieni; ++n)
        pary[n - 1] = {(*this)[n].gora, (*this)[n].dol};
    return pary;
}

int TPozycja::Zostalo() const
{
    return int(std::count_if(kamienie.begin(), kamienie.end(), [](const TStanKamienia &k) { return k.obecny; }));
}
