/*
 * Lays out status panels left to right from their fixed widths and paints each as a lowered box
 * with centred text. Setting a text repaints only that panel's rectangle, and paintEvent skips
 * every panel outside the region to repaint. Panel numbers are not checked against the number of
 * panels.
 */
#include "controls/PasekStanu.h"

#include <QPaintEvent>
#include <QPainter>

TPasekStanu::TPasekStanu(const QVector<int> &szerokosciPaneli, QWidget *wlasciciel)
    : QWidget(wlasciciel)
    , m_szerokosci(szerokosciPaneli)
    , m_teksty(szerokosciPaneli.size())
{
}

void TPasekStanu::UstawTekst(int panel, const QString &tekst)
{
    // Writing the same text again causes no repaint.
    if (m_teksty[panel] == tekst)
        return;
    m_teksty[panel] = tekst;
    update(ProstokatPanelu(panel));
}

QRect TPasekStanu::ProstokatPanelu(int panel) const
{
    int lewy = 0;
    // The left edge is the sum of the earlier widths. Example: widths {100, 80} put panel 1 at x
    // 100, as QRect(100, 2, 78, height - 2).
    for (int i = 0; i < panel; ++i)
        lewy += m_szerokosci[i];
    // Two pixels between neighbouring panels and above them, as a status bar has.
    return QRect(lewy, 2, m_szerokosci[panel] - 2, height() - 2);
}

void TPasekStanu::paintEvent(QPaintEvent *zdarzenie)
{
    QPainter p(this);
    // The whole repainted region is filled, gaps between panels included.
    p.fillRect(zdarzenie->rect(), palette().window());
    const QColor cien = palette().color(QPalette::Mid);
    const QColor swiatlo = palette().color(QPalette::Light);
    for (int i = 0; i < m_teksty.size(); ++i) {
        const QRect r = ProstokatPanelu(i);
        // The clock changes one panel every second: the others are not laid out again.
        if (!zdarzenie->region().intersects(r))
            continue;
        // Mid on the top and left, Light on the bottom and right give the lowered look.
        p.setPen(cien);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(swiatlo);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(palette().color(QPalette::WindowText));
        // The text keeps 2 pixels from each side edge.
        p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextSingleLine, m_teksty[i]);
    }
}
