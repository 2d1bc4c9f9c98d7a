// The solver over many deals made by the game's own shuffle, each deal shuffling
// the one before as the game does (deal i seeded with i, as the clock would seed
// it with a millisecond of the day):
//  - the share of deals that can be won;
//  - the positions (sets of removed stones) searched per deal;
//  - the time per deal by the wall clock: in the first pass over the deals, and
//    each deal's best over --przebiegi passes, which leaves out what else the
//    machine ran meanwhile (on a shared machine a single solve now and then waits
//    for milliseconds). Passes, not repeats in a row: a search repeated at once
//    runs faster than it ever does in play, its branches already learnt;
//  - the deal that needed the most positions, solved again many times.
// Plain C++: the solver needs nothing of Qt.
#include "Statystyka.h"

#include "model/Piramida.h"
#include "model/Rozwiazywacz.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

double mikrosekundy(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

} // namespace

int main(int argc, char **argv)
{
    int rozdania = 100000;
    int przebiegi = 3;
    int najtrudniejszaRazy = 1000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--rozdania"))
            rozdania = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--przebiegi"))
            przebiegi = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--najtrudniejsza"))
            najtrudniejszaRazy = std::atoi(argv[i + 1]);
    }
    if (rozdania < 1 || przebiegi < 1 || najtrudniejszaRazy < 1) {
        std::fprintf(stderr, "usage: bench_rozwiazywacz [--rozdania N] [--przebiegi N] [--najtrudniejsza N]\n");
        return 2;
    }

    TRozwiazywacz rozwiazywacz;
    // Warm-up: the solver's memory grows to its working size.
    {
        std::mt19937 los(std::uint32_t(-1));
        TUklad pary = Piramida::PoczatkoweWartosci;
        for (int i = 0; i < 1000; ++i)
            rozwiazywacz.Rozwiaz(TPozycja::PoRozdaniu(pary = Potasuj(los, pary)));
    }

    std::vector<double> pierwszy(rozdania);
    std::vector<double> najlepszy(rozdania);
    std::vector<double> pozycje(rozdania);
    int wygrane = 0;
    TPozycja najtrudniejsza;
    std::uint64_t najwiecej = 0;
    for (int przebieg = 0; przebieg < przebiegi; ++przebieg) {
        TUklad pary = Piramida::PoczatkoweWartosci;
        for (int i = 0; i < rozdania; ++i) {
            std::mt19937 los(static_cast<std::uint32_t>(i));
            pary = Potasuj(los, pary);
            const TPozycja p = TPozycja::PoRozdaniu(pary);
            const auto s0 = std::chrono::steady_clock::now();
            const TRozwiazanie r = rozwiazywacz.Rozwiaz(p);
            const double t = mikrosekundy(std::chrono::steady_clock::now() - s0);
            if (przebieg > 0) {
                najlepszy[i] = std::min(najlepszy[i], t);
                continue;
            }
            pierwszy[i] = najlepszy[i] = t;
            pozycje[i] = double(r.przeszukane);
            wygrane += r.wygrana;
            if (r.przeszukane > najwiecej) {
                najwiecej = r.przeszukane;
                najtrudniejsza = p;
            }
        }
    }

    std::vector<double> powtorzone;
    powtorzone.reserve(najtrudniejszaRazy);
    for (int i = 0; i < najtrudniejszaRazy; ++i) {
        const auto s0 = std::chrono::steady_clock::now();
        rozwiazywacz.Rozwiaz(najtrudniejsza);
        powtorzone.push_back(mikrosekundy(std::chrono::steady_clock::now() - s0));
    }

    const Rozklad czas = Policz(najlepszy);
    std::printf("Solver over %d deals made by the game's shuffle:\n", rozdania);
    std::printf("  can be won: %d of %d, %.2f %%\n", wygrane, rozdania, 100.0 * wygrane / rozdania);
    Wypisz("positions searched per deal", Policz(pozycje), "", 0);
    Wypisz("time per deal, first pass", Policz(pierwszy), "us", 2);
    std::sort(pierwszy.begin(), pierwszy.end());
    std::printf("    99th percentile %.2f us, 99.9th %.2f us; deals over 1 ms: %d\n",
                pierwszy[std::size_t(0.99 * (rozdania - 1))], pierwszy[std::size_t(0.999 * (rozdania - 1))],
                int(pierwszy.end() - std::upper_bound(pierwszy.begin(), pierwszy.end(), 1000.0)));
    char naglowek[64];
    std::snprintf(naglowek, sizeof naglowek, "time per deal, best of %d passes", przebiegi);
    Wypisz(naglowek, czas, "us", 2);
    std::snprintf(naglowek, sizeof naglowek, "hardest deal, %d times in a row", najtrudniejszaRazy);
    Wypisz(naglowek, Policz(powtorzone), "us", 2);
    std::printf("    (%llu positions searched)\n", static_cast<unsigned long long>(najwiecej));
    std::printf("  under 1 ms per deal at the maximum (best of %d passes): %s\n", przebiegi, Ocena(czas.max < 1000));
    return 0;
}
