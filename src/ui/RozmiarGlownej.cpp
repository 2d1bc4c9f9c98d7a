#include "ui/Glowny.h"

#include "ui/Rozmieszczenie.h"

#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

// The main window's size: what a shown window fits on its screen, the zoom steps and
// the size kept between runs. The board lays itself out for whatever size it gets.

void TGlowna::showEvent(QShowEvent *zdarzenie)
{
    if (!m_wysrodkowany) {
        m_wysrodkowany = true;
        // The window manager's frame is known now: a size kept from a larger screen
        // fits this one frame and all.
        if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            UstawRozmiarObszaru(RozmiarObszaru());
        if (const QScreen *ekran = screen()) {
            QRect ramka = frameGeometry();
            ramka.moveCenter(ekran->availableGeometry().center());
            move(ramka.topLeft());
        }
    }
    QMainWindow::showEvent(zdarzenie);
}

// --- The window's size -------------------------------------------------------------

QSize TGlowna::RozmiarObszaru() const
{
    // A maximised window goes back to its own size once restored; that is the one kept.
    const QSize okno = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen) ? normalGeometry().size() : size();
    return okno - QSize(0, wysokoscMenu(okno.width()));
}

void TGlowna::UstawRozmiarObszaru(const QSize &rozmiar)
{
    const QSize obszar = rozmiar.boundedTo(najwiekszyObszar()).expandedTo(DomyslnyObszar());
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    const QSize okno = obszar + QSize(0, wysokoscMenu(obszar.width()));
    const QScreen *ekran = screen();
    if (!isVisible() || !ekran) {
        resize(okno);
        return;
    }
    // A window grown past the screen's edge comes back onto it, whole.
    const QRect dostepne = ekran->availableGeometry();
    QRect ramka(frameGeometry().topLeft(), okno + frameGeometry().size() - size());
    ramka.moveRight(std::min(ramka.right(), dostepne.right()));
    ramka.moveBottom(std::min(ramka.bottom(), dostepne.bottom()));
    ramka.moveLeft(std::max(ramka.left(), dostepne.left()));
    ramka.moveTop(std::max(ramka.top(), dostepne.top()));
    move(ramka.topLeft());
    resize(okno);
}

int TGlowna::wysokoscMenu(int szerokosc) const
{
    const int wysokosc = menuBar()->heightForWidth(szerokosc);
    return wysokosc >= 0 ? wysokosc : menuBar()->sizeHint().height();
}

QSize TGlowna::najwiekszyObszar() const
{
    const QScreen *ekran = screen();
    if (!ekran)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The window manager's frame is known once the window is shown; before, none.
    const QSize ramka = isVisible() ? frameGeometry().size() - geometry().size() : QSize();
    const QSize okno = ekran->availableGeometry().size() - ramka;
    return okno - QSize(0, wysokoscMenu(okno.width()));
}

QSize TGlowna::obszarStopnia(qreal f) const
{
    return {qRound(SzerokoscObszaru * f), qRound(WysokoscPlanszy * f) + WysokoscPaska};
}

namespace {

// The scale of the board in an area below the menu bar, as the board chooses it.
qreal skalaObszaru(const QSize &obszar)
{
    return std::min(qreal(obszar.width()) / TGlowna::SzerokoscObszaru,
                    qreal(obszar.height() - TGlowna::WysokoscPaska) / TGlowna::WysokoscPlanszy);
}

// A size a player made by hand lies between the steps; one a step made is on one.
constexpr qreal Tolerancja = 0.005;

} // namespace

void TGlowna::Powieksz()
{
    // As the window is now, maximised or not.
    const qreal teraz = skalaObszaru(size() - QSize(0, wysokoscMenu(width())));
    const qreal najwiecej = skalaObszaru(najwiekszyObszar());
    for (const qreal f : StopnieRozmiaru) {
        if (f > teraz + Tolerancja) {
            // Past what the screen holds, the largest board it does hold.
            const qreal stopien = std::min(f, najwiecej);
            if (stopien > teraz + Tolerancja)
                UstawRozmiarObszaru(obszarStopnia(stopien));
            return;
        }
    }
}

void TGlowna::Pomniejsz()
{
    const qreal teraz = skalaObszaru(size() - QSize(0, wysokoscMenu(width())));
    for (auto f = std::rbegin(StopnieRozmiaru); f != std::rend(StopnieRozmiaru); ++f) {
        if (*f < teraz - Tolerancja) {
            UstawRozmiarObszaru(obszarStopnia(std::min(*f, skalaObszaru(najwiekszyObszar()))));
            return;
        }
    }
}

void TGlowna::DomyslnyRozmiar()
{
    UstawRozmiarObszaru(DomyslnyObszar());
}
