#pragma once

#include <optional>

// True when the system's default locale is Polish (language pl, territory PL);
// the game then speaks Polish, otherwise English.
bool JezykPolski();

// Qt's own texts (the file dialog, the edit boxes' menus, standard buttons) in the
// game's language: Qt's Polish translation while the game speaks Polish, none
// otherwise. Without the translation installed they stay English.
void UstawTlumaczenieQt();

// Tests decide the language here; std::nullopt asks the system again.
void UstawJezykTestowy(std::optional<bool> polski);
