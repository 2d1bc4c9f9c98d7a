#pragma once

#include "model/Piramida.h"
#include "model/Pozycja.h"

#include <cstdint>
#include <limits>

// The rules of play, each in one function. The window, the solver and anything
// that replays a game ask these and nothing else.
namespace Reguly {

inline constexpr int SumaPary = 12;

// Two stones pair when their four numbers add up to 12: the sums of their halves
// complete each other.
constexpr bool Dopelniaja(int sumaA, int sumaB)
{
    return sumaA + sumaB == SumaPary;
}

// What the neighbours of stone n say about turning it, `zdjety(m)` telling whether
// stone m is gone: one side free, upper or lower, is enough, and a side is free
// when each of its neighbours is absent or gone. The solver derives its masks from
// this, so it takes any test of gone stones.
template <typename Zdjety> constexpr bool SasiedziPozwalajaOdwrocic(int n, Zdjety zdjety)
{
    const Piramida::Sasiedzi s = Piramida::SasiedziKamienia(n);
    const auto wolna = [&](int lewy, int prawy) { return (!lewy || zdjety(lewy)) && (!prawy || zdjety(prawy)); };
    return wolna(s.gornyLewy, s.gornyPrawy) || wolna(s.dolnyLewy, s.dolnyPrawy);
}

// Stone n lies on the board face down and its neighbours let it turn.
bool MoznaOdwrocic(const TPozycja &p, int n);

// Only a stone on the board that shows its numbers starts a drag.
bool MoznaPodniesc(const TPozycja &p, int n);

// The accept test of a drop of stone a on stone b: a may be dragged, b is on the
// board, face up and not a itself, and their four numbers make 12. Numbers
// outside 1 to 28 are no stones and never pair.
bool MoznaPolozyc(const TPozycja &p, int a, int b);

// No stone is left.
bool Wygrana(const TPozycja &p);

// Stones are left, yet none may be turned and no two face-up ones pair: the game
// is stuck until a move is taken back.
bool BezRuchu(const TPozycja &p);

// One more on a counter, which stops at the largest value it can hold: a count read
// from the file at the limit must not turn negative.
constexpr std::int32_t JedenWiecej(std::int32_t licznik)
{
    return licznik < std::numeric_limits<std::int32_t>::max() ? licznik + 1 : licznik;
}

} // namespace Reguly
