/*
 * Keeps one game: the deal named by its number, the current position and two stacks of moves, made
 * and taken back. Every move passes through wykonaj, which asks the rules and records it. Wykonaj
 * also empties the taken-back stack, while Ponow replays from that stack without emptying it.
 * Cofnij reverses the last move onto that stack and marks the game as helped.
 */
#include "model/Gra.h"

#include "model/Reguly.h"
#include "model/Rozwiazywacz.h"

#include <random>

TUklad UkladRozdania(std::uint32_t numer)
{
    std::mt19937 los(numer);
    return Potasuj(los, Piramida::PoczatkoweWartosci);
}

TGra::TGra()
{
    for (int n = 1; n <= Piramida::IleKamieni; ++n)
        m_pozycja[n] = {Piramida::PoczatkoweWartosci[n - 1].gora, Piramida::PoczatkoweWartosci[n - 1].dol, false, true};
    // Before any deal, the deal as dealt is this same face-down table.
    m_rozdanie = m_pozycja;
}

std::uint32_t TGra::Rozdaj(std::uint32_t numer, TRozwiazywacz *tylkoWygrywalne)
{
    // About one deal in four can be won: the search ends after a few numbers.
    TPozycja pozycja = TPozycja::PoRozdaniu(UkladRozdania(numer));
    // A losing number is passed over by counting up: if 41 loses and 42 wins, 42 is dealt, stored
    // and returned.
    while (tylkoWygrywalne && !tylkoWygrywalne->Rozwiaz(pozycja).wygrana)
        pozycja = TPozycja::PoRozdaniu(UkladRozdania(++numer));
    UstawPozycje(pozycja);
    m_numer = numer;
    return numer;
}

void TGra::UstawPozycje(const TPozycja &pozycja)
{
    m_rozdanie = pozycja;
    m_pozycja = pozycja;
    m_ruchy.clear();
    m_cofniete.clear();
    m_wspomagana = false;
}

bool TGra::Odtworz(std::uint32_t numer, const std::vector<TRuch> &ruchy)
{
    // Replayed on a fresh game, so a refused move leaves this one untouched; only a full replay is
    // copied in.
    TGra gra;
    gra.Rozdaj(numer);
    for (const TRuch &ruch : ruchy) {
        if (!gra.Wykonaj(ruch))
            return false;
    }
    *this = gra;
    return true;
}

bool TGra::wykonaj(const TRuch &ruch)
{
    if (ruch.rodzaj == TRuch::Odwroc) {
        if (!Reguly::MoznaOdwrocic(m_pozycja, ruch.kamien))
            return false;
        m_pozycja[ruch.kamien].odkryty = true;
    } else {
        if (!Reguly::MoznaPolozyc(m_pozycja, ruch.kamien, ruch.cel))
            return false;
        m_pozycja[ruch.kamien].obecny = false;
        m_pozycja[ruch.cel].obecny = false;
    }
    m_ruchy.push_back(ruch);
    return true;
}

bool TGra::Wykonaj(const TRuch &ruch)
{
    if (!wykonaj(ruch))
        return false;
    // A new move ends the chance to redo; Ponow calls wykonaj directly to keep the rest of the
    // stack.
    m_cofniete.clear();
    return true;
}

bool TGra::Odwroc(int n)
{
    return Wykonaj({TRuch::Odwroc, n, 0});
}

bool TGra::Zdejmij(int a, int b)
{
    return Wykonaj({TRuch::Para, a, b});
}

bool TGra::Cofnij()
{
    if (m_ruchy.empty())
        return false;
    const TRuch ruch = m_ruchy.back();
    m_ruchy.pop_back();
    if (ruch.rodzaj == TRuch::Odwroc) {
        m_pozycja[ruch.kamien].odkryty = false;
    } else {
        m_pozycja[ruch.kamien].obecny = true;
        m_pozycja[ruch.cel].obecny = true;
    }
    m_cofniete.push_back(ruch);
    // Only a new deal or UstawPozycje clears this; redoing does not.
    m_wspomagana = true;
    return true;
}

bool TGra::Ponow()
{
    // A redone move the rules refuse stays on the stack.
    if (m_cofniete.empty() || !wykonaj(m_cofniete.back()))
        return false;
    m_cofniete.pop_back();
    return true;
}

void TGra::OdNowa()
{
    // After this, the stack's top is the first move made, so Ponow replays the moves in their
    // first order.
    while (Cofnij()) {
    }
}
