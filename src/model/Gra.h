#pragma once

#include "model/Pozycja.h"
#include "model/Ruch.h"

#include <cstdint>
#include <vector>

class TRozwiazywacz;

// The stones deal `numer` lays out: the starting table shuffled by a generator seeded
// with the number, so a number alone names a deal, on every machine.
TUklad UkladRozdania(std::uint32_t numer);

// One game: the deal, the position on the board and the moves made since the deal,
// with those taken back that can still be played again. Moves go through the rules;
// one that they refuse changes nothing.
class TGra
{
public:
    // Before the first deal: the starting table, every stone on the board face down.
    TGra();

    // Deals number `numer`. Given a solver, steps on through the numbers after it
    // (past the largest back to 0) until the solver can win the deal, so the number
    // dealt reproduces it by itself. Returns the number dealt.
    std::uint32_t Rozdaj(std::uint32_t numer, TRozwiazywacz *tylkoWygrywalne = nullptr);
    // A position laid out whole, as if dealt so, with no moves behind it.
    void UstawPozycje(const TPozycja &pozycja);
    // Deal `numer` with `ruchy` played on it in order. Any move the rules refuse
    // refuses the whole game, and this one stays as it was.
    bool Odtworz(std::uint32_t numer, const std::vector<TRuch> &ruchy);

    // Turns stone n face up when the rules allow it.
    bool Odwroc(int n);
    // Removes stone a dropped on stone b when the rules allow it.
    bool Zdejmij(int a, int b);
    bool Wykonaj(const TRuch &ruch);

    // The last move taken back: a pair lies again where it was, face up; a turned
    // stone lies face down. It can be played again until a new move is made.
    bool Cofnij();
    bool Ponow();
    bool MoznaCofnac() const { return !m_ruchy.empty(); }
    bool MoznaPonowic() const { return !m_cofniete.empty(); }
    // Every move taken back: the deal as it was dealt.
    void OdNowa();

    // A win of this game would owe something to help: a move taken back, the deal
    // started over, a hint, a deal chosen by its number. Only a new deal clears it.
    bool Wspomagana() const { return m_wspomagana; }
    void OznaczWspomagana() { m_wspomagana = true; }

    std::uint32_t Numer() const { return m_numer; }
    const TPozycja &Pozycja() const { return m_pozycja; }
    const TPozycja &PoRozdaniu() const { return m_rozdanie; }
    const std::vector<TRuch> &Ruchy() const { return m_ruchy; }

private:
    bool wykonaj(const TRuch &ruch);

    std::uint32_t m_numer = 0;
    TPozycja m_rozdanie;
    TPozycja m_pozycja;
    std::vector<TRuch> m_ruchy;
    // Taken back, the latest last.
    std::vector<TRuch> m_cofniete;
    bool m_wspomagana = false;
};
