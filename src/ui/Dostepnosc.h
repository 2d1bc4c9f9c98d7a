#pragma once

// Teaches Qt's accessibility what the game's home-made controls are: the stones
// (focusable buttons of the board, focused while the board's focus is on them,
// pressed while lifted), the board that holds them, the status bar and the
// captioned panels of the dialogs, whose texts a screen reader would otherwise
// never find. Safe to call more than once.
void WlaczDostepnosc();
