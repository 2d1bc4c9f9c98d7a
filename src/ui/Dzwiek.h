#pragma once

#include <QString>

// The sound cues, one for each kind of game event, in the order of their files.
enum TDzwiek { dzDrag, dzDrop, dzClick, dzHscore, dzWin, dzError, dzEegg };

// The file a cue plays, or the empty text for a value that is no cue.
QString PlikDzwieku(int dzwiek);
