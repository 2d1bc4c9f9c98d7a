#pragma once

#include <QString>
#include <QStringList>

// Where the game's files lie. The game runs in one of two ways, settled once at
// start-up by the layout around the executable:
// - portable: everything, the settings file included, lies beside the executable
//   (the folder the build stages, or any copy of it);
// - installed: the executable lies in a prefix's bin/ with the data in the
//   prefix's share/zebrulka/. The prefix is never written to: the settings live
//   in the player's configuration folder, the player's own stone sets and
//   backgrounds in the player's data folder.
// Every path ends in "/".

// The folder of the running executable.
QString KatalogProgramu();

// Tests point the game at a folder of their own (an executable folder, portable
// or a prefix's bin/); the mode is decided again. An empty text restores the real one.
void UstawKatalogProgramu(const QString &katalog);

bool Zainstalowany();

// Kamienie/, Tla/, Dzwieki/ and the help files that came with the game.
QString KatalogDanych();

// Where the player's own Kamienie/ and Tla/ go: the data folder when portable.
QString KatalogGracza();

// The folders holding Kamienie/ and Tla/: the player's first, then the game's
// (one folder when portable).
QStringList KatalogiWygladu();

// A stored stone set (Kamienie/<set>/) or background (Tla/<file>) that is no longer
// where the path says, as when the game's folder was moved or copied: the same set or
// file in KatalogiWygladu(), the first found. The path itself when it is there, or
// found nowhere, or names no such part.
QString OdszukajWyglad(const QString &sciezka);

// Zebrulka.ini.
QString SciezkaUstawien();

// The folders a module of the game is looked for in, the first first.
QStringList KatalogiModulow();
