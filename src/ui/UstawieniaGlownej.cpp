#include "ui/UstawieniaGlownej.h"

#include "model/Reguly.h"
#include "platform/Blad.h"
#include "platform/KatalogProgramu.h"
#include "platform/Pomoc.h"
#include "platform/Proces.h"
#include "rdzen/Blad.h"
#include "storage/Kodowanie.h"
#include "storage/Konwersja.h"
#include "storage/PlikUstawien.h"
#include "storage/Rekord.h"
#include "storage/Ustawienia.h"
#include "ui/Glowny.h"

#include <QAction>

#include <algorithm>
#include <limits>

using namespace Ustawienia;

namespace UstawieniaGlownej {

// How one key is bound to the window. czytaj takes the value into the window and
// says whether the file had it to read; zastosuj then does what the value brings
// with it and may fail, the key counting as read all the same; pisz writes it. A
// row bound to a check mark (by its object name) is written once the player turns
// it; one with zawsze is written whenever that says so, read or not.
struct TPole {
    bool (*czytaj)(TUstawieniaGlownej &u, const TPlikUstawien &ini, const TPole &p);
    void (*pisz)(TUstawieniaGlownej &u, TZmianyUstawien &ini, const TPole &p);
    const char *opcja = nullptr;
    // The key of a check-mark row.
    TKlucz<bool> klucz = {SekcjaUstawien, nullptr, false};
    void (*zastosuj)(TUstawieniaGlownej &u) = nullptr;
    bool (*zawsze)(const TUstawieniaGlownej &u) = nullptr;
};

} // namespace UstawieniaGlownej

using UstawieniaGlownej::TPole;

