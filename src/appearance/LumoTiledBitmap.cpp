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
    m_naEkranie = QPixmap();
    m_powiekszony = QPixmap();
    update();
}

void TLumoTiledBitmap::setSkala(qreal skala)
{
    if (skala == m_skala)
        return;
    m_skala = skala;
    m_powiekszony = QPixmap();
    update();
}

void TLumoTiledBitmap::paintEvent(QPaintEvent *zdarzenie)
{
    // Without a picture the window's own colour shows through.
    if (m_bitmap.isNull())
        return;
    if (m_skala != 1) {
        paintPowiekszony(zdarzenie);
        return;
    }
    const QSize kafel = m_bitmap.deviceIndependentSize().toSize();
    const int w = kafel.width();
    const int h = kafel.height();
    if (w <= 0 || h <= 0)
        return;
    // A 1x picture on a 2x screen: keep its pixels square rather than smeared. At a
    // whole ratio it is enlarged once, pixel for pixel, so that each tile is a plain
    // copy rather than a scaling at every paint.
    const qreal skala = devicePixelRatioF();
    const QPixmap *obrazek = &m_bitmap;
    if (m_bitmap.devicePixelRatio() == 1 && skala > 1 && skala == qRound(skala)) {
        if (m_naEkranie.isNull() || m_naEkranie.devicePixelRatio() != skala) {
            m_naEkranie = m_bitmap.scaled(kafel * int(skala), Qt::IgnoreAspectRatio, Qt::FastTransformation);
            m_naEkranie.setDevicePixelRatio(skala);
        }
        obrazek = &m_naEkranie;
    }
    QPainter p(this);
    p.setClipRect(zdarzenie->rect());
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
            p.drawPixmap(c * w, r * h, *obrazek);
}

void TLumoTiledBitmap::paintPowiekszony(QPaintEvent *zdarzenie)
{
    const qreal dpr = devicePixelRatioF();
    const QSize piksele = (m_bitmap.deviceIndependentSize() * m_skala * dpr).toSize();
    if (piksele.isEmpty())
        return;
    if (m_powiekszony.isNull() || m_powiekszony.size() != piksele || m_powiekszony.devicePixelRatio() != dpr) {
        m_powiekszony =
            QPixmap::fromImage(m_bitmap.toImage().scaled(piksele, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_powiekszony.setDevicePixelRatio(dpr);
    }
    // The tiles are whole device pixels wide, so they meet without seams.
    QPainter p(this);
    p.setClipRect(zdarzenie->rect());
    p.drawTiledPixmap(rect(), m_powiekszony);
}

QPixmap WczytajObrazTla(const QString &sciezka)
{
    return QPixmap::fromImage(Zestaw::WczytajBitmape(sciezka));
}
