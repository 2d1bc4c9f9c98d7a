#pragma once

#include <QImage>
#include <QString>

class TListaObrazkow;

// Stone sets on disk: a folder of sixteen Windows bitmaps, g0.bmp to g7.bmp for the
// top halves and d0.bmp to d7.bmp for the bottom ones, and the reader that every
// picture file of the game goes through.
namespace Zestaw {

// Reads a Windows bitmap file, whatever its name says, in any depth the format
// allows (1, 4, 8, 16, 24 or 32 bits, RLE 4 and 8, bottom-up or top-down). The
// result is opaque 32-bit; a file of zero bytes gives an empty picture; pixels an
// RLE stream skips take colour 0 of the palette. Raises Blad:
// "Cannot open file <path>" for a missing or unreadable file (or one that is not a
// plain file), "Stream read error" for a file too short for what its header
// promises, "Bitmap image is not valid" for anything else that is not a bitmap,
// including a header whose size would not fit in memory.
QImage WczytajBitmape(const QString &sciezka);

// Empties the top list and fills it from folder + "g0.bmp" .. "g7.bmp", then the
// bottom list from "d0.bmp" .. "d7.bmp". The folder must end in "/". Stops at the
// first picture that fails, leaving the list being filled with the pictures read
// before it, and raises that picture's error ("Invalid image size" for one smaller
// than 30 x 24).
void WczytajObrazki(const QString &katalog, TListaObrazkow &gorne, TListaObrazkow &dolne);

// For a picture the player has just chosen: the same, but Blad names the file, as
// "Cannot open file <path>" does, with the reader's words after it when the file opened.
QImage WczytajWybranaBitmape(const QString &sciezka);

// The same as WczytajObrazki, all or nothing: the sixteen pictures are read first, and
// the lists change only once every one has loaded. Blad names the first that fails, as
// WczytajWybranaBitmape does.
void WczytajWybraneObrazki(const QString &katalog, TListaObrazkow &gorne, TListaObrazkow &dolne);

} // namespace Zestaw
