#pragma once

#include "model/Piramida.h"

namespace Piramida {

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

} // namespace Piramida
