#include "ui/UstawieniaGlownej.h"

#include "model/Reguly.h"
#include "platform/KatalogProgramu.h"
#include "platform/Pomoc.h"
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
// row bound to a check mark is written once the player turns it; one with
// zawsze is written whenever its value says so, read or not.
struct TPole {
    bool (*czytaj)(TUstawieniaGlownej &u, const TPlikUstawien &ini);
    void (*pisz)(TUstawieniaGlownej &u, TZmianyUstawien &ini);
    QAction *TGlowna::*opcja = nullptr;
    void (*zastosuj)(TUstawieniaGlownej &u) = nullptr;
    bool (*zawsze)(const TUstawieniaGlownej &u) = nullptr;
};

} // namespace UstawieniaGlownej

using UstawieniaGlownej::TPole;

namespace {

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

// A check-mark option, read whether the file has it or not.
template <const TKlucz<bool> &Klucz, QAction *TGlowna::*Opcja> constexpr TPole opcja()
{
    return {[](TUstawieniaGlownej &u, const TPlikUstawien &ini) {
                (u.Okno().*Opcja)->setChecked(Czytaj(ini, Klucz));
                return true;
            },
            [](TUstawieniaGlownej &u, TZmianyUstawien &ini) { Pisz(ini, Klucz, (u.Okno().*Opcja)->isChecked()); },
            Opcja};
}

// A check-mark option absent from files that never had it: then it is off and stays
// unwritten until the player turns it.
template <const TKlucz<bool> &Klucz, QAction *TGlowna::*Opcja> constexpr TPole opcjaJesliJest()
{
    return {[](TUstawieniaGlownej &u, const TPlikUstawien &ini) {
                const std::optional<bool> wartosc = CzytajJesliJest(ini, Klucz);
                if (wartosc)
                    (u.Okno().*Opcja)->setChecked(*wartosc);
                return wartosc.has_value();
            },
            [](TUstawieniaGlownej &u, TZmianyUstawien &ini) { Pisz(ini, Klucz, (u.Okno().*Opcja)->isChecked()); },
            Opcja};
}

// A path kept in the window. A path set this run is written though never read; one
// that cannot be stored keeps the file's old one and stops nothing else.
template <const TKlucz<const char *> &Klucz, QString TGlowna::*Sciezka>
constexpr TPole sciezka(void (*zastosuj)(TUstawieniaGlownej &u) = nullptr)
{
    return {[](TUstawieniaGlownej &u, const TPlikUstawien &ini) {
                u.Okno().*Sciezka = Czytaj(ini, Klucz);
                return true;
            },
            [](TUstawieniaGlownej &u, TZmianyUstawien &ini) {
                if (TPlikUstawien::MoznaZapisac(u.Okno().*Sciezka))
                    Pisz(ini, Klucz, u.Okno().*Sciezka);
            },
            nullptr, zastosuj, [](const TUstawieniaGlownej &u) { return !(u.Okno().*Sciezka).isEmpty(); }};
}

bool czytajStatystyki(TUstawieniaGlownej &u, const TPlikUstawien &ini)
{
    TGlowna &o = u.Okno();
    o.Wszystkie = u.Stan.wszystkie = Czytaj(ini, Wszystkie);
    o.Wygrane = u.Stan.wygrane = Czytaj(ini, Wygrane);
    o.Przegrane = u.Stan.przegrane = Czytaj(ini, Przegrane);
    return true;
}

void piszStatystyki(TUstawieniaGlownej &u, TZmianyUstawien &ini)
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

bool czytajPokazujTlo(TUstawieniaGlownej &u, const TPlikUstawien &ini)
{
    // Loaded even when hidden, so that showing it later needs no file.
    u.Okno().UstawTlo(u.Okno().PlikTla, Czytaj(ini, PokazujTlo));
    return true;
}

// The licence once, at the very first start; nothing for the close to write.
bool czytajPierwszyRaz(TUstawieniaGlownej &u, const TPlikUstawien &ini)
{
    if (Czytaj(ini, PierwszyRaz)) {
        Pomoc::PokazTemat(u.Okno().PlikPomocy, Pomoc::TematLicencji);
        TPlikUstawien plik(ini.Sciezka());
        Pisz(plik, PierwszyRaz, false);
    }
    return false;
}

bool czytajRekord(TUstawieniaGlownej &u, const TPlikUstawien &ini)
{
    TGlowna &o = u.Okno();
    u.Stan.imie = Czytaj(ini, Imie);
    u.Stan.czas = Czytaj(ini, Czas);
    o.RekordImie = u.Stan.imie.isEmpty() ? o.DomyslneImie : odkoduj(u.Stan.imie);
    o.RekordCzas = u.Stan.czas.isEmpty() ? 999 : StrToInt(odkoduj(u.Stan.czas));
    return true;
}

void piszRekord(TUstawieniaGlownej &u, TZmianyUstawien &ini)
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

bool czytajGre(TUstawieniaGlownej &u, const TPlikUstawien &ini)
{
    u.Stan.trescGry = ZapamietanaGra::Tresc(ini);
    if (u.Okno().ZapamietajGre->isChecked())
        u.Stan.zapamietana = ZapamietanaGra::Czytaj(ini);
    return true;
}

void piszGre(TUstawieniaGlownej &u, TZmianyUstawien &ini)
{
    // A file without the section stays untouched.
    if (!u.Zamkniecie.swoja)
        return;
    if (u.Zamkniecie.zachowana)
        ZapamietanaGra::Pisz(ini, u.Okno().Gra(), u.Okno().Sekundy);
    else
        ZapamietanaGra::Usun(ini);
}

// Every key the window keeps, in the order of the file: start-up reads them in this
// order, and the close writes them in it, so that keys new to a file land as they
// always have.
constexpr TPole pola[] = {
    {czytajStatystyki, piszStatystyki},
    sciezka<Skora, &TGlowna::Skora>([](TUstawieniaGlownej &u) { u.Okno().WczytajZestaw(u.Okno().Skora); }),
    opcja<Dzwieki, &TGlowna::Dzwieki>(),
    sciezka<Tlo, &TGlowna::PlikTla>(),
    {czytajPokazujTlo,
     [](TUstawieniaGlownej &u, TZmianyUstawien &ini) { Pisz(ini, PokazujTlo, u.Okno().Tlo->isChecked()); },
     &TGlowna::Tlo},
    opcja<PokazujCzas, &TGlowna::PokazujCzas>(),
    opcja<PokazujGodzine, &TGlowna::PokazujGodzine>(),
    opcjaJesliJest<TylkoWygrywalne, &TGlowna::TylkoWygrywalne>(),
    {czytajPierwszyRaz, nullptr},
    {czytajRekord, piszRekord},
    opcjaJesliJest<ZapamietajGre, &TGlowna::ZapamietajGre>(),
    {czytajGre, piszGre},
};

const TPole &poleRekordu()
{
    return pola[9];
}

} // namespace

