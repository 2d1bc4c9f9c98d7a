#pragma once

#include "model/Pozycja.h"

// Where the keyboard's focus goes on the board. Only stones still on the board can
// hold it; the places are the pyramid's, so "nearest" means nearest on the screen.
namespace Nawigacja {

enum class TKierunek {
    // Within the row.
    Lewo,
    Prawo,
    // To the nearest row that still has a stone, the one nearest in x.
    Gora,
    Dol,
    // The first and the last stone in reading order.
    Pierwszy,
    Ostatni,
};

// The stone the focus moves to from stone n; n itself when nothing lies that way.
int Przesun(const TPozycja &p, int n, TKierunek kierunek);

// Stone n while it is on the board, otherwise the stone closest to its place (the
// earlier one in reading order on a tie); 0 on an empty board.
int Najblizszy(const TPozycja &p, int n);

} // namespace Nawigacja
