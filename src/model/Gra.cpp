#include "model/Gra.h"

#include "model/Reguly.h"
#include "model/Rozwiazywacz.h"

TGra::TGra()
{
    for (int n = 1; n <= Piramida::LiczbaKamieni; ++n)
        m_pozycja[n] = {Piramida::PoczatkoweWartosci[n - 1].gora, Piramida::PoczatkoweWartosci[n - 1].dol, false, true};
}

void TGra::Rozdaj(std::uint32_t ziarno, const TUklad &uklad, TRozwiazywacz *tylkoWygrywalne)
{
    std::mt19937 los(ziarno);
    TUklad pary = uklad;
    do
        pary = Potasuj(los, pary);
    while (tylkoWygrywalne && !tylkoWygrywalne->Rozwiaz(TPozycja::PoRozdaniu(pary)).wygrana);
    UstawPozycje(TPozycja::PoRozdaniu(pary));
}

void TGra::UstawPozycje(const TPozycja &pozycja)
{
    m_pozycja = pozycja;
    m_ruchy.clear();
}

bool TGra::Odwroc(int n)
{
    if (!Reguly::MoznaOdwrocic(m_pozycja, n))
        return false;
    m_pozycja[n].odkryty = true;
    m_ruchy.push_back({TRuch::Odwroc, n, 0});
    return true;
}

bool TGra::Zdejmij(int a, int b)
{
    if (!Reguly::MoznaPolozyc(m_pozycja, a, b))
        return false;
    m_pozycja[a].obecny = false;
    m_pozycja[b].obecny = false;
    m_ruchy.push_back({TRuch::Para, a, b});
    return true;
}

bool TGra::Wykonaj(const TRuch &ruch)
{
    return ruch.rodzaj == TRuch::Odwroc ? Odwroc(ruch.kamien) : Zdejmij(ruch.kamien, ruch.cel);
}
