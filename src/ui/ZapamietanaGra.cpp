#include "ui/ZapamietanaGra.h"

#include "model/Wynik.h"
#include "model/ZapisRuchow.h"
#include "storage/PlikUstawien.h"
#include "storage/Ustawienia.h"

using namespace Ustawienia;

namespace {
// Only a 0 or a 1, as written: the file holds what this program wrote, or nothing to trust.
std::optional<bool> zeroJeden(const QString &tekst)
{
    if (tekst == QLatin1String("0") || tekst == QLatin1String("1"))
        return tekst == QLatin1String("1");
    return std::nullopt;
}

template <typename Plik> ZapamietanaGra::TTresc tresc(const Plik &ini)
{
    // No value holds a line break, so it tells a missing entry from an empty one.
    const QString brak = QStringLiteral("\n");
    ZapamietanaGra::TTresc t;
    const QString klucze[] = {NumerGry.Nazwa(), RuchyGry.Nazwa(), SekundyGry.Nazwa(), WspomaganaGra.Nazwa(),
                              WlascicielGry.Nazwa()};
    for (std::size_t i = 0; i < t.size(); ++i)
        if (QString wartosc = ini.CzytajTekst(SekcjaGry.Nazwa(), klucze[i], brak); wartosc != brak)
            t[i] = std::move(wartosc);
    return t;
}
} // namespace

namespace ZapamietanaGra {

std::optional<TZapamietanaGra> Czytaj(const TPlikUstawien &ini)
{
    const auto numer = OdczytajNumer(Ustawienia::Czytaj(ini, NumerGry).toStdString());
    const auto ruchy = OdczytajRuchy(Ustawienia::Czytaj(ini, RuchyGry).toStdString());
    const qint32 sekundy = Ustawienia::Czytaj(ini, SekundyGry);
    const auto wspomagana = zeroJeden(Ustawienia::Czytaj(ini, WspomaganaGra));
    if (!numer || !ruchy || sekundy < 0 || !wspomagana)
        return std::nullopt;
    TZapamietanaGra zapamietana;
    if (!zapamietana.gra.Odtworz(*numer, *ruchy) || TWynik::Wygrana(zapamietana.gra))
        return std::nullopt;
    if (*wspomagana)
        zapamietana.gra.OznaczWspomagana();
    zapamietana.sekundy = sekundy;
    return zapamietana;
}

void Pisz(TZmianyUstawien &ini, const TGra &gra, qint32 sekundy)
{
    Ustawienia::Pisz(ini, NumerGry, QString::number(gra.Numer()));
    Ustawienia::Pisz(ini, RuchyGry, QString::fromStdString(ZapisRuchow(gra.Ruchy())));
    Ustawienia::Pisz(ini, SekundyGry, sekundy);
    Ustawienia::Pisz(ini, WspomaganaGra, QString::fromLatin1(gra.Wspomagana() ? "1" : "0"));
    // Kept, it is free for the next start to resume.
    ini.UsunKlucze(SekcjaGry.Nazwa(), {WlascicielGry.Nazwa()});
}

void Wez(TZmianyUstawien &ini, const QString &znak)
{
    Ustawienia::Pisz(ini, WlascicielGry, znak);
}

QString Wlasciciel(const TTresc &tresc)
{
    return tresc.back().value_or(QString());
}

void Usun(TZmianyUstawien &ini)
{
    // Only the game's own keys: the section may hold the player's too.
    ini.UsunKlucze(SekcjaGry.Nazwa(), {NumerGry.Nazwa(), RuchyGry.Nazwa(), SekundyGry.Nazwa(), WspomaganaGra.Nazwa(),
                                       WlascicielGry.Nazwa()});
}

TTresc Tresc(const TPlikUstawien &ini)
{
    return tresc(ini);
}

TTresc Tresc(const TZmianyUstawien &ini)
{
    return tresc(ini);
}

} // namespace ZapamietanaGra
