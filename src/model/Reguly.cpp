/*
 * Answers the rule questions for a position. Every test checks that a number names a stone before
 * reading the board.
 */
#include "model/Reguly.h"

namespace {

bool JestKamieniem(int n)
{
    return n >= 1 && n <= Piramida::IleKamieni;
}

} // namespace

namespace Reguly {

bool MoznaOdwrocic(const TPozycja &p, int n)
{
    return JestKamieniem(n) && p[n].obecny && !p[n].odkryty
           && SasiedziPozwalajaOdwrocic(n, [&p](int m) { return !p[m].obecny; });
}

bool MoznaPodniesc(const TPozycja &p, int n)
{
    return JestKamieniem(n) && p[n].obecny && p[n].odkryty;
}

bool MoznaPolozyc(const TPozycja &p, int a, int b)
{
    // MoznaPodniesc vets a and JestKamieniem vets b before either stone's numbers are read.
    return MoznaPodniesc(p, a) && JestKamieniem(b) && p[b].obecny
           && Dopelniaja(p[a].gora + p[a].dol, p[b].gora + p[b].dol) && b != a && p[b].odkryty;
}

bool Wygrana(const TPozycja &p)
{
    return p.Zostalo() == 0;
}

bool BezRuchu(const TPozycja &p)
{
    if (Wygrana(p))
        return false;
    for (int a = 1; a <= Piramida::IleKamieni; ++a) {
        if (MoznaOdwrocic(p, a))
            return false;
        // b starts past a, since the drop test gives the same answer either way round.
        for (int b = a + 1; b <= Piramida::IleKamieni; ++b)
            if (MoznaPolozyc(p, a, b))
                return false;
    }
    return true;
}

} // namespace Reguly
