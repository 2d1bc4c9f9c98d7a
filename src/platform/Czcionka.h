#pragma once

#include <QFont>

// The windows' font: Tahoma at 11 pixels, metric-compatible with the small sans
// serif the window layouts were drawn for. Loaded from Debian's fonts-wine when
// fontconfig does not know it; the system's sans serif where it is missing.
QFont CzcionkaOkien(int wysokoscPikseli = 11);

// Makes it the application's font.
void UstawCzcionkeOkien();

// Loads the system's font configuration before Qt asks for it, without the step
// of fontconfig's own start that parses every sample file of its template folder
// only to be able to list them (a third of the cost of the first text on screen).
// False where it leaves the loading to fontconfig: a configuration that does not
// parse, a system without fontconfig, or when it was tried before.
bool ZaladujKonfiguracjeCzcionek();

// Does the same on a thread of its own, while the program connects to the display;
// the first use of the windows' font waits for it. Nothing else may use fonts
// before then.
void ZacznijWczytywanieCzcionek();
