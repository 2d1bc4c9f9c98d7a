#pragma once

#include <QString>

// The folder of the running executable, always ending in "/". Every file the game
// uses is named from it, and it is formed afresh at each use.
QString KatalogProgramu();

// Tests point the game at a folder of their own; an empty text restores the real one.
void UstawKatalogProgramu(const QString &katalog);
