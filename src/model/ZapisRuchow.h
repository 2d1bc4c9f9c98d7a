#pragma once

#include "model/Ruch.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The moves of a game as one short line of ASCII, for a game kept across a close:
// their count, a colon, then the moves separated by commas, a turn as its stone
// ("12") and a pair as the dragged stone and its target ("22-23"). With the count
// in front a cut line never passes for a shorter game.
std::string ZapisRuchow(const std::vector<TRuch> &ruchy);
// Nothing for a line not written so: a wrong count, a stone outside 1 to 28, any
// other character, a blank.
std::optional<std::vector<TRuch>> OdczytajRuchy(std::string_view zapis);

// A deal number in decimal digits only, at most 4294967295 (leading zeros aside).
std::optional<std::uint32_t> OdczytajNumer(std::string_view zapis);
