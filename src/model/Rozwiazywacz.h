#pragma once

#include "model/Piramida.h"
#include "model/Pozycja.h"
#include "model/Ruch.h"

#include <array>
#include <cstdint>
#include <vector>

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
    void zapiszKlase(std::uint32_t jedne, std::uint32_t drugie);
    std::uint32_t odkryte(std::uint32_t usuniete) const;
    bool przegrana(std::uint32_t usuniete) const;
    void zapiszPrzegrana(std::uint32_t usuniete);

    std::array<int, Piramida::IleKamieni> m_suma{};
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
