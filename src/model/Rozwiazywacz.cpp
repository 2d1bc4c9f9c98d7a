#include "model/Rozwiazywacz.h"

#include "model/Reguly.h"

#include <algorithm>
#include <bit>

namespace {

using Piramida::IleKamieni;

using Reguly::SumaPary;

// Stones pair by classes of sums s and 12 - s below: that holds only while the
// pair rule asks for nothing but the two sums.
constexpr bool ParyWedlugSum()
{
    for (int s = 0; s <= SumaPary; ++s)
        for (int t = 0; t <= SumaPary; ++t)
            if (Reguly::Dopelniaja(s, t) != (t == SumaPary - s))
                return false;
    return true;
}
static_assert(ParyWedlugSum());

constexpr std::uint32_t Bit(int n)
{
    return std::uint32_t(1) << (n - 1);
}

constexpr std::uint32_t Wszystkie = (std::uint32_t(1) << IleKamieni) - 1;

// A set no search reaches: the stones use the low 28 bits only.
constexpr std::uint32_t Nigdy = std::uint32_t(1) << 31;

// For each stone, the sets of its neighbours whose removal lets it turn, as bit
// masks: the turn rule asked about every set of its neighbours gone, keeping the
// smallest sets (the rule only ever frees more as more is gone). A stone without
// neighbours on a side is free from the start: its mask is empty. Two masks
// suffice for a rule of two sides; unused ones can never be met.
using Zwalniajace = std::array<std::array<std::uint32_t, 2>, IleKamieni>;

constexpr Zwalniajace PoliczZwalniajace()
{
    Zwalniajace z{};
    for (int n = 1; n <= IleKamieni; ++n) {
        const Piramida::Sasiedzi s = Piramida::SasiedziKamienia(n);
        std::array<std::uint32_t, 4> bity{};
        int ile = 0;
        for (int m : {s.gornyLewy, s.gornyPrawy, s.dolnyLewy, s.dolnyPrawy})
            if (m)
                bity[ile++] = Bit(m);
        int zapisane = 0;
        z[n - 1] = {Nigdy, Nigdy};
        // Smaller sets first, so that a set found later and holding one already
        // kept is not the smallest.
        for (int rozmiar = 0; rozmiar <= ile; ++rozmiar) {
            for (unsigned wybor = 0; wybor < (1u << ile); ++wybor) {
                if (std::popcount(wybor) != rozmiar)
                    continue;
                std::uint32_t maska = 0;
                for (int i = 0; i < ile; ++i)
                    if (wybor & (1u << i))
                        maska |= bity[i];
                if (!Reguly::SasiedziPozwalajaOdwrocic(n, [maska](int m) { return (maska & Bit(m)) != 0; }))
                    continue;
                bool wieksza = false;
                for (int k = 0; k < zapisane; ++k)
                    wieksza = wieksza || (z[n - 1][k] & ~maska) == 0;
                if (wieksza)
                    continue;
                if (zapisane == 2)
                    throw "the turn rule frees a stone in more than two ways";
                z[n - 1][zapisane++] = maska;
            }
        }
    }
    return z;
}

constexpr Zwalniajace ZwalniajaceKamienie = PoliczZwalniajace();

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
    for (int n = 1; n <= IleKamieni; ++n) {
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
    for (int i = 0; i < IleKamieni; ++i) {
        if (!(ZwalniajaceKamienie[i][0] & ~usuniete) || !(ZwalniajaceKamienie[i][1] & ~usuniete))
            wynik |= std::uint32_t(1) << i;
    }
    return wynik & ~usuniete;
}

// A class of sums taken off whole, as pairs: each of one side with one of the other,
// or, for sums of six, two of the one side at a time.
void TRozwiazywacz::zapiszKlase(std::uint32_t jedne, std::uint32_t drugie)
{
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
        const std::uint32_t jedne = wSumie[s];
        const std::uint32_t drugie = 2 * s == SumaPary ? 0 : wSumie[SumaPary - s];
        const std::size_t przed = m_pary.size();
        if (szukaj(usuniete | klasa)) {
            zapiszKlase(jedne, drugie);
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
