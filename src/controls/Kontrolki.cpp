/*
 * Implements the game's dialog base, two placement helpers and three widgets that paint
 * themselves. TDialog fixes the window's buttons, font and size; because Przycisk turns off every
 * button's default roles, TDialog::keyPressEvent turns Enter into a click on the focused button.
 * TGrupa and TPanel draw their frames as lines in the palette's Light and Dark colours, and each
 * TPanel setter asks for a repaint. TObrazek keeps the picture as given and a separate copy to
 * draw, which przygotuj rebuilds with a mask whenever the picture or the transparency changes;
 * mouse presses go on to TZdarzeniaMyszy so the control can start a drag.
 */
#include "controls/Kontrolki.h"

#include "platform/Blad.h"
#include "platform/Czcionka.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

// --- TDialog -------------------------------------------------------------------------

TDialog::TDialog(QWidget *wlasciciel, int szerokosc, int wysokosc, TRamka ramka)
    : QDialog(wlasciciel)
{
    // CustomizeWindowHint with only the title hint leaves a bare title bar; bsDialog adds back the
    // system menu and the close button.
    Qt::WindowFlags flagi = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (ramka == TRamka::bsDialog)
        flagi |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flagi);
    setFont(CzcionkaOkien());
    // A fixed size also keeps the user from resizing the dialog.
    setFixedSize(szerokosc, wysokosc);
}

QPushButton *Przycisk(QWidget *rodzic, const char *nazwa, const QString &tekst, const QRect &miejsce)
{
    auto *p = new QPushButton(tekst, rodzic);
    p->setObjectName(QLatin1String(nazwa));
    // With autoDefault on, a button in a dialog would become the default while it has the focus,
    // and QDialog's own Enter handling would then press it.
    p->setAutoDefault(false);
    p->setDefault(false);
    p->setGeometry(miejsce);
    return p;
}

QLabel *TDialog::etykieta(QWidget *rodzic, const char *nazwa, const QString &tekst, int lewo, int gora)
{
    auto *e = new QLabel(tekst, rodzic);
    e->setObjectName(QLatin1String(nazwa));
    e->move(lewo, gora);
    // The height is always 13; the width follows the text given here only, so later setText calls
    // keep the old width unless UstawTekstDoPrawej is used.
    e->resize(e->sizeHint().width(), 13);
    return e;
}

void TDialog::keyPressEvent(QKeyEvent *zdarzenie)
{
    if (zdarzenie->key() == Qt::Key_Return || zdarzenie->key() == Qt::Key_Enter) {
        // No button is the window's default: Enter works only on a focused button.
        if (auto *p = qobject_cast<QPushButton *>(focusWidget()); p && p->isEnabled())
            p->click();
        // Enter is consumed in every case, even when no enabled button has the focus, so QDialog
        // never handles it.
        return;
    }
    // Every other key, Esc among them, gets QDialog's usual handling.
    QDialog::keyPressEvent(zdarzenie);
}

void UstawTekstDoPrawej(QLabel *etykieta, const QString &tekst, int prawaKrawedz)
{
    etykieta->setText(tekst);
    const int szerokosc = etykieta->sizeHint().width();
    // Example: right edge 200 and a text 50 pixels wide give x 150 and width 50; y and height stay
    // as they were.
    etykieta->setGeometry(prawaKrawedz - szerokosc, etykieta->y(), szerokosc, etykieta->height());
}

// --- TGrupa --------------------------------------------------------------------------

void TGrupa::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    // An etched line: the shadow, and the light one pixel to the right and below.
    const QRect cien(0, fm.height() / 2, width() - 2, height() - fm.height() / 2 - 2);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(cien);
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(cien.translated(1, 1));
    if (title().isEmpty())
        return;
    // The caption covers the line; its own blanks leave a gap on both sides.
    const QRect napis(8, 0, fm.horizontalAdvance(title()), fm.height());
    p.fillRect(napis, palette().window());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(napis, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title());
}

// --- TPanel --------------------------------------------------------------------------

TPanel::TPanel(QWidget *rodzic)
    : QWidget(rodzic)
{
    // paintEvent fills every pixel with Color(), so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void TPanel::setBevelOuter(TFazowanie f)
{
    m_zewnetrzne = f;
    update();
}

void TPanel::setBevelInner(TFazowanie f)
{
    m_wewnetrzne = f;
    update();
}

QColor TPanel::Color() const
{
    // A default-constructed QColor is invalid, which marks the colour as never set.
    return m_kolor.isValid() ? m_kolor : palette().color(QPalette::Window);
}

void TPanel::setColor(const QColor &kolor)
{
    m_kolor = kolor;
    update();
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, Color());

    auto fazka = [&](TFazowanie f) {
        if (f == TFazowanie::bvNone)
            return;
        const QColor jasny = palette().color(QPalette::Light);
        const QColor ciemny = palette().color(QPalette::Dark);
        // Raised puts the light colour on the top and left edges and the dark one on the bottom
        // and right; lowered swaps them.
        const QColor &lewyGorny = f == TFazowanie::bvRaised ? jasny : ciemny;
        const QColor &prawyDolny = f == TFazowanie::bvRaised ? ciemny : jasny;
        p.setPen(lewyGorny);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(prawyDolny);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        // Each bevel shrinks r by one pixel on every side, so the inner bevel lies inside the
        // outer one and the caption inside both. Example: on a 100 x 20 panel with two bevels the
        // caption gets a 96 x 16 area at (2, 2).
        r.adjust(1, 1, -1, -1);
    };
    fazka(m_zewnetrzne);
    fazka(m_wewnetrzne);

    if (!m_caption.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, m_caption);
    }
}

// --- TObrazek ------------------------------------------------------------------------

TObrazek::TObrazek(QWidget *rodzic)
    : QWidget(rodzic)
    , TZdarzeniaMyszy(this)
{
}

void TObrazek::setPicture(const QPixmap &obraz)
{
    m_obraz = obraz;
    przygotuj();
}

void TObrazek::setTransparent(bool przezroczysty)
{
    m_przezroczysty = przezroczysty;
    przygotuj();
}

void TObrazek::przygotuj()
{
    // Starts again from an unmasked copy, so turning transparency off also removes the mask.
    m_rysowany = m_obraz;
    if (m_przezroczysty && !m_obraz.isNull()) {
        const QImage obraz = m_obraz.toImage();
        // The key colour is the bottom-left pixel; every pixel of that colour becomes transparent.
        const QColor klucz = obraz.pixelColor(0, obraz.height() - 1);
        m_rysowany.setMask(m_obraz.createMaskFromColor(klucz, Qt::MaskInColor));
    }
    update();
}

void TObrazek::paintEvent(QPaintEvent *)
{
    // With no picture nothing is painted, and the parent shows through.
    if (m_rysowany.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, m_rysowany);
}

void TObrazek::mousePressEvent(QMouseEvent *zdarzenie)
{
    // Records the global press point that BeginDrag later starts from, then runs OnMouseDown.
    Nacisniecie(zdarzenie);
}
