#pragma once

#include <QString>

// Why the system refused a file operation (an errno value), in the game's language,
// for the end of an error message: "Permission denied", "No space left on device"…
// A cause the game has no words of its own for keeps the system's English text.
QString PrzyczynaBledu(int kod);