TUstawieniaGlownej::TUstawieniaGlownej(TGlowna &okno)
    : m_okno(okno)
{
    for (const TPole &p : pola)
        if (p.opcja)
            QObject::connect(okno.*p.opcja, &QAction::toggled, &okno, [this, &p] { Zmieniono(p); });
}

void TUstawieniaGlownej::NowyRekord()
{
    Zmieniono(poleRekordu());
}

std::optional<TZapamietanaGra> TUstawieniaGlownej::Wczytaj(TPlikUstawien &ini)
{
    for (const TPole &p : pola) {
        if (p.czytaj(*this, ini) && p.pisz)
            m_zapisywane << &p;
        if (p.zastosuj)
            p.zastosuj(*this);
    }
    std::optional<TZapamietanaGra> gra = std::move(Stan.zapamietana);
    Stan.zapamietana.reset();
    if (gra && !wezZapamietanaGre(ini))
        gra.reset();
    return gra;
}

// The kept game leaves the file as this run resumes it, so that no other copy resumes
// it too; false when another copy has taken it first.
bool TUstawieniaGlownej::wezZapamietanaGre(TPlikUstawien &ini)
{
    bool wolna = false;
    try {
        ini.Zmien([&](TZmianyUstawien &zmiany) {
            wolna = ZapamietanaGra::Tresc(zmiany) == Stan.trescGry;
            if (wolna)
                ZapamietanaGra::Usun(zmiany);
        });
    } catch (const Blad &) {
        // A file that takes no writes: the game goes on all the same, still in the file,
        // and the close, which owns the file's errors, replaces it as this run's.
        return true;
    }
    // Taken by this run or by another: the file holds no game of this run's now.
    Stan.trescGry = {};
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
        z.swoja = gra && ZapamietanaGra::Tresc(ini) == Stan.trescGry;
        z.zachowana = z.swoja && o.ZapamietajGre->isChecked() && !o.GraZakonczona;
        // The loss joins the counters only once the write has gone through: a close
        // that fails leaves the game running, and the next close books it once. A game
        // kept before and taken from the file since is not this run's to lose.
        z.przegrane = o.Wynik().PrzegranePrzyZamknieciu(z.zachowana, Stan.graOddana && !z.swoja);
        z.zapisanePrzegrane = z.przegrane;
        for (const TPole &p : pola)
            if (p.pisz && (m_zapisywane.contains(&p) || (p.zawsze && p.zawsze(*this))))
                p.pisz(*this, ini);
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
    return z.zachowana;
}
