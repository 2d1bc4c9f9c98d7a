#include "platform/JezykSystemu.h"

#include <windows.h>

// The system's default locale, not the user's: a Polish Windows speaks Polish to every
// user. 1045 is Polish (Poland).
bool JezykSystemuPolski()
{
    return ::GetSystemDefaultLCID() == 1045;
}
