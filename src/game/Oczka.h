#pragma once

#include <array>
#include <vector>

// Where the pips of a half stone lie, as on a die: a 3 x 3 grid of columns and
// rows 0 to 2. One centre pip; two and three on the diagonal from the lower left
// to the upper right; four in the corners; five as four plus the centre; six in
// two columns of three. Every picture of a stone the game draws follows it.
namespace Oczka {

struct Pole {
    int kolumna;
    int rzad;
};

inline const std::vector<Pole> &Polozenia(int liczba)
{
    static const std::array<std::vector<Pole>, 7> pola{{
        {},
        {{1, 1}},
        {{0, 2}, {2, 0}},
        {{0, 2}, {1, 1}, {2, 0}},
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
        {{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}},
    }};
    return pola.at(liczba);
}

} // namespace Oczka
