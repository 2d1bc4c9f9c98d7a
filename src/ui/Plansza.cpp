#include "ui/Plansza.h"

#include "appearance/LumoTiledBitmap.h"
#include "controls/PasekStanu.h"
#include "controls/Przeciaganie.h"
#include "game/Kamien.h"
#include "model/Nawigacja.h"
#include "model/Reguly.h"
#include "platform/Blad.h"
#include "platform/Jezyk.h"
#include "ui/Baner.h"
#include "ui/Dostepnosc.h"
#include "ui/Glowny.h"
#include "ui/Ozdoby.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

// What a screen reader says of a stone: its numbers or its back, its row, and what
// Space or Enter would do to it now.
const TTekst odkryty{"%1 i %2, rząd %3, wolny", "%1 and %2, row %3, free"};
const TTekst podniesiony{"%1 i %2, rząd %3, podniesiony", "%1 and %2, row %3, lifted"};
const TTekst zakryty{"zakryty, rząd %1", "face down, row %1"};
const TTekst zakrytyDoOdwrocenia{"zakryty, rząd %1, do odwrócenia", "face down, row %1, can be turned over"};
const TTekst zdjety{"zdjęty, rząd %1", "removed, row %1"};
const TTekst liczby{"%1 i %2", "%1 and %2"};

const TTekst spacjaPodnosi{"Spacja lub Enter podnosi kamień.", "Space or Enter lifts the stone."};
const TTekst spacjaOdwraca{"Spacja lub Enter odwraca kamień.", "Space or Enter turns the stone over."};
const TTekst jeszczeNieOdwrocisz{"Jeszcze nie da się go odwrócić.", "It cannot be turned over yet."};
const TTekst spacjaOdklada{"Spacja, Enter lub Esc odkłada kamień.", "Space, Enter or Esc puts the stone back."};
const TTekst pasuje{"Pasuje do %1: Spacja lub Enter zdejmuje parę.", "Pairs with %1: Space or Enter removes the pair."};
const TTekst niePasuje{"Nie pasuje do %1.", "Does not pair with %1."};

// What a screen reader is told of a move's outcome, which no stone's name holds.
const TTekst paraZdjeta{"Para zdjęta: %1 z %2. Zostało %3.", "Pair removed: %1 with %2. %3 left."};
const TTekst podniesienie{"Podniesiony: %1.", "Lifted: %1."};
const TTekst odlozenie{"Odłożony: %1.", "Put back: %1."};
const TTekst nieDoPary{"Nie pasuje. Odłożony: %1.", "Does not pair. Put back: %1."};
const TTekst odwrocony{"Odwrócony: %1.", "Turned over: %1."};
const TTekst podpowiedzPara{"Podpowiedź: połóż %1 na %2.", "Hint: drop %1 on %2."};
const TTekst podpowiedzZakryty{"Podpowiedź: odwróć zakryty kamień z rzędu %1.",
                               "Hint: turn over the face-down stone in row %1."};

const TTekst klawisze{
    "Strzałki, Home i End wybierają kamień, Spacja lub Enter odwraca go, podnosi albo kładzie, Esc odkłada.",
    "Arrows, Home and End choose a stone; Space or Enter turns it over, lifts it or drops it; Esc puts it back."};

const TTekst podpowiedzOdwroc{"Podpowiedź: odwróć go.", "Hint: turn it over."};
const TTekst podpowiedzPoloz{"Podpowiedź: połóż go na %1.", "Hint: drop it on %1."};
const TTekst podpowiedzCel{"Podpowiedź: połóż na nim %1.", "Hint: drop %1 on it."};

const TTekst brakRuchow{"Brak ruchów. Cofnij (Ctrl+Z) albo Nowa gra.", "No moves left. Undo (Ctrl+Z) or New game."};

// Just outside the stone's edge.
constexpr int OdstepRamki = 2;

