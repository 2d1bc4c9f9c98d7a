#pragma once

#include "model/Reguly.h"

#include <cstdint>

class TGra;

// The score of a run: the three counters, the game in play and its clock, and the
// best time. Every decision about them is made here: what counts as a game, what
// is booked as lost, what is won and what sets a record. The window asks and
// shows; the settings file stores what it says.
struct TWynik {
    std::int32_t Wszystkie = 0;
    std::int32_t Wygrane = 0;
    std::int32_t Przegrane = 0;
    std::int32_t RekordCzas = 0;
    // The clock of the game in play.
    std::int32_t Sekundy = 0;
    // True until the first deal: a game that was never dealt is never booked as lost.
    bool GraZakonczona = true;

    // A deal counts as a game; one left unfinished by it is lost.
    void Rozdano();
    // A kept game goes on where it stopped: it was counted when it was dealt.
    void Wznowiono(std::int32_t sekundy);
    void Tyknij() { Sekundy = Reguly::JedenWiecej(Sekundy); }

    // The game is won once no stone is left, and nothing else wins it.
    static bool Wygrana(const TGra &gra);
    struct TZwyciestwo {
        bool wygrana = false;
        bool rekord = false;
    };
    // Books the game as won when it is; the best time falls to a win without help
    // that beats it.
    TZwyciestwo Sprawdz(const TGra &gra);

    // The losses a close stores: the game in play is lost unless it is over, kept for
    // the next start (zachowana) or already handed to another copy (oddana).
    std::int32_t PrzegranePrzyZamknieciu(bool zachowana, bool oddana) const;
    // After the close's write: a kept game is not over.
    void Zamknieto(bool zachowana)
    {
        if (!zachowana)
            GraZakonczona = true;
    }
};
