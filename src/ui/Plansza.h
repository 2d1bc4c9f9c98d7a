#pragma once

#include "ui/Rozmieszczenie.h"

#include <QList>
#include <QWidget>

#include <functional>

class QPainter;
class TBaner;
class TGlowna;
class TKamien;
class TOgloszenia;
class TOzdoby;

// A mark drawn over the board's stones (a ring, a frame) that lets every click
// through to them. It starts hidden.
class TNakladka : public QWidget
{
public:
    TNakladka(QWidget *rodzic, std::function<void(QPainter &, const QRect &)> rysuj);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    std::function<void(QPainter &, const QRect &)> m_rysuj;
};

// The board of the main window, and the game by keyboard: a focused stone, framed
// while the board has the focus once a key is used, the arrows, Home and End to move
// it, Space or Enter to turn a stone, lift one and lay it on another, Esc to put it
// back.
// Every move goes through the main window's moves by stone number, as the mouse's do.
// It also keeps the stones' names for screen readers up to date.
class TPlansza : public QWidget
{
    Q_OBJECT

public:
    explicit TPlansza(TGlowna *glowna);

    // The focused stone, and the one lifted by the keyboard (0: none).
    int Fokus() const { return m_fokus; }
    int Podniesiony() const { return m_podniesiony; }
    void UstawFokus(int n);
    const TKamien *KamienNaFokusie() const { return kamien(m_fokus); }
    const TKamien *KamienPodniesiony() const { return kamien(m_podniesiony); }

    // After a deal: the apex has the focus and nothing is lifted.
    void PoRozdaniu();
    // After any change of the position: a lifted stone that can no longer move is
    // put back silently, the focus leaves a removed stone for the nearest one.
    void Odswiez();
    // Puts the lifted stone back as a drag that ends without a drop does.
    void Odloz();
    // The stones the hint points at; empty once its rings are gone.
    void Podpowiedz(const QList<int> &numery);
    // What the moves and commands did, for a screen reader.
    TOgloszenia &Ogloszenia() const { return *m_ogloszenia; }

    // The scale and place of the pyramid in the board's area above the status bar,
    // chosen anew at each resize: the stones, the background, the focus frame and
    // the hint's rings follow it.
    const TRozmieszczenie &Rozmieszczenie() const { return m_rozmieszczenie; }
    // The pictures that follow a drag and the animations of a pair and a turn: on
    // unless switched off, and then the board is drawn as it always was.
    TOzdoby &Ozdoby() const { return *m_ozdoby; }
    // The notice that no move is left; hidden while there is one.
    TBaner *BrakRuchow() const { return m_brakRuchow; }

protected:
    void keyPressEvent(QKeyEvent *zdarzenie) override;
    void focusInEvent(QFocusEvent *zdarzenie) override;
    void focusOutEvent(QFocusEvent *zdarzenie) override;
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;
    void resizeEvent(QResizeEvent *zdarzenie) override;

private:
    void rozmiesc();
    void sprawdzRuchy();
    void dzialaj(int n);
    void podnies(int n);
    void pokazRamke();
    void pokazRamkeKlawiatury(bool pokaz);
    void filtrujMysz();
    void opiszKamienie();
    void zglosFokus();
    TKamien *kamien(int n) const;

    TGlowna *m_glowna;
    int m_fokus = 1;
    int m_podniesiony = 0;
    QList<int> m_podpowiedz;
    QWidget *m_ramka = nullptr;
    // The frame is for keyboard players: it comes with the first key that moves or
    // acts, and goes at a press of the mouse on the board.
    bool m_ramkaKlawiatury = false;
    QWidget *m_uniesienie = nullptr;
    TOgloszenia *m_ogloszenia = nullptr;
    TRozmieszczenie m_rozmieszczenie;
    TBaner *m_brakRuchow = nullptr;
    TOzdoby *m_ozdoby = nullptr;
};
