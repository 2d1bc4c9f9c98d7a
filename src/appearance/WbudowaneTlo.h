#pragma once

#include <QImage>
#include <QPixmap>

// The tile the board lies on until a picture is chosen: 100 x 100 pixels of fine
// sand with a 256-colour palette, seamless in both directions. Drawn by code from a
// fixed seed, so it is the same on every run and every machine; tools/ writes the
// same picture out as Tla/Piasek.bmp.
QImage WbudowaneTloObraz();
QPixmap WbudowaneTlo();
