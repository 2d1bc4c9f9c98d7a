#include "appearance/LumoTiledBitmap.h"

#include <QPainter>
#include <QPaintEvent>

TLumoTiledBitmap::TLumoTiledBitmap(QWidget *wlasciciel) : QWidget(wlasciciel)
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
    if (m_bitmap.isNull())
        return;
    const QSize kafel = m_bitmap.deviceIndependentSize().toSize();
    const int w = kafel.width();
    const int h = kafel.height();
    if (w <= 0 || h <= 0)
        return;
    QPainter p(this);
    p.setClipRect(zdarzenie->rect());
    const int rzedy = height() / h + 1;
    const int kolumny = width() / w + 1;
    for (int r = 0; r < rzedy; ++r)
        for (int c = 0; c < kolumny; ++c)
            p.drawPixmap(c * w, r * h, m_bitmap);
}