namespace {

// The keys bound by hand below; the check marks' keys are declared in their rows.
constexpr TKlucz<qint32> Wszystkie{SekcjaStatystyk, "Wszystkie", 0};
constexpr TKlucz<qint32> Wygrane{SekcjaStatystyk, "Wygrane", 0};
constexpr TKlucz<qint32> Przegrane{SekcjaStatystyk, "Przegrane", 0};
constexpr TKlucz<const char *> Skora{SekcjaUstawien, "Skora", ""};
constexpr TKlucz<const char *> Tlo{SekcjaUstawien, "Tlo", ""};
constexpr TKlucz<bool> PokazujTlo{SekcjaUstawien, "PokazujTlo", true};
constexpr TKlucz<bool> PierwszyRaz{SekcjaUstawien, "PierwszyRaz", true};
// Scrambled texts: an empty one counts as none.
constexpr TKlucz<const char *> Imie{SekcjaRekordu, "Imie", ""};
constexpr TKlucz<const char *> Czas{SekcjaRekordu, "Czas", ""};

QString odkoduj(const QString &zapis)
{
    return TekstZBajtow(Odkoduj(KluczRekordu, BajtyTekstu(zapis)));
}

// One byte per character where the old code page allows, as the old files hold a name.
QString zakoduj(const QString &tekst)
{
    return QString::fromLatin1(Zakoduj(KluczRekordu, BajtyJednobajtowe(tekst)));
}

// What this run added to a counter, on top of what the file holds now: another copy of
// the game may have closed since this one read it. Stops at the ends, as the counters do.
qint32 polaczone(qint32 wPliku, qint32 teraz, qint32 naStarcie)
{
    const qint64 suma = qint64(wPliku) + (qint64(teraz) - naStarcie);
    return qint32(std::clamp<qint64>(suma, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

QAction *znacznik(const TUstawieniaGlownej &u, const TPole &p)
{
    return u.Okno().findChild<QAction *>(QLatin1String(p.opcja));
}

bool czytajOpcje(TUstawieniaGlownej &u, const TPlikUstawien &ini, const TPole &p)
{
    znacznik(u, p)->setChecked(Czytaj(ini, p.klucz));
    return true;
}

bool czytajOpcjeJesliJest(TUstawieniaGlownej &u, const TPlikUstawien &ini, const TPole &p)
{
    const std::optional<bool> wartosc = CzytajJesliJest(ini, p.klucz);
    if (wartosc)
        znacznik(u, p)->setChecked(*wartosc);
    return wartosc.has_value();
}

void piszOpcje(TUstawieniaGlownej &u, TZmianyUstawien &ini, const TPole &p)
{
    Pisz(ini, p.klucz, znacznik(u, p)->isChecked());
}

// A check mark of the menu, by its object name, that shows a key.
constexpr TPole opcja(const char *nazwa, TKlucz<bool> klucz)
{
    return {czytajOpcje, piszOpcje, nazwa, klucz};
}

// One absent from files that never had it: then it keeps the menu's mark and stays
// unwritten until the player turns it.
constexpr TPole opcjaJesliJest(const char *nazwa, TKlucz<bool> klucz)
{
    return {czytajOpcjeJesliJest, piszOpcje, nazwa, klucz};
}

// A path kept in the window. A path set this run is written though never read; one
// that cannot be stored keeps the file's old one and stops nothing else. A set or
// picture of the game's folder that was moved with it is taken from where it is now,
// and kept so.
template <const TKlucz<const char *> &Klucz, QString TGlowna::*Sciezka>
constexpr TPole sciezka(void (*zastosuj)(TUstawieniaGlownej &u) = nullptr)
{
    return {[](TUstawieniaGlownej &u, const TPlikUstawien &ini, const TPole &) {
                u.Okno().*Sciezka = OdszukajWyglad(Czytaj(ini, Klucz));
                return true;
            },
            [](TUstawieniaGlownej &u, TZmianyUstawien &ini, const TPole &) {
                if (TPlikUstawien::MoznaZapisac(u.Okno().*Sciezka))
                    Pisz(ini, Klucz, u.Okno().*Sciezka);
            },
            nullptr,
            {SekcjaUstawien, nullptr, false},
            zastosuj,
            [](const TUstawieniaGlownej &u) { return !(u.Okno().*Sciezka).isEmpty(); }};
}

bool czytajStatystyki(TUstawieniaGlownej &u, const TPlikUstawien &ini, const TPole &)
{
    TGlowna &o = u.Okno();
    o.Wszystkie = u.Stan.wszystkie = Czytaj(ini, Wszystkie);
    o.Wygrane = u.Stan.wygrane = Czytaj(ini, Wygrane);
    o.Przegrane = u.Stan.przegrane = Czytaj(ini, Przegrane);
    return true;
}

void piszStatystyki(TUstawieniaGlownej &u, TZmianyUstawien &ini, const TPole &)
{
    TGlowna &o = u.Okno();
    auto &z = u.Zamkniecie;
    z.wszystkie = polaczone(Czytaj(ini, Wszystkie), o.Wszystkie, u.Stan.wszystkie);
    z.wygrane = polaczone(Czytaj(ini, Wygrane), o.Wygrane, u.Stan.wygrane);
    z.zapisanePrzegrane = polaczone(Czytaj(ini, Przegrane), z.przegrane, u.Stan.przegrane);
    Pisz(ini, Wszystkie, z.wszystkie);
    Pisz(ini, Wygrane, z.wygrane);
    Pisz(ini, Przegrane, z.zapisanePrzegrane);
}

bool czytajPokazujTlo(TUstawieniaGlownej &u, const TPlikUstawien &ini, const TPole &)
{
    // Loaded even when hidden, so that showing it later needs no file.
    u.Okno().UstawTlo(u.Okno().PlikTla, Czytaj(ini, PokazujTlo));
    return true;
}

// The licence once, at the very first start; nothing for the close to write.
bool czytajPierwszyRaz(TUstawieniaGlownej &u, const TPlikUstawien &ini, const TPole &)
{
    if (Czytaj(ini, PierwszyRaz)) {
        Pomoc::PokazTemat(u.Okno().PlikPomocy, Pomoc::TematLicencji);
        TPlikUstawien plik(ini.Sciezka());
        Pisz(plik, PierwszyRaz, false);
    }
    return false;
}

bool czytajRekord(TUstawieniaGlownej &u, const TPlikUstawien &ini, const TPole &)
{
    TGlowna &o = u.Okno();
    u.Stan.imie = Czytaj(ini, Imie);
    u.Stan.czas = Czytaj(ini, Czas);
    o.RekordImie = u.Stan.imie.isEmpty() ? o.DomyslneImie : odkoduj(u.Stan.imie);
    o.RekordCzas = u.Stan.czas.isEmpty() ? 999 : StrToInt(odkoduj(u.Stan.czas));
    return true;
}

void piszRekord(TUstawieniaGlownej &u, TZmianyUstawien &ini, const TPole &)
{
    TGlowna &o = u.Okno();
    auto &z = u.Zamkniecie;
    // Another copy's best time, stored since this run read the file, stays unless this
    // run's beats it; one that no longer reads as a number is beaten by any.
    const QString imieWPliku = Czytaj(ini, Imie);
    const QString czasWPliku = Czytaj(ini, Czas);
    const bool inny = imieWPliku != u.Stan.imie || czasWPliku != u.Stan.czas;
    const std::optional<qint32> staryCzas = czasWPliku.isEmpty() ? 999 : KonwersjaScisla(odkoduj(czasWPliku));
    if (inny && staryCzas && *staryCzas <= o.RekordCzas) {
        z.czas = *staryCzas;
        z.imie = imieWPliku.isEmpty() ? o.DomyslneImie : odkoduj(imieWPliku);
    }
    Pisz(ini, Imie, zakoduj(z.imie));
    Pisz(ini, Czas, zakoduj(QString::number(z.czas)));
}

// The window's size as "width x height" of the area below the menu bar; kept only
// once it is not the default, and taken no larger than the screen holds.
constexpr TKlucz<const char *> Rozmiar{SekcjaUstawien, "Rozmiar", ""};

bool czytajRozmiar(TUstawieniaGlownej &u, const TPlikUstawien &ini, const TPole &)
{
    const QStringList wymiary = Czytaj(ini, Rozmiar).split(QLatin1Char('x'));
    bool szerokoscJest = false;
    bool wysokoscJest = false;
    const int szerokosc = wymiary.size() == 2 ? wymiary[0].trimmed().toInt(&szerokoscJest) : 0;
    const int wysokosc = wymiary.size() == 2 ? wymiary[1].trimmed().toInt(&wysokoscJest) : 0;
    // Anything else is no size this game wrote: the default, and the key left alone
    // until the size changes.
    if (!szerokoscJest || !wysokoscJest)
        return false;
    u.Okno().UstawRozmiarObszaru(QSize(szerokosc, wysokosc));
    return true;
}

void piszRozmiar(TUstawieniaGlownej &u, TZmianyUstawien &ini, const TPole &)
{
    const QSize r = u.Okno().RozmiarObszaru();
    Pisz(ini, Rozmiar, QStringLiteral("%1x%2").arg(r.width()).arg(r.height()));
}

bool czytajGre(TUstawieniaGlownej &u, const TPlikUstawien &ini, const TPole &)
{
    u.Stan.trescGry = ZapamietanaGra::Tresc(ini);
    if (u.Okno().ZapamietajGre->isChecked())
        u.Stan.zapamietana = ZapamietanaGra::Czytaj(ini);
    return true;
}

void piszGre(TUstawieniaGlownej &u, TZmianyUstawien &ini, const TPole &)
{
    // Removed only when this run put it there: a section the option never used stays.
    if (u.Zamkniecie.zachowana)
        ZapamietanaGra::Pisz(ini, u.Okno().Gra(), u.Okno().Sekundy);
    else if (u.Zamkniecie.swoja && u.Stan.graWPliku)
        ZapamietanaGra::Usun(ini);
}

// A set that cannot be loaded leaves the built-in stones in its place rather than
// half a set; the file keeps its path, for a folder that may come back.
void zastosujZestaw(TUstawieniaGlownej &u)
{
    TGlowna &o = u.Okno();
    try {
        o.WczytajZestaw(o.Skora);
    } catch (...) {
        o.WczytajZestaw(QString());
        throw;
    }
}

// Every key the window keeps, in the order of the file: start-up reads them in this
// order, and the close writes them in it, so that keys new to a file land as they
// always have.
constexpr TPole pola[] = {
    {czytajStatystyki, piszStatystyki},
    sciezka<Skora, &TGlowna::Skora>(zastosujZestaw),
    opcja("Dzwieki", {SekcjaUstawien, "Dzwieki", true}),
    sciezka<Tlo, &TGlowna::PlikTla>(),
    // Read with the picture's path, which it shows or hides.
    {czytajPokazujTlo, piszOpcje, "Tlo", PokazujTlo},
    opcja("PokazujCzas", {SekcjaUstawien, "PokazujCzas", true}),
    opcja("PokazujGodzine", {SekcjaUstawien, "PokazujGodzine", false}),
    opcjaJesliJest("TylkoWygrywalne", {SekcjaUstawien, "TylkoWygrywalne", false}),
    {czytajPierwszyRaz, nullptr},
    {czytajRekord, piszRekord},
    opcjaJesliJest("ZapamietajGre", {SekcjaUstawien, "ZapamietajGre", false}),
    opcjaJesliJest("Animacje", {SekcjaUstawien, "Animacje", true}),
    {czytajRozmiar,
     piszRozmiar,
     nullptr,
     {SekcjaUstawien, nullptr, false},
     nullptr,
     [](const TUstawieniaGlownej &u) { return u.Okno().RozmiarObszaru() != TGlowna::DomyslnyObszar(); }},
    {czytajGre, piszGre},
};

// Found by what it reads, so that a row added above it cannot shift it.
const TPole &poleRekordu()
{
    return *std::ranges::find(pola, &czytajRekord, &TPole::czytaj);
}

} // namespace

TUstawieniaGlownej::TUstawieniaGlownej(TGlowna &okno)
    : m_okno(okno)
{
    for (const TPole &p : pola)
        if (p.opcja)
            QObject::connect(znacznik(*this, p), &QAction::toggled, &okno, [this, &p] { Zmieniono(p); });
}

void TUstawieniaGlownej::NowyRekord()
{
    Zmieniono(poleRekordu());
}

std::optional<TZapamietanaGra> TUstawieniaGlownej::Wczytaj(TPlikUstawien &ini)
{
    // A key that fails says so and the start goes on without it: the board is never
    // left without a game. A key that could not be read is not written back.
    for (const TPole &p : pola) {
        bool przeczytane = false;
        if (!Obsluz([&] { przeczytane = p.czytaj(*this, ini, p); }))
            continue;
        if (przeczytane && p.pisz)
            m_zapisywane << &p;
        if (p.zastosuj)
            Obsluz([&] { p.zastosuj(*this); });
    }
    std::optional<TZapamietanaGra> gra = std::move(Stan.zapamietana);
    Stan.zapamietana.reset();
    if (gra && !wezZapamietanaGre(ini))
        gra.reset();
    return gra;
}

// The kept game stays in the file while this run plays it, marked as this run's, so
// that no other copy resumes it too and a crash or a kill loses nothing; false when
// another copy plays it, or has changed the section since this run read it.
bool TUstawieniaGlownej::wezZapamietanaGre(TPlikUstawien &ini)
{
    if (ProcesZyje(ZapamietanaGra::Wlasciciel(Stan.trescGry)))
        return false;
    bool wolna = false;
    ZapamietanaGra::TTresc tresc;
    try {
        ini.Zmien([&](TZmianyUstawien &zmiany) {
            wolna = ZapamietanaGra::Tresc(zmiany) == Stan.trescGry;
            if (wolna)
                ZapamietanaGra::Wez(zmiany, ZnakProcesu());
            tresc = ZapamietanaGra::Tresc(zmiany);
        });
    } catch (const Blad &) {
        // A file that takes no writes: the game goes on all the same, unmarked, and the
        // close, which owns the file's errors, replaces it as this run's.
        Stan.graWPliku = true;
        return true;
    }
    // Taken by another copy: whatever the section holds now is not this run's.
    Stan.trescGry = wolna ? tresc : ZapamietanaGra::TTresc{};
    Stan.graWPliku = wolna;
    return wolna;
}

bool TUstawieniaGlownej::Zapisz()
{
    TGlowna &o = m_okno;
    auto &z = Zamkniecie;
    z = {};
    z.wszystkie = o.Wszystkie;
    z.wygrane = o.Wygrane;
    z.zapisanePrzegrane = o.Przegrane;
    z.imie = o.RekordImie;
    z.czas = o.RekordCzas;
    const bool gra = m_zapisywane.contains(&pola[std::size(pola) - 1]);
    ZapamietanaGra::TTresc tresc;

    // One change of the file under its lock: another copy of the game closing at the
    // same moment waits, and then adds its games to these.
    TPlikUstawien(SciezkaUstawien()).Zmien([&](TZmianyUstawien &ini) {
        // Another copy may have kept its game since this run saw the section: that one
        // stays, and this run's game, with nowhere to be kept, is lost like any other.
        // A game another copy resumed is that copy's, also when it has crashed since:
        // the next start resumes it.
        const ZapamietanaGra::TTresc teraz = ZapamietanaGra::Tresc(ini);
        z.swoja = gra && teraz == Stan.trescGry && (Stan.graWPliku || ZapamietanaGra::Wlasciciel(teraz).isEmpty());
        z.zachowana = z.swoja && o.ZapamietajGre->isChecked() && !o.GraZakonczona;
        // The loss joins the counters only once the write has gone through: a close
        // that fails leaves the game running, and the next close books it once. A game
        // kept before and taken from the file since is not this run's to lose.
        z.przegrane = o.Wynik().PrzegranePrzyZamknieciu(z.zachowana, Stan.graOddana && !z.swoja);
        z.zapisanePrzegrane = z.przegrane;
        for (const TPole &p : pola)
            if (p.pisz && (m_zapisywane.contains(&p) || (p.zawsze && p.zawsze(*this))))
                p.pisz(*this, ini, p);
        tresc = ZapamietanaGra::Tresc(ini);
    });
    Stan.trescGry = tresc;
    o.Wszystkie = Stan.wszystkie = z.wszystkie;
    o.Wygrane = Stan.wygrane = z.wygrane;
    o.Przegrane = Stan.przegrane = z.zapisanePrzegrane;
    o.RekordImie = z.imie;
    o.RekordCzas = z.czas;
    if (m_zapisywane.contains(&poleRekordu())) {
        Stan.imie = zakoduj(z.imie);
        Stan.czas = zakoduj(QString::number(z.czas));
    }
    // A kept game is not over: a later close keeps it again, with no loss.
    Stan.graOddana = z.zachowana;
    Stan.graWPliku = z.zachowana;
    return z.zachowana;
}
