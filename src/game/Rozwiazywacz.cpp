#include "game/Rozwiazywacz.h"

#include <algorithm>
#include <bit>

namespace {

using Piramida::LiczbaKamieni;

// The four numbers of a pair; the rules' own constant lives beside the stone
// control, which the solver must not pull in.
constexpr int SumaPary = 12;

constexpr std::uint32_t Bit(int n)
{
    return std::uint32_t(1) << (n - 1);
}

constexpr std::uint32_t Wszystkie = (std::uint32_t(1) << LiczbaKamieni) - 1;

// Bits of each stone's upper and of its lower neighbours; a missing neighbour
// adds no bit, so it counts as gone from the start.
struct Strony {
    std::array<std::uint32_t, LiczbaKamieni> gorna{};
    std::array<std::uint32_t, LiczbaKamieni> dolna{};
};

constexpr Strony PoliczStrony()
{
    Strony s;
    for (int n = 1; n <= LiczbaKamieni; ++n) {
        const Piramida::Sasiedzi z = Piramida::SasiedziKamienia(n);
        s.gorna[n - 1] = (z.gornyLewy ? Bit(z.gornyLewy) : 0) | (z.gornyPrawy ? Bit(z.gornyPrawy) : 0);
        s.dolna[n - 1] = (z.dolnyLewy ? Bit(z.dolnyLewy) : 0) | (z.dolnyPrawy ? Bit(z.dolnyPrawy) : 0);
    }
    return s;
}

constexpr Strony StronyKamieni = PoliczStrony();

// A stone's number from its bit, 1 to 28.
int Numer(std::uint32_t bit)
{
    return std::countr_zero(bit) + 1;
}

// Fibonacci hashing: the high half of the product mixes every bit of the set.
std::size_t Mieszaj(std::uint32_t usuniete)
{
    return std::size_t((usuniete * 0x9E3779B97F4A7C15ull) >> 32);
}

} // namespace

TUklad Rozdaj(std::mt19937 &los, TUklad pary)
{
    std::uniform_int_distribution<int> numer(1, LiczbaKamieni);
    for (int i = 0; i < 100; ++i) {
        const int a = numer(los);
        const int b = numer(los);
        std::swap(pary[a - 1], pary[b - 1]);
    }
    return pary;
}

TPozycja TPozycja::PoRozdaniu(const TUklad &pary)
{
    TPozycja p;
    for (int n = 1; n <= LiczbaKamieni; ++n)
        p[n] = {pary[n - 1].gora, pary[n - 1].dol, false, true};
    for (int n : Piramida::OdkrytePoRozdaniu)
        p[n].odkryty = true;
    return p;
}

TRozwiazanie TRozwiazywacz::Rozwiaz(const TPozycja &pozycja)
{
    if (++m_pokolenie == 0) {
        std::fill(m_przegrane.begin(), m_przegrane.end(), 0);
        m_pokolenie = 1;
    }
    m_zapisane = 0;
    m_przeszukane = 0;
    m_pary.clear();

    std::uint32_t usuniete = 0;
    m_odkrytePoczatkowo = 0;
    // Stones of each sum minus those of the sum that completes them to 12: a
    // removal takes one of each (or two of six), so an uneven count never clears.
    std::array<int, SumaPary + 1> bilans{};
    bool doRzeczy = true;
    for (int n = 1; n <= LiczbaKamieni; ++n) {
        const TStanKamienia &k = pozycja[n];
        m_suma[n - 1] = k.gora + k.dol;
        if (!k.obecny) {
            usuniete |= Bit(n);
            continue;
        }
        if (k.odkryty)
            m_odkrytePoczatkowo |= Bit(n);
        const int s = m_suma[n - 1];
        // Numbers run from 0 to 6, so a stone summing outside 0 to 12 has no partner.
        if (s < 0 || s > SumaPary)
            doRzeczy = false;
        else if (s < SumaPary - s)
            ++bilans[s];
        else if (s > SumaPary - s)
            --bilans[SumaPary - s];
        else
            bilans[s] ^= 1;
    }
    for (int b : bilans)
        doRzeczy = doRzeczy && b == 0;

    TRozwiazanie wynik;
    wynik.wygrana = doRzeczy && szukaj(usuniete);
    wynik.przeszukane = m_przeszukane;
    if (!wynik.wygrana)
        return wynik;

    // The pairs came back last first. A stone still face down is turned right
    // before its pair: it lay face up in the search, so the removals before it
    // have freed one of its sides.
    std::uint32_t odkryte = m_odkrytePoczatkowo;
    for (auto it = m_pary.rbegin(); it != m_pary.rend(); ++it) {
        for (int n : {it->first, it->second}) {
            if (!(odkryte & Bit(n))) {
                wynik.linia.push_back({TRuch::Odwroc, n, 0});
                odkryte |= Bit(n);
            }
        }
        wynik.linia.push_back({TRuch::Para, it->first, it->second});
    }
    return wynik;
}

