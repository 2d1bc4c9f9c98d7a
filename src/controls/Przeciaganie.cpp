/*
 * Runs a drag inside the process: at most one TPrzeciaganie is current, held in s_biezace from
 * Rozpocznij until zakoncz. Its application-wide event filter turns pointer moves and the
 * left-button release on the source into ruch and upuszczenie, and Esc or a lost window into an
 * end without a target. Targets are looked up with childAt in the source's window and must also be
 * TUczestnikPrzeciagania; TZdarzeniaMyszy passes each participant call on to the handlers its
 * window bound. The Sledzenie signals report each move and the end only after the drag has done
 * its own work.
 */
#include "controls/Przeciaganie.h"

#include "platform/Blad.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <cstdlib>

bool TUczestnikPrzeciagania::DragOver(QObject *, QPoint, TStanPrzeciagania)
{
    // The base participant refuses every drop, so a control without its own answer is never a
    // target.
    return false;
}

void TUczestnikPrzeciagania::DragDrop(QObject *, QPoint) {}

void TUczestnikPrzeciagania::EndDrag(QObject *, QPoint) {}

void TZdarzeniaMyszy::BeginDrag()
{
    TPrzeciaganie::Rozpocznij(m_kontrolka, m_nacisniecie);
}

void TZdarzeniaMyszy::Nacisniecie(QMouseEvent *zdarzenie)
{
    m_nacisniecie = zdarzenie->globalPosition().toPoint();
    const QPoint punkt = zdarzenie->position().toPoint();
    if (OnMouseDown)
        Obsluz([&] { OnMouseDown(m_kontrolka, zdarzenie->button(), zdarzenie->modifiers(), punkt.x(), punkt.y()); });
}

bool TZdarzeniaMyszy::DragOver(QObject *zrodlo, QPoint pozycja, TStanPrzeciagania stan)
{
    bool zgoda = false;
    // Accept stays false unless the handler sets it.
    if (OnDragOver)
        OnDragOver(m_kontrolka, zrodlo, pozycja.x(), pozycja.y(), stan, zgoda);
    return zgoda;
}

void TZdarzeniaMyszy::DragDrop(QObject *zrodlo, QPoint pozycja)
{
    if (OnDragDrop)
        OnDragDrop(m_kontrolka, zrodlo, pozycja.x(), pozycja.y());
}

void TZdarzeniaMyszy::EndDrag(QObject *cel, QPoint pozycja)
{
    if (OnEndDrag)
        OnEndDrag(m_kontrolka, cel, pozycja.x(), pozycja.y());
}

TPrzeciaganie *TPrzeciaganie::s_biezace = nullptr;

namespace {
TUczestnikPrzeciagania *uczestnik(QWidget *w)
{
    // Widgets that are not also participants, and a null widget, give null.
    return dynamic_cast<TUczestnikPrzeciagania *>(w);
}
} // namespace

TPrzeciaganie::TPrzeciaganie(QWidget *zrodlo, QPoint start)
    : QObject(zrodlo)
    , m_zrodlo(zrodlo)
    , m_start(start)
{
    // Application-wide, so it sees the mouse on the source and keys pressed anywhere.
    qApp->installEventFilter(this);
}

TPrzeciaganie::~TPrzeciaganie()
{
    odlacz();
}

void TPrzeciaganie::odlacz()
{
    qApp->removeEventFilter(this);
    if (m_kursor) {
        QApplication::restoreOverrideCursor();
        m_kursor = false;
    }
    // Clears the current drag only if it is this one.
    if (s_biezace == this)
        s_biezace = nullptr;
}

void TPrzeciaganie::Rozpocznij(QWidget *zrodlo, QPoint globalnyPunktNacisniecia)
{
    // A drag still in progress ends first without a target; its source hears EndDrag with none.
    Anuluj();
    if (!zrodlo || !uczestnik(zrodlo))
        return;
    // Parented to the source: if the source is destroyed first, the destructor still removes the
    // filter, restores the cursor and clears s_biezace.
    s_biezace = new TPrzeciaganie(zrodlo, globalnyPunktNacisniecia);
}

bool TPrzeciaganie::Trwa()
{
    return s_biezace != nullptr;
}

bool TPrzeciaganie::Aktywne()
{
    // Trwa is already true while the drag is pending; Aktywne only after the threshold is passed.
    return s_biezace && s_biezace->m_aktywne;
}

TSledzeniePrzeciagania &TPrzeciaganie::Sledzenie()
{
    // One signal object for all drags, made on first use.
    static TSledzeniePrzeciagania sledzenie;
    return sledzenie;
}

void TPrzeciaganie::Anuluj()
{
    if (s_biezace)
        s_biezace->zakoncz(nullptr, QPoint());
}

