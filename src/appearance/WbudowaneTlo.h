#pragma once

#include <QPixmap>

// The tile the board lies on until a picture is chosen: 100 x 100, sand-coloured.
QPixmap WbudowaneTlo();