std::uint32_t TRozwiazywacz::odkryte(std::uint32_t usuniete) const
{
    std::uint32_t wynik = m_odkrytePoczatkowo;
    for (int i = 0; i < LiczbaKamieni; ++i) {
        if (!(StronyKamieni.gorna[i] & ~usuniete) || !(StronyKamieni.dolna[i] & ~usuniete))
            wynik |= std::uint32_t(1) << i;
    }
    return wynik & ~usuniete;
}

bool TRozwiazywacz::szukaj(std::uint32_t usuniete)
{
    if (usuniete == Wszystkie)
        return true;
    if (przegrana(usuniete))
        return false;
    ++m_przeszukane;

    const std::uint32_t naWierzchu = odkryte(usuniete);
    std::array<std::uint32_t, SumaPary + 1> wSumie{};
    for (std::uint32_t zostale = Wszystkie & ~usuniete; zostale; zostale &= zostale - 1) {
        const std::uint32_t bit = zostale & -zostale;
        wSumie[m_suma[Numer(bit) - 1]] |= bit;
    }

    // Stones can pair only within a class of sums s and 12 - s. When every stone
    // left in a class lies face up, removing the whole class at once is as good as
    // anything: a winning line must remove them all anyway, and taking them first
    // leaves every later move of that line possible.
    for (int s = 0; 2 * s <= SumaPary; ++s) {
        const std::uint32_t klasa = wSumie[s] | wSumie[SumaPary - s];
        if (!klasa || (klasa & ~naWierzchu))
            continue;
        std::uint32_t jedne = wSumie[s];
        std::uint32_t drugie = 2 * s == SumaPary ? 0 : wSumie[SumaPary - s];
        const std::size_t przed = m_pary.size();
        if (szukaj(usuniete | klasa)) {
            while (jedne) {
                const std::uint32_t a = jedne & -jedne;
                jedne &= jedne - 1;
                std::uint32_t b;
                if (drugie) {
                    b = drugie & -drugie;
                    drugie &= drugie - 1;
                } else {
                    b = jedne & -jedne;
                    jedne &= jedne - 1;
                }
                m_pary.emplace_back(Numer(a), Numer(b));
            }
            return true;
        }
        m_pary.resize(przed);
        zapiszPrzegrana(usuniete);
        return false;
    }

    for (int s = 0; 2 * s <= SumaPary; ++s) {
        const std::uint32_t jedne = wSumie[s] & naWierzchu;
        const std::uint32_t drugie = wSumie[SumaPary - s] & naWierzchu;
        for (std::uint32_t j = jedne; j; j &= j - 1) {
            const std::uint32_t a = j & -j;
            // Two sixes pair among themselves: each pair once, never a stone with itself.
            std::uint32_t d = 2 * s == SumaPary ? (j & (j - 1)) : drugie;
            for (; d; d &= d - 1) {
                const std::uint32_t b = d & -d;
                if (szukaj(usuniete | a | b)) {
                    m_pary.emplace_back(Numer(a), Numer(b));
                    return true;
                }
            }
        }
    }
    zapiszPrzegrana(usuniete);
    return false;
}

bool TRozwiazywacz::przegrana(std::uint32_t usuniete) const
{
    if (m_przegrane.empty())
        return false;
    const std::uint64_t wpis = (std::uint64_t(m_pokolenie) << 32) | usuniete;
    const std::size_t maska = m_przegrane.size() - 1;
    for (std::size_t i = Mieszaj(usuniete) & maska;; i = (i + 1) & maska) {
        const std::uint64_t w = m_przegrane[i];
        if (w == wpis)
            return true;
        if (std::uint32_t(w >> 32) != m_pokolenie)
            return false;
    }
}

void TRozwiazywacz::zapiszPrzegrana(std::uint32_t usuniete)
{
    // Kept at most half full, so that a probe meets a free slot soon.
    if (2 * (m_zapisane + 1) > m_przegrane.size()) {
        std::vector<std::uint64_t> stare(std::max<std::size_t>(m_przegrane.size() * 2, 1 << 12), 0);
        stare.swap(m_przegrane);
        const std::size_t maska = m_przegrane.size() - 1;
        for (std::uint64_t w : stare) {
            if (std::uint32_t(w >> 32) != m_pokolenie)
                continue;
            std::size_t i = Mieszaj(std::uint32_t(w)) & maska;
            while (std::uint32_t(m_przegrane[i] >> 32) == m_pokolenie)
                i = (i + 1) & maska;
            m_przegrane[i] = w;
        }
    }
    const std::size_t maska = m_przegrane.size() - 1;
    std::size_t i = Mieszaj(usuniete) & maska;
    while (std::uint32_t(m_przegrane[i] >> 32) == m_pokolenie)
        i = (i + 1) & maska;
    m_przegrane[i] = (std::uint64_t(m_pokolenie) << 32) | usuniete;
    ++m_zapisane;
}
