#pragma once

#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QVector>

#include <functional>

class QPainter;
class QPoint;
class QRect;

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
    // Draws picture n filling the rectangle. At 30 x 24 this is the drawing above; at
    // any other size a copy made for that size is drawn pixel for pixel. The copies
    // are made once per size and kept until the list changes, never at each paint.
    void Rysuj(QPainter &p, const QRect &cel, int n) const;

    // For pictures drawn by code: picture n drawn afresh at a size in device pixels
    // instead of enlarged, so its edges stay sharp. Wyczysc drops it.
    using TRysownik = std::function<QPixmap(int n, const QSize &piksele)>;
    void UstawRysownik(TRysownik rysownik);
    bool RysowaneKodem() const { return bool(m_rysownik); }

private:
    QVector<QPixmap> m_obrazki;
    TRysownik m_rysownik;
    mutable QSize m_rozmiarKopii;
    mutable QVector<QPixmap> m_kopie;
};
