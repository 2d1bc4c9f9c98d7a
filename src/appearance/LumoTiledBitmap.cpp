#include "appearance/LumoTiledBitmap.h"

#include "appearance/Zestaw.h"

#include <QPaintEvent>
#include <QPainter>

TLumoTiledBitmap::TLumoTiledBitmap(QWidget *wlasciciel)
    : QWidget(wlasciciel)
{
    resize(50, 50);
}

void TLumoTiledBitmap::setBitmap(const QPixmap &obrazek)
{
    m_bitmap = obrazek;
    update();
}

void TLumoTiledBitmap::paintEvent(QPaintEvent *zdarzenie)
{
    // Without a picture the window's own colour shows through.
    if (m_bitmap.isNull())
        return;
    const QSize kafel = m_bitmap.deviceIndependentSize().toSize();
    const int w = kafel.width();
    const int h = kafel.height();
    if (w <= 0 || h <= 0)
        return;
    QPainter p(this);
    p.setClipRect(zdarzenie->rect());
    // A 1x picture on a 2x screen: keep its pixels square rather than smeared.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // One row and one column more than fit whole; the clip cuts what lies outside.
    // Only the tiles the damaged rectangle touches are drawn: a small tile makes
    // thousands of them.
    const int rzedy = height() / h + 1;
    const int kolumny = width() / w + 1;
    const QRect obszar = zdarzenie->rect();
    const int odRzedu = qMax(0, obszar.top() / h);
    const int doRzedu = qMin(rzedy - 1, obszar.bottom() / h);
    const int odKolumny = qMax(0, obszar.left() / w);
    const int doKolumny = qMin(kolumny - 1, obszar.right() / w);
    for (int r = odRzedu; r <= doRzedu; ++r)
        for (int c = odKolumny; c <= doKolumny; ++c)
            p.drawPixmap(c * w, r * h, m_bitmap);
}

QPixmap WczytajObrazTla(const QString &sciezka)
{
    return QPixmap::fromImage(Zestaw::WczytajBitmape(sciezka));
}
