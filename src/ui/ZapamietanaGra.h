#pragma once

#include "model/Gra.h"

#include <QtGlobal>

#include <optional>

class TPlikUstawien;
class TZmianyUstawien;

// A game kept across a close, in section "Gra" of the settings file: Numer (the
// deal), Ruchy (the moves, as ZapisRuchow writes them), Sekundy and Wspomagana.
struct TZapamietanaGra {
    TGra gra;
    qint32 sekundy = 0;
};

namespace ZapamietanaGra {

// The option "ZapamietajGre" of section "Ustawienia"; nothing while the file has
// never held it.
std::optional<bool> CzytajOpcje(const TPlikUstawien &ini);
void PiszOpcje(TZmianyUstawien &ini, bool zapamietuj);

// The stored game once it parses and replays under the rules into a game still to
// be won; anything else, quietly, nothing.
std::optional<TZapamietanaGra> Czytaj(const TPlikUstawien &ini);
void Pisz(TZmianyUstawien &ini, const TGra &gra, qint32 sekundy);
void Usun(TZmianyUstawien &ini);

} // namespace ZapamietanaGra
