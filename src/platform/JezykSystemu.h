#pragma once

// Whether the system's default locale is Polish, asked of the system each time.
bool JezykSystemuPolski();
