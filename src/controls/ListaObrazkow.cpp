#include "controls/ListaObrazkow.h"

#include "platform/Blad.h"

#include <QPainter>

TListaObrazkow::TListaObrazkow(QObject *wlasciciel)
    : QObject(wlasciciel)
{
}

void TListaObrazkow::Dodaj(const QPixmap &obrazek)
{
    const QSizeF rozmiar = obrazek.deviceIndependentSize();
    if (obrazek.isNull() || rozmiar.width() < Szerokosc || rozmiar.height() < Wysokosc)
        throw Blad(QStringLiteral("Invalid image size"));
    if (rozmiar.toSize() == QSize(Szerokosc, Wysokosc)) {
        m_obrazki.append(obrazek);
        return;
    }
    const qreal dpr = obrazek.devicePixelRatio();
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
}

void TListaObrazkow::Rysuj(QPainter &p, const QPoint &gdzie, int n) const
{
    if (n < 0 || n >= m_obrazki.size())
        return;
    // Scaling a 1x bitmap onto a 2x screen: keep the pixels square rather than smeared.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawPixmap(QRect(gdzie, QSize(Szerokosc, Wysokosc)), m_obrazki.at(n));
}
