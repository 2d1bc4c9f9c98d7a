// Any bytes as a settings file, then reads and writes through TPlikUstawien. Checks:
// nothing crashes or hangs; a refused write leaves the file as it was; a written value
// reads back; other keys read as before; the other lines of the file are all kept, and a
// leading byte order mark with them; writing the same value twice gives the same file.
#include "rdzen/Blad.h"
#include "storage/PlikUstawien.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

namespace {
void wymagaj(bool warunek, const char *co)
{
    if (!warunek) {
        fprintf(stderr, "broken: %s\n", co);
        abort();
    }
}

const QString &sciezkaPliku()
{
    // In memory where there is a tmpfs: every write syncs the file to disk.
    static QTemporaryDir katalog(QDir(QStringLiteral("/dev/shm")).exists()
                                     ? QStringLiteral("/dev/shm/zebrulka-fuzz-XXXXXX")
                                     : QDir::tempPath() + QStringLiteral("/zebrulka-fuzz-XXXXXX"));
    static const QString sciezka = katalog.filePath(QStringLiteral("Zebrulka.ini"));
    return sciezka;
}

QByteArray zawartosc()
{
    QFile plik(sciezkaPliku());
    if (!plik.open(QIODevice::ReadOnly))
        return QByteArray();
    return plik.readAll();
}

void ustawZawartosc(const QByteArray &dane)
{
    QFile plik(sciezkaPliku());
    wymagaj(plik.open(QIODevice::WriteOnly | QIODevice::Truncate), "fixture written");
    wymagaj(plik.write(dane) == dane.size(), "fixture written");
}

QString nazwa(FuzzedDataProvider &fdp)
{
    return QString::fromStdString(fdp.ConsumeRandomLengthString(16));
}

QStringView bezOdstepow(QStringView t)
{
    while (!t.isEmpty() && (t.front() == u' ' || t.front() == u'\t'))
        t = t.sliced(1);
    while (!t.isEmpty() && (t.back() == u' ' || t.back() == u'\t'))
        t.chop(1);
    return t;
}

bool taSama(const QString &a, const QString &b)
{
    return bezOdstepow(a).compare(bezOdstepow(b), Qt::CaseInsensitive) == 0;
}

bool lamie(const QString &t)
{
    return t.contains(u'\r') || t.contains(u'\n');
}

const QByteArray Znacznik("\xEF\xBB\xBF");

// Lines as the file's reader sees them: a leading byte order mark is no part of them, LF
// ends a line, one CR before it belongs to the line break, and so does a lone CR at the
// very end.
QList<QByteArray> wiersze(QByteArray dane)
{
    if (dane.startsWith(Znacznik))
        dane.remove(0, Znacznik.size());
    QList<QByteArray> wynik = dane.split('\n');
    if (dane.endsWith('\n') || dane.isEmpty())
        wynik.removeLast();
    for (QByteArray &w : wynik) {
        if (w.endsWith('\r'))
            w.chop(1);
    }
    return wynik;
}

bool podciag(const QList<QByteArray> &krotsza, const QList<QByteArray> &dluzsza)
{
    qsizetype j = 0;
    for (const QByteArray &w : krotsza) {
        while (j < dluzsza.size() && dluzsza[j] != w)
            ++j;
        if (j == dluzsza.size())
            return false;
        ++j;
    }
    return true;
}

qsizetype znakow(const QString &t)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < t.size(); ++i, ++n) {
        if (t[i].isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate())
            ++i;
    }
    return n;
}

