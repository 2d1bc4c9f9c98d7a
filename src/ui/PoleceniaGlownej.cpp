#include "ui/Glowny.h"

#include "model/Rozwiazywacz.h"
#include "model/Wynik.h"
#include "platform/Jezyk.h"
#include "ui/Dostepnosc.h"
#include "ui/Numerowy.h"

#include <QMessageBox>
#include <QPainter>
#include <QTimer>

// The commands that help a player or take moves back: the hint, undo, redo, the
// deal from the start and the deal chosen by its number.

namespace {

const TTekst grySieNieWygra{"Tej gry nie da się już wygrać.", "This game can no longer be won."};
const TTekst rozdanieSieNieWygra{"Tej gry nie da się wygrać.", "This game cannot be won."};

// For a screen reader: the stones change under its focus without a word otherwise.
const TTekst cofnietoRuch{"Cofnięto ruch.", "Move taken back."};
const TTekst ponowionoRuch{"Ponowiono ruch.", "Move played again."};
const TTekst rozdanieOdNowa{"Rozdanie od nowa.", "Deal started over."};

} // namespace

void TGlowna::utworzZnaczniki()
{
    m_rozwiazywacz = std::make_unique<TRozwiazywacz>();
    for (int i = 0; i < 2; ++i)
        // A ring around a stone that the hint points at.
        m_znaczniki << new TNakladka(Plansza, [this](QPainter &p, const QRect &r) {
            const qreal s = Plansza->Rozmieszczenie().skala;
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(220, 30, 30), 3 * s));
            p.drawRoundedRect(QRectF(r).adjusted(1.5 * s, 1.5 * s, -1.5 * s, -1.5 * s), 4 * s, 4 * s);
        });
    m_gasnieZnacznikow = new QTimer(this);
    m_gasnieZnacznikow->setSingleShot(true);
    m_gasnieZnacznikow->setInterval(1500);
    connect(m_gasnieZnacznikow, &QTimer::timeout, this, [this] { zgasPodpowiedz(); });
}

void TGlowna::zgasPodpowiedz()
{
    m_gasnieZnacznikow->stop();
    for (QWidget *z : m_znaczniki)
        z->hide();
    Plansza->Podpowiedz({});
}

void TGlowna::opuscPozycje()
{
    Plansza->Odloz();
    zgasPodpowiedz();
}

// --- Hint ------------------------------------------------------------------------------

void TGlowna::Podpowiedz1Click()
{
    if (TWynik::Wygrana(m_gra))
        return;
    m_gra.OznaczWspomagana();
    const TRozwiazanie rozwiazanie = m_rozwiazywacz->Rozwiaz(m_gra.Pozycja());
    if (!rozwiazanie.wygrana || rozwiazanie.linia.empty()) {
        // Before any move the deal itself is lost, not the game played so far.
        QMessageBox::information(this, QStringLiteral("Zebrulka"),
                                 Tekst(m_gra.Ruchy().empty() ? rozdanieSieNieWygra : grySieNieWygra));
        return;
    }
    const TRuch &ruch = rozwiazanie.linia.front();
    OznaczKamienie(ruch.rodzaj == TRuch::Para ? QList<int>{ruch.kamien, ruch.cel} : QList<int>{ruch.kamien});
}

// --- Undo, restart, numbered deals -------------------------------------------------------

void TGlowna::Cofnij1Click()
{
    if (TWynik::Wygrana(m_gra) || !m_gra.MoznaCofnac())
        return;
    opuscPozycje();
    m_gra.Cofnij();
    pokazGre();
    Plansza->Ogloszenia().Oglos(Tekst(cofnietoRuch));
}

void TGlowna::Ponow1Click()
{
    if (TWynik::Wygrana(m_gra) || !m_gra.MoznaPonowic())
        return;
    opuscPozycje();
    if (!m_gra.Ponow())
        return;
    pokazGre();
    Plansza->Ogloszenia().Oglos(Tekst(ponowionoRuch));
    // The pair played again may be the last one.
    SprawdzWygrana();
}

void TGlowna::OdNowa1Click()
{
    if (TWynik::Wygrana(m_gra))
        return;
    opuscPozycje();
    m_gra.OdNowa();
    pokazGre();
    Plansza->Ogloszenia().Oglos(Tekst(rozdanieOdNowa));
}

void TGlowna::Rozdanie1Click()
{
    TNumerowa okno(m_gra.Numer(), this);
    if (okno.exec() == QDialog::Accepted)
        RozdajNumer(okno.Wybrany());
}

void TGlowna::OznaczKamienie(const QList<int> &numery)
{
    UlozZnaczniki(numery);
    m_gasnieZnacznikow->start();
    // Rings are not enough for a player who cannot see them: the focus goes to the
    // stone, whose description tells the move.
    Plansza->Podpowiedz(numery);
}

void TGlowna::UlozZnaczniki(const QList<int> &numery)
{
    for (int i = 0; i < m_znaczniki.size(); ++i) {
        QWidget *znacznik = m_znaczniki[i];
        if (i < numery.size()) {
            const int o = Plansza->Rozmieszczenie().Piksele(3);
            znacznik->setGeometry(Kamien(numery[i])->geometry().adjusted(-o, -o, o, o));
            znacznik->raise();
            znacznik->show();
        } else {
            znacznik->hide();
        }
    }
}
