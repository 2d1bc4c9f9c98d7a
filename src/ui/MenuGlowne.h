#pragma once

#include "platform/Napisy.h"

#include <vector>

class TGlowna;

// The main window's menu bar: every menu and item, its captions in both languages,
// its check mark, shortcuts and handler, in one table (MenuGlowne.cpp).
namespace MenuGlowne {

// Builds the menus on the window and binds each item to its handler; the captions
// start Polish, as designed.
void Utworz(TGlowna &okno);

// The captions, menu by menu in order, for the window's table of texts.
std::vector<TNapis> Napisy();

} // namespace MenuGlowne