bool wracaBezZmian(const QString &w)
{
    if (w != bezOdstepow(w) || znakow(w) > 2047)
        return false;
    const bool wCudzyslowach = w.size() >= 2 && (w.front() == u'"' || w.front() == u'\'') && w.back() == w.front();
    return !wCudzyslowach;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    static const QString brak = QStringLiteral("\x01<none>");
    FuzzedDataProvider fdp(dane, rozmiar);
    const QString sekcja = nazwa(fdp);
    const QString klucz = nazwa(fdp);
    const QString sekcja2 = nazwa(fdp);
    const QString klucz2 = nazwa(fdp);
    const QString wartosc = QString::fromStdString(fdp.ConsumeRandomLengthString(64));
    const qint32 liczba = fdp.ConsumeIntegral<qint32>();
    const std::string reszta = fdp.ConsumeRemainingBytesAsString();
    const QByteArray przed = QByteArray::fromStdString(reszta);
    ustawZawartosc(przed);

    TPlikUstawien plik(sciezkaPliku());
    const QString odczyt = plik.CzytajTekst(sekcja, klucz, brak);
    wymagaj(odczyt == brak || znakow(odczyt) <= 2047, "values cut to 2047 characters");
    (void)plik.CzytajLiczbe(sekcja, klucz, 5);
    (void)plik.CzytajLogiczna(sekcja, klucz, true);

    // Other keys: same section, other section.
    const QList<std::pair<QString, QString>> inne = {{sekcja, klucz2}, {sekcja2, klucz}, {sekcja2, klucz2}};
    QList<QString> inneWartosci;
    for (const auto &[s, k] : inne)
        inneWartosci.append(plik.CzytajTekst(s, k, brak));

    const QStringView k = bezOdstepow(klucz);
    const bool odmowa = lamie(sekcja) || lamie(klucz) || lamie(wartosc) || k.contains(u'=') || k.startsWith(u'[');
    try {
        plik.PiszTekst(sekcja, klucz, wartosc);
        wymagaj(!odmowa, "a text that would break the file is refused");
    } catch (const Blad &b) {
        wymagaj(odmowa, "only a text that would break the file is refused");
        wymagaj(b.komunikat().startsWith(QStringLiteral("Unable to write to ")), "refusal message");
        wymagaj(zawartosc() == przed, "a refused write changes nothing");
        return 0;
    }

    const QByteArray po = zawartosc();
    const QString zapisana = plik.CzytajTekst(sekcja, klucz, brak);
    wymagaj(zapisana != brak, "a written key is found");
    if (wracaBezZmian(wartosc))
        wymagaj(zapisana == wartosc, "a written value reads back");

    for (qsizetype i = 0; i < inne.size(); ++i) {
        const auto &[s, kl] = inne[i];
        if (!(taSama(s, sekcja) && taSama(kl, klucz)))
            wymagaj(plik.CzytajTekst(s, kl, brak) == inneWartosci[i], "other keys read as before");
    }

    wymagaj(po.startsWith(Znacznik) == przed.startsWith(Znacznik), "a byte order mark stays first, none is added");
    const QList<QByteArray> stare = wiersze(przed);
    const QList<QByteArray> nowe = wiersze(po);
    if (nowe.size() == stare.size()) {
        qsizetype rozne = 0;
        for (qsizetype i = 0; i < stare.size(); ++i)
            rozne += stare[i] != nowe[i];
        wymagaj(rozne <= 1, "a replacement changes one line");
    } else {
        wymagaj(nowe.size() > stare.size() && nowe.size() <= stare.size() + 3,
                "at most a section, a blank and a key added");
        wymagaj(podciag(stare, nowe), "every old line kept, in order");
    }

    plik.PiszTekst(sekcja, klucz, wartosc);
    wymagaj(zawartosc() == po, "the same write again changes nothing");

    plik.PiszLiczbe(sekcja, klucz, liczba);
    wymagaj(plik.CzytajLiczbe(sekcja, klucz, liczba ^ 1) == liczba, "an integer reads back");
    plik.PiszLogiczna(sekcja, klucz, liczba & 1);
    wymagaj(plik.CzytajLogiczna(sekcja, klucz, !(liczba & 1)) == bool(liczba & 1), "a Boolean reads back");
    return 0;
}
