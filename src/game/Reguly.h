#pragma once

#include "game/Kamien.h"

#include <limits>

// The small questions the game's handlers ask, kept in one place.
namespace Reguly {

// A side of a stone is free when each of its two neighbours there is absent or gone.
inline bool StronaWolna(const TKamien *lewy, const TKamien *prawy)
{
    return (!lewy || !lewy->Visible()) && (!prawy || !prawy->Visible());
}

// A face-down stone may be turned once its upper side or its lower side is free.
inline bool MoznaOdwrocic(const TKamien &k)
{
    return StronaWolna(k.GornyLewy(), k.GornyPrawy()) || StronaWolna(k.DolnyLewy(), k.DolnyPrawy());
}

inline constexpr int SumaPary = 12;

// Two stones are removed together when their four numbers add up to 12.
inline bool DajaDwanascie(const TKamien &a, const TKamien &b)
{
    return a.WartoscGora() + a.WartoscDol() + b.WartoscGora() + b.WartoscDol() == SumaPary;
}

// One more on a counter, which stops at the largest value it can hold: a count read
// from the file at the limit must not turn negative.
inline qint32 JedenWiecej(qint32 licznik)
{
    return licznik < std::numeric_limits<qint32>::max() ? licznik + 1 : licznik;
}

} // namespace Reguly
