#pragma once

#include "platform/Jezyk.h"

#include <QString>

#include <span>

class QWidget;

// One text of a window in both languages and where it goes: the control, by its
// object name (the window's own name stands for the window, whose title it sets),
// and the property it fills. Without a property the text is the control's caption:
// its title, text or Caption, whichever of these it has.
struct TNapis {
    const char *kontrolka;
    TTekst tekst;
    const char *wlasnosc = nullptr;
};

// Puts every text of the table, in the game's language, on its control. A label
// that does not wrap follows its text in width, as it was laid out: one aligned
// right keeps its right edge, any other its left edge. A control missing from the
// window is an error (Blad).
void UstawNapisy(QWidget *okno, std::span<const TNapis> napisy);

// What the row's control shows now.
QString Napis(QWidget *okno, const TNapis &napis);
