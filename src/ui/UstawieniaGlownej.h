#pragma once

#include "ui/ZapamietanaGra.h"

#include <QSet>
#include <QString>
#include <QtGlobal>

#include <optional>

class TGlowna;
class TPlikUstawien;
class TZmianyUstawien;

namespace UstawieniaGlownej {
struct TPole;
}

// The main window's side of the settings file. Every key it keeps is one row of the
// table in UstawieniaGlownej.cpp: how it is read into the window and written back.
// Start-up reads the rows in order; this object remembers which keys were read, or
// changed by the player since, and the close writes those, and only those, in one
// change of the file: a start that stopped part-way wipes nothing it never read.
class TUstawieniaGlownej
{
public:
    // After the window's menu: a check mark bound to a row marks it changed when
    // the player turns it.
    explicit TUstawieniaGlownej(TGlowna &okno);

    // Start-up: every row, then the kept game, marked in the file as this run's as it
    // is resumed (nothing when there is none, or another copy plays it).
    std::optional<TZapamietanaGra> Wczytaj(TPlikUstawien &ini);
    // The close; true when it kept the game in play for the next start.
    bool Zapisz();

    // A row's value changed in the window: the close writes it.
    void Zmieniono(const UstawieniaGlownej::TPole &pole) { m_zapisywane << &pole; }
    // A new best time: the close writes it, as if read.
    void NowyRekord();
    // A new deal: a game this run kept is no longer the one in play.
    void Rozdano() { Stan.graOddana = false; }

    TGlowna &Okno() const { return m_okno; }

    // What the rows keep between the start and the close.
    struct TStan {
        // The counters as the file held them: what this run adds is the difference.
        qint32 wszystkie = 0;
        qint32 wygrane = 0;
        qint32 przegrane = 0;
        // The best-time entries as the file held them, still scrambled.
        QString imie;
        QString czas;
        // The kept game's section as this run last saw it: read at the start, or
        // written by this run's close. Another copy's since is not this run's to touch.
        ZapamietanaGra::TTresc trescGry;
        // The last close kept this run's game: from then on the file has it, and a
        // copy that resumes it from there books it, not this run.
        bool graOddana = false;
        // The section holds a game this run answers for, resumed by it (and marked as
        // this run's) or kept by its close: the close replaces or removes it. Any
        // other is not this run's to touch.
        bool graWPliku = false;
        // The kept game read at start-up, until it is resumed.
        std::optional<TZapamietanaGra> zapamietana;
    } Stan;

    // What one close decided before its rows are written, and what they wrote.
    struct TZamkniecie {
        bool swoja = false;
        bool zachowana = false;
        qint32 przegrane = 0;
        qint32 wszystkie = 0;
        qint32 wygrane = 0;
        qint32 zapisanePrzegrane = 0;
        QString imie;
        qint32 czas = 0;
    } Zamkniecie;

private:
    bool wezZapamietanaGre(TPlikUstawien &ini);

    TGlowna &m_okno;
    // The rows read at start-up or changed since.
    QSet<const UstawieniaGlownej::TPole *> m_zapisywane;
};
