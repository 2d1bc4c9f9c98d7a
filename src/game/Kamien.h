#pragma once

#include "controls/ListaObrazkow.h"
#include "controls/Przeciaganie.h"

#include <QPointer>
#include <QWidget>

#include <functional>

// A domino stone: the control that draws it from two picture lists. It holds no
// rules and no state of the game: the main window shows the model's stone on it,
// and its events go to the window's handlers.
class TKamien : public QWidget, public TZdarzeniaMyszy
{
    Q_OBJECT

public:
    static constexpr int Szerokosc = 30;
    static constexpr int Wysokosc = 48;

    explicit TKamien(QWidget *wlasciciel = nullptr);

    // Links are plain references: a stone owns none of them. A stone or list that
    // is destroyed drops out of every link by itself. The neighbour links are the
    // stone's own published links, set as the window lays the pyramid out; the rules
    // never read them, they take neighbours from the model's pyramid.
    TKamien *DolnyLewy() const { return m_dolnyLewy; }
    TKamien *DolnyPrawy() const { return m_dolnyPrawy; }
    TKamien *GornyLewy() const { return m_gornyLewy; }
    TKamien *GornyPrawy() const { return m_gornyPrawy; }
    TListaObrazkow *GorneObrazki() const { return m_gorneObrazki; }
    TListaObrazkow *DolneObrazki() const { return m_dolneObrazki; }
    void setDolnyLewy(TKamien *k) { m_dolnyLewy = k; }
    void setDolnyPrawy(TKamien *k) { m_dolnyPrawy = k; }
    void setGornyLewy(TKamien *k) { m_gornyLewy = k; }
    void setGornyPrawy(TKamien *k) { m_gornyPrawy = k; }
    void setGorneObrazki(TListaObrazkow *l) { m_gorneObrazki = l; }
    void setDolneObrazki(TListaObrazkow *l) { m_dolneObrazki = l; }

    bool OdwroconyLiczbami() const { return m_odwroconyLiczbami; }
    qint32 WartoscDol() const { return m_wartoscDol; }
    qint32 WartoscGora() const { return m_wartoscGora; }
    // Every write repaints, even of the value already held.
    void setOdwroconyLiczbami(bool odwrocony);
    void setWartoscDol(qint32 wartosc);
    void setWartoscGora(qint32 wartosc);

    // Draws the stone with these halves (7: the back) over its whole size, as it
    // paints itself: for pictures of it elsewhere, as when it is dragged or fades.
    void RysujPolowki(QPainter &p, int gora, int dol) const;
    void Rysuj(QPainter &p) const;

    // Still on the board: a removed stone is hidden.
    bool Visible() const { return !isHidden(); }

    // The click; the mouse and drag events come with TZdarzeniaMyszy. The main
    // window binds the same handlers to all 28 stones.
    std::function<void(QObject *Sender)> OnClick;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *zdarzenie) override;
    void mouseDoubleClickEvent(QMouseEvent *zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent *zdarzenie) override;

private:
    QPointer<TKamien> m_dolnyLewy;
    QPointer<TKamien> m_dolnyPrawy;
    QPointer<TKamien> m_gornyLewy;
    QPointer<TKamien> m_gornyPrawy;
    QPointer<TListaObrazkow> m_gorneObrazki;
    QPointer<TListaObrazkow> m_dolneObrazki;
    bool m_odwroconyLiczbami = true;
    qint32 m_wartoscDol = 2;
    qint32 m_wartoscGora = 1;

    bool m_wcisnietyLewy = false;
};
