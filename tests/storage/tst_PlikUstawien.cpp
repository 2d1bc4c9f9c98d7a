/*
 * Tests TPlikUstawien, an INI settings file read and rewritten on disk. Every read sees the file's
 * present contents. Writes go one key at a time, or many at once inside Zmien through
 * TZmianyUstawien. Each write ends with a temporary file in the same folder that is synced, closed
 * and renamed over the old one. UstawObserwatoraZapisu lets a test watch each TKrokZapisu step and
 * refuse one, which the write then reports as an I/O error. The same executable also serves as the
 * child writer that zabityWTrakcieZapisu kills; main picks that role from an environment variable.
 */
#include "platform/Jezyk.h"
#include "rdzen/Blad.h"
#include "storage/PlikUstawien.h"
#include "storage/ZapisAtomowy.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <memory>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Returned only when no entry is found. No test file holds this text, so an empty value that was
// read can never pass for the default.
const QString Domyslny = QStringLiteral("<default>");

// A file as a player may have left it: a comment, an unknown section written with LF
// only, odd spacing, a blank line holding a tab, the statistics section twice, and no
// line break after the last line.
const QByteArray Wzor = "; Zebrulka settings\r\n"
                        "\r\n"
                        "[Statystyki]\r\n"
                        "Wszystkie=12\r\n"
                        "  wygrane = 5 \r\n"
                        "Przegrane=7\r\n"
                        "\r\n"
                        "[Moje]\n"
                        "; notatka gracza\n"
                        "Cos = \"w cudzyslowie\"\n"
                        "\n"
                        "[Ustawienia]\r\n"
                        "Skora=\r\n"
                        "Tlo=/home/gracz/tlo.bmp\r\n"
                        "\r\n"
                        "\t\r\n"
                        "[Statystyki]\r\n"
                        "Wygrane=99\r\n"
                        "NaKoncu=1";

// Builds an expected file by changing one fragment of a template. The assert keeps the fragment
// unique, so the edit cannot land in a second place such as the repeated statistics section.
QByteArray zmien(const QByteArray &tekst, const QByteArray &co, const QByteArray &naCo)
{
    Q_ASSERT(tekst.count(co) == 1);
    return QByteArray(tekst).replace(co, naCo);
}

// A missing file reads as empty, so the tests check that a file is absent with QFileInfo::exists
// instead.
QByteArray zawartosc(const QString &sciezka)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return QByteArray();
    return plik.readAll();
}

// QVERIFY here returns only from this helper. The failure is still recorded for the test that
// called it.
void zapiszPlik(const QString &sciezka, const QByteArray &dane)
{
    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(plik.write(dane), dane.size());
}
} // namespace

class TstPlikUstawien : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs it before every test function and every data row, so each row gets a fresh, empty
    // folder.
    void init();

    void czytajTekst_data();
    void czytajTekst();
    void czytajLiczbe_data();
    void czytajLiczbe();
    void czytajLogiczna_data();
    void czytajLogiczna();
    void kazdyOdczytIdzieDoPliku();

    void zapis_data();
    void zapis();
    void liczbyILogiczneZapisane();

    void tekstLamiacyPlikOdrzucony_data();
    void tekstLamiacyPlikOdrzucony();
    void odmowaZapisu_data();
    void odmowaZapisu();

    void wrogiPlik_data();
    void wrogiPlik();

    void znacznikKolejnosci_data();
    void znacznikKolejnosci();
    void pozostalosciZapisuUsuniete();

    void zmianaJakPojedynczeZapisy();
    void zmianaPrzerwanaBledem();
    void usuniecieSekcji_data();
    void usuniecieSekcji();
    void usuniecieKluczy_data();
    void usuniecieKluczy();
    void przerwanyZapis_data();
    void przerwanyZapis();
    void dowiazanieIPrawa();
    void zabityWTrakcieZapisu();

private:
    // The settings path inside the current row's folder. It changes each time init makes a new
    // folder.
    QString sciezkaIni() const { return m_katalog->filePath(QStringLiteral("Zebrulka.ini")); }

    // Held by pointer so init can replace it. Replacing it deletes the previous folder along with
    // its contents.
    std::unique_ptr<QTemporaryDir> m_katalog;
};

namespace {
// The keys of the game and the value each gets in one round of a writer.
const QStringList KluczePetli{QStringLiteral("Statystyki/Wszystkie"),  QStringLiteral("Statystyki/Wygrane"),
                              QStringLiteral("Statystyki/Przegrane"),  QStringLiteral("Ustawienia/Skora"),
                              QStringLiteral("Ustawienia/Dzwieki"),    QStringLiteral("Ustawienia/Tlo"),
                              QStringLiteral("Ustawienia/PokazujTlo"), QStringLiteral("Ustawienia/PokazujCzas"),
                              QStringLiteral("Rekord/Imie"),           QStringLiteral("Rekord/Czas")};

// Writes the same number to all ten keys of KluczePetli. A file holding one whole round therefore
// has all keys equal, and a mix of two values would show a half-written round.
void zapiszRunde(TZmianyUstawien &z, int runda)
{
    for (const QString &k : KluczePetli)
        z.PiszLiczbe(k.section(u'/', 0, 0), k.section(u'/', 1), runda);
}

// Set only for the child process. main checks it before anything else and runs the endless writer
// instead of the tests.
const char ZmiennaPetli[] = "ZEBRULKA_TEST_ZAPIS_W_PETLI";

// The child of zabityWTrakcieZapisu: writes round after round until it is killed.
int zapisujWPetli(const QString &sciezka)
{
    // Each Zmien writes a whole round. The number is printed and flushed only after Zmien returns,
    // so the parent knows at least that many rounds reached the file.
    TPlikUstawien plik(sciezka);
    for (int runda = 1;; ++runda) {
        plik.Zmien([&](TZmianyUstawien &z) { zapiszRunde(z, runda); });
        std::printf("%d\n", runda);
        std::fflush(stdout);
    }
}

// Lists every name in the folder, hidden and system entries included, so a leftover temporary or
// lock file is counted.
QStringList pozostale(const QString &katalog)
{
    return QDir(katalog).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);
}
} // namespace

void TstPlikUstawien::init()
{
    // The refusals' causes in English, whatever the machine's language.
    UstawJezykTestowy(false);
    // Replacing the pointer deletes the previous row's folder before this one is used.
    m_katalog = std::make_unique<QTemporaryDir>();
    QVERIFY(m_katalog->isValid());
}

