#pragma once

#include "model/Piramida.h"
#include "model/Pozycja.h"

#include <QList>

// A dealt board (the starting table, apex and bottom row face up) with the
// listed stones taken off, as pairs take them: face up, numbers kept.
inline TPozycja BezKamieni(const QList<int> &zdjete)
{
    TPozycja p = TPozycja::PoRozdaniu(Piramida::PoczatkoweWartosci);
    for (int n : zdjete)
        p[n].obecny = false, p[n].odkryty = true;
    return p;
}
