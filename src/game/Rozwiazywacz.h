#pragma once

#include "game/Piramida.h"

#include <array>
#include <cstdint>
#include <random>
#include <vector>

// The shuffle of a deal: 100 exchanges of the (top, bottom) pairs of stones a and
// b, each drawn uniformly from 1 to 28, a before b. Pairs are moved whole, never
// turned over. Index n - 1 holds stone n. The game deals with it, so anything
// that draws from the same generator sees the very deals a player gets.
using TUklad = std::array<Piramida::Para, Piramida::LiczbaKamieni>;
TUklad Rozdaj(std::mt19937 &los, TUklad pary);

// One stone as the solver sees it: its numbers even while it lies face down.
struct TStanKamienia {
    int gora = 0;
    int dol = 0;
    bool odkryty = false;
    bool obecny = false;
};

// The board: stone n (1 to 28) at index n - 1; the links come from the pyramid.
struct TPozycja {
    std::array<TStanKamienia, Piramida::LiczbaKamieni> kamienie{};

    TStanKamienia &operator[](int n) { return kamienie[n - 1]; }
    const TStanKamienia &operator[](int n) const { return kamienie[n - 1]; }

    // All 28 stones on the board, the apex and the bottom row face up.
    static TPozycja PoRozdaniu(const TUklad &pary);
};

// One move of the game: turn stone `kamien` face up, or drag stone `kamien` onto
// stone `cel` to remove the two.
struct TRuch {
    enum Rodzaj { Odwroc, Para };
    Rodzaj rodzaj = Odwroc;
    int kamien = 0;
    int cel = 0;

    bool operator==(const TRuch &) const = default;
};

struct TRozwiazanie {
    // Every stone on the board can still be removed.
    bool wygrana = false;
    // When it can: the moves in an order the game accepts, each turn just before
    // the pair that needs it. Empty for an empty board and for a lost one.
    std::vector<TRuch> linia;
    // Distinct sets of removed stones looked at.
    std::uint64_t przeszukane = 0;
};

// Decides exactly whether a position can be cleared, looking at every stone's
// numbers, also those face down.
//
// Turning costs nothing and takes nothing away: whether a stone may be turned
// depends only on which of its neighbours are gone, and that only grows, while a
// stone face up can only add pairs. So the search turns everything it may at
// once, and then which stones lie face up follows from the set of removed stones
// and the face-up stones it started from. That set is the whole state: each one is
// searched at most once.
//
// Keep one solver for many positions: its memory of lost sets is reused.
class TRozwiazywacz
{
public:
    TRozwiazanie Rozwiaz(const TPozycja &pozycja);

private:
    bool szukaj(std::uint32_t usuniete);
    std::uint32_t odkryte(std::uint32_t usuniete) const;
    bool przegrana(std::uint32_t usuniete) const;
    void zapiszPrzegrana(std::uint32_t usuniete);

    std::array<int, Piramida::LiczbaKamieni> m_suma{};
    std::uint32_t m_odkrytePoczatkowo = 0;
    std::uint64_t m_przeszukane = 0;
    // The pairs of the winning line, last first, as the search returns.
    std::vector<std::pair<int, int>> m_pary;

    // Lost sets of this search: open addressing, entries stamped with the search
    // that wrote them, so that a new search needs no clearing.
    std::vector<std::uint64_t> m_przegrane;
    std::size_t m_zapisane = 0;
    std::uint32_t m_pokolenie = 0;
};