QString samoLiczby(const TStanKamienia &s)
{
    return Tekst(liczby).arg(s.gora).arg(s.dol);
}

} // namespace

TNakladka::TNakladka(QWidget *rodzic, std::function<void(QPainter &, const QRect &)> rysuj)
    : QWidget(rodzic)
    , m_rysuj(std::move(rysuj))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TNakladka::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    m_rysuj(p, rect());
}

TPlansza::TPlansza(TGlowna *glowna)
    : QWidget(glowna)
    , m_glowna(glowna)
{
    setFocusPolicy(Qt::StrongFocus);
    m_ogloszenia = new TOgloszenia(this);
    m_brakRuchow = new TBaner(this);
    m_ozdoby = new TOzdoby(this, glowna);
}

void TPlansza::resizeEvent(QResizeEvent *zdarzenie)
{
    QWidget::resizeEvent(zdarzenie);
    rozmiesc();
}

void TPlansza::rozmiesc()
{
    // The status bar keeps its height at the bottom; the rest is the board.
    const int pasek = TGlowna::WysokoscPaska;
    const QSize obszar(width(), qMax(0, height() - pasek));
    m_rozmieszczenie = TRozmieszczenie::Dopasuj(obszar);
    m_ozdoby->Zakoncz();
    if (m_glowna->PowieloneTlo) {
        m_glowna->PowieloneTlo->setGeometry(QRect(QPoint(0, 0), obszar));
        m_glowna->PowieloneTlo->setSkala(m_rozmieszczenie.skala);
    }
    if (m_glowna->Stan)
        m_glowna->Stan->setGeometry(0, obszar.height(), width(), pasek);
    for (int n = 1; n <= Piramida::IleKamieni; ++n)
        if (TKamien *k = kamien(n))
            k->setGeometry(m_rozmieszczenie.Kamien(n));
    // A band over the middle of the pyramid, from edge to edge of the board.
    const int wysokosc = m_rozmieszczenie.Piksele(56);
    m_brakRuchow->setGeometry(0, m_rozmieszczenie.poczatek.y() + m_rozmieszczenie.Piksele(175), obszar.width(),
                              wysokosc);
    // The hint's rings, still lit, go with their stones.
    if (!m_podpowiedz.isEmpty())
        m_glowna->UlozZnaczniki(m_podpowiedz);
    pokazRamke();
}

void TPlansza::sprawdzRuchy()
{
    const bool brak = Reguly::BezRuchu(m_glowna->Pozycja());
    if (brak == !m_brakRuchow->isHidden() && (!brak || m_brakRuchow->Tekst() == Tekst(brakRuchow)))
        return;
    m_brakRuchow->Pokaz(brak ? Tekst(brakRuchow) : QString());
    // Told as a move's outcome is told; a board nobody sees has no one to tell.
    if (brak && isVisible())
        m_ogloszenia->Oglos(Tekst(brakRuchow));
}

TKamien *TPlansza::kamien(int n) const
{
    return m_glowna->Kamien(n);
}

void TPlansza::UstawFokus(int n)
{
    if (!kamien(n))
        return;
    const bool zmiana = n != m_fokus;
    m_fokus = n;
    opiszKamienie();
    pokazRamke();
    if (zmiana)
        zglosFokus();
}

void TPlansza::PoRozdaniu()
{
    m_podniesiony = 0;
    m_podpowiedz.clear();
    m_fokus = 1;
    Odswiez();
    zglosFokus();
}

void TPlansza::Odswiez()
{
    const TPozycja &p = m_glowna->Pozycja();
    if (m_podniesiony && !Reguly::MoznaPodniesc(p, m_podniesiony))
        m_podniesiony = 0;
    filtrujMysz();
    const int n = Nawigacja::Najblizszy(p, m_fokus);
    const bool przeniesiony = n && n != m_fokus;
    if (przeniesiony)
        m_fokus = n;
    opiszKamienie();
    pokazRamke();
    if (przeniesiony)
        zglosFokus();
    m_ozdoby->PoZmianie(p);
    sprawdzRuchy();
}

