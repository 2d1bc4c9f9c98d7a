#pragma once

#include <QString>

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

// A value in each of the game's two languages; the Polish one is the designed one.
template <typename T> struct TPoJezyku {
    T polski;
    T angielski;
};

// The value for the language the game speaks.
template <typename T> const T &PoJezyku(const TPoJezyku<T> &wartosci)
{
    return JezykPolski() ? wartosci.polski : wartosci.angielski;
}

// A text in both languages, written in UTF-8, so that tables of them can be constants.
using TTekst = TPoJezyku<const char *>;

QString Tekst(const TTekst &tekst);
