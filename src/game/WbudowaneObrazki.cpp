#include "game/WbudowaneObrazki.h"

#include "game/Oczka.h"

#include "controls/ListaObrazkow.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <vector>

namespace WbudowaneObrazki {

namespace {

const QColor Obrys(58, 46, 30);
const QColor KoscJasna(253, 250, 240);
const QColor KoscCiemna(232, 224, 204);
const QColor TylJasny(222, 206, 170);
const QColor TylCiemny(196, 176, 134);
const QColor Oczko(28, 24, 20);

} // namespace

namespace {

// Draws the half onto a picture of w x h filled with the outline colour: sx and sy
// times the 30 x 24 design, its outline kx and ky whole pixels thick, so that the
// outline's straight edges fall between pixels at any size and never blur.
void rysuj(QPainter &p, int n, bool gorna, int w, int h, int kx, int ky, qreal sx, qreal sy)
{
    p.setRenderHint(QPainter::Antialiasing);
    const bool tyl = n == 7;

    // The stone's outer corners are round; the edge between the halves is straight.
    const QRectF wnetrze(kx, gorna ? ky : 0, w - 2 * kx, h - ky);
    const qreal r = 3.5 * sx;
    QPainterPath ksztalt;
    ksztalt.addRoundedRect(wnetrze.adjusted(0, gorna ? 0 : -r, 0, gorna ? r : 0), r, r);
    QPainterPath polowka;
    polowka.addRect(wnetrze);
    ksztalt = ksztalt.intersected(polowka);

    QLinearGradient cien(0, gorna ? 0 : -h, 0, gorna ? 2 * h : h);
    cien.setColorAt(0, tyl ? TylJasny : KoscJasna);
    cien.setColorAt(1, tyl ? TylCiemny : KoscCiemna);
    p.fillPath(ksztalt, cien);

    if (!tyl) {
        // The dividing line, a little shorter than the stone, at the inner edge.
        const qreal y = gorna ? h - ky / 2.0 : ky / 2.0;
        p.setPen(QPen(Obrys, qreal(ky)));
        p.drawLine(QPointF(4 * sx, y), QPointF(w - 4 * sx, y));
    }

    if (n >= 1 && n <= 6) {
        const int wys = TListaObrazkow::Wysokosc;
        const qreal srodekY = (gorna ? (wys + 1) / 2.0 - 0.5 : (wys - 1) / 2.0 + 0.5) * sy;
        const qreal krokX = 7.5 * sx;
        const qreal krokY = 6.5 * sy;
        const qreal promien = 2.3 * std::min(sx, sy);
        p.setPen(Qt::NoPen);
        p.setBrush(Oczko);
        for (const Oczka::Pole &pole : Oczka::Polozenia(n)) {
            const QPointF srodek(w / 2.0 + (pole.kolumna - 1) * krokX, srodekY + (pole.rzad - 1) * krokY);
            p.drawEllipse(srodek, promien, promien);
        }
    }
}

} // namespace

QPixmap Polowka(int n, bool gorna, qreal skala)
{
    QPixmap obraz(qRound(TListaObrazkow::Szerokosc * skala), qRound(TListaObrazkow::Wysokosc * skala));
    obraz.setDevicePixelRatio(skala);
    obraz.fill(Obrys);
    QPainter p(&obraz);
    rysuj(p, n, gorna, TListaObrazkow::Szerokosc, TListaObrazkow::Wysokosc, 1, 1, 1, 1);
    return obraz;
}

QPixmap Polowka(int n, bool gorna, const QSize &piksele)
{
    QPixmap obraz(piksele);
    obraz.fill(Obrys);
    QPainter p(&obraz);
    const qreal sx = qreal(piksele.width()) / TListaObrazkow::Szerokosc;
    const qreal sy = qreal(piksele.height()) / TListaObrazkow::Wysokosc;
    rysuj(p, n, gorna, piksele.width(), piksele.height(), std::max(1, qRound(sx)), std::max(1, qRound(sy)), sx, sy);
    return obraz;
}

void Wypelnij(TListaObrazkow &gorne, TListaObrazkow &dolne, qreal skala)
{
    gorne.Wyczysc();
    dolne.Wyczysc();
    for (int n = 0; n <= 7; ++n) {
        gorne.Dodaj(Polowka(n, true, skala));
        dolne.Dodaj(Polowka(n, false, skala));
    }
    gorne.UstawRysownik([](int n, const QSize &piksele) { return Polowka(n, true, piksele); });
    dolne.UstawRysownik([](int n, const QSize &piksele) { return Polowka(n, false, piksele); });
}

} // namespace WbudowaneObrazki
