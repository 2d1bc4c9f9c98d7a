/*
 * Keeps the score counters as games are dealt, resumed, won and closed. GraZakonczona tells
 * Rozdano and the close whether the game in play still counts as lost.
 */
#include "model/Wynik.h"

#include "model/Gra.h"

void TWynik::Rozdano()
{
    Wszystkie = Reguly::JedenWiecej(Wszystkie);
    if (!GraZakonczona)
        Przegrane = Reguly::JedenWiecej(Przegrane);
    GraZakonczona = false;
    Sekundy = 0;
}

void TWynik::Wznowiono(std::int32_t sekundy)
{
    Sekundy = sekundy;
    GraZakonczona = false;
}

bool TWynik::Wygrana(const TGra &gra)
{
    return Reguly::Wygrana(gra.Pozycja());
}

TWynik::TZwyciestwo TWynik::Sprawdz(const TGra &gra)
{
    if (!Wygrana(gra))
        return {};
    Wygrane = Reguly::JedenWiecej(Wygrane);
    GraZakonczona = true;
    // A win with help counts, but is no record.
    const bool rekord = !gra.Wspomagana() && Sekundy < RekordCzas;
    if (rekord)
        RekordCzas = Sekundy;
    return {true, rekord};
}

std::int32_t TWynik::PrzegranePrzyZamknieciu(bool zachowana, bool oddana) const
{
    // With 3 losses and a game neither over, kept nor handed on, 4 is stored, while Przegrane
    // itself stays 3.
    return GraZakonczona || zachowana || oddana ? Przegrane : Reguly::JedenWiecej(Przegrane);
}
