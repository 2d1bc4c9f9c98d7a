#pragma once

#include "model/Pozycja.h"
#include "model/Ruch.h"

#include <cstdint>
#include <vector>

class TRozwiazywacz;

// One game: the position on the board and the moves made on it since the deal.
// Moves go through the rules; one that they refuse changes nothing.
class TGra
{
public:
    // Before the first deal: the starting table, every stone on the board face down.
    TGra();

    // Deals from `uklad` with the generator seeded by `ziarno`: the same seed and
    // arrangement always lay out the same stones. Given a solver, the arrangement
    // is shuffled again by the same generator until the solver can win it.
    void Rozdaj(std::uint32_t ziarno, const TUklad &uklad, TRozwiazywacz *tylkoWygrywalne = nullptr);
    // A position laid out whole, with no moves behind it.
    void UstawPozycje(const TPozycja &pozycja);

    // Turns stone n face up when the rules allow it.
    bool Odwroc(int n);
    // Removes stone a dropped on stone b when the rules allow it.
    bool Zdejmij(int a, int b);
    bool Wykonaj(const TRuch &ruch);

    const TPozycja &Pozycja() const { return m_pozycja; }
    const std::vector<TRuch> &Ruchy() const { return m_ruchy; }

private:
    TPozycja m_pozycja;
    std::vector<TRuch> m_ruchy;
};
