#pragma once

#include <QPixmap>

class TListaObrazkow;

// The stone halves the game starts with, drawn by code at the screen's pixel
// ratio so that they are sharp at any scale. Picture n (0 to 6) shows n pips as
// on a die; picture 7 is the plain back, without the dividing line, so that two
// of them make a face-down stone.
namespace WbudowaneObrazki {

QPixmap Polowka(int n, bool gorna, qreal skala);
// The same half drawn to fill exactly that many device pixels, for a board
// enlarged to any size; the picture's pixel ratio is 1.
QPixmap Polowka(int n, bool gorna, const QSize &piksele);

// Empties both lists and fills them with the eight built-in top and bottom halves,
// which the lists draw afresh at any other size.
void Wypelnij(TListaObrazkow &gorne, TListaObrazkow &dolne, qreal skala);

} // namespace WbudowaneObrazki
