#pragma once

#include <optional>

// True when the system's default locale is Polish (language pl, territory PL);
// the game then speaks Polish, otherwise English.
bool JezykPolski();

// Tests decide the language here; std::nullopt asks the system again.
void UstawJezykTestowy(std::optional<bool> polski);
