#pragma once

// One move of the game: turn stone `kamien` face up, or drag stone `kamien` onto
// stone `cel` to remove the two.
struct TRuch {
    enum Rodzaj { Odwroc, Para };
    Rodzaj rodzaj = Odwroc;
    int kamien = 0;
    int cel = 0;

    bool operator==(const TRuch &) const = default;
};