bool TPrzeciaganie::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    // Mouse events reach the window object first and the widget after it; only the
    // widget's copy counts, and after a press Qt sends them all to the pressed source.
    if (!obiekt->isWidgetType())
        return false;
    // The source is gone: end with no target; zakoncz then emits nothing and calls no handler.
    if (!m_zrodlo) {
        zakoncz(nullptr, QPoint());
        return false;
    }
    switch (zdarzenie->type()) {
    case QEvent::MouseMove:
        if (obiekt == m_zrodlo)
            ruch(static_cast<QMouseEvent *>(zdarzenie)->globalPosition().toPoint());
        break;
    case QEvent::MouseButtonRelease: {
        auto *mysz = static_cast<QMouseEvent *>(zdarzenie);
        if (obiekt == m_zrodlo && mysz->button() == Qt::LeftButton)
            upuszczenie(mysz->globalPosition().toPoint());
        break;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(zdarzenie)->key() == Qt::Key_Escape) {
            zakoncz(nullptr, QCursor::pos());
            // Esc is consumed, so no dialog also reacts to it.
            return true;
        }
        break;
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        // The mouse grab is gone (a modal window opened, the window lost the
        // focus or disappeared): the release will never come.
        if (obiekt == m_zrodlo || obiekt == m_zrodlo->window())
            zakoncz(nullptr, QCursor::pos());
        break;
    default:
        break;
    }
    return false;
}

QWidget *TPrzeciaganie::celPod(QPoint globalnie) const
{
    QWidget *okno = m_zrodlo->window();
    // childAt gives the deepest child under the point, and only that widget is tested.
    QWidget *w = okno->childAt(okno->mapFromGlobal(globalnie));
    return uczestnik(w) ? w : nullptr;
}

bool TPrzeciaganie::zapytaj(QWidget *cel, QPoint globalnie, TStanPrzeciagania stan)
{
    bool zgoda = false;
    Obsluz([&] { zgoda = uczestnik(cel)->DragOver(m_zrodlo, cel->mapFromGlobal(globalnie), stan); });
    return zgoda;
}

void TPrzeciaganie::ruch(QPoint globalnie)
{
    if (!m_aktywne) {
        const QPoint przesuniecie = globalnie - m_start;
        // Both axes must stay under 5 to remain pending: a move of (4, 4) does nothing, one of (5,
        // 0) activates the drag.
        if (std::abs(przesuniecie.x()) < Prog && std::abs(przesuniecie.y()) < Prog)
            return;
        m_aktywne = true;
    }
    QPointer<QWidget> cel = celPod(globalnie);
    if (m_cel && m_cel != cel)
        zapytaj(m_cel, globalnie, TStanPrzeciagania::dsDragLeave);
    bool zgoda = false;
    if (cel && m_zrodlo)
        zgoda = zapytaj(cel, globalnie, cel == m_cel ? TStanPrzeciagania::dsDragMove : TStanPrzeciagania::dsDragEnter);
    m_cel = cel;
    const QCursor kursor(zgoda ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
    // The override cursor is pushed once, so odlacz has exactly one to restore; after that it is
    // only changed.
    if (!m_kursor) {
        QApplication::setOverrideCursor(kursor);
        m_kursor = true;
    } else if (zgoda != m_kursorZgody) {
        QApplication::changeOverrideCursor(kursor);
    }
    m_kursorZgody = zgoda;
    if (m_zrodlo)
        emit Sledzenie().Ruch(m_zrodlo, m_start, globalnie, cel, zgoda);
}

void TPrzeciaganie::upuszczenie(QPoint globalnie)
{
    QWidget *cel = nullptr;
    if (m_aktywne) {
        QWidget *podKursorem = celPod(globalnie);
        // The release asks again with dsDragMove and drops only on yes; a release before
        // activation never has a target.
        if (podKursorem && zapytaj(podKursorem, globalnie, TStanPrzeciagania::dsDragMove))
            cel = podKursorem;
    }
    zakoncz(cel, globalnie);
}

void TPrzeciaganie::zakoncz(QWidget *cel, QPoint globalnie)
{
    // Leave the event filter before the drop: a drop may open a modal window,
    // which must not be taken for a lost grab.
    QPointer<QWidget> zrodlo = m_zrodlo;
    QPointer<QWidget> celDoUpuszczenia = cel;
    // With the filter removed and s_biezace cleared, a handler below may open a modal window or
    // begin a new drag.
    odlacz();
    // This may run inside our own event filter: go later.
    deleteLater();
    if (zrodlo)
        emit Sledzenie().Koniec(zrodlo, celDoUpuszczenia != nullptr);

    if (celDoUpuszczenia && zrodlo)
        Obsluz([&] { uczestnik(celDoUpuszczenia)->DragDrop(zrodlo, celDoUpuszczenia->mapFromGlobal(globalnie)); });
    if (zrodlo)
        Obsluz([&] { uczestnik(zrodlo)->EndDrag(celDoUpuszczenia, zrodlo->mapFromGlobal(globalnie)); });
}
