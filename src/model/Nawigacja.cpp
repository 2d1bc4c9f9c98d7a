/*
 * Moves the keyboard focus between stones still on the board. Przesun walks along the row for left
 * and right. For up and down it scans the rows above or below for the stone nearest in column, and
 * for first and last it scans by number. Each direction returns the starting stone when nothing
 * lies that way. Najblizszy measures squared screen distance, scaling columns and rows by the
 * pyramid's step sizes.
 */
#include "model/Nawigacja.h"

#include "model/Piramida.h"

#include <cstdlib>

namespace Nawigacja {

namespace {

// Columns are in half-stone steps, so stones of different rows compare directly: stone 1 is at 0,
// stone 2 at -1.
int srodekX(int n)
{
    return Piramida::Kolumna(n);
}

// The stone of the row nearest in x to `x`, the left one on a tie; 0 when the row is empty.
int najblizszyWRzedzie(const TPozycja &p, int rzad, int x)
{
    int wybrany = 0;
    for (int miejsce = 1; miejsce <= rzad; ++miejsce) {
        const int m = Piramida::Numer(rzad, miejsce);
        // Strict less keeps the left one on a tie: from x = 0 in row 2, stones at -1 and 1 tie and
        // stone 2 stays.
        if (p[m].obecny && (!wybrany || std::abs(srodekX(m) - x) < std::abs(srodekX(wybrany) - x)))
            wybrany = m;
    }
    return wybrany;
}

} // namespace

int Przesun(const TPozycja &p, int n, TKierunek kierunek)
{
    // A number that is no stone comes back unchanged rather than index the board.
    if (n < 1 || n > Piramida::IleKamieni)
        return n;
    const Piramida::Miejsce m = Piramida::MiejsceKamienia(n);
    switch (kierunek) {
    case TKierunek::Lewo:
        for (int miejsce = m.miejsce - 1; miejsce >= 1; --miejsce)
            if (p[Piramida::Numer(m.rzad, miejsce)].obecny)
                return Piramida::Numer(m.rzad, miejsce);
        return n;
    case TKierunek::Prawo:
        for (int miejsce = m.miejsce + 1; miejsce <= m.rzad; ++miejsce)
            if (p[Piramida::Numer(m.rzad, miejsce)].obecny)
                return Piramida::Numer(m.rzad, miejsce);
        return n;
    case TKierunek::Gora:
        for (int rzad = m.rzad - 1; rzad >= 1; --rzad)
            if (const int w = najblizszyWRzedzie(p, rzad, srodekX(n)))
                return w;
        return n;
    case TKierunek::Dol:
        for (int rzad = m.rzad + 1; rzad <= Piramida::LiczbaRzedow; ++rzad)
            if (const int w = najblizszyWRzedzie(p, rzad, srodekX(n)))
                return w;
        return n;
    case TKierunek::Pierwszy:
        for (int k = 1; k <= Piramida::IleKamieni; ++k)
            if (p[k].obecny)
                return k;
        return n;
    case TKierunek::Ostatni:
        for (int k = Piramida::IleKamieni; k >= 1; --k)
            if (p[k].obecny)
                return k;
        return n;
    }
    return n;
}

int Najblizszy(const TPozycja &p, int n)
{
    if (n >= 1 && n <= Piramida::IleKamieni && p[n].obecny)
        return n;
    // A number that is no stone measures from the apex.
    const int od = n >= 1 && n <= Piramida::IleKamieni ? n : 1;
    int wybrany = 0;
    long najmniej = 0;
    for (int k = 1; k <= Piramida::IleKamieni; ++k) {
        if (!p[k].obecny)
            continue;
        // From the apex, stone 2 lies at 3 squared plus 7 squared, 58: a row down weighs more than
        // a half-stone across.
        const long dx = Piramida::KrokKolumny * (Piramida::Kolumna(k) - Piramida::Kolumna(od));
        const long dy = Piramida::KrokRzedu * (Piramida::MiejsceKamienia(k).rzad - Piramida::MiejsceKamienia(od).rzad);
        const long odleglosc = dx * dx + dy * dy;
        // Strict less keeps the lower number on a tie; 0 stays when no stone is present.
        if (!wybrany || odleglosc < najmniej) {
            wybrany = k;
            najmniej = odleglosc;
        }
    }
    return wybrany;
}

} // namespace Nawigacja
