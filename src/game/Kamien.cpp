#include "game/Kamien.h"

#include "platform/Blad.h"

#include <QMouseEvent>
#include <QPainter>

TKamien::TKamien(QWidget *wlasciciel)
    : QWidget(wlasciciel)
    , TZdarzeniaMyszy(this)
{
    resize(Szerokosc, Wysokosc);
    // Not opaque: after a stone set failed to load part-way a half may have no
    // picture, and then the board must show through rather than an unpainted hole.
    // A stone without a window to lie in would show up as a window of its own.
    if (wlasciciel)
        setVisible(true);
}

void TKamien::setOdwroconyLiczbami(bool odwrocony)
{
    m_odwroconyLiczbami = odwrocony;
    update();
}

void TKamien::setWartoscDol(qint32 wartosc)
{
    m_wartoscDol = wartosc;
    update();
}

void TKamien::setWartoscGora(qint32 wartosc)
{
    m_wartoscGora = wartosc;
    update();
}

void TKamien::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    Rysuj(p);
}

void TKamien::Rysuj(QPainter &p) const
{
    RysujPolowki(p, m_odwroconyLiczbami ? m_wartoscGora : 7, m_odwroconyLiczbami ? m_wartoscDol : 7);
}

void TKamien::RysujPolowki(QPainter &p, int gora, int dol) const
{
    if (!m_gorneObrazki || !m_dolneObrazki)
        return;
    // A board enlarged with its window makes its stones larger; each half takes half.
    const int polowa = height() / 2;
    m_gorneObrazki->Rysuj(p, QRect(0, 0, width(), polowa), gora);
    m_dolneObrazki->Rysuj(p, QRect(0, polowa, width(), polowa), dol);
}

void TKamien::mousePressEvent(QMouseEvent *zdarzenie)
{
    if (zdarzenie->button() == Qt::LeftButton)
        m_wcisnietyLewy = true;
    Nacisniecie(zdarzenie);
}

void TKamien::mouseDoubleClickEvent(QMouseEvent *zdarzenie)
{
    // The second press of a double click is a press like any other.
    mousePressEvent(zdarzenie);
}

void TKamien::mouseReleaseEvent(QMouseEvent *zdarzenie)
{
    if (zdarzenie->button() != Qt::LeftButton || !m_wcisnietyLewy)
        return;
    m_wcisnietyLewy = false;
    if (rect().contains(zdarzenie->position().toPoint()) && OnClick)
        Obsluz([&] { OnClick(this); });
}
