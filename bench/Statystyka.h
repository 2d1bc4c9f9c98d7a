#pragma once

#include <algorithm>
#include <cstdio>
#include <vector>

// The spread of repeated measurements: the noise of a busy machine is part of the figure.
struct Rozklad {
    double min = 0;
    double mediana = 0;
    double max = 0;
    int liczba = 0;
};

inline Rozklad Policz(std::vector<double> pomiary)
{
    Rozklad r;
    if (pomiary.empty())
        return r;
    std::sort(pomiary.begin(), pomiary.end());
    const size_t n = pomiary.size();
    r.min = pomiary.front();
    r.max = pomiary.back();
    r.mediana = n % 2 ? pomiary[n / 2] : (pomiary[n / 2 - 1] + pomiary[n / 2]) / 2;
    r.liczba = int(n);
    return r;
}

inline void Wypisz(const char *co, const Rozklad &r, const char *jednostka, int miejsca = 1)
{
    std::printf("  %-34s min %9.*f   median %9.*f   max %9.*f %-3s (n=%d)\n", co, miejsca, r.min, miejsca, r.mediana,
                miejsca, r.max, jednostka, r.liczba);
}

// Met or missed, as the last word of a figure's line.
inline const char *Ocena(bool spelniony)
{
    return spelniony ? "met" : "MISSED";
}