void TstPlikUstawien::czytajTekst_data()
{
    QTest::addColumn<QByteArray>("plik");
    QTest::addColumn<QString>("sekcja");
    QTest::addColumn<QString>("klucz");
    QTest::addColumn<QString>("wartosc");

    // Each row gives a file's bytes, the section and key asked for, and the expected text;
    // Domyslny means the default came back.
    const auto wiersz = [](const char *nazwa, const QByteArray &plik, const QString &sekcja, const QString &klucz,
                           const QString &wartosc) { QTest::newRow(nazwa) << plik << sekcja << klucz << wartosc; };
    const QString A = QStringLiteral("A");
    const QString k = QStringLiteral("k");

    wiersz("plain", "[A]\r\nk=v\r\n", A, k, "v");
    wiersz("blanks around key and value", "[A]\r\n \t k \t=  v w \t\r\n", A, k, "v w");
    // Blanks are trimmed first, then one pair of matching outer quotes is taken off. So blanks
    // inside the quotes survive: k= "  v "  gives two spaces, v, one space.
    wiersz("double quotes keep inner blanks", "[A]\r\nk= \"  v \" \r\n", A, k, "  v ");
    wiersz("single quotes", "[A]\r\nk='v'\r\n", A, k, "v");
    wiersz("quotes that do not match stay", "[A]\r\nk=\"v'\r\n", A, k, "\"v'");
    wiersz("a lone quote stays", "[A]\r\nk=\"\r\n", A, k, "\"");
    // Only the outermost pair goes, so ""v"" keeps one pair of inner quotes.
    wiersz("only one pair of quotes goes", "[A]\r\nk=\"\"v\"\"\r\n", A, k, "\"v\"");
    wiersz("empty value is not the default", "[A]\r\nk=\r\n", A, k, "");
    wiersz("blank value is empty", "[A]\r\nk=  \t\r\n", A, k, "");
    wiersz("empty quotes", "[A]\r\nk=\"\"\r\n", A, k, "");
    wiersz("equals sign inside the value", "[A]\r\nk=a=b\r\n", A, k, "a=b");
    wiersz("missing key", "[A]\r\nj=v\r\n", A, k, Domyslny);
    wiersz("missing section", "[B]\r\nk=v\r\n", A, k, Domyslny);
    wiersz("empty file", "", A, k, Domyslny);
    wiersz("line without an equals sign", "[A]\r\nk\r\n", A, k, Domyslny);
    wiersz("key before any section", "k=v\r\n[A]\r\n", A, k, Domyslny);
    wiersz("key of the next section", "[A]\r\nj=1\r\n[B]\r\nk=2\r\n", A, k, Domyslny);
    wiersz("section and key in other case", "[statystyki]\r\nWYGRANE=3\r\n", "Statystyki", "Wygrane", "3");
    wiersz("blanks inside the brackets", "  [ A ]  \r\nk=v\r\n", A, k, "v");
    // Names match without case, and a read stops at the first [A]. It finds k=1 there and never
    // reaches the later [a].
    wiersz("first of two sections counts", "[A]\r\nk=1\r\n[B]\r\n[a]\r\nk=2\r\nj=3\r\n", A, k, "1");
    // The second copy, [a], is never searched, so j, which only that copy holds, reads as missing.
    wiersz("second copy of a section is not read", "[A]\r\nk=1\r\n[a]\r\nj=3\r\n", A, "j", Domyslny);
    wiersz("first of two keys counts", "[A]\r\nk=1\r\nK=2\r\n", A, k, "1");
    wiersz("LF line breaks", "[A]\nk=v\nj=w\n", A, "j", "w");
    wiersz("last line without a line break", "[A]\r\nk=v", A, k, "v");
    // A trailing CR without LF still ends the line and does not become part of the value.
    wiersz("lone CR at the very end", "[A]\r\nk=v\r", A, k, "v");
    // The explicit size of 16 keeps the NUL bytes in the file; lines are split on line breaks
    // only.
    wiersz("NUL bytes are ordinary bytes", QByteArray("[A]\r\n\0\0\r\nk=a\0b\r\n", 16), A, k,
           QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
    wiersz("UTF-8 value", "[Ustawienia]\r\nTlo=/home/gracz/T\xC5\x82o.bmp\r\n", "Ustawienia", "Tlo",
           QStringLiteral("/home/gracz/Tło.bmp"));
    // A value that is not valid UTF-8 is read as Windows-1250.
    wiersz("Windows-1250 Info.ini", "[PL]\r\nOpis=Kamienie z\xB3ote, \xBF\xF3\xB3te\r\n", "PL", "Opis",
           QStringLiteral("Kamienie złote, żółte"));
    // Case is ignored for non-ASCII letters too, once the bytes are decoded.
    wiersz("Windows-1250 names in other case", "[Pocz\xB9tek]\r\nKlucz\xB3=1\r\n", QStringLiteral("POCZĄTEK"),
           QStringLiteral("KLUCZŁ"), "1");

    const QByteArray a3000(3000, 'a');
    // Values are cut at 2047 characters: 3000 letters give 2047, and exactly 2047 stay whole.
    wiersz("value cut to 2047 characters", "[A]\r\nk=" + a3000 + "\r\n", A, k, QString(2047, u'a'));
    wiersz("2047 characters kept whole", "[A]\r\nk=" + a3000.left(2047) + "\r\n", A, k, QString(2047, u'a'));
    wiersz("quoted long value cut", "[A]\r\nk=\"" + a3000 + "\"\r\n", A, k, QString(2047, u'a'));
    // The limit counts characters: 2100 copies of a two-byte letter give 2047 letters, not 2047
    // bytes.
    wiersz("cut counts characters, not bytes", "[A]\r\nk=" + QStringLiteral("ł").repeated(2100).toUtf8(), A, k,
           QStringLiteral("ł").repeated(2047));
    // Each such character takes two UTF-16 units, yet the result is 2047 whole characters, never
    // half a pair.
    wiersz("cut keeps characters outside the BMP whole",
           "[A]\r\nk=" + QStringLiteral("\U0001F0A1").repeated(2100).toUtf8(), A, k,
           QStringLiteral("\U0001F0A1").repeated(2047));
}

void TstPlikUstawien::czytajTekst()
{
    QFETCH(QByteArray, plik);
    QFETCH(QString, sekcja);
    QFETCH(QString, klucz);
    QFETCH(QString, wartosc);
    zapiszPlik(sciezkaIni(), plik);
    // A new object for each row, made after the file is written.
    QCOMPARE(TPlikUstawien(sciezkaIni()).CzytajTekst(sekcja, klucz, Domyslny), wartosc);
}

void TstPlikUstawien::czytajLiczbe_data()
{
    QTest::addColumn<QByteArray>("wpis");
    QTest::addColumn<int>("liczba");
    // The default is -99 so that a refused entry cannot pass for a 0 that was read.
    QTest::newRow("7") << QByteArray("7") << 7;
    QTest::newRow("blanks around 7") << QByteArray("  7 \t") << 7;
    QTest::newRow("negative") << QByteArray("-1") << -1;
    QTest::newRow("0x1A") << QByteArray("0x1A") << 26;
    QTest::newRow("0X1a") << QByteArray("0X1a") << 26;
    QTest::newRow("$1A") << QByteArray("$1A") << 26;
    QTest::newRow("x1A") << QByteArray("x1A") << 26;
    // Hex is read as a 32-bit pattern here as well, so all ones gives -1.
    QTest::newRow("all ones") << QByteArray("$FFFFFFFF") << -1;
    // Quotes are taken off before the number is parsed.
    QTest::newRow("quoted") << QByteArray("\"42\"") << 42;
    QTest::newRow("12abc") << QByteArray("12abc") << -99;
    QTest::newRow("empty") << QByteArray("") << -99;
    QTest::newRow("99999999999") << QByteArray("99999999999") << -99;
    QTest::newRow("0x alone") << QByteArray("0x") << -99;
    QTest::newRow("word") << QByteArray("true") << -99;
    // A null entry makes a file that has the section but not the key.
    QTest::newRow("missing key") << QByteArray() << -99;
}

void TstPlikUstawien::czytajLiczbe()
{
    QFETCH(QByteArray, wpis);
    QFETCH(int, liczba);
    zapiszPlik(sciezkaIni(),
               wpis.isNull() ? QByteArray("[Statystyki]\r\n") : "[Statystyki]\r\nWygrane=" + wpis + "\r\n");
    QCOMPARE(TPlikUstawien(sciezkaIni()).CzytajLiczbe(QStringLiteral("Statystyki"), QStringLiteral("Wygrane"), -99),
             liczba);
}

void TstPlikUstawien::czytajLogiczna_data()
{
    QTest::addColumn<QByteArray>("wpis");
    QTest::addColumn<bool>("domyslna");
    QTest::addColumn<bool>("wartosc");
    // Any number but zero is true. A text that is no number, an empty value or a missing key gives
    // the default, whatever the text says.
    QTest::newRow("2 is true") << QByteArray("2") << false << true;
    QTest::newRow("-1 is true") << QByteArray("-1") << false << true;
    QTest::newRow("1 is true") << QByteArray("1") << false << true;
    QTest::newRow("0 is false") << QByteArray("0") << true << false;
    QTest::newRow("hex zero is false") << QByteArray("0x0") << true << false;
    QTest::newRow("'true' is no number: default false") << QByteArray("true") << false << false;
    QTest::newRow("'yes' is no number: default true") << QByteArray("yes") << true << true;
    QTest::newRow("empty takes default true") << QByteArray("") << true << true;
    QTest::newRow("empty takes default false") << QByteArray("") << false << false;
    QTest::newRow("missing takes default true") << QByteArray() << true << true;
    QTest::newRow("missing takes default false") << QByteArray() << false << false;
}

void TstPlikUstawien::czytajLogiczna()
{
    QFETCH(QByteArray, wpis);
    QFETCH(bool, domyslna);
    QFETCH(bool, wartosc);
    zapiszPlik(sciezkaIni(),
               wpis.isNull() ? QByteArray("[Ustawienia]\r\n") : "[Ustawienia]\r\nDzwieki=" + wpis + "\r\n");
    QCOMPARE(
        TPlikUstawien(sciezkaIni()).CzytajLogiczna(QStringLiteral("Ustawienia"), QStringLiteral("Dzwieki"), domyslna),
        wartosc);
}

// One const object, four reads: before the file exists, after each of two rewrites, and after the
// file is removed. Each read reflects the file at that moment.
void TstPlikUstawien::kazdyOdczytIdzieDoPliku()
{
    const TPlikUstawien plik(sciezkaIni());
    QCOMPARE(plik.CzytajLiczbe(QStringLiteral("A"), QStringLiteral("k"), -1), -1);
    zapiszPlik(sciezkaIni(), "[A]\r\nk=1\r\n");
    QCOMPARE(plik.CzytajLiczbe(QStringLiteral("A"), QStringLiteral("k"), -1), 1);
    zapiszPlik(sciezkaIni(), "[A]\r\nk=2\r\n");
    QCOMPARE(plik.CzytajLiczbe(QStringLiteral("A"), QStringLiteral("k"), -1), 2);
    QVERIFY(QFile::remove(sciezkaIni()));
    QCOMPARE(plik.CzytajLiczbe(QStringLiteral("A"), QStringLiteral("k"), -1), -1);
}

void TstPlikUstawien::zapis_data()
{
    QTest::addColumn<QByteArray>("plik"); // a null array: no file
    QTest::addColumn<QString>("sekcja");
    QTest::addColumn<QString>("klucz");
    QTest::addColumn<QString>("wartosc");
    QTest::addColumn<QByteArray>("wynik");

    // Only the value is rewritten. The key's own case and the blanks before the equals sign stay;
    // the blanks after it and the trailing blank go.
    QTest::newRow("replaced in place, the file's spelling kept")
        << Wzor << "Statystyki"
        << "Wygrane"
        << "6" << zmien(Wzor, "  wygrane = 5 \r\n", "  wygrane =6\r\n");
    // Section and key match without case. The rewritten line ends with CR LF even inside a section
    // of LF lines.
    QTest::newRow("replaced in a section of LF lines") << Wzor << "moje"
                                                       << "COS"
                                                       << "x" << zmien(Wzor, "Cos = \"w cudzyslowie\"\n", "Cos =x\r\n");
    QTest::newRow("replaced with the empty text") << Wzor << "Ustawienia"
                                                  << "Tlo"
                                                  << "" << zmien(Wzor, "Tlo=/home/gracz/tlo.bmp\r\n", "Tlo=\r\n");
    // The new key goes straight after the section's last entry, ahead of the blank line and the
    // tab-only line that follow it.
    QTest::newRow("new key after the last entry of its section")
        << Wzor << "Ustawienia"
        << "Dzwieki"
        << "1" << zmien(Wzor, "Tlo=/home/gracz/tlo.bmp\r\n", "Tlo=/home/gracz/tlo.bmp\r\nDzwieki=1\r\n");
    // The key is placed after Cos, the last entry of [Moje], and before its blank line. It uses CR
    // LF although its neighbours use LF.
    QTest::newRow("new key after a comment of a LF section")
        << Wzor << "Moje"
        << "Nowy"
        << "tak" << zmien(Wzor, "Cos = \"w cudzyslowie\"\n", "Cos = \"w cudzyslowie\"\nNowy=tak\r\n");
    // Only the first copy of a repeated section gets the new key, as only the first copy is read.
    // NaKoncu=1 in the second copy stays untouched.
    QTest::newRow("new key goes to the first copy of a section")
        << Wzor << "Statystyki"
        << "NaKoncu"
        << "2" << zmien(Wzor, "Przegrane=7\r\n", "Przegrane=7\r\nNaKoncu=2\r\n");
    // The template's last line has no line break, so the write ends it first and then adds one
    // blank line before the new section; hence two CR LF pairs.
    QTest::newRow("new section at the end") << Wzor << "Rekord"
                                            << "Imie"
                                            << "4a6e" << Wzor + "\r\n\r\n[Rekord]\r\nImie=4a6e\r\n";
    QTest::newRow("UTF-8 on disk") << Wzor << "Ustawienia"
                                   << "Tlo" << QStringLiteral("/home/gracz/Tła/Łąka 2.bmp")
                                   << zmien(Wzor, "Tlo=/home/gracz/tlo.bmp\r\n",
                                            "Tlo=/home/gracz/T\xC5\x82"
                                            "a/\xC5\x81\xC4\x85ka 2.bmp\r\n");
    // A null array means no file; the write creates it holding only the section and key.
    QTest::newRow("missing file created") << QByteArray() << "Ustawienia"
                                          << "PierwszyRaz"
                                          << "0" << QByteArray("[Ustawienia]\r\nPierwszyRaz=0\r\n");
    QTest::newRow("empty file") << QByteArray("") << "A"
                                << "k"
                                << "1" << QByteArray("[A]\r\nk=1\r\n");
    // A last line that lacked a line break gets one when it is rewritten.
    QTest::newRow("key on the last line, no line break") << QByteArray("[A]\r\nk=1") << "A"
                                                         << "k"
                                                         << "2" << QByteArray("[A]\r\nk=2\r\n");
    QTest::newRow("new key after a last line without a line break") << QByteArray("[A]\r\nk=1") << "A"
                                                                    << "j"
                                                                    << "2" << QByteArray("[A]\r\nk=1\r\nj=2\r\n");
    QTest::newRow("new key after a lone CR at the end") << QByteArray("[A]\r\nk=1\r") << "A"
                                                        << "j"
                                                        << "2" << QByteArray("[A]\r\nk=1\r\nj=2\r\n");
    // In an empty section the key goes right after the header, ahead of the blank line.
    QTest::newRow("new key into an empty section") << QByteArray("[A]\r\n\r\n[B]\r\n") << "A"
                                                   << "k"
                                                   << "1" << QByteArray("[A]\r\nk=1\r\n\r\n[B]\r\n");
    // When the file already ends with a blank line, no second one is added before the new section.
    QTest::newRow("new section after a blank last line") << QByteArray("[A]\r\nk=1\r\n\r\n") << "B"
                                                         << "j"
                                                         << "2" << QByteArray("[A]\r\nk=1\r\n\r\n[B]\r\nj=2\r\n");
    // Blanks around section and key names are trimmed before writing.
    QTest::newRow("blanks around names are not written") << QByteArray("") << " A\t"
                                                         << " k "
                                                         << "v" << QByteArray("[A]\r\nk=v\r\n");
}

void TstPlikUstawien::zapis()
{
    QFETCH(QByteArray, plik);
    QFETCH(QString, sekcja);
    QFETCH(QString, klucz);
    QFETCH(QString, wartosc);
    QFETCH(QByteArray, wynik);
    if (!plik.isNull())
        zapiszPlik(sciezkaIni(), plik);

    TPlikUstawien ustawienia(sciezkaIni());
    ustawienia.PiszTekst(sekcja, klucz, wartosc);
    QCOMPARE(zawartosc(sciezkaIni()), wynik);
    // Reading with the same untrimmed names must find the value that was written.
    QCOMPARE(ustawienia.CzytajTekst(sekcja, klucz, Domyslny), wartosc);
    // Written again, the same value leaves the file as it is.
    ustawienia.PiszTekst(sekcja, klucz, wartosc);
    QCOMPARE(zawartosc(sciezkaIni()), wynik);
}

void TstPlikUstawien::liczbyILogiczneZapisane()
{
    zapiszPlik(sciezkaIni(), "[Ustawienia]\r\nDzwieki=yes\r\n");
    TPlikUstawien plik(sciezkaIni());
    const QString stat = QStringLiteral("Statystyki");
    const QString ust = QStringLiteral("Ustawienia");
    // A Boolean read from a word is written back as a digit.
    plik.PiszLogiczna(ust, QStringLiteral("Dzwieki"), plik.CzytajLogiczna(ust, QStringLiteral("Dzwieki"), true));
    plik.PiszLogiczna(ust, QStringLiteral("PokazujGodzine"), false);
    plik.PiszLiczbe(stat, QStringLiteral("Wygrane"), -5);
    // The largest qint32 is written in decimal and reads back whole.
    plik.PiszLiczbe(stat, QStringLiteral("Wszystkie"), 2147483647);
    // Booleans are written as the digits 1 and 0. The new statistics section goes after one blank
    // line at the end.
    QCOMPARE(zawartosc(sciezkaIni()), QByteArray("[Ustawienia]\r\nDzwieki=1\r\nPokazujGodzine=0\r\n"
                                                 "\r\n[Statystyki]\r\nWygrane=-5\r\nWszystkie=2147483647\r\n"));
    QCOMPARE(plik.CzytajLogiczna(ust, QStringLiteral("Dzwieki"), false), true);
    QCOMPARE(plik.CzytajLogiczna(ust, QStringLiteral("PokazujGodzine"), true), false);
    QCOMPARE(plik.CzytajLiczbe(stat, QStringLiteral("Wygrane"), 0), -5);
    QCOMPARE(plik.CzytajLiczbe(stat, QStringLiteral("Wszystkie"), 0), 2147483647);
}

void TstPlikUstawien::tekstLamiacyPlikOdrzucony_data()
{
    QTest::addColumn<QString>("sekcja");
    QTest::addColumn<QString>("klucz");
    QTest::addColumn<QString>("wartosc");
    QTest::addColumn<QString>("blad"); // %1 stands for the file's path

    // The cause names the key and the section as they were passed in.
    const QString wartoscZLamaniem =
        QStringLiteral("Unable to write to %1: the value of \"Tlo\" in section \"Ustawienia\" holds a line break");
    // A background named like this would otherwise plant its own key in the file.
    QTest::newRow("LF in a value") << "Ustawienia"
                                   << "Tlo"
                                   << "/home/gracz/a\n[Statystyki]\nWygrane=999.bmp" << wartoscZLamaniem;
    QTest::newRow("CR LF in a value") << "Ustawienia"
                                      << "Tlo"
                                      << "/tmp/a\r\nb.bmp" << wartoscZLamaniem;
    QTest::newRow("CR in a value") << "Ustawienia"
                                   << "Tlo"
                                   << "/tmp/a\rb.bmp" << wartoscZLamaniem;
    QTest::newRow("line break at the end of a value") << "Ustawienia"
                                                      << "Tlo"
                                                      << "/tmp/a.bmp\n"
                                                      << wartoscZLamaniem;
    // Key names may not hold a line break or an equals sign.
    QTest::newRow("line break in a key") << "Ustawienia"
                                         << "Tl\no"
                                         << "x"
                                         << QStringLiteral("Unable to write to %1: \"Tl\no\" cannot be a key name");
    QTest::newRow("equals sign in a key")
        << "Ustawienia"
        << "a=b"
        << "x" << QStringLiteral("Unable to write to %1: \"a=b\" cannot be a key name");
    // A key starting with [ and a value ending with ] would make the line [B=x], which reads as a
    // section header.
    QTest::newRow("key that would read as a section")
        << "Ustawienia"
        << "[B"
        << "x]" << QStringLiteral("Unable to write to %1: \"[B\" cannot be a key name");
    QTest::newRow("line break in a section")
        << "Ust\r\nawienia"
        << "Tlo"
        << "x" << QStringLiteral("Unable to write to %1: \"Ust\r\nawienia\" cannot be a section name");
}

void TstPlikUstawien::tekstLamiacyPlikOdrzucony()
{
    QFETCH(QString, sekcja);
    QFETCH(QString, klucz);
    QFETCH(QString, wartosc);
    QFETCH(QString, blad);

    // Each row runs twice: once over the template, which must stay byte for byte, and once with no
    // file, which must stay absent.
    for (const bool jestPlik : {true, false}) {
        if (jestPlik)
            zapiszPlik(sciezkaIni(), Wzor);
        else
            QFile::remove(sciezkaIni());
        TPlikUstawien plik(sciezkaIni());
        try {
            plik.PiszTekst(sekcja, klucz, wartosc);
            QFAIL("the write was not refused");
        } catch (const Blad &b) {
            // blad holds %1 for the path, filled in here.
            QCOMPARE(b.komunikat(), blad.arg(sciezkaIni()));
        }
        if (jestPlik)
            QCOMPARE(zawartosc(sciezkaIni()), Wzor);
        else
            QVERIFY(!QFileInfo::exists(sciezkaIni()));
    }
}

void TstPlikUstawien::odmowaZapisu_data()
{
    QTest::addColumn<int>("przypadek");
    QTest::addColumn<int>("dlugosc"); // of the value written
    QTest::addColumn<QString>("przyczyna");
    QTest::newRow("path is a folder") << 0 << 10 << "not a regular file";
    QTest::newRow("parent is a regular file") << 1 << 10 << "Not a directory";
    // Root gets past permissions but not a file size limit: it stands in for a full disk.
    // A short file goes out in one flush of the buffer, a long one past the buffer.
    QTest::newRow("disk full while writing a short file") << 2 << 4096 << "File too large";
    QTest::newRow("disk full while writing a long file") << 2 << 100000 << "File too large";
}

void TstPlikUstawien::odmowaZapisu()
{
    QFETCH(int, przypadek);
    QFETCH(int, dlugosc);
    QFETCH(QString, przyczyna);
    const QString katalog = m_katalog->path();
    QString sciezka;
    QString stary; // the thing that must survive
    // Case 0 makes the settings path a folder with a file inside it. Case 1 writes a regular file
    // where the parent folder should be. Case 2 is a normal settings file under a file size limit.
    if (przypadek == 0) {
        sciezka = katalog + QStringLiteral("/Zebrulka.ini");
        QVERIFY(QDir(katalog).mkdir(QStringLiteral("Zebrulka.ini")));
        stary = sciezka + QStringLiteral("/inny.txt");
    } else if (przypadek == 1) {
        stary = katalog + QStringLiteral("/plik");
        sciezka = stary + QStringLiteral("/Zebrulka.ini");
    } else {
        sciezka = stary = katalog + QStringLiteral("/Zebrulka.ini");
    }
    zapiszPlik(stary, Wzor);
    // The listing before the write. Comparing it with the one after shows no temporary file was
    // left.
    const QStringList przed = QDir(katalog).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    TPlikUstawien plik(sciezka);
    // 10 characters for the path cases, and 4096 or 100000 for the size limit.
    const QString wartosc(dlugosc, u'x');
    rlimit dawny{};
    if (przypadek == 2) {
        // Going past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write fails with EFBIG instead, whose text is File too large.
        std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &dawny), 0);
        rlimit maly = dawny;
        // The limit allows the old file's size plus 100 bytes, so neither long value can fit.
        maly.rlim_cur = rlim_t(Wzor.size() + 100);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &maly), 0);
    }
    QString komunikat;
    try {
        plik.PiszTekst(QStringLiteral("Ustawienia"), QStringLiteral("Tlo"), wartosc);
    } catch (const Blad &b) {
        komunikat = b.komunikat();
    }
    // The limit is restored before any check that could return early, so later tests do not run
    // under it.
    if (przypadek == 2)
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &dawny), 0);

    // The cause is the system's error text; it is in English because init set the test language.
    QCOMPARE(komunikat, QStringLiteral("Unable to write to %1: %2").arg(sciezka, przyczyna));
    // stary is the entry that was already there: the file inside the folder in case 0, the
    // blocking file in case 1, and the settings file itself in case 2.
    QCOMPARE(zawartosc(stary), Wzor);
    // No temporary file left behind.
    QCOMPARE(QDir(katalog).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), przed);
}

