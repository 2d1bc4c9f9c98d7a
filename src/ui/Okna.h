#pragma once

class TGlowna;

// Puts Qt's own texts in the game's language, then creates the program's six
// windows in their order, each whole (with its create handler run) before the
// next: the main window, then the statistics, stone-set, victory, record-name and
// about dialogs, which the main window owns and which stay hidden until needed.
// An error in a create handler is shown and the start goes on.
TGlowna *UtworzOkna();
