#pragma once

#include <QObject>
#include <QPixmap>
#include <QVector>

class QPainter;
class QPoint;

// A list of pictures of one fixed size, drawn opaque: the halves of the stones.
// A picture may carry a device pixel ratio above 1, so the stones stay sharp on
// a high-density screen; its size is always counted in logical pixels.
class TListaObrazkow : public QObject
{
    Q_OBJECT

public:
    static constexpr int Szerokosc = 30;
    static constexpr int Wysokosc = 24;

    explicit TListaObrazkow(QObject *wlasciciel = nullptr);

    // Appends a copy of the picture, which becomes the last one. A picture smaller
    // than 30 x 24 is refused with "Invalid image size"; of a larger one only the
    // top-left 30 x 24 is kept.
    void Dodaj(const QPixmap &obrazek);
    void Dodaj(const QImage &obrazek);
    void Wyczysc();
    int Liczba() const { return int(m_obrazki.size()); }
    const QPixmap &Obrazek(int n) const { return m_obrazki.at(n); }

    // Draws picture n with its top-left corner at the point; nothing for an n the
    // list does not hold.
    void Rysuj(QPainter &p, const QPoint &gdzie, int n) const;

private:
    QVector<QPixmap> m_obrazki;
};