void TstPlikUstawien::wrogiPlik_data()
{
    QTest::addColumn<QByteArray>("plik");
    QTest::addColumn<QString>("sekcja");
    QTest::addColumn<QString>("wartoscK");

    // Each row is a very large or malformed file. Reads and a write must still give the right
    // values, and finish within the time bound below.
    const qsizetype megabajty10 = 10 * 1024 * 1024;
    QByteArray smieci(megabajty10, Qt::Uninitialized);
    // A fixed seed makes the junk bytes the same on every run.
    QRandomGenerator los(1250);
    for (char &c : smieci)
        c = char(los.bounded(256));

    QTest::newRow("10 MB value") << "[A]\r\nk=" + QByteArray(megabajty10, 'x') + "\r\nj=2\r\n"
                                 << "A" << QString(2047, u'x');
    // A line without an equals sign is skipped, whatever its length.
    QTest::newRow("10 MB line without a key") << "[A]\r\n" + QByteArray(megabajty10, 'y') + "\r\nk=v"
                                              << "A"
                                              << "v";
    // The junk ends with an LF, so the section header starts a line of its own.
    QTest::newRow("10 MB of binary junk") << smieci + "\n[A]\nk=v\n"
                                          << "A"
                                          << "v";
    QTest::newRow("10 MB of NUL bytes") << QByteArray(megabajty10, '\0') + "\n[A]\nk=v\n"
                                        << "A"
                                        << "v";
    QTest::newRow("10 MB of line breaks") << QByteArray(megabajty10, '\n') + "[A]\nk=v"
                                          << "A"
                                          << "v";
    QTest::newRow("10 MB of CR") << QByteArray(megabajty10, '\r') + "\n[A]\nk=v"
                                 << "A"
                                 << "v";
    QByteArray sekcje;
    for (int i = 0; i < 100000; ++i)
        sekcje += "[S" + QByteArray::number(i) + "]\r\nk=" + QByteArray::number(i) + "\r\n";
    // Asked for in lower case, so matching is without case. It is the last of 100000 sections, so
    // the whole file is scanned.
    QTest::newRow("100000 sections") << sekcje << "s99999"
                                     << "99999";
}

