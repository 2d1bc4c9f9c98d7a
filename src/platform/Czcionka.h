#pragma once

#include <QFont>

// The windows' font: Tahoma at 11 pixels, metric-compatible with the small sans
// serif the window layouts were drawn for. Loaded from Debian's fonts-wine when
// fontconfig does not know it; the system's sans serif where it is missing.
QFont CzcionkaOkien(int wysokoscPikseli = 11);

// Makes it the application's font.
void UstawCzcionkeOkien();
