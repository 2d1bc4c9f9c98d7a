#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures built into the program (drawn by tools/obrazki.sh).
namespace Obrazki {

// 36 x 36 in 16 colours on the cream of the dialogs' panels.
QPixmap Medal();
QPixmap Puchar();

// The about dialog's stones, 32 x 32: 1 over 6, and blank over 5. Magenta
// (the bottom-left pixel) is meant to show the panel through.
QPixmap KamienJedenSzesc();
QPixmap KamienPustyPiec();

// The application's icon: 32 x 32 in 256 colours, and larger sizes for desktops
// that show more.
QIcon IkonaAplikacji();

} // namespace Obrazki