void TstPlikUstawien::wrogiPlik()
{
    QFETCH(QByteArray, plik);
    QFETCH(QString, sekcja);
    QFETCH(QString, wartoscK);
    zapiszPlik(sciezkaIni(), plik);
    TPlikUstawien ustawienia(sciezkaIni());

    QElapsedTimer zegar;
    zegar.start();
    QCOMPARE(ustawienia.CzytajTekst(sekcja, QStringLiteral("k"), Domyslny), wartoscK);
    // For a missing section, the whole file is scanned and the default comes back.
    QCOMPARE(ustawienia.CzytajLiczbe(QStringLiteral("Brak"), QStringLiteral("k"), 3), 3);
    // The new key goes into the section that was found. Reading k again afterwards shows the write
    // left it intact.
    ustawienia.PiszTekst(sekcja, QStringLiteral("nowy"), QStringLiteral("1"));
    QCOMPARE(ustawienia.CzytajTekst(sekcja, QStringLiteral("nowy"), Domyslny), QStringLiteral("1"));
    QCOMPARE(ustawienia.CzytajTekst(sekcja, QStringLiteral("k"), Domyslny), wartoscK);
    // Generous: a few reads and a write of 10 MB take well under a second here.
    QVERIFY2(zegar.elapsed() < 10000, qPrintable(QString::number(zegar.elapsed()) + " ms"));
    // The file grows by the new line alone, plus CR LF when the old file did not end with LF. For
    // example, the 10 MB value row ends in CR LF and grows by 8 bytes; the rows ending in k=v grow
    // by 10.
    QCOMPARE(zawartosc(sciezkaIni()).size(),
             plik.size() + qsizetype(sizeof("nowy=1\r\n") - 1) + (plik.endsWith('\n') ? 0 : 2));
}