void TPlansza::Odloz()
{
    const int n = m_podniesiony;
    if (!n)
        return;
    m_podniesiony = 0;
    filtrujMysz();
    opiszKamienie();
    pokazRamke();
    ZglosUniesienie(kamien(n));
    m_ogloszenia->Oglos(Tekst(odlozenie).arg(samoLiczby(m_glowna->Pozycja()[n])));
    m_glowna->Odloz();
}

void TPlansza::Podpowiedz(const QList<int> &numery)
{
    m_podpowiedz = numery;
    if (numery.isEmpty()) {
        opiszKamienie();
        return;
    }
    UstawFokus(numery.front());
    const TPozycja &p = m_glowna->Pozycja();
    if (numery.size() > 1)
        m_ogloszenia->Oglos(Tekst(podpowiedzPara).arg(samoLiczby(p[numery[0]]), samoLiczby(p[numery[1]])));
    else
        m_ogloszenia->Oglos(Tekst(podpowiedzZakryty).arg(Piramida::MiejsceKamienia(numery[0]).rzad));
}

void TPlansza::podnies(int n)
{
    m_podniesiony = n;
    // Any press of the mouse puts the stone back before it does anything else.
    filtrujMysz();
    opiszKamienie();
    pokazRamke();
    ZglosUniesienie(kamien(n));
    m_ogloszenia->Oglos(Tekst(podniesienie).arg(samoLiczby(m_glowna->Pozycja()[n])));
    m_glowna->Podnies(n);
}

void TPlansza::dzialaj(int n)
{
    const TPozycja &p = m_glowna->Pozycja();
    const int zrodlo = m_podniesiony;
    if (!zrodlo) {
        if (Reguly::MoznaPodniesc(p, n)) {
            podnies(n);
        } else if (p[n].obecny) {
            const bool zakryty = !p[n].odkryty;
            m_glowna->Odwroc(n);
            if (zakryty)
                m_ogloszenia->Oglos(p[n].odkryty ? Tekst(odwrocony).arg(samoLiczby(p[n])) : Tekst(jeszczeNieOdwrocisz));
        }
        return;
    }
    if (n == zrodlo) {
        Odloz();
        return;
    }
    // As at a mouse drop: the accept test, the removal with its win check, then the end.
    const bool zgoda = m_glowna->MoznaPolozyc(zrodlo, n);
    m_podniesiony = 0;
    filtrujMysz();
    opiszKamienie();
    pokazRamke();
    ZglosUniesienie(kamien(zrodlo));
    // Told before the pair goes: the last one brings up the victory, which waits.
    m_ogloszenia->Oglos(zgoda ? Tekst(paraZdjeta).arg(samoLiczby(p[zrodlo]), samoLiczby(p[n])).arg(p.Zostalo() - 2)
                              : Tekst(nieDoPary).arg(samoLiczby(p[zrodlo])));
    if (zgoda)
        m_glowna->Poloz(zrodlo, n);
    else
        m_glowna->Odloz();
}

