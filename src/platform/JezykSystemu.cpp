#include "platform/JezykSystemu.h"

#include <QLocale>

// Language pl with territory PL: Polish spoken elsewhere is still a foreign setting.
bool JezykSystemuPolski()
{
    const QLocale systemowy = QLocale::system();
    return systemowy.language() == QLocale::Polish && systemowy.territory() == QLocale::Poland;
}