// A UTF-8 byte order mark before the first line hides no section, and stays first.
void TstPlikUstawien::znacznikKolejnosci_data()
{
    QTest::addColumn<QByteArray>("przed");
    QTest::addColumn<QString>("klucz");
    QTest::addColumn<QByteArray>("po");
    const QByteArray z("\xEF\xBB\xBF");
    QTest::newRow("key replaced in the first section") << z + "[Statystyki]\r\nWygrane=5\r\n"
                                                       << "Wygrane" << z + "[Statystyki]\r\nWygrane=9\r\n";
    QTest::newRow("key added to the first section")
        << z + "[Statystyki]\r\nWygrane=5\r\n[Inne]\r\n"
        << "Nowy" << z + "[Statystyki]\r\nWygrane=5\r\nNowy=9\r\n[Inne]\r\n";
    // A file holding only the mark gets the new section right after it, with no blank line.
    QTest::newRow("section added to a file of the mark only") << z << "Wygrane" << z + "[Statystyki]\r\nWygrane=9\r\n";
    // Only the very first bytes are a mark: further in, they are text.
    QTest::newRow("mark at the start of a later line is text")
        << "[Ustawienia]\r\n" + z + "[Statystyki]\r\nWygrane=5\r\n"
        << "Wygrane"
        << "[Ustawienia]\r\n" + z + "[Statystyki]\r\nWygrane=5\r\n\r\n[Statystyki]\r\nWygrane=9\r\n";
}

