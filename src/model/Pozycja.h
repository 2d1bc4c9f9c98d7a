#pragma once

#include "model/Piramida.h"

#include <array>
#include <cstdint>
#include <random>

// The numbers the 28 places hold, stone n at index n - 1, each pair with the
// orientation it keeps for the whole run.
using TUklad = std::array<Piramida::Para, Piramida::IleKamieni>;

// A stone's number from 1 to 28, uniform, from the generator's raw 32-bit output.
// The standard fixes std::mt19937 but not its distributions: drawn here, the same
// deal number lays out the same stones with any standard library.
int LosujKamien(std::mt19937 &los);

// The shuffle of a deal: 100 exchanges of the pairs of stones a and b, each drawn
// by LosujKamien, a before b. Pairs are moved whole, never turned over.
TUklad Potasuj(std::mt19937 &los, TUklad pary);

// One stone: its numbers even while it lies face down, whether they show, and
// whether it is still on the board. A removed stone keeps its numbers and stays
// face up until the next deal.
struct TStanKamienia {
    int gora = 0;
    int dol = 0;
    bool odkryty = false;
    bool obecny = false;

    bool operator==(const TStanKamienia &) const = default;
};

// The board: stone n (1 to 28) at index n - 1; the links come from the pyramid.
struct TPozycja {
    std::array<TStanKamienia, Piramida::IleKamieni> kamienie{};

    TStanKamienia &operator[](int n) { return kamienie[n - 1]; }
    const TStanKamienia &operator[](int n) const { return kamienie[n - 1]; }
    bool operator==(const TPozycja &) const = default;

    // All 28 stones on the board, the apex and the bottom row face up.
    static TPozycja PoRozdaniu(const TUklad &pary);

    // The numbers as they lie, removed stones' included: what the next deal shuffles.
    TUklad Uklad() const;
    // Stones still on the board.
    int Zostalo() const;
};