void TPlansza::keyPressEvent(QKeyEvent *zdarzenie)
{
    // Shortcuts with Ctrl or Alt belong to the menus.
    if (zdarzenie->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(zdarzenie);
        return;
    }
    using Nawigacja::TKierunek;
    static constexpr std::pair<int, TKierunek> strzalki[] = {
        {Qt::Key_Left, TKierunek::Lewo}, {Qt::Key_Right, TKierunek::Prawo},   {Qt::Key_Up, TKierunek::Gora},
        {Qt::Key_Down, TKierunek::Dol},  {Qt::Key_Home, TKierunek::Pierwszy}, {Qt::Key_End, TKierunek::Ostatni}};
    if (zdarzenie->key() == Qt::Key_Space || zdarzenie->key() == Qt::Key_Return || zdarzenie->key() == Qt::Key_Enter
        || std::ranges::any_of(strzalki, [&](const auto &s) { return s.first == zdarzenie->key(); }))
        pokazRamkeKlawiatury(true);
    for (const auto &[klawisz, kierunek] : strzalki) {
        if (zdarzenie->key() == klawisz) {
            UstawFokus(Nawigacja::Przesun(m_glowna->Pozycja(), m_fokus, kierunek));
            zdarzenie->accept();
            return;
        }
    }
    switch (zdarzenie->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (zdarzenie->isAutoRepeat())
            break;
        // A mouse drag runs until the button is released or Esc is pressed, as any
        // drag of the desktop does: a pick-up key has no part in it.
        if (!TPrzeciaganie::Trwa())
            Obsluz([&] { dzialaj(m_fokus); });
        break;
    case Qt::Key_Escape:
        if (!m_podniesiony) {
            QWidget::keyPressEvent(zdarzenie);
            return;
        }
        Obsluz([&] { Odloz(); });
        break;
    case Qt::Key_F10:
        // The menus without Alt, as in most desktop programs.
        if (QMenuBar *menu = m_glowna->menuBar(); menu && !menu->actions().isEmpty())
            menu->setActiveAction(menu->actions().front());
        break;
    default:
        QWidget::keyPressEvent(zdarzenie);
        return;
    }
    zdarzenie->accept();
}

bool TPlansza::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if ((zdarzenie->type() == QEvent::MouseButtonPress || zdarzenie->type() == QEvent::MouseButtonDblClick)
        && obiekt->isWidgetType() && static_cast<QWidget *>(obiekt)->window() == window()) {
        // The player went back to the mouse: the frame goes until the next key.
        if (obiekt == this || isAncestorOf(static_cast<QWidget *>(obiekt)))
            pokazRamkeKlawiatury(false);
        Obsluz([&] { Odloz(); });
    }
    return false;
}

void TPlansza::pokazRamkeKlawiatury(bool pokaz)
{
    if (m_ramkaKlawiatury == pokaz)
        return;
    m_ramkaKlawiatury = pokaz;
    filtrujMysz();
    pokazRamke();
}

