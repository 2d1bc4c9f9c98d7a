/*
 * Writes a list of moves as text and reads it back, and reads a deal number. The text is the
 * count, a colon, then the moves separated by commas: a turn is one stone's number, a pair two
 * numbers joined by a hyphen. Reading fails on any malformed part, any stone outside 1 to 28, or a
 * count that disagrees with the moves found.
 */
#include "model/ZapisRuchow.h"

#include "model/Piramida.h"

#include <charconv>

namespace {

// Digits only, the whole text, and within the type: from_chars alone would take a sign.
template <typename T> std::optional<T> liczba(std::string_view tekst)
{
    // Ten digits cap the length; from_chars still rejects a value too large for T, such as
    // 9999999999 for int.
    if (tekst.empty() || tekst.size() > 10 || tekst.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    T wartosc{};
    const auto [koniec, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), wartosc);
    if (blad != std::errc() || koniec != tekst.data() + tekst.size())
        return std::nullopt;
    return wartosc;
}

std::optional<int> kamien(std::string_view tekst)
{
    const auto n = liczba<int>(tekst);
    return n && *n >= 1 && *n <= Piramida::IleKamieni ? n : std::nullopt;
}

} // namespace

std::string ZapisRuchow(const std::vector<TRuch> &ruchy)
{
    // A turn of stone 5 then a pair of 3 with 12 gives 2:5,3-12.
    std::string zapis = std::to_string(ruchy.size()) + ':';
    for (std::size_t i = 0; i < ruchy.size(); ++i) {
        if (i)
            zapis += ',';
        zapis += std::to_string(ruchy[i].kamien);
        if (ruchy[i].rodzaj == TRuch::Para)
            zapis += '-' + std::to_string(ruchy[i].cel);
    }
    return zapis;
}

std::optional<std::vector<TRuch>> OdczytajRuchy(std::string_view zapis)
{
    const std::size_t dwukropek = zapis.find(':');
    if (dwukropek == std::string_view::npos)
        return std::nullopt;
    const auto ile = liczba<std::size_t>(zapis.substr(0, dwukropek));
    if (!ile)
        return std::nullopt;
    std::vector<TRuch> ruchy;
    std::string_view reszta = zapis.substr(dwukropek + 1);
    // Nothing after the colon reads as no moves, which passes only with a count of 0.
    while (!reszta.empty()) {
        const std::size_t przecinek = reszta.find(',');
        const std::string_view ruch = reszta.substr(0, przecinek);
        // A second hyphen stays in the target's text and fails its digit check.
        const std::size_t kreska = ruch.find('-');
        const auto a = kamien(ruch.substr(0, kreska));
        if (!a)
            return std::nullopt;
        if (kreska == std::string_view::npos) {
            ruchy.push_back({TRuch::Odwroc, *a, 0});
        } else {
            const auto b = kamien(ruch.substr(kreska + 1));
            if (!b)
                return std::nullopt;
            ruchy.push_back({TRuch::Para, *a, *b});
        }
        if (przecinek == std::string_view::npos)
            break;
        reszta = reszta.substr(przecinek + 1);
        // A comma must be followed by a move.
        if (reszta.empty())
            return std::nullopt;
    }
    if (ruchy.size() != *ile)
        return std::nullopt;
    return ruchy;
}

std::optional<std::uint32_t> OdczytajNumer(std::string_view zapis)
{
    // Leading zeros add nothing: 00000000042 is deal 42, however many there are.
    const std::size_t cyfry = zapis.find_first_not_of('0');
    if (cyfry == std::string_view::npos)
        return zapis.empty() ? std::nullopt : std::optional<std::uint32_t>(0);
    return liczba<std::uint32_t>(zapis.substr(cyfry));
}
