#pragma once

#include <array>

// The fixed pyramid of 28 stones: rows 1 to 7 from the top, row r holding r
// stones at places 1 to r, stone n = r(r - 1)/2 + p. Where a stone lies on the
// screen is the stone control's business (game/Polozenie.h).
namespace Piramida {

inline constexpr int IleKamieni = 28;
inline constexpr int LiczbaRzedow = 7;

struct Miejsce {
    int rzad;
    int miejsce;
};

constexpr int Numer(int rzad, int miejsce)
{
    return rzad * (rzad - 1) / 2 + miejsce;
}

constexpr Miejsce MiejsceKamienia(int numer)
{
    int rzad = 1;
    while (Numer(rzad, rzad) < numer)
        ++rzad;
    return {rzad, numer - Numer(rzad, 1) + 1};
}

// Where a stone sits across its row, in half-stone steps: a stone is centred
// over its two lower neighbours, so each row starts half a stone further left.
constexpr int Kolumna(int numer)
{
    const Miejsce m = MiejsceKamienia(numer);
    return 2 * (m.miejsce - 1) - (m.rzad - 1);
}

// A row lies 7 units below the one above it where half a stone across is 3: the
// stones' own proportions, which nearness on the board follows.
inline constexpr int KrokKolumny = 3;
inline constexpr int KrokRzedu = 7;

// The neighbours by number, 0 where the place does not exist.
struct Sasiedzi {
    int gornyLewy;
    int gornyPrawy;
    int dolnyLewy;
    int dolnyPrawy;
};

constexpr Sasiedzi SasiedziKamienia(int numer)
{
    const auto [r, p] = MiejsceKamienia(numer);
    return {
        (r > 1 && p > 1) ? Numer(r - 1, p - 1) : 0,
        (r > 1 && p < r) ? Numer(r - 1, p) : 0,
        r < LiczbaRzedow ? Numer(r + 1, p) : 0,
        r < LiczbaRzedow ? Numer(r + 1, p + 1) : 0,
    };
}

// The numbers every run starts from: the double-six set, each domino once, with
// the orientation it keeps for the whole run.
struct Para {
    int gora;
    int dol;
};

inline constexpr std::array<Para, IleKamieni> PoczatkoweWartosci{{
    {2, 3}, {2, 5}, {0, 6}, {0, 3}, {2, 2}, {3, 4}, {1, 3}, {3, 3}, {1, 4}, {1, 1}, {1, 2}, {1, 6}, {5, 3}, {4, 4},
    {6, 3}, {4, 2}, {0, 0}, {2, 0}, {0, 4}, {1, 0}, {6, 5}, {2, 6}, {4, 5}, {4, 6}, {5, 0}, {6, 6}, {5, 1}, {5, 5},
}};

// Face up after a deal: the apex, then the bottom row from left to right.
inline constexpr std::array<int, 8> OdkrytePoRozdaniu{1, 22, 23, 24, 25, 26, 27, 28};

} // namespace Piramida
