#pragma once

#include "storage/Konwersja.h"
#include "storage/PlikUstawien.h"

#include <QLatin1StringView>
#include <QString>

#include <optional>

// The sections of Zebrulka.ini and the way a key is declared, once, with its section,
// type and default; the game reads and writes keys only through these. The main
// window's keys are declared where they are bound (ui/UstawieniaGlownej.cpp); the
// shared ones below.
namespace Ustawienia {

struct TSekcja {
    const char *nazwa;
    QString Nazwa() const { return QLatin1StringView(nazwa); }
};

// T is qint32, bool or const char * (a text; its default is the text given).
template <typename T> struct TKlucz {
    const TSekcja &sekcja;
    const char *nazwa;
    T domyslna;
    QString Sekcja() const { return sekcja.Nazwa(); }
    QString Nazwa() const { return QLatin1StringView(nazwa); }
};

inline constexpr TSekcja SekcjaStatystyk{"Statystyki"};
inline constexpr TSekcja SekcjaUstawien{"Ustawienia"};
inline constexpr TSekcja SekcjaRekordu{"Rekord"};

// The stone-set dialog's own.
inline constexpr TKlucz<bool> LadujTlo{SekcjaUstawien, "LadujTlo", true};

// A game kept across a close, there only while the option "ZapamietajGre" is on: the deal's
// number, the moves (as the model writes them), the seconds and whether it was
// helped. "Numer", "Ruchy" and "Wspomagana" are read as texts (the deal's number as the
// deal dialog reads one, leading zeros allowed), "Sekundy" -1 when it is no number.
inline constexpr TSekcja SekcjaGry{"Gra"};
inline constexpr TKlucz<const char *> NumerGry{SekcjaGry, "Numer", ""};
inline constexpr TKlucz<const char *> RuchyGry{SekcjaGry, "Ruchy", ""};
inline constexpr TKlucz<qint32> SekundyGry{SekcjaGry, "Sekundy", -1};
inline constexpr TKlucz<const char *> WspomaganaGra{SekcjaGry, "Wspomagana", ""};
// The copy of the game that resumed the kept game and plays it now, while it plays it
// ("<pid> <start>"): no other copy resumes it meanwhile, and after a crash the next start does.
inline constexpr TKlucz<const char *> WlascicielGry{SekcjaGry, "Wlasciciel", ""};

// Plik is a TPlikUstawien or the TZmianyUstawien of one change.
template <typename Plik> qint32 Czytaj(const Plik &plik, const TKlucz<qint32> &k)
{
    return plik.CzytajLiczbe(k.Sekcja(), k.Nazwa(), k.domyslna);
}

template <typename Plik> bool Czytaj(const Plik &plik, const TKlucz<bool> &k)
{
    return plik.CzytajLogiczna(k.Sekcja(), k.Nazwa(), k.domyslna);
}

template <typename Plik> QString Czytaj(const Plik &plik, const TKlucz<const char *> &k)
{
    return plik.CzytajTekst(k.Sekcja(), k.Nazwa(), QString::fromUtf8(k.domyslna));
}

// Nothing when the file lacks the key. A line break is no value a file can hold, so
// it tells a missing key from any value.
template <typename Plik> std::optional<bool> CzytajJesliJest(const Plik &plik, const TKlucz<bool> &k)
{
    const QString brak = QStringLiteral("\n");
    const QString tekst = plik.CzytajTekst(k.Sekcja(), k.Nazwa(), brak);
    if (tekst == brak)
        return std::nullopt;
    return LiczbaZWpisu(tekst, k.domyslna ? 1 : 0) != 0;
}

template <typename Plik> void Pisz(Plik &plik, const TKlucz<qint32> &k, qint32 wartosc)
{
    plik.PiszLiczbe(k.Sekcja(), k.Nazwa(), wartosc);
}

template <typename Plik> void Pisz(Plik &plik, const TKlucz<bool> &k, bool wartosc)
{
    plik.PiszLogiczna(k.Sekcja(), k.Nazwa(), wartosc);
}

template <typename Plik> void Pisz(Plik &plik, const TKlucz<const char *> &k, const QString &wartosc)
{
    plik.PiszTekst(k.Sekcja(), k.Nazwa(), wartosc);
}

} // namespace Ustawienia
