#pragma once

#include "model/Gra.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

class TPlikUstawien;
class TZmianyUstawien;

// A game kept across a close, in section "Gra" of the settings file: Numer (the
// deal), Ruchy (the moves, as ZapisRuchow writes them), Sekundy and Wspomagana; and,
// while a copy of the game plays it, Wlasciciel, that copy.
struct TZapamietanaGra {
    TGra gra;
    qint32 sekundy = 0;
};

namespace ZapamietanaGra {

// The stored game once it parses and replays under the rules into a game still to
// be won; anything else, quietly, nothing.
std::optional<TZapamietanaGra> Czytaj(const TPlikUstawien &ini);
// Keeps the game, free for any copy to resume.
void Pisz(TZmianyUstawien &ini, const TGra &gra, qint32 sekundy);
// Marks the kept game as resumed by the copy of that mark (platform/Proces.h): it stays
// in the file until that copy's close replaces it.
void Wez(TZmianyUstawien &ini, const QString &znak);
// Takes the game's keys out of the section; anything else in it stays.
void Usun(TZmianyUstawien &ini);

// The section's five entries as the file holds them, nothing for a missing one; all
// nothing is no kept game. Another copy that keeps or resumes a game changes them, so
// they tell whether the section is still as this run saw it.
using TTresc = std::array<std::optional<QString>, 5>;
TTresc Tresc(const TPlikUstawien &ini);
TTresc Tresc(const TZmianyUstawien &ini);
// The mark of the copy playing the game, empty when none is.
QString Wlasciciel(const TTresc &tresc);

} // namespace ZapamietanaGra
