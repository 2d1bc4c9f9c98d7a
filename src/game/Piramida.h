#pragma once

#include <array>

// The fixed pyramid of 28 stones: rows 1 to 7 from the top, row r holding r
// stones at places 1 to r. Stone n = r(r - 1)/2 + p is the main window's
// component named "Kamien" followed by n. Plain C++, so that the game model and
// its solver need nothing of Qt.
namespace Piramida {

inline constexpr int LiczbaKamieni = 28;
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

struct Punkt {
    int x;
    int y;
};

// Top-left corner in the board's coordinates; each row starts 24 px further
// left than the one above, so a stone sits centred over its two lower neighbours.
constexpr Punkt Polozenie(int numer)
{
    const Miejsce m = MiejsceKamienia(numer);
    return {152 - 24 * (m.rzad - 1) + 48 * (m.miejsce - 1), 8 + 56 * (m.rzad - 1)};
}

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

inline constexpr std::array<Para, LiczbaKamieni> PoczatkoweWartosci{{
    {2, 3}, {2, 5}, {0, 6}, {0, 3}, {2, 2}, {3, 4}, {1, 3}, {3, 3}, {1, 4}, {1, 1}, {1, 2}, {1, 6}, {5, 3}, {4, 4},
    {6, 3}, {4, 2}, {0, 0}, {2, 0}, {0, 4}, {1, 0}, {6, 5}, {2, 6}, {4, 5}, {4, 6}, {5, 0}, {6, 6}, {5, 1}, {5, 5},
}};

// Face up after a deal: the apex, then the bottom row from left to right.
inline constexpr std::array<int, 8> OdkrytePoRozdaniu{1, 22, 23, 24, 25, 26, 27, 28};

} // namespace Piramida
