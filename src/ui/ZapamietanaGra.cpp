#include "ui/ZapamietanaGra.h"

#include "model/Reguly.h"
#include "model/ZapisRuchow.h"
#include "storage/Konwersja.h"
#include "storage/PlikUstawien.h"

namespace {
const QString Ustawienia = QStringLiteral("Ustawienia");
const QString Opcja = QStringLiteral("ZapamietajGre");
const QString Gra = QStringLiteral("Gra");
const QString Numer = QStringLiteral("Numer");
const QString Ruchy = QStringLiteral("Ruchy");
const QString Sekundy = QStringLiteral("Sekundy");
const QString Wspomagana = QStringLiteral("Wspomagana");

// Only a 0 or a 1, as written: the file holds what this program wrote, or nothing to trust.
std::optional<bool> zeroJeden(const QString &tekst)
{
    if (tekst == QLatin1String("0") || tekst == QLatin1String("1"))
        return tekst == QLatin1String("1");
    return std::nullopt;
}
} // namespace

namespace ZapamietanaGra {

std::optional<bool> CzytajOpcje(const TPlikUstawien &ini)
{
    const QString brak = QStringLiteral("?");
    const QString wpis = ini.CzytajTekst(Ustawienia, Opcja, brak);
    if (wpis == brak)
        return std::nullopt;
    return LiczbaZWpisu(wpis, 0) != 0;
}

void PiszOpcje(TPlikUstawien &ini, bool zapamietuj)
{
    ini.PiszLogiczna(Ustawienia, Opcja, zapamietuj);
}

std::optional<TZapamietanaGra> Czytaj(const TPlikUstawien &ini)
{
    const auto numer = OdczytajNumer(ini.CzytajTekst(Gra, Numer, QString()).toStdString());
    const auto ruchy = OdczytajRuchy(ini.CzytajTekst(Gra, Ruchy, QString()).toStdString());
    const qint32 sekundy = LiczbaZWpisu(ini.CzytajTekst(Gra, Sekundy, QString()), -1);
    const auto wspomagana = zeroJeden(ini.CzytajTekst(Gra, Wspomagana, QString()));
    if (!numer || !ruchy || sekundy < 0 || !wspomagana)
        return std::nullopt;
    TZapamietanaGra zapamietana;
    if (!zapamietana.gra.Odtworz(*numer, *ruchy) || Reguly::Wygrana(zapamietana.gra.Pozycja()))
        return std::nullopt;
    if (*wspomagana)
        zapamietana.gra.OznaczWspomagana();
    zapamietana.sekundy = sekundy;
    return zapamietana;
}

void Pisz(TPlikUstawien &ini, const TGra &gra, qint32 sekundy)
{
    ini.PiszTekst(Gra, Numer, QString::number(gra.Numer()));
    ini.PiszTekst(Gra, Ruchy, QString::fromStdString(ZapisRuchow(gra.Ruchy())));
    ini.PiszLiczbe(Gra, Sekundy, sekundy);
    ini.PiszLogiczna(Gra, Wspomagana, gra.Wspomagana());
}

void Usun(TPlikUstawien &ini)
{
    ini.UsunSekcje(Gra);
}

} // namespace ZapamietanaGra
