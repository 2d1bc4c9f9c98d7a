/*
 * Draws stones, shuffles a deal's pairs and converts between the board and its list of numbers.
 * Potasuj feeds LosujKamien's draws into swaps, PoRozdaniu lays the list onto the board, and Uklad
 * reads it back for the next shuffle.
 */
#include "model/Pozycja.h"

#include <algorithm>

int LosujKamien(std::mt19937 &los)
{
    constexpr std::uint64_t zakres = std::uint64_t(std::mt19937::max()) + 1;
    // The last few values that would favour the low numbers are drawn again.
    constexpr std::uint64_t granica = zakres - zakres % Piramida::IleKamieni;
    std::uint64_t x;
    do
        x = los();
    while (x >= granica);
    // Since granica is a multiple of 28, each remainder from 0 to 27 is equally likely.
    return int(x % Piramida::IleKamieni) + 1;
}

TUklad Potasuj(std::mt19937 &los, TUklad pary)
{
    for (int i = 0; i < 100; ++i) {
        const int a = LosujKamien(los);
        const int b = LosujKamien(los);
        // A draw with a equal to b leaves the list unchanged for that step.
        std::swap(pary[a - 1], pary[b - 1]);
    }
    return pary;
}

TPozycja TPozycja::PoRozdaniu(const TUklad &pary)
{
    TPozycja p;
    for (int n = 1; n <= Piramida::IleKamieni; ++n)
        p[n] = {pary[n - 1].gora, pary[n - 1].dol, false, true};
    for (int n : Piramida::OdkrytePoRozdaniu)
        p[n].odkryty = true;
    return p;
}

TUklad TPozycja::Uklad() const
{
    TUklad pary;
    for (int n = 1; n <= Piramida::IleKamieni; ++n)
        pary[n - 1] = {(*this)[n].gora, (*this)[n].dol};
    return pary;
}

int TPozycja::Zostalo() const
{
    return int(std::count_if(kamienie.begin(), kamienie.end(), [](const TStanKamienia &k) { return k.obecny; }));
}
