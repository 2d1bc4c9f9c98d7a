#include "ui/LumoURLLabel.h"

#include "platform/Blad.h"
#include "platform/Powloka.h"
#include "ui/Autor.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

TLumoURLLabel::TLumoURLLabel(QWidget *rodzic)
    : QLabel(rodzic)
    , m_highlight(hmOverOut)
    , m_aftercolor(255, 0, 0)
    , m_outColor(QGuiApplication::palette().color(QPalette::WindowText))
    , m_overColor(128, 0, 128)
    , m_url(QStringLiteral("mailto:") + QLatin1String(Autor::AdresPoczty))
{
}

QColor TLumoURLLabel::FontColor() const
{
    return palette().color(foregroundRole());
}

void TLumoURLLabel::setFontColor(const QColor &kolor)
{
    QPalette p = palette();
    p.setColor(foregroundRole(), kolor);
    setPalette(p);
}

void TLumoURLLabel::Click()
{
    if (OnClick)
        OnClick(this);
    Powloka::OtworzAdres(m_url);
    if (m_highlight == hmAfter)
        setFontColor(m_aftercolor);
}

void TLumoURLLabel::enterEvent(QEnterEvent *zdarzenie)
{
    QLabel::enterEvent(zdarzenie);
    if (m_highlight == hmOverOut)
        setFontColor(m_overColor);
}

void TLumoURLLabel::leaveEvent(QEvent *zdarzenie)
{
    QLabel::leaveEvent(zdarzenie);
    if (m_highlight == hmOverOut)
        setFontColor(m_outColor);
}

void TLumoURLLabel::mousePressEvent(QMouseEvent *zdarzenie)
{
    // Taken, not passed to the panel below: the release must come back here.
    zdarzenie->accept();
    if (zdarzenie->button() == Qt::LeftButton)
        m_wcisniety = true;
}

void TLumoURLLabel::mouseReleaseEvent(QMouseEvent *zdarzenie)
{
    zdarzenie->accept();
    if (zdarzenie->button() != Qt::LeftButton || !m_wcisniety)
        return;
    m_wcisniety = false;
    // A click is a press and a release on the label; sliding off first cancels it.
    if (rect().contains(zdarzenie->position().toPoint()))
        Obsluz([&] { Click(); });
}

void TLumoURLLabel::paintEvent(QPaintEvent *zdarzenie)
{
    if (!font().underline() || text().isEmpty()) {
        QLabel::paintEvent(zdarzenie);
        return;
    }
    // The font's own underline runs one pixel below the baseline, through the ogonek
    // of ą and ę and the tail of j. The text sits at the top of the label instead,
    // and the line goes a pixel below the font's descent, within the label.
    QFont bezLinii = font();
    bezLinii.setUnderline(false);
    const QFontMetricsF fm(bezLinii, this);
    const QRectF r = contentsRect();
    const qreal szerokosc = fm.horizontalAdvance(text());
    qreal x = r.left();
    if (alignment() & Qt::AlignRight)
        x = r.right() - szerokosc;
    else if (alignment() & Qt::AlignHCenter)
        x = r.left() + (r.width() - szerokosc) / 2;
    const qreal linia = qMin(r.top() + fm.ascent() + fm.descent() + 1, r.bottom() - 1);

    QPainter p(this);
    const QColor kolor = palette().color(foregroundRole());
    p.setFont(bezLinii);
    p.setPen(kolor);
    p.drawText(QPointF(x, r.top() + fm.ascent()), text());
    p.fillRect(QRectF(x, linia, szerokosc, 1), kolor);
}