// The presses of the mouse are watched only while a stone is lifted or the frame is
// shown: either ends at one.
void TPlansza::filtrujMysz()
{
    if (m_podniesiony || m_ramkaKlawiatury)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void TPlansza::focusInEvent(QFocusEvent *zdarzenie)
{
    QWidget::focusInEvent(zdarzenie);
    pokazRamke();
    // Qt announces the board after this handler; the reader should hear the stone on
    // it last, so the stone is announced once that is done.
    QMetaObject::invokeMethod(this, &TPlansza::zglosFokus, Qt::QueuedConnection);
}

void TPlansza::focusOutEvent(QFocusEvent *zdarzenie)
{
    QWidget::focusOutEvent(zdarzenie);
    pokazRamke();
}

void TPlansza::pokazRamke()
{
    if (!m_ramka) {
        // Blue, so that it never passes for the hint's red rings, and dark enough to
        // stand out on the sand and on a white stone alike.
        m_ramka = new TNakladka(this, [this](QPainter &p, const QRect &r) {
            p.setPen(QColor(0, 80, 230));
            for (int i = 0; i < m_rozmieszczenie.Piksele(OdstepRamki); ++i)
                p.drawRect(r.adjusted(i, i, -1 - i, -1 - i));
        });
        m_ramka->setObjectName(QStringLiteral("RamkaFokusu"));
        // A lifted stone shows lighter, as if it caught more light off the table.
        m_uniesienie = new TNakladka(this, [](QPainter &p, const QRect &r) {
            p.fillRect(r, QColor(255, 255, 255, 110));
            p.setPen(QColor(255, 190, 0));
            p.drawRect(r.adjusted(0, 0, -1, -1));
        });
        m_uniesienie->setObjectName(QStringLiteral("Uniesienie"));
    }
    const TKamien *f = kamien(m_fokus);
    if (f && f->Visible() && hasFocus() && m_ramkaKlawiatury) {
        const int o = m_rozmieszczenie.Piksele(OdstepRamki);
        m_ramka->setGeometry(f->geometry().adjusted(-o, -o, o, o));
        m_ramka->raise();
        // Under every other mark: the hint's rings stay whole around a framed stone.
        const QObjectList dzieci = children(); // raise() reorders the list itself
        for (QObject *dziecko : dzieci) {
            if (auto *inna = dynamic_cast<TNakladka *>(dziecko); inna && inna != m_ramka)
                inna->raise();
        }
        m_ramka->show();
    } else {
        m_ramka->hide();
    }
    if (const TKamien *k = kamien(m_podniesiony)) {
        m_uniesienie->setGeometry(k->geometry());
        m_uniesienie->raise();
        m_uniesienie->show();
    } else {
        m_uniesienie->hide();
    }
}

void TPlansza::zglosFokus()
{
    TKamien *k = kamien(m_fokus);
    if (!k || window()->focusWidget() != this)
        return;
    QAccessibleEvent zdarzenie(k, QAccessible::Focus);
    QAccessible::updateAccessibility(&zdarzenie);
}

void TPlansza::opiszKamienie()
{
    if (accessibleDescription() != Tekst(klawisze))
        setAccessibleDescription(Tekst(klawisze));
    const TPozycja &p = m_glowna->Pozycja();
    for (int n = 1; n <= Piramida::IleKamieni; ++n) {
        const TStanKamienia &s = p[n];
        const int rzad = Piramida::MiejsceKamienia(n).rzad;
        QString nazwa;
        QString opis;
        if (!s.obecny) {
            nazwa = Tekst(zdjety).arg(rzad);
        } else if (!s.odkryty) {
            const bool mozna = Reguly::MoznaOdwrocic(p, n);
            nazwa = Tekst(mozna ? zakrytyDoOdwrocenia : zakryty).arg(rzad);
            if (!m_podniesiony)
                opis = Tekst(mozna ? spacjaOdwraca : jeszczeNieOdwrocisz);
        } else if (n == m_podniesiony) {
            nazwa = Tekst(podniesiony).arg(s.gora).arg(s.dol).arg(rzad);
            opis = Tekst(spacjaOdklada);
        } else {
            nazwa = Tekst(odkryty).arg(s.gora).arg(s.dol).arg(rzad);
            if (!m_podniesiony)
                opis = Tekst(spacjaPodnosi);
        }
        if (m_podniesiony && n != m_podniesiony && s.obecny)
            opis =
                Tekst(Reguly::MoznaPolozyc(p, m_podniesiony, n) ? pasuje : niePasuje).arg(samoLiczby(p[m_podniesiony]));
        if (const qsizetype i = m_podpowiedz.indexOf(n); i >= 0 && s.obecny) {
            QString wskazowka;
            if (m_podpowiedz.size() == 1)
                wskazowka = Tekst(podpowiedzOdwroc);
            else if (i == 0)
                wskazowka = Tekst(podpowiedzPoloz).arg(samoLiczby(p[m_podpowiedz[1]]));
            else
                wskazowka = Tekst(podpowiedzCel).arg(samoLiczby(p[m_podpowiedz[0]]));
            opis = opis.isEmpty() ? wskazowka : wskazowka + u' ' + opis;
        }
        // The description first: a reader speaks the new name with whatever it holds then.
        TKamien *k = kamien(n);
        if (k->accessibleDescription() != opis)
            k->setAccessibleDescription(opis);
        if (k->accessibleName() != nazwa)
            k->setAccessibleName(nazwa);
    }
}
