#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the pyramid lies in a board area of any size: the default board enlarged
// (or shrunk) as far as it fits, its proportions kept, centred. At the default size
// the scale is exactly 1 and every stone lies where it always lay.
struct TRozmieszczenie {
    // The board area of the default window, below the menu and above the status bar.
    static constexpr QSize Domyslny{335, 406};

    qreal skala = 1;
    // The default board's top-left corner in the area.
    QPoint poczatek;

    static TRozmieszczenie Dopasuj(const QSize &obszar);

    // A length of the default board at this scale, in whole pixels.
    int Piksele(qreal dlugosc) const { return qRound(dlugosc * skala); }
    // Stone n's place in the area; both halves are as high as each other.
    QRect Kamien(int n) const;

    bool operator==(const TRozmieszczenie &) const = default;
};
