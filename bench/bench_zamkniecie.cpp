// The write of a close: the game's twelve keys into a settings file that holds N bytes
// of a player's own besides, done one write per key (each reads the file, replaces it
// and syncs it, as closes did before) and as the one change a close makes now.
// Each on a fresh copy of the file, in a temporary folder on the disk of the system's
// temporary folder (TMPDIR), with the real sync.
#include "Statystyka.h"

#include "storage/PlikUstawien.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

struct TWpis {
    const char *sekcja;
    const char *klucz;
    const char *wartosc;
};

// What a close writes, in its order.
const TWpis Zamkniecie[] = {
    {"Statystyki", "Wszystkie", "1235"},    {"Statystyki", "Wygrane", "568"},   {"Statystyki", "Przegrane", "667"},
    {"Ustawienia", "Skora", "/gra/K/"},     {"Ustawienia", "Dzwieki", "0"},     {"Ustawienia", "Tlo", "/gra/T.bmp"},
    {"Ustawienia", "PokazujTlo", "1"},      {"Ustawienia", "PokazujCzas", "1"}, {"Ustawienia", "PokazujGodzine", "1"},
    {"Ustawienia", "TylkoWygrywalne", "1"}, {"Rekord", "Imie", "2b5e4c0a"},     {"Rekord", "Czas", "4a0b"},
};

// The game's sections, then the player's notes, then the best time: finding the best
// time means reading past the notes.
QByteArray plikOWielkosci(qsizetype bajty)
{
    QByteArray dane = "[Statystyki]\r\nWszystkie=1234\r\nWygrane=567\r\nPrzegrane=666\r\n"
                      "[Ustawienia]\r\nPierwszyRaz=0\r\nSkora=\r\nDzwieki=1\r\nTlo=\r\nPokazujTlo=1\r\n"
                      "PokazujCzas=1\r\nPokazujGodzine=0\r\nTylkoWygrywalne=0\r\n"
                      "[Notatki]\r\n";
    const QByteArray wiersz = "Wiersz=notatka gracza, ktora nic nie znaczy dla gry\r\n";
    while (dane.size() + wiersz.size() < bajty)
        dane += wiersz;
    dane += "[Rekord]\r\nImie=2b5e\r\nCzas=4a\r\n";
    return dane;
}

double milisekundy(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

void wymagaj(bool warunek, const char *co)
{
    if (!warunek) {
        std::fprintf(stderr, "bench_zamkniecie: %s\n", co);
        std::exit(1);
    }
}

Rozklad mierz(const QString &sciezka, const QByteArray &poczatek, int n, const std::function<void()> &zapis)
{
    std::vector<double> czasy;
    for (int i = 0; i < n; ++i) {
        QFile plik(sciezka);
        wymagaj(plik.open(QIODevice::WriteOnly | QIODevice::Truncate) && plik.write(poczatek) == poczatek.size(),
                "cannot write the settings file");
        plik.close();
        const auto t0 = std::chrono::steady_clock::now();
        zapis();
        czasy.push_back(milisekundy(std::chrono::steady_clock::now() - t0));
    }
    return Policz(czasy);
}

} // namespace

int main(int argc, char **argv)
{
    int powtorzenia = 0; // 0: as many as suit each size
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--powtorzenia"))
            powtorzenia = std::atoi(argv[i + 1]);
    }
    QTemporaryDir katalog;
    wymagaj(katalog.isValid(), "no temporary folder");
    const QString sciezka = katalog.filePath(QStringLiteral("Zebrulka.ini"));
    TPlikUstawien plik(sciezka);

    std::printf("bench_zamkniecie: the twelve keys of a close, in %s\n", qPrintable(katalog.path()));
    for (const qsizetype bajty : {qsizetype(1) << 10, qsizetype(1) << 20, qsizetype(50) << 20}) {
        const int n = powtorzenia > 0 ? powtorzenia : bajty > (1 << 20) ? 5 : 30;
        const QByteArray poczatek = plikOWielkosci(bajty);
        std::printf("settings file of %lld bytes:\n", static_cast<long long>(poczatek.size()));
        const Rozklad poKluczu = mierz(sciezka, poczatek, n, [&] {
            for (const TWpis &w : Zamkniecie)
                plik.PiszTekst(QLatin1StringView(w.sekcja), QLatin1StringView(w.klucz), QLatin1StringView(w.wartosc));
        });
        Wypisz("one write per key", poKluczu, "ms", 2);
        const QByteArray poKolei = [&] {
            QFile f(sciezka);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        const Rozklad razem = mierz(sciezka, poczatek, n, [&] {
            plik.Zmien([](TZmianyUstawien &z) {
                for (const TWpis &w : Zamkniecie)
                    z.PiszTekst(QLatin1StringView(w.sekcja), QLatin1StringView(w.klucz), QLatin1StringView(w.wartosc));
            });
        });
        Wypisz("one change (a close now)", razem, "ms", 2);
        QFile f(sciezka);
        wymagaj(f.open(QIODevice::ReadOnly) && f.readAll() == poKolei, "both ways end in the same file");
    }
    return 0;
}
