#include "appearance/WbudowaneTlo.h"

QPixmap WbudowaneTlo()
{
    QPixmap kafel(100, 100);
    kafel.fill(QColor(231, 203, 135));
    return kafel;
}