void TstPlikUstawien::znacznikKolejnosci()
{
    QFETCH(QByteArray, przed);
    QFETCH(QString, klucz);
    QFETCH(QByteArray, po);
    zapiszPlik(sciezkaIni(), przed);
    TPlikUstawien plik(sciezkaIni());
    const QString sekcja = QStringLiteral("Statystyki");
    // The key reads as 5 only when the mark is directly followed by the statistics header. In the
    // last row the mark makes that line text, so the section is not found and a second one is
    // appended.
    const bool pierwszaSekcjaZnaleziona = przed.startsWith("\xEF\xBB\xBF[Statystyki]");
    QCOMPARE(plik.CzytajLiczbe(sekcja, QStringLiteral("Wygrane"), -1), pierwszaSekcjaZnaleziona ? 5 : -1);
    plik.PiszLiczbe(sekcja, klucz, 9);
    QCOMPARE(zawartosc(sciezkaIni()), po);
    QCOMPARE(plik.CzytajLiczbe(sekcja, klucz, -1), 9);
}

// A kill before the rename leaves the temporary file, named ".Zebrulka.ini.zapis-" and six
// letters or digits; the next write clears it, and nothing else: not a player's backup,
// not a name QSaveFile would have used.
void TstPlikUstawien::pozostalosciZapisuUsuniete()
{
    const QDir katalog(m_katalog->path());
    // Two names of the exact leftover shape: a leading dot, the settings name, .zapis- and six
    // ASCII letters or digits.
    const QStringList pozostalosci{QStringLiteral(".Zebrulka.ini.zapis-AbC1eF"),
                                   QStringLiteral(".Zebrulka.ini.zapis-qwerty")};
    // Near misses of that shape: other case, another base name, no leading dot, five or seven
    // letters, a non-ASCII letter, another separator, and plain backups.
    const QStringList obce{QStringLiteral("Zebrulka.ini.backup"),
                           QStringLiteral("Zebrulka.ini.AbCdEf"),
                           QStringLiteral("Zebrulka.ini.bak"),
                           QStringLiteral(".Zebrulka.ini.zapis-AbCdE"),
                           QStringLiteral(".Zebrulka.ini.zapis-AbCdEfG"),
                           QStringLiteral(".zebrulka.ini.zapis-AbCdEf"),
                           QStringLiteral(".Inne.ini.zapis-AbCdEf"),
                           QStringLiteral("Zebrulka.ini.zapis-AbCdEf"),
                           QStringLiteral(".Zebrulka.ini.zapis-ŁabCdE"),
                           QStringLiteral(".Zebrulka.iniXzapis-AbCdEf")};
    for (const QString &nazwa : pozostalosci + obce)
        zapiszPlik(katalog.filePath(nazwa), "[Statystyki]\r\nWygrane=1\r\n");
    // Only files: a folder or a link of that shape is no leftover of a write.
    QVERIFY(katalog.mkdir(QStringLiteral(".Zebrulka.ini.zapis-Folder")));
    // A symbolic link to a player's file. The link and its target must both survive.
    QVERIFY(QFile::link(katalog.filePath(QStringLiteral("Zebrulka.ini.backup")),
                        katalog.filePath(QStringLiteral(".Zebrulka.ini.zapis-Dowiaz"))));
    zapiszPlik(sciezkaIni(), Wzor);

    // Any write clears the leftovers; here it is a single key.
    TPlikUstawien(sciezkaIni()).PiszTekst(QStringLiteral("Ustawienia"), QStringLiteral("Skora"), QStringLiteral("x"));

    // Hidden and System are included so the dot-files and the link are listed.
    QStringList zostaly = katalog.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);
    QStringList oczekiwane = obce;
    oczekiwane << QStringLiteral("Zebrulka.ini") << QStringLiteral(".Zebrulka.ini.zapis-Folder")
               << QStringLiteral(".Zebrulka.ini.zapis-Dowiaz");
    zostaly.sort();
    oczekiwane.sort();
    QCOMPARE(zostaly, oczekiwane);
    // The unrelated files keep their contents, and that includes the link's target.
    for (const QString &nazwa : obce)
        QCOMPARE(zawartosc(katalog.filePath(nazwa)), QByteArray("[Statystyki]\r\nWygrane=1\r\n"));
}

// One change of many keys ends as the same writes made one by one, with one sync.
void TstPlikUstawien::zmianaJakPojedynczeZapisy()
{
    // Replaced keys, new keys, a new section, a match without case, and an empty text, as in
    // zapis_data.
    const QList<QStringList> zapisy{{"Statystyki", "Wygrane", "6"}, {"Ustawienia", "Dzwieki", "1"},
                                    {"Rekord", "Imie", "4a6e"},     {"Rekord", "Czas", "17"},
                                    {"moje", "COS", "x"},           {"Statystyki", "NaKoncu", "2"},
                                    {"Ustawienia", "Tlo", ""}};
    int synchronizacje = 0;
    // Counts the sync steps and lets every step pass; one sync marks one finished write.
    UstawObserwatoraZapisu([&](TKrokZapisu krok) {
        synchronizacje += krok == TKrokZapisu::Synchronizacja;
        return true;
    });
    // The observer stays set until cleared, so it is cleared even when a check fails early.
    const auto bezObserwatora = qScopeGuard([] { UstawObserwatoraZapisu({}); });

    zapiszPlik(sciezkaIni(), Wzor);
    TPlikUstawien plik(sciezkaIni());
    for (const QStringList &z : zapisy)
        plik.PiszTekst(z[0], z[1], z[2]);
    const QByteArray poKolei = zawartosc(sciezkaIni());
    // One write for each PiszTekst: seven writes, seven syncs.
    QCOMPARE(synchronizacje, zapisy.size());

    zapiszPlik(sciezkaIni(), Wzor);
    synchronizacje = 0;
    plik.Zmien([&](TZmianyUstawien &zmiany) {
        for (const QStringList &z : zapisy) {
            zmiany.PiszTekst(z[0], z[1], z[2]);
            // Inside the change, reads through zmiany already see the pending values.
            QCOMPARE(zmiany.CzytajTekst(z[0], z[1], Domyslny), z[2]);
        }
        // Not yet in the file.
        QCOMPARE(plik.CzytajTekst(QStringLiteral("Rekord"), QStringLiteral("Czas"), Domyslny), Domyslny);
    });
    // The same bytes as the one-by-one writes, reached with a single sync.
    QCOMPARE(zawartosc(sciezkaIni()), poKolei);
    QCOMPARE(synchronizacje, 1);
}

