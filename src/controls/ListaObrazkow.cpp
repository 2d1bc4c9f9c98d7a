/*
 * Holds the stone halves as pixmaps and draws them either at their own 30 x 24 or filling a
 * rectangle of another size. For the other sizes m_kopie keeps one copy of every picture at the
 * target size in device pixels; each change to the list or to the drawer clears it, and Rysuj
 * rebuilds all copies at once when the list or the size no longer match. A copy comes from the
 * TRysownik when one is set, otherwise from smooth scaling of the stored picture.
 */
#include "controls/ListaObrazkow.h"

#include "platform/Blad.h"

#include <QPainter>
#include <QRect>

#include <utility>

TListaObrazkow::TListaObrazkow(QObject *wlasciciel)
    : QObject(wlasciciel)
{
}

void TListaObrazkow::Dodaj(const QPixmap &obrazek)
{
    // The cache is dropped first, even when the picture is then refused.
    m_kopie.clear();
    const QSizeF rozmiar = obrazek.deviceIndependentSize();
    // Sizes are logical: a 60 x 48 picture at ratio 2 counts as 30 x 24 and is kept whole.
    if (obrazek.isNull() || rozmiar.width() < Szerokosc || rozmiar.height() < Wysokosc)
        throw Blad(QStringLiteral("Invalid image size"));
    if (rozmiar.toSize() == QSize(Szerokosc, Wysokosc)) {
        m_obrazki.append(obrazek);
        return;
    }
    const qreal dpr = obrazek.devicePixelRatio();
    // The crop is in device pixels: at ratio 2 the top-left 60 x 48 pixels are kept, and setting
    // the ratio again makes them measure 30 x 24.
    QPixmap wycinek = obrazek.copy(0, 0, qRound(Szerokosc * dpr), qRound(Wysokosc * dpr));
    wycinek.setDevicePixelRatio(dpr);
    m_obrazki.append(wycinek);
}

void TListaObrazkow::Dodaj(const QImage &obrazek)
{
    Dodaj(QPixmap::fromImage(obrazek));
}

void TListaObrazkow::Wyczysc()
{
    m_obrazki.clear();
    m_kopie.clear();
    // Without a drawer the next copies are scaled from the stored pictures.
    m_rysownik = nullptr;
}

void TListaObrazkow::UstawRysownik(TRysownik rysownik)
{
    m_rysownik = std::move(rysownik);
    m_kopie.clear();
}

void TListaObrazkow::Rysuj(QPainter &p, const QPoint &gdzie, int n) const
{
    if (n < 0 || n >= m_obrazki.size())
        return;
    // Scaling a 1x bitmap onto a 2x screen: keep the pixels square rather than smeared.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawPixmap(QRect(gdzie, QSize(Szerokosc, Wysokosc)), m_obrazki.at(n));
}

void TListaObrazkow::Rysuj(QPainter &p, const QRect &cel, int n) const
{
    // The native size needs no copy and goes to the drawing at a point.
    if (cel.size() == QSize(Szerokosc, Wysokosc)) {
        Rysuj(p, cel.topLeft(), n);
        return;
    }
    if (n < 0 || n >= m_obrazki.size() || cel.isEmpty())
        return;
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QSize piksele(qRound(cel.width() * dpr), qRound(cel.height() * dpr));
    // A cache of another length or another pixel size is rebuilt for every picture. Example: a 60
    // x 48 rectangle on a 2x screen needs copies of 120 x 96 pixels.
    if (m_kopie.size() != m_obrazki.size() || m_rozmiarKopii != piksele) {
        m_kopie.clear();
        m_rozmiarKopii = piksele;
        for (int i = 0; i < m_obrazki.size(); ++i) {
            QPixmap kopia = m_rysownik ? m_rysownik(i, piksele)
                                       : QPixmap::fromImage(m_obrazki[i].toImage().scaled(
                                           piksele, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            // Tagging the copy with the ratio makes it cover exactly the logical rectangle when
            // drawn at its corner.
            kopia.setDevicePixelRatio(dpr);
            m_kopie.append(kopia);
        }
    }
    p.drawPixmap(cel.topLeft(), m_kopie.at(n));
}
