/*
 * A hidden widget that ignores clicks and paints a dark, translucent band with m_tekst; Pokaz sets
 * the text, then shows or hides the band.
 */
#include "ui/Baner.h"

#include <QAccessible>
#include <QPainter>

TBaner::TBaner(QWidget *rodzic)
    : QWidget(rodzic)
{
    setObjectName(QStringLiteral("Baner"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TBaner::Pokaz(const QString &tekst)
{
    m_tekst = tekst;
    setAccessibleName(tekst);
    if (tekst.isEmpty()) {
        hide();
        return;
    }
    // raise puts the band above its sibling widgets, and the Alert event is what makes a screen
    // reader speak the new text.
    raise();
    show();
    update();
    QAccessibleEvent zdarzenie(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&zdarzenie);
}

void TBaner::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(30, 24, 16, 170));
    QFont czcionka = font();
    // As large as the band allows, so that it reads at any size of the board.
    czcionka.setPixelSize(qMax(10, height() / 4));
    czcionka.setBold(true);
    p.setFont(czcionka);
    p.setPen(QColor(255, 248, 230));
    p.drawText(rect().adjusted(6, 0, -6, 0), Qt::AlignCenter | Qt::TextWordWrap, m_tekst);
}