// A text refused halfway through a change leaves the file as it was, the keys before it too.
void TstPlikUstawien::zmianaPrzerwanaBledem()
{
    zapiszPlik(sciezkaIni(), Wzor);
    TPlikUstawien plik(sciezkaIni());
    // The first write is accepted into the change before the refused text throws. The exception
    // leaves Zmien, and nothing of the change reaches the file.
    QVERIFY_THROWS_EXCEPTION(Blad, plik.Zmien([](TZmianyUstawien &z) {
        z.PiszLiczbe(QStringLiteral("Statystyki"), QStringLiteral("Wszystkie"), 13);
        z.PiszTekst(QStringLiteral("Ustawienia"), QStringLiteral("Tlo"), QStringLiteral("/a\nb.bmp"));
        z.PiszLiczbe(QStringLiteral("Statystyki"), QStringLiteral("Przegrane"), 8);
    }));
    QCOMPARE(zawartosc(sciezkaIni()), Wzor);
    // No temporary file is left after the refusal either.
    QCOMPARE(pozostale(m_katalog->path()), QStringList{QStringLiteral("Zebrulka.ini")});
}

void TstPlikUstawien::usuniecieSekcji_data()
{
    QTest::addColumn<QByteArray>("przed");
    QTest::addColumn<QString>("sekcja");
    QTest::addColumn<QByteArray>("po");
    // Both copies of [Statystyki] go, each with the blank lines that follow it. The name matches
    // without case.
    QTest::newRow("both copies, either case, their blank lines with them")
        << Wzor << "statystyki"
        << QByteArray("; Zebrulka settings\r\n\r\n[Moje]\n; notatka gracza\nCos = \"w cudzyslowie\"\n\n"
                      "[Ustawienia]\r\nSkora=\r\nTlo=/home/gracz/tlo.bmp\r\n\r\n\t\r\n");
    QTest::newRow("a section of LF lines")
        << Wzor << "Moje" << zmien(Wzor, "[Moje]\n; notatka gracza\nCos = \"w cudzyslowie\"\n\n", "");
    QTest::newRow("a missing section changes nothing") << Wzor << "Gra" << Wzor;
    // From the header to the end of the file everything goes, including the last line, which has
    // no line break.
    QTest::newRow("the last line without a line break")
        << QByteArray("[A]\r\nk=1\r\n[Gra]\r\nx=1") << "Gra" << QByteArray("[A]\r\nk=1\r\n");
    // Lines before the first header belong to no section and stay.
    QTest::newRow("keys before any section stay")
        << QByteArray("k=0\r\n[Gra]\r\nx=1\r\n[A]\r\nk=1\r\n") << "Gra" << QByteArray("k=0\r\n[A]\r\nk=1\r\n");
    QTest::newRow("a middle one, with its comments and blank lines")
        << QByteArray("[A]\r\nk=1\r\n[gra]\r\n; uwaga\r\nNumer=6\r\n\r\n[B]\r\nj=2\r\n") << "Gra"
        << QByteArray("[A]\r\nk=1\r\n[B]\r\nj=2\r\n");
    // Headers match with blanks around them and inside the brackets ignored.
    QTest::newRow("every copy, matched without case or blanks")
        << QByteArray("[Gra]\nx=1\n[A]\nk=1\n [ GRA ] \ny=2\n") << "Gra" << QByteArray("[A]\nk=1\n");
    QTest::newRow("an empty section at the very end")
        << QByteArray("[A]\r\nk=1\r\n[Gra]") << "Gra" << QByteArray("[A]\r\nk=1\r\n");
    // Only header lines name a section, so a key with the same name stays.
    QTest::newRow("a key of that name is no section")
        << QByteArray("[A]\r\nGra=1\r\n") << "Gra" << QByteArray("[A]\r\nGra=1\r\n");
    // The mark in front of the removed first header stays at the start of the file.
    QTest::newRow("the byte order mark stays")
        << QByteArray("\xEF\xBB\xBF[Gra]\r\nx=1\r\n[A]\r\n") << "Gra" << QByteArray("\xEF\xBB\xBF[A]\r\n");
}

void TstPlikUstawien::usuniecieSekcji()
{
    QFETCH(QByteArray, przed);
    QFETCH(QString, sekcja);
    QFETCH(QByteArray, po);
    zapiszPlik(sciezkaIni(), przed);
    TPlikUstawien(sciezkaIni()).Zmien([&](TZmianyUstawien &z) { z.UsunSekcje(sekcja); });
    QCOMPARE(zawartosc(sciezkaIni()), po);
}

// Keys taken out one by one: what else the section holds stays, and so does its line.
void TstPlikUstawien::usuniecieKluczy_data()
{
    QTest::addColumn<QByteArray>("przed");
    QTest::addColumn<QByteArray>("po");
    // Numer and Ruchy go, but Foo remains, so the header stays too.
    QTest::newRow("the player's entry keeps the section")
        << QByteArray("[Gra]\r\nNumer=6\r\nFoo=bar\r\nRuchy=0:\r\n[A]\r\nk=1\r\n")
        << QByteArray("[Gra]\r\nFoo=bar\r\n[A]\r\nk=1\r\n");
    // Keys match without case and blanks. Once only blank lines are left, the whole section goes,
    // header and blanks with it.
    QTest::newRow("nothing left, the section goes")
        << QByteArray("[A]\r\nk=1\r\n[gra]\r\n numer = 6\r\n\r\nRUCHY=0:\r\n[B]\r\n")
        << QByteArray("[A]\r\nk=1\r\n[B]\r\n");
    // A comment counts as content, so the header stays.
    QTest::newRow("a comment keeps it") << QByteArray("[Gra]\nNumer=6\n; moja\n") << QByteArray("[Gra]\n; moja\n");
    // Every line with the key goes, not only the first; the last one has no line break.
    QTest::newRow("a repeated key goes whole")
        << QByteArray("[Gra]\nNumer=6\nx=1\nNumer=7") << QByteArray("[Gra]\nx=1\n");
    // Only section Gra is touched. Once it is empty it goes, and Numer in [A] stays.
    QTest::newRow("the same key elsewhere stays")
        << QByteArray("[A]\r\nNumer=1\r\n[Gra]\r\nNumer=6\r\n") << QByteArray("[A]\r\nNumer=1\r\n");
    QTest::newRow("a missing section changes nothing")
        << QByteArray("[A]\r\nNumer=1\r\n") << QByteArray("[A]\r\nNumer=1\r\n");
    // A second copy, which no read sees, holds only what the player put there.
    QTest::newRow("a later copy of the section stays")
        << QByteArray("[Gra]\r\nNumer=6\r\n[A]\r\nk=1\r\n[Gra]\r\nFoo=bar\r\n")
        << QByteArray("[A]\r\nk=1\r\n[Gra]\r\nFoo=bar\r\n");
}

void TstPlikUstawien::usuniecieKluczy()
{
    QFETCH(QByteArray, przed);
    QFETCH(QByteArray, po);
    zapiszPlik(sciezkaIni(), przed);
    TPlikUstawien(sciezkaIni()).Zmien([&](TZmianyUstawien &z) {
        // Several keys go in one call.
        z.UsunKlucze(QStringLiteral("Gra"), {QStringLiteral("Numer"), QStringLiteral("Ruchy")});
    });
    QCOMPARE(zawartosc(sciezkaIni()), po);
}

