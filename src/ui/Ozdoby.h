#pragma once

#include "model/Pozycja.h"

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>

class QPropertyAnimation;
class QVariantAnimation;
class QWidget;
class TGlowna;
class TKamien;
class TPlansza;

// What the board shows beyond the stones themselves, for the eye only: a picture of
// a dragged stone following the pointer with the stone it would pair with outlined,
// the picture gliding back after a refused drop, a removed pair fading out and a
// turned stone flipping over. Nothing of it takes a click or changes the game: the
// stones, counters, texts and sounds are what they are without it. Off, the board
// is drawn as it always was. Any change of the position finishes what still runs.
class TOzdoby : public QObject
{
    Q_OBJECT

public:
    static constexpr int CzasPowrotu = 150;
    static constexpr int CzasZanikania = 200;
    static constexpr int CzasObrotu = 150;

    TOzdoby(TPlansza *plansza, TGlowna *glowna);

    bool Wlaczone() const { return m_wlaczone; }
    void Wlacz(bool wlaczone);

    // After a change of the position: finishes what runs, then fades a pair that
    // went or flips a stone that turned.
    void PoZmianie(const TPozycja &pozycja);
    // Everything still moving ends where it would end.
    void Zakoncz();
    bool Trwa() const;

    QWidget *ObrazPrzeciagania() const { return m_obraz; }
    QWidget *Wskazanie() const { return m_wskazanie; }

private:
    void ruch(QWidget *zrodlo, QPoint start, QPoint globalnie, QWidget *cel, bool zgoda);
    void koniec(QWidget *zrodlo, bool upuszczenie);
    bool widac() const;
    QPixmap obrazKamienia(const TKamien *k, int gora = -1, int dol = -1) const;

    TPlansza *m_plansza;
    TGlowna *m_glowna;
    bool m_wlaczone = true;
    TPozycja m_poprzednia;

    QWidget *m_obraz = nullptr;
    QPixmap m_obrazKamienia;
    QPointer<QWidget> m_przeciagany;
    QPoint m_chwyt;
    QPropertyAnimation *m_powrot = nullptr;
    QWidget *m_wskazanie = nullptr;

    QWidget *m_zanikajace[2] = {nullptr, nullptr};
    QPixmap m_obrazyZanikajacych[2];
    QVariantAnimation *m_zanikanie = nullptr;

    QWidget *m_obracany = nullptr;
    QPixmap m_tyl;
    QPixmap m_przod;
    QPixmap m_tloObracanego;
    QVariantAnimation *m_obracanie = nullptr;
};
