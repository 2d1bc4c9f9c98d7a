#include "storage/PlikUstawien.h"

#include "rdzen/Blad.h"
#include "storage/BlokadaUstawien.h"
#include "storage/Kodowanie.h"
#include "storage/Konwersja.h"
#include "storage/ZapisAtomowy.h"
#include "storage/ZwyklyPlik.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <concepts>
#include <utility>

namespace {
// What a value reads as at most, in characters.
constexpr qsizetype NajdluzszaWartosc = 2047;

// The UTF-8 byte order mark some editors put first: it belongs to no line, and a rewrite
// keeps it where it was.
constexpr QByteArrayView ZnacznikKolejnosci("\xEF\xBB\xBF");

// Blanks are spaces and tabs only, in the file's bytes and in the caller's names alike.
// Views only: a trimmed copy of a QString would die under the view made of it.
template <typename Widok>
requires std::same_as<Widok, QByteArrayView> || std::same_as<Widok, QStringView> Widok bezOdstepow(Widok tekst)
{
    const auto odstep = [](auto c) { return c == u' ' || c == u'\t'; };
    while (!tekst.isEmpty() && odstep(tekst.front()))
        tekst = tekst.sliced(1);
    while (!tekst.isEmpty() && odstep(tekst.back()))
        tekst.chop(1);
    return tekst;
}

// One line of the file: its text runs from poczatek to koniec (the line break, CR LF
// or LF, left out); the next line starts at nastepny.
struct Wiersz {
    qsizetype poczatek;
    qsizetype koniec;
    qsizetype nastepny;
};

Wiersz wierszOd(QByteArrayView dane, qsizetype poczatek)
{
    const qsizetype lf = dane.indexOf('\n', poczatek);
    qsizetype koniec = lf < 0 ? dane.size() : lf;
    const qsizetype nastepny = lf < 0 ? dane.size() : lf + 1;
    if (koniec > poczatek && dane[koniec - 1] == '\r')
        --koniec;
    return {poczatek, koniec, nastepny};
}

bool ascii(QByteArrayView tekst)
{
    for (char c : tekst) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

bool nazwaPasuje(QByteArrayView zPliku, QStringView szukana)
{
    if (ascii(zPliku))
        return QLatin1StringView(zPliku.data(), zPliku.size()).compare(szukana, Qt::CaseInsensitive) == 0;
    return QStringView(TekstZBajtow(zPliku)).compare(szukana, Qt::CaseInsensitive) == 0;
}

// Where a key stands in the file, or where it would go.
struct Miejsce {
    bool sekcja = false;        // the section is in the file
    bool klucz = false;         // the key is in that section
    qsizetype znakRownosci = 0; // the key's "=": what precedes it stays on a rewrite
    qsizetype zaKluczem = 0;    // start of the line after the key's line
    QByteArrayView wartosc;     // the key's raw value
    qsizetype zaSekcja = 0;     // after the section's last non-blank line: a new key goes here
};

Miejsce znajdz(QByteArrayView dane, QStringView sekcja, QStringView klucz)
{
    Miejsce m;
    for (qsizetype od = 0; od < dane.size();) {
        const Wiersz w = wierszOd(dane, od);
        od = w.nastepny;
        const QByteArrayView tekst = bezOdstepow(dane.sliced(w.poczatek, w.koniec - w.poczatek));
        if (tekst.size() >= 2 && tekst.front() == '[' && tekst.back() == ']') {
            if (m.sekcja)
                break; // the first section of that name ends here
            if (nazwaPasuje(bezOdstepow(tekst.sliced(1, tekst.size() - 2)), sekcja)) {
                m.sekcja = true;
                m.zaSekcja = w.nastepny;
            }
            continue;
        }
        if (!m.sekcja)
            continue;
        if (!tekst.isEmpty())
            m.zaSekcja = w.nastepny;
        const qsizetype rownosc = tekst.indexOf('=');
        if (rownosc >= 0 && nazwaPasuje(bezOdstepow(tekst.first(rownosc)), klucz)) {
            m.klucz = true;
            m.znakRownosci = (tekst.data() - dane.data()) + rownosc;
            m.zaKluczem = w.nastepny;
            m.wartosc = tekst.sliced(rownosc + 1);
            return m;
        }
    }
    return m;
}

QString doNajdluzszej(QString tekst)
{
    if (tekst.size() <= NajdluzszaWartosc)
        return tekst;
    // Count characters, not UTF-16 units, and never split a surrogate pair.
    qsizetype i = 0;
    for (qsizetype znaki = 0; znaki < NajdluzszaWartosc && i < tekst.size(); ++znaki)
        i += (tekst[i].isHighSurrogate() && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate()) ? 2 : 1;
    tekst.truncate(i);
    return tekst;
}

QString odczytanaWartosc(QByteArrayView surowa)
{
    QByteArrayView w = bezOdstepow(surowa);
    if (w.size() >= 2 && (w.front() == '"' || w.front() == '\'') && w.back() == w.front())
        w = w.sliced(1, w.size() - 2);
    return doNajdluzszej(TekstZBajtow(w));
}

// A line break that completes the file's last line, when it lacks one. A lone CR at the
// very end already counts as part of a line break, so it only needs its LF.
QByteArrayView brakujacyKoniecWiersza(const QByteArray &dane)
{
    if (dane.isEmpty() || dane.endsWith('\n'))
        return {};
    return dane.endsWith('\r') ? QByteArrayView("\n") : QByteArrayView("\r\n");
}

bool ostatniWierszPusty(const QByteArray &dane)
{
    // dane ends with a line break here; the last line starts after the one before it.
    const qsizetype poprzedni = dane.size() >= 2 ? dane.lastIndexOf('\n', dane.size() - 2) : -1;
    const Wiersz w = wierszOd(dane, poprzedni + 1);
    return bezOdstepow(QByteArrayView(dane).sliced(w.poczatek, w.koniec - w.poczatek)).isEmpty();
}

// In place: a change to a large file moves its tail, but copies nothing else.
void zmien(QByteArray &dane, QStringView sekcja, QStringView klucz, const QByteArray &wartosc)
{
    const Miejsce m = znajdz(dane, sekcja, klucz);
    const QByteArray wierszKlucza = BajtyTekstu(klucz.toString()) + '=' + wartosc + "\r\n";
    if (m.klucz) {
        // The key keeps the spelling and spacing the file gives it; only the value changes.
        dane.replace(m.znakRownosci + 1, m.zaKluczem - m.znakRownosci - 1, wartosc + "\r\n");
    } else if (m.sekcja) {
        // After the section's last entry, so that blank lines before the next section stay
        // where they are.
        dane.insert(m.zaSekcja, (m.zaSekcja == dane.size() ? brakujacyKoniecWiersza(dane).toByteArray() : QByteArray())
                                    + wierszKlucza);
    } else {
        dane.append(brakujacyKoniecWiersza(dane));
        if (!dane.isEmpty() && !ostatniWierszPusty(dane))
            dane.append("\r\n");
        dane.append('[');
        dane.append(BajtyTekstu(sekcja.toString()));
        dane.append("]\r\n");
        dane.append(wierszKlucza);
    }
}

bool lamieWiersz(QStringView tekst)
{
    return tekst.contains(u'\r') || tekst.contains(u'\n');
}

QString pelnaSciezka(const QString &sciezka)
{
    return QFileInfo(sciezka).absoluteFilePath();
}

qsizetype dlugoscZnacznika(QByteArrayView dane)
{
    return dane.startsWith(ZnacznikKolejnosci) ? ZnacznikKolejnosci.size() : 0;
}

QString czytaj(QByteArrayView dane, const QString &sekcja, const QString &klucz, const QString &domyslny)
{
    const Miejsce m = znajdz(dane, bezOdstepow(QStringView(sekcja)), bezOdstepow(QStringView(klucz)));
    if (!m.klucz)
        return domyslny;
    return odczytanaWartosc(m.wartosc);
}

// Every copy of the section, from its line to the next section's line.
QByteArray bezSekcji(const QByteArray &dane, QStringView sekcja)
{
    QByteArray wynik;
    wynik.reserve(dane.size());
    bool usuwana = false;
    for (qsizetype od = 0; od < dane.size();) {
        const Wiersz w = wierszOd(dane, od);
        const QByteArrayView tekst = bezOdstepow(QByteArrayView(dane).sliced(w.poczatek, w.koniec - w.poczatek));
        if (tekst.size() >= 2 && tekst.front() == '[' && tekst.back() == ']')
            usuwana = nazwaPasuje(bezOdstepow(tekst.sliced(1, tekst.size() - 2)), sekcja);
        if (!usuwana)
            wynik.append(QByteArrayView(dane).sliced(w.poczatek, w.nastepny - w.poczatek));
        od = w.nastepny;
    }
    return wynik;
}
// The lines of the section's first copy, from its line to the next section's, when it
// holds blank lines at most; an empty range when it holds more or is not there. Reads
// see only that copy, so any later one is left as the file has it.
std::pair<qsizetype, qsizetype> pustaSekcja(QByteArrayView dane, QStringView sekcja)
{
    qsizetype poczatek = -1;
    for (qsizetype od = 0; od < dane.size();) {
        const Wiersz w = wierszOd(dane, od);
        const QByteArrayView tekst = bezOdstepow(dane.sliced(w.poczatek, w.koniec - w.poczatek));
        if (tekst.size() >= 2 && tekst.front() == '[' && tekst.back() == ']') {
            if (poczatek >= 0)
                return {poczatek, w.poczatek};
            if (nazwaPasuje(bezOdstepow(tekst.sliced(1, tekst.size() - 2)), sekcja))
                poczatek = w.poczatek;
        } else if (poczatek >= 0 && !tekst.isEmpty()) {
            return {};
        }
        od = w.nastepny;
    }
    return poczatek >= 0 ? std::pair{poczatek, dane.size()} : std::pair<qsizetype, qsizetype>{};
}
} // namespace

TPlikUstawien::TPlikUstawien(QString sciezka)
    : m_sciezka(std::move(sciezka))
{
}

QString TPlikUstawien::Sciezka() const
{
    return m_sciezka;
}

QString TPlikUstawien::CzytajTekst(const QString &sekcja, const QString &klucz, const QString &domyslny) const
{
    // A file that cannot be read counts as a missing one: every key takes its default.
    const TZawartoscPliku z = CzytajZwyklyPlik(m_sciezka);
    if (!z.czytelna)
        return domyslny;
    return czytaj(QByteArrayView(z.dane).sliced(dlugoscZnacznika(z.dane)), sekcja, klucz, domyslny);
}

void TPlikUstawien::PiszTekst(const QString &sekcja, const QString &klucz, const QString &wartosc)
{
    Zmien([&](TZmianyUstawien &z) { z.PiszTekst(sekcja, klucz, wartosc); });
}

void TPlikUstawien::Zmien(const std::function<void(TZmianyUstawien &)> &zmiany)
{
    // The player's configuration folder may not be there yet on a first start.
    QDir().mkpath(QFileInfo(m_sciezka).absolutePath());
    // Beside the file the bytes end up in, so that every way to it shares one lock.
    const TBlokadaUstawien blokada(PlikDocelowy(m_sciezka) + QStringLiteral(".lock"), m_sciezka);

    TZawartoscPliku z = CzytajZwyklyPlik(m_sciezka);
    const qsizetype znacznik = dlugoscZnacznika(z.dane);
    const QByteArray naPoczatku = z.dane.first(znacznik);
    if (znacznik)
        z.dane.remove(0, znacznik);
    // Room for the new lines, so that the changes move bytes but never copy the file.
    z.dane.reserve(z.dane.size() + 4096);
    TZmianyUstawien zmienione(m_sciezka, std::move(z.dane));
    // The changes first, so that a text they refuse is reported as such.
    zmiany(zmienione);
    // Every other line must survive, so a file that is there but cannot be read is not
    // overwritten; nor is a FIFO, a device or a folder replaced by a file.
    if (z.jest && !z.czytelna)
        OdmowaZapisu(m_sciezka, z.blad);
    // The rename would replace a file the player made read-only as readily as any
    // other: it is refused as a write into it would be.
    if (z.jest) {
        if (const int blad = ZakazZapisu(PlikDocelowy(m_sciezka)))
            OdmowaZapisu(m_sciezka, blad);
    }
    if (!ZastapAtomowo(m_sciezka, znacznik ? naPoczatku + zmienione.m_dane : zmienione.m_dane))
        OdmowaZapisu(m_sciezka, errno);
}

bool TPlikUstawien::MoznaZapisac(QStringView wartosc)
{
    return !lamieWiersz(wartosc);
}

qint32 TPlikUstawien::CzytajLiczbe(const QString &sekcja, const QString &klucz, qint32 domyslna) const
{
    return LiczbaZWpisu(CzytajTekst(sekcja, klucz, QString()), domyslna);
}

void TPlikUstawien::PiszLiczbe(const QString &sekcja, const QString &klucz, qint32 wartosc)
{
    PiszTekst(sekcja, klucz, QString::number(wartosc));
}

bool TPlikUstawien::CzytajLogiczna(const QString &sekcja, const QString &klucz, bool domyslna) const
{
    return CzytajLiczbe(sekcja, klucz, domyslna ? 1 : 0) != 0;
}

void TPlikUstawien::PiszLogiczna(const QString &sekcja, const QString &klucz, bool wartosc)
{
    PiszTekst(sekcja, klucz, wartosc ? QStringLiteral("1") : QStringLiteral("0"));
}

TZmianyUstawien::TZmianyUstawien(QString sciezka, QByteArray dane)
    : m_sciezka(std::move(sciezka))
    , m_dane(std::move(dane))
{
}

QString TZmianyUstawien::CzytajTekst(const QString &sekcja, const QString &klucz, const QString &domyslny) const
{
    return czytaj(m_dane, sekcja, klucz, domyslny);
}

qint32 TZmianyUstawien::CzytajLiczbe(const QString &sekcja, const QString &klucz, qint32 domyslna) const
{
    return LiczbaZWpisu(CzytajTekst(sekcja, klucz, QString()), domyslna);
}

bool TZmianyUstawien::CzytajLogiczna(const QString &sekcja, const QString &klucz, bool domyslna) const
{
    return CzytajLiczbe(sekcja, klucz, domyslna ? 1 : 0) != 0;
}

void TZmianyUstawien::PiszTekst(const QString &sekcja, const QString &klucz, const QString &wartosc)
{
    const QStringView nazwaSekcji = bezOdstepow(QStringView(sekcja));
    const QStringView nazwaKlucza = bezOdstepow(QStringView(klucz));
    // The format has no escape that readers of the old files would understand, so a
    // text that would add lines of its own is refused rather than written.
    if (lamieWiersz(nazwaSekcji)) {
        throw Blad(QStringLiteral("Unable to write to %1: \"%2\" cannot be a section name")
                       .arg(pelnaSciezka(m_sciezka), sekcja));
    }
    if (lamieWiersz(nazwaKlucza) || nazwaKlucza.contains(u'=') || nazwaKlucza.startsWith(u'[')) {
        throw Blad(
            QStringLiteral("Unable to write to %1: \"%2\" cannot be a key name").arg(pelnaSciezka(m_sciezka), klucz));
    }
    if (lamieWiersz(wartosc)) {
        throw Blad(QStringLiteral("Unable to write to %1: the value of \"%2\" in section \"%3\" holds a line break")
                       .arg(pelnaSciezka(m_sciezka), klucz, sekcja));
    }
    zmien(m_dane, nazwaSekcji, nazwaKlucza, BajtyTekstu(wartosc));
}

void TZmianyUstawien::PiszLiczbe(const QString &sekcja, const QString &klucz, qint32 wartosc)
{
    PiszTekst(sekcja, klucz, QString::number(wartosc));
}

void TZmianyUstawien::PiszLogiczna(const QString &sekcja, const QString &klucz, bool wartosc)
{
    PiszTekst(sekcja, klucz, wartosc ? QStringLiteral("1") : QStringLiteral("0"));
}

void TZmianyUstawien::UsunSekcje(const QString &sekcja)
{
    m_dane = bezSekcji(m_dane, bezOdstepow(QStringView(sekcja)));
}

void TZmianyUstawien::UsunKlucze(const QString &sekcja, const QStringList &klucze)
{
    const QStringView s = bezOdstepow(QStringView(sekcja));
    for (const QString &klucz : klucze) {
        // Every line a read would find, so that no older copy of the key shows through.
        for (Miejsce m; (m = znajdz(m_dane, s, bezOdstepow(QStringView(klucz)))).klucz;) {
            const qsizetype poczatek = m_dane.lastIndexOf('\n', m.znakRownosci) + 1;
            m_dane.remove(poczatek, m.zaKluczem - poczatek);
        }
    }
    // The section's line goes with its last entry; blank lines and the player's own entries keep it.
    if (const auto [od, do_] = pustaSekcja(m_dane, s); do_ > od)
        m_dane.remove(od, do_ - od);
}