// A write stopped at any step leaves the whole old file and nothing beside it; once
// the new file is in place, a folder that cannot be synced changes nothing.
void TstPlikUstawien::przerwanyZapis_data()
{
    QTest::addColumn<TKrokZapisu>("krok");
    QTest::addColumn<bool>("zapisany");
    // Each row refuses one step through the observer. Only a refused folder sync, after the
    // rename, leaves the new file in place.
    QTest::newRow("temporary file") << TKrokZapisu::Utworzenie << false;
    QTest::newRow("write") << TKrokZapisu::Zapis << false;
    QTest::newRow("fdatasync") << TKrokZapisu::Synchronizacja << false;
    QTest::newRow("close") << TKrokZapisu::Zamkniecie << false;
    QTest::newRow("rename") << TKrokZapisu::ZmianaNazwy << false;
    QTest::newRow("folder sync") << TKrokZapisu::SynchronizacjaKatalogu << true;
}

void TstPlikUstawien::przerwanyZapis()
{
    QFETCH(TKrokZapisu, krok);
    QFETCH(bool, zapisany);
    zapiszPlik(sciezkaIni(), Wzor);
    // Refuses exactly the row's step and lets all other steps pass.
    UstawObserwatoraZapisu([&](TKrokZapisu k) { return k != krok; });
    const auto bezObserwatora = qScopeGuard([] { UstawObserwatoraZapisu({}); });

    TPlikUstawien plik(sciezkaIni());
    QString komunikat;
    try {
        // A whole round in one change, so the file gets all ten keys or none of them.
        plik.Zmien([](TZmianyUstawien &z) { zapiszRunde(z, 7); });
    } catch (const Blad &b) {
        komunikat = b.komunikat();
    }
    // A refused step of a test stands for an I/O error.
    QCOMPARE(komunikat,
             zapisany ? QString() : QStringLiteral("Unable to write to %1: Input/output error").arg(sciezkaIni()));
    // After a refused folder sync the new round is readable; in every other row the old bytes are
    // still there.
    if (zapisany)
        QCOMPARE(plik.CzytajLiczbe(QStringLiteral("Rekord"), QStringLiteral("Czas"), -1), 7);
    else
        QCOMPARE(zawartosc(sciezkaIni()), Wzor);
    // In every row only the settings file remains: no temporary file and no lock.
    QCOMPARE(pozostale(m_katalog->path()), QStringList{QStringLiteral("Zebrulka.ini")});
}

// A settings file that is a link: the file it points to is replaced, the link stays a
// link, and the file keeps its permissions.
void TstPlikUstawien::dowiazanieIPrawa()
{
    // The target sits in a subfolder whose name holds a space.
    const QString cel = m_katalog->filePath(QStringLiteral("gdzie indziej/moje.ini"));
    QVERIFY(QDir().mkpath(QFileInfo(cel).path()));
    zapiszPlik(cel, Wzor);
    // Mode 0640: owner read and write, group read.
    QVERIFY(QFile::setPermissions(cel, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    // A relative link target, resolved from the link's own folder.
    QVERIFY(QFile::link(QStringLiteral("gdzie indziej/moje.ini"), sciezkaIni()));

    TPlikUstawien(sciezkaIni()).PiszLiczbe(QStringLiteral("Statystyki"), QStringLiteral("Wygrane"), 6);

    // The path is still a link to the same file, so the write went through the link and did not
    // replace it.
    QCOMPARE(QFileInfo(sciezkaIni()).symLinkTarget(), QFileInfo(cel).absoluteFilePath());
    QCOMPARE(zawartosc(cel), zmien(Wzor, "  wygrane = 5 \r\n", "  wygrane =6\r\n"));
    struct stat opis = {};
    QCOMPARE(::stat(QFile::encodeName(cel).constData(), &opis), 0);
    // The rewritten target still has mode 0640.
    QCOMPARE(opis.st_mode & 07777, mode_t(0640));
    // Nothing but the target is left in the target's folder.
    QCOMPARE(pozostale(QFileInfo(cel).path()), QStringList{QStringLiteral("moje.ini")});
}

// A writer killed at any moment of its writing leaves one whole round in the file, and
// its lock does not stop the next writer.
void TstPlikUstawien::zabityWTrakcieZapisu()
{
    // Padding makes each round long enough for the kill to land inside a write.
    const QByteArray poczatek = "[Notatki]\r\n" + QByteArray(4 << 20, 'n') + "\r\n";
    // The notes section, with 4 MiB of padding, comes first and must survive every kill byte for
    // byte.
    zapiszPlik(sciezkaIni(), poczatek);
    int wTrakcie = 0;
    // Twelve tries. Try n waits for n finished rounds and then pauses n × 3 ms before the kill.
    for (int proba = 1; proba <= 12; ++proba) {
        QProcess pisarz;
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QLatin1String(ZmiennaPetli), sciezkaIni());
        pisarz.setProcessEnvironment(srodowisko);
        // The child is this same test program; the environment variable makes main run the writer
        // loop.
        pisarz.start(QCoreApplication::applicationFilePath(), {});
        // Killed after a different number of finished rounds each time.
        int rundy = 0;
        while (rundy < proba) {
            // Waits up to 30 s for output and puts the child's stderr in the message if the child
            // stalls.
            QVERIFY2(pisarz.waitForReadyRead(30000),
                     qPrintable(QStringLiteral("try %1: %2").arg(proba).arg(pisarz.readAllStandardError())));
            // Each line is one finished round, and one read may bring several lines.
            while (pisarz.canReadLine()) {
                pisarz.readLine();
                ++rundy;
            }
        }
        // Right after a line the writer is only starting its next round: a pause of a
        // different length each time moves the kill through the round. Nothing is timed.
        ::usleep(useconds_t(proba * 3000));
        ::kill(pid_t(pisarz.processId()), SIGKILL);
        // After SIGKILL the child cannot clean up, so its temporary file or lock may remain.
        QVERIFY(pisarz.waitForFinished(30000));

        const QByteArray dane = zawartosc(sciezkaIni());
        // The padding must be whole, which it would not be after a partial overwrite.
        QVERIFY(dane.startsWith(poczatek));
        TPlikUstawien plik(sciezkaIni());
        const int runda = plik.CzytajLiczbe(QStringLiteral("Statystyki"), QStringLiteral("Wszystkie"), -1);
        // The file holds at least the rounds the child reported, and may hold one more that
        // finished after the last line was read.
        QVERIFY2(runda >= rundy, qPrintable(QString::number(runda)));
        // Every key holds the same round, never a mix of two rounds.
        for (const QString &k : KluczePetli)
            QCOMPARE(plik.CzytajLiczbe(k.section(u'/', 0, 0), k.section(u'/', 1), -1), runda);
        wTrakcie += pozostale(m_katalog->path()).size() > 1; // its lock or temporary file left

        // The next write goes through and clears what the kill left.
        plik.Zmien([](TZmianyUstawien &) {});
        // After an empty change only the settings file is left. The write cleared the killed
        // writer's leftovers, and its lock did not block this write.
        QCOMPARE(pozostale(m_katalog->path()), QStringList{QStringLiteral("Zebrulka.ini")});
    }
    // Reported but not checked, since how many kills land inside a write depends on timing.
    qInfo("%d of 12 kills landed inside a write", wTrakcie);
}

int main(int argc, char **argv)
{
    // Checked before QCoreApplication is made; the writer loop never returns.
    if (qEnvironmentVariableIsSet(ZmiennaPetli))
        return zapisujWPetli(qEnvironmentVariable(ZmiennaPetli));
    QCoreApplication aplikacja(argc, argv); // the writer is this program again
    TstPlikUstawien test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PlikUstawien.moc"
