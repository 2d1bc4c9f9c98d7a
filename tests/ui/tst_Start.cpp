/*
 * Tests start-up and shut-down of the main window TGlowna against a settings file in a fresh
 * temporary folder for each test. init points the program folder there. Small helpers write raw
 * bytes into the ini and read them back, so a test seeds the file, starts a window, acts on it,
 * closes it and compares the exact bytes written. Errors and help requests go into lists through
 * hooks set once in initTestCase, so tests check them without any dialog. Some tests also hook
 * each step of the atomic write, make a close fail there, and check that the old file survives.
 */
#include "../appearance/ZestawyTestowe.h"
#include "Pomocnicy.h"

#include "appearance/LumoTiledBitmap.h"
#include "controls/ListaObrazkow.h"
#include "controls/PasekStanu.h"
#include "platform/Blad.h"
#include "platform/Czcionka.h"
#include "platform/Jezyk.h"
#include "platform/KatalogProgramu.h"
#include "platform/Pomoc.h"
#include "storage/Rekord.h"
#include "storage/ZapisAtomowy.h"
#include "ui/Glowny.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <limits>
#include <memory>

namespace {

// What a refused close adds to its error.
const QString zamknijPonownie = QStringLiteral("\n\nZamknij ponownie, aby wyjść bez zapisywania.");

// Runs a literal through Zakoduj with KluczRekordu, the form [Rekord] entries take in the file, so
// expected bytes are built the way the window builds them.
QByteArray zakodowane(const char *tekst)
{
    return Zakoduj(KluczRekordu, tekst);
}

} // namespace

// Start-up and shut-down against a settings file in a folder of the test's own.
class TestStart : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> katalog;
    // Error texts the window would show, gathered by the hook from initTestCase; init clears them
    // so each test sees only its own.
    QStringList bledy;
    // Help topics requested instead of opening a viewer; only a first run without the first-run
    // mark is expected to ask for one.
    QList<int> tematyPomocy;

    // The path lies inside the current test's folder and is only valid until the next init
    // replaces katalog.
    QString ini() const { return katalog->filePath(QStringLiteral("Zebrulka.ini")); }

    // Replaces the whole file, bypassing the window, so a test can seed the file or change it
    // while a window is running.
    void zapisz(const QByteArray &tresc) { NadpiszPlik(ini(), tresc); }
    QByteArray plik() const { return ZawartoscPliku(ini()); }

    // Every start in a test shares the one recorder, dzwieki, declared below; member functions see
    // it regardless of declaration order.
    std::unique_ptr<TGlowna> uruchom() { return UruchomionaGlowna(dzwieki); }

    TNagrywajacyOdtwarzacz dzwieki;

private slots:
    // Set once for all tests; the lambdas capture this, so they stay valid for the life of the
    // test object.
    void initTestCase()
    {
        UstawCzcionkeOkien();
        UstawPokazywanieBledow([this](const QString &k) { bledy << k; });
        Pomoc::UstawPrzegladarke([this](const QString &, int temat) { tematyPomocy << temat; });
    }

    // The Polish test language is restored before every test, because some tests switch to
    // English. Replacing katalog deletes the previous test's folder.
    void init()
    {
        UstawJezykTestowy(true);
        katalog = std::make_unique<QTemporaryDir>();
        UstawKatalogProgramu(katalog->path());
        bledy.clear();
        tematyPomocy.clear();
    }

    // Points the program folder away from the temporary folder before init or teardown removes it.
    void cleanup() { UstawKatalogProgramu(QString()); }

    // With no file at all, the start deals one game, so Wszystkie is 1, and asks for help topic
    // 200 once.
    void pierwszyStartBezPliku()
    {
        auto g = uruchom();
        QVERIFY(bledy.isEmpty());
        QCOMPARE(g->Wszystkie, 1);
        QCOMPARE(g->Wygrane, 0);
        QCOMPARE(g->Przegrane, 0);
        QVERIFY(g->Dzwieki->isChecked());
        QVERIFY(g->Tlo->isChecked());
        QVERIFY(!g->PowieloneTlo->isHidden());
        QVERIFY(g->PokazujCzas->isChecked());
        QVERIFY(!g->PokazujGodzine->isChecked());
        QCOMPARE(g->RekordCzas, 999);
        QCOMPARE(g->RekordImie, QStringLiteral("Anonim"));
        QCOMPARE(g->Skora, QString());
        QCOMPARE(g->KatalogDzwiekow, katalog->path() + QStringLiteral("/Dzwieki/"));
        QCOMPARE(tematyPomocy, QList<int>{200});
        // At start only the first-run mark is written; every other key waits for a close.
        QCOMPARE(plik(), QByteArray("[Ustawienia]\r\nPierwszyRaz=0\r\n"));
        QCOMPARE(g->Stan->Tekst(0), QStringLiteral("Kamienie: 28"));

        // The second start opens no help.
        g.reset();
        // Only the second start's requests count. The first start has written PierwszyRaz=0, which
        // is why no help follows.
        tematyPomocy.clear();
        uruchom();
        QVERIFY(tematyPomocy.isEmpty());
    }

    // The comment line, the unknown key and the foreign section must come back byte for byte in
    // place. Wszystkie goes 10 to 11 at start for the dealt game, and Przegrane goes 6 to 7 at
    // close because that game was left unfinished.
    void startIZamkniecieZPelnymPlikiem()
    {
        zapisz("; moje notatki\r\n"
               "[Statystyki]\r\nWszystkie=10\r\nWygrane=3\r\nPrzegrane=6\r\n\r\n"
               "[Ustawienia]\r\nSkora=\r\nDzwieki=0\r\nTlo="
               + katalog->filePath("brak.bmp").toUtf8()
               + "\r\n"
                 "PokazujTlo=1\r\nPokazujCzas=0\r\nPokazujGodzine=1\r\nPierwszyRaz=0\r\nLadujTlo=0\r\nNieznany=tak\r\n"
                 "[Rekord]\r\nImie="
               + zakodowane("Zażółć") + "\r\nCzas=" + zakodowane("45")
               + "\r\n"
                 "[Cudze]\r\nklucz = wartość\r\n");
        auto g = uruchom();
        QVERIFY(bledy.isEmpty());
        QVERIFY(tematyPomocy.isEmpty());
        QCOMPARE(g->Wszystkie, 11);
        QCOMPARE(g->Wygrane, 3);
        QCOMPARE(g->Przegrane, 6);
        QVERIFY(!g->Dzwieki->isChecked());
        QVERIFY(!g->PokazujCzas->isChecked());
        QVERIFY(g->PokazujGodzine->isChecked());
        QCOMPARE(g->Stan->Tekst(1), QString());
        QCOMPARE(g->Stan->Tekst(2), g->TekstZegara());
        QCOMPARE(g->RekordImie, QStringLiteral("Zażółć"));
        QCOMPARE(g->RekordCzas, 45);
        // The stored picture is gone: the built-in tile stays, the path is kept.
        QCOMPARE(g->PowieloneTlo->Bitmap().size(), QSize(100, 100));

        // The stored name comes back as different bytes, one per letter, as imieRekordu describes;
        // every other line stays where it was.
        g->close();
        QCOMPARE(
            plik(),
            QByteArray(
                "; moje notatki\r\n"
                "[Statystyki]\r\nWszystkie=11\r\nWygrane=3\r\nPrzegrane=7\r\n\r\n"
                "[Ustawienia]\r\nSkora=\r\nDzwieki=0\r\nTlo="
                + katalog->filePath("brak.bmp").toUtf8()
                + "\r\n"
                  "PokazujTlo=1\r\nPokazujCzas=0\r\nPokazujGodzine=1\r\nPierwszyRaz=0\r\nLadujTlo=0\r\nNieznany=tak\r\n"
                  "[Rekord]\r\nImie="
                + zakodowane("Za\xBF\xF3\xB3\xE6") + "\r\nCzas=" + zakodowane("45")
                + "\r\n"
                  "[Cudze]\r\nklucz = wartość\r\n"));
    }

    // Missing keys are appended to the existing section in a fixed order, and missing sections
    // follow it, each after a blank line. Toggling Tlo from its default shown state writes
    // PokazujTlo=0, and the unfinished start deal writes Przegrane=1.
    void zamkniecieDopisujeBrakujaceKlucze()
    {
        zapisz("[Ustawienia]\r\nPierwszyRaz=0\r\n");
        auto g = uruchom();
        g->Tlo->trigger();
        g->close();
        QCOMPARE(plik(), QByteArray("[Ustawienia]\r\nPierwszyRaz=0\r\nSkora=\r\nDzwieki=1\r\nTlo=\r\nPokazujTlo=0\r\n"
                                    "PokazujCzas=1\r\nPokazujGodzine=0\r\n"
                                    "\r\n[Statystyki]\r\nWszystkie=1\r\nWygrane=0\r\nPrzegrane=1\r\n"
                                    "\r\n[Rekord]\r\nImie="
                                    + zakodowane("Anonim") + "\r\nCzas=" + zakodowane("999") + "\r\n"));
    }

    // With GraZakonczona set, the close books no loss: Przegrane stays 0 while Wszystkie is 1.
    void zamknieciePoWygranejBezPorazki()
    {
        zapisz("[Ustawienia]\r\nPierwszyRaz=0\r\n");
        auto g = uruchom();
        g->GraZakonczona = true; // as a win leaves it
        g->close();
        QVERIFY(plik().contains("Przegrane=0\r\n"));
        QVERIFY(plik().contains("Wszystkie=1\r\n"));
    }

    // The winnable-deals option reaches the file only once a player has used it.
    void tylkoWygrywalneWPliku_data()
    {
        // An empty poZamknieciu means the key must not be in the file at all after the close.
        QTest::addColumn<QByteArray>("wpis");
        QTest::addColumn<bool>("przelacz");
        QTest::addColumn<bool>("zaznaczona");
        QTest::addColumn<QByteArray>("poZamknieciu");
        QTest::newRow("brak klucza, nietknięta") << QByteArray() << false << false << QByteArray();
        QTest::newRow("brak klucza, włączona") << QByteArray() << true << true << QByteArray("TylkoWygrywalne=1\r\n");
        QTest::newRow("zapisana 1") << QByteArray("TylkoWygrywalne=1\r\n") << false << true
                                    << QByteArray("TylkoWygrywalne=1\r\n");
        QTest::newRow("zapisana 1, wyłączona")
            << QByteArray("TylkoWygrywalne=1\r\n") << true << false << QByteArray("TylkoWygrywalne=0\r\n");
        // A value that is no number reads as unchecked. The close then writes 0 over it even
        // though the player never touched the option.
        QTest::newRow("słowo zamiast liczby")
            << QByteArray("TylkoWygrywalne=tak\r\n") << false << false << QByteArray("TylkoWygrywalne=0\r\n");
    }

    void tylkoWygrywalneWPliku()
    {
        QFETCH(QByteArray, wpis);
        QFETCH(bool, przelacz);
        QFETCH(bool, zaznaczona);
        QFETCH(QByteArray, poZamknieciu);
        zapisz("[Ustawienia]\r\nPierwszyRaz=0\r\n" + wpis);
        auto g = uruchom();
        if (przelacz)
            g->TylkoWygrywalne->trigger();
        QCOMPARE(g->TylkoWygrywalne->isChecked(), zaznaczona);
        g->close();
        // The key must appear exactly when the row expects a value, so an untouched missing option
        // stays out of the file.
        QCOMPARE(plik().contains("TylkoWygrywalne"), !poZamknieciu.isEmpty());
        if (!poZamknieciu.isEmpty())
            QVERIFY(plik().contains(poZamknieciu));
    }

    // Each missing or empty record entry falls back on its own default: name Anonim, time 999. A
    // blank before the number is accepted.
    void rekordCzesciowy_data()
    {
        QTest::addColumn<QByteArray>("wpisy");
        QTest::addColumn<QString>("imie");
        QTest::addColumn<int>("czas");
        QTest::newRow("czas bez imienia") << QByteArray("Czas=" + zakodowane("120")) << "Anonim" << 120;
        QTest::newRow("imię bez czasu") << QByteArray("Imie=" + zakodowane("Ola")) << "Ola" << 999;
        QTest::newRow("puste wpisy jak brak") << QByteArray("Imie=\r\nCzas=") << "Anonim" << 999;
        QTest::newRow("czas z blankiem przed liczbą") << QByteArray("Czas=" + zakodowane(" 120")) << "Anonim" << 120;
    }

    void rekordCzesciowy()
    {
        QFETCH(QByteArray, wpisy);
        QFETCH(QString, imie);
        QFETCH(int, czas);
        zapisz("[Ustawienia]\r\nPierwszyRaz=0\r\n[Rekord]\r\n" + wpisy + "\r\n");
        auto g = uruchom();
        QVERIFY(bledy.isEmpty());
        QCOMPARE(g->RekordImie, imie);
        QCOMPARE(g->RekordCzas, czas);
    }

    // In English the default name changes, but a stored name is not translated. The help file and
    // the status text follow the language.
    void angielskiDomyslnyGracz()
    {
        UstawJezykTestowy(false);
        zapisz("[Ustawienia]\r\nPierwszyRaz=0\r\n[Rekord]\r\nImie=" + zakodowane("Anonim") + "\r\n");
        auto g = uruchom();
        QCOMPARE(g->RekordImie, QStringLiteral("Anonim")); // a stored name stays as stored
        QCOMPARE(g->DomyslneImie, QStringLiteral("Anonym"));
        QCOMPARE(g->PlikPomocy, katalog->path() + QStringLiteral("/Help.html"));
        QCOMPARE(g->Stan->Tekst(0), QStringLiteral("Blocks: 28"));
    }

    // PokazujTlo=0 unchecks the option and hides the tiled background at start.
    void ukryteTlo()
    {
        zapisz("[Ustawienia]\r\nPierwszyRaz=0\r\nPokazujTlo=0\r\n");
        auto g = uruchom();
        QVERIFY(!g->Tlo->isChecked());
        QVERIFY(g->PowieloneTlo->isHidden());
    }

    void zapisaneTlo_data()
    {
        QTest::addColumn<bool>("pokazujTlo");
        QTest::newRow("shown") << true;
        QTest::newRow("hidden") << false;
    }

    // The stored picture is loaded whether shown or not: showing it later reads no file.
    void zapisaneTlo()
    {
        QFETCH(bool, pokazujTlo);
        QImage obraz(16, 16, QImage::Format_RGB32);
        obraz.fill(QColor(10, 20, 30));
        const QString plikTla = katalog->filePath(QStringLiteral("tlo.bmp"));
        QVERIFY(obraz.save(plikTla, "BMP"));
        zapisz("[Ustawienia]\r\nPierwszyRaz=0\r\nTlo=" + plikTla.toUtf8() + "\r\nPokazujTlo=" + (pokazujTlo ? "1" : "0")
               + "\r\n");
        auto g = uruchom();
        // The picture is deleted right after start, so any later read would fail; its colour
        // appearing at (5,5) proves it was loaded during start.
        QVERIFY(QFile::remove(plikTla));
        QVERIFY(bledy.isEmpty());
        QCOMPARE(g->PlikTla, plikTla);
        QCOMPARE(g->Tlo->isChecked(), pokazujTlo);
        QCOMPARE(g->PowieloneTlo->isHidden(), !pokazujTlo);
        // A hidden background is shown through the menu action; no file is read for it.
        if (!pokazujTlo)
            g->Tlo->trigger();
        QVERIFY(!g->PowieloneTlo->isHidden());
        QCOMPARE(g->PowieloneTlo->Bitmap().toImage().pixelColor(5, 5), QColor(10, 20, 30));
    }

    // A best time that is no number says so, and the start goes on to a deal; the best
    // time it could not read is never overwritten.
    void zepsutyRekordPrzetrwa()
    {
        const QByteArray tresc = "[Statystyki]\r\nWszystkie=5\r\nWygrane=2\r\nPrzegrane=3\r\n"
                                 "[Ustawienia]\r\nPierwszyRaz=0\r\nDzwieki=0\r\n"
                                 "[Rekord]\r\nImie="
                                 + zakodowane("Ola") + "\r\nCzas=" + zakodowane("12x") + "\r\n";
        zapisz(tresc);
        auto g = uruchom();
        // The error text is exact, yet the start still reaches a deal: Wszystkie 5 to 6 and the
        // clock running.
        QCOMPARE(bledy, QStringList{QStringLiteral("'12x' is not a valid integer value")});
        QCOMPARE(g->Wszystkie, 6);
        QVERIFY(g->MierzenieCzasu->isActive());
        QCOMPARE(g->Stan->Tekst(0), QStringLiteral("Kamienie: 28"));
        g->close();
        QVERIFY(g->isHidden());
        // The unreadable time is written back exactly as stored. Keys missing from [Ustawienia] go
        // at the end of that section, before [Rekord], and Przegrane goes 3 to 4.
        QCOMPARE(plik(), QByteArray("[Statystyki]\r\nWszystkie=6\r\nWygrane=2\r\nPrzegrane=4\r\n"
                                    "[Ustawienia]\r\nPierwszyRaz=0\r\nDzwieki=0\r\nSkora=\r\nTlo=\r\n"
                                    "PokazujTlo=1\r\nPokazujCzas=1\r\nPokazujGodzine=0\r\n"
                                    "[Rekord]\r\nImie="
                                    + zakodowane("Ola") + "\r\nCzas=" + zakodowane("12x") + "\r\n"));
    }

    void zestawNieDoWczytania_data()
    {
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<QString>("blad");
        // The folder moved away and nowhere to be found, or a picture of the set broken.
        QTest::newRow("gone") << QStringLiteral("brak") << QStringLiteral("Cannot open file %1g0.bmp");
        QTest::newRow("broken picture") << QStringLiteral("zepsuty") << QStringLiteral("Stream read error");
    }

    // A stored set that cannot be loaded says so, and the start goes on with the
    // built-in stones to a deal; the file keeps the set's path, and every option the
    // start read, for a folder that may come back.
    void zestawNieDoWczytania()
    {
        QFETCH(QString, rodzaj);
        QFETCH(QString, blad);
        const QString skora = katalog->filePath(QStringLiteral("Kamienie/Drewno/"));
        // A whole valid set is written first, then one picture, d3.bmp, is spoiled with bytes that
        // begin like a BMP but are none.
        if (rodzaj == QStringLiteral("zepsuty")) {
            QVERIFY(ZestawyTestowe::ZapiszZestaw(skora));
            NadpiszPlik(skora + QStringLiteral("d3.bmp"), "BM to nie obrazek");
        }
        const QByteArray tresc = "[Statystyki]\r\nWszystkie=5\r\nWygrane=2\r\nPrzegrane=3\r\n"
                                 "[Ustawienia]\r\nSkora="
                                 + skora.toUtf8()
                                 + "\r\nDzwieki=0\r\nTlo=/gdzies/tlo.bmp\r\n"
                                   "PokazujTlo=0\r\nPokazujCzas=0\r\nPokazujGodzine=1\r\nPierwszyRaz=0\r\n"
                                   "[Rekord]\r\nImie="
                                 + zakodowane("Ola") + "\r\nCzas=" + zakodowane("77") + "\r\n";
        zapisz(tresc);
        auto g = uruchom();
        QCOMPARE(bledy.size(), 1);
        // Only the start of the message is compared, since the error may go on after it.
        QVERIFY2(bledy[0].startsWith(blad.arg(skora)), qPrintable(bledy[0]));
        QCOMPARE(g->Skora, skora);
        // The built-in stones, every one of the sixteen halves there to draw.
        QVERIFY(g->Gorne->RysowaneKodem());
        QVERIFY(g->Dolne->RysowaneKodem());
        QCOMPARE(g->Gorne->Liczba(), 8);
        QCOMPARE(g->Dolne->Liczba(), 8);
        // A deal, with its clock and counters.
        QCOMPARE(g->Wszystkie, 6);
        QVERIFY(g->MierzenieCzasu->isActive());
        QCOMPARE(g->Stan->Tekst(0), QStringLiteral("Kamienie: 28"));
        QCOMPARE(g->RekordCzas, 77);
        QVERIFY(!g->Dzwieki->isChecked());
        QVERIFY(g->PokazujGodzine->isChecked());
        g->close();
        QVERIFY(g->isHidden());
        // The file must equal the one written except for the two counters, 5 to 6 and 3 to 4;
        // Skora, Tlo and every option stay as read.
        QCOMPARE(plik(), QByteArray(tresc).replace("Wszystkie=5", "Wszystkie=6").replace("Przegrane=3", "Przegrane=4"));
    }

    // A background that is no picture says so, and the start goes on to a deal with
    // the built-in one; its path stays in the file.
    void zepsuteTloNieZatrzymujeStartu()
    {
        const QString plikTla = katalog->filePath(QStringLiteral("tlo.bmp"));
        // The background file exists but holds no picture, so the failure is in decoding, not in
        // finding the file.
        NadpiszPlik(plikTla, "BM to nie obrazek");
        const QByteArray tresc = "[Ustawienia]\r\nTlo=" + plikTla.toUtf8() + "\r\nPokazujTlo=0\r\nPierwszyRaz=0\r\n";
        zapisz(tresc);
        auto g = uruchom();
        QCOMPARE(bledy.size(), 1);
        QCOMPARE(g->Wszystkie, 1);
        QVERIFY(g->MierzenieCzasu->isActive());
        QCOMPARE(g->Stan->Tekst(0), QStringLiteral("Kamienie: 28"));
        QCOMPARE(g->PlikTla, plikTla);
        g->close();
        QVERIFY(g->isHidden());
        // The path and PokazujTlo=0 must both survive, in their original order.
        QVERIFY2(plik().contains("\r\nTlo=" + plikTla.toUtf8() + "\r\nPokazujTlo=0\r\n"), plik().constData());
    }

    // The portable folder with a set and a background chosen in it, closed and then
    // renamed: the next start finds both in the folder as it is now, without a word,
    // deals, and keeps the paths where they were found.
    void przeniesionyKatalog()
    {
        const QString stary = katalog->filePath(QStringLiteral("Zebrulka"));
        const QString nowy = katalog->filePath(QStringLiteral("Zebrulka gdzie indziej"));
        // The set is made with 7, so its colours can be told from other sets' through
        // KolorGornej(2, 7).
        QVERIFY(ZestawyTestowe::ZapiszZestaw(stary + QStringLiteral("/Kamienie/Drewno"), 7));
        QVERIFY(QDir(stary).mkdir(QStringLiteral("Tla")));
        QVERIFY(ZestawyTestowe::ZapiszObraz(stary + QStringLiteral("/Tla/Drewno.bmp"), QSize(8, 8), QColor(1, 2, 3)));
        UstawKatalogProgramu(stary);
        {
            auto g = uruchom();
            // Taking a set and a background through the window puts their paths, under the old
            // folder name, into the ini written at close.
            g->PrzyjmijZestaw({stary + QStringLiteral("/Kamienie/Drewno/"), stary + QStringLiteral("/Tla/Drewno.bmp")});
            g->close();
            QVERIFY(g->isHidden());
        }
        QVERIFY(ZawartoscPliku(stary + QStringLiteral("/Zebrulka.ini")).contains("/Zebrulka/Kamienie/Drewno/"));
        // The folder is renamed with the ini inside it, and the program folder is pointed at the
        // new name; the ini still holds the old paths.
        QVERIFY(QDir().rename(stary, nowy));
        UstawKatalogProgramu(nowy);
        bledy.clear();

        auto g = uruchom();
        QCOMPARE(bledy, QStringList());
        QCOMPARE(g->Skora, nowy + QStringLiteral("/Kamienie/Drewno/"));
        QVERIFY(!g->Gorne->RysowaneKodem());
        QCOMPARE(g->Gorne->Obrazek(2).toImage().pixelColor(3, 3), ZestawyTestowe::KolorGornej(2, 7));
        QCOMPARE(g->PlikTla, nowy + QStringLiteral("/Tla/Drewno.bmp"));
        QCOMPARE(g->PowieloneTlo->Bitmap().toImage().pixelColor(1, 1), QColor(1, 2, 3));
        // Two games: the first run's deal and this start's.
        QCOMPARE(g->Wszystkie, 2);
        QVERIFY(g->MierzenieCzasu->isActive());
        QCOMPARE(g->Stan->Tekst(0), QStringLiteral("Kamienie: 28"));
        g->close();
        const QByteArray po = ZawartoscPliku(nowy + QStringLiteral("/Zebrulka.ini"));
        // The close writes the paths under the folder's new name.
        QVERIFY2(po.contains("Skora=" + nowy.toUtf8() + "/Kamienie/Drewno/\r\n"), po.constData());
        QVERIFY2(po.contains("Tlo=" + nowy.toUtf8() + "/Tla/Drewno.bmp\r\n"), po.constData());
    }

    // A close that cannot write keeps the window and the game; fixed, the next
    // close books the loss once.
    void odmowaZapisuPrzyZamknieciu()
    {
        zapisz("[Statystyki]\r\nPrzegrane=4\r\n[Ustawienia]\r\nPierwszyRaz=0\r\n");
        auto g = uruchom();
        g->show();
        QVERIFY(QFile::remove(ini()));
        // A folder takes the ini's name, so the close cannot write a regular file there.
        QVERIFY(QDir(katalog->path()).mkdir(QStringLiteral("Zebrulka.ini")));

        g->close();
        QCOMPARE(bledy, QStringList{QStringLiteral("Unable to write to ") + ini()
                                    + QStringLiteral(": to nie jest zwykły plik") + zamknijPonownie});
        // The refused close keeps the window open and the game running. Przegrane stays 4, so the
        // loss is not booked before a close succeeds.
        QVERIFY(g->isVisible());
        QVERIFY(!g->GraZakonczona);
        QCOMPARE(g->Przegrane, 4);

        QVERIFY(QDir(katalog->path()).rmdir(QStringLiteral("Zebrulka.ini")));
        // With a regular file back, the next close books the loss once: 4 to 5.
        zapisz("[Statystyki]\r\nPrzegrane=4\r\n");
        g->close();
        QVERIFY(g->isHidden());
        QVERIFY(plik().contains("Przegrane=5\r\n"));
    }

    // A close stopped at any step of its write leaves the whole old file and the game
    // running; the next close writes every key with one fdatasync and books the loss once.
    void przerwaneZamkniecie_data()
    {
        // One row for each step of the atomic write, so a failure is tried at every step.
        QTest::addColumn<TKrokZapisu>("krok");
        QTest::newRow("temporary file") << TKrokZapisu::Utworzenie;
        QTest::newRow("write") << TKrokZapisu::Zapis;
        QTest::newRow("fdatasync") << TKrokZapisu::Synchronizacja;
        QTest::newRow("close") << TKrokZapisu::Zamkniecie;
        QTest::newRow("rename") << TKrokZapisu::ZmianaNazwy;
    }

    void przerwaneZamkniecie()
    {
        QFETCH(TKrokZapisu, krok);
        const QByteArray tresc = "[Statystyki]\r\nWszystkie=5\r\nWygrane=2\r\nPrzegrane=3\r\n"
                                 "[Ustawienia]\r\nPierwszyRaz=0\r\nDzwieki=1\r\n";
        zapisz(tresc);
        auto g = uruchom();
        g->show();
        g->Dzwieki->trigger();
        bool przerwij = true;
        int synchronizacje = 0;
        // While przerwij is set, the observer returns false at the chosen step, which makes the
        // write fail there; it counts fdatasync steps in every pass.
        UstawObserwatoraZapisu([&](TKrokZapisu k) {
            synchronizacje += k == TKrokZapisu::Synchronizacja;
            return !(przerwij && k == krok);
        });
        // The guard removes the observer even when a check returns early, so later tests write
        // without it.
        const auto bezObserwatora = qScopeGuard([] { UstawObserwatoraZapisu({}); });

        g->close();
        QCOMPARE(bledy, QStringList{QStringLiteral("Unable to write to ") + ini()
                                    + QStringLiteral(": Błąd wejścia/wyjścia") + zamknijPonownie});
        QVERIFY(g->isVisible());
        // The old file is unchanged byte for byte, and no temporary file is left beside it.
        QCOMPARE(plik(), tresc);
        QCOMPARE(QDir(katalog->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("Zebrulka.ini")});

        // The second pass must reach fdatasync exactly once and write every key.
        przerwij = false;
        synchronizacje = 0;
        g->close();
        QVERIFY(g->isHidden());
        QCOMPARE(synchronizacje, 1);
        // Dzwieki was toggled from 1 to 0 before the failed close, and that change reaches the
        // file only now; counters move by one, 5 to 6 and 3 to 4.
        QCOMPARE(plik(), QByteArray("[Statystyki]\r\nWszystkie=6\r\nWygrane=2\r\nPrzegrane=4\r\n"
                                    "[Ustawienia]\r\nPierwszyRaz=0\r\nDzwieki=0\r\nSkora=\r\nTlo=\r\n"
                                    "PokazujTlo=1\r\nPokazujCzas=1\r\nPokazujGodzine=0\r\n"
                                    "\r\n[Rekord]\r\nImie="
                                    + zakodowane("Anonim") + "\r\nCzas=" + zakodowane("999") + "\r\n"));
    }

    // Another copy closed after this one started: this run's games join the file's, and
    // the other's better best time stays.
    void zamkniecieDodajeDoTegoCoWPliku()
    {
        // The file has 5/2/3 at start. This run counts its start deal and the Nowa1 deal, both
        // lost, so two games and two losses.
        zapisz("[Statystyki]\r\nWszystkie=5\r\nWygrane=2\r\nPrzegrane=3\r\n[Ustawienia]\r\nPierwszyRaz=0\r\n"
               "[Rekord]\r\nImie="
               + zakodowane("Ola") + "\r\nCzas=" + zakodowane("60") + "\r\n");
        auto g = uruchom();
        g->Nowa1->trigger();
        // Another copy closes meanwhile: two games, one won in 40 s by Ela.
        zapisz("[Statystyki]\r\nWszystkie=7\r\nWygrane=3\r\nPrzegrane=4\r\n[Ustawienia]\r\nPierwszyRaz=0\r\n"
               "[Rekord]\r\nImie="
               + zakodowane("Ela") + "\r\nCzas=" + zakodowane("40") + "\r\n");
        g->RekordCzas = 50; // better than the file's at start, not than Ela's
        g->RekordImie = QStringLiteral("Jan");
        g->close();
        QVERIFY(bledy.isEmpty());
        const QByteArray po = plik();
        // The counters are added to the file's current values, not to those read at start: 7 plus
        // 2 is 9, 4 plus 2 is 6, and wins stay 3.
        QVERIFY2(po.startsWith("[Statystyki]\r\nWszystkie=9\r\nWygrane=3\r\nPrzegrane=6\r\n"), po.constData());
        QVERIFY2(po.endsWith("[Rekord]\r\nImie=" + zakodowane("Ela") + "\r\nCzas=" + zakodowane("40") + "\r\n"),
                 po.constData());
        QCOMPARE(g->Wszystkie, 9);
        // The window takes the file's better record, so both its counters and its name agree with
        // what was written.
        QCOMPARE(g->RekordImie, QStringLiteral("Ela"));
    }

    // The name is scrambled one byte per character, in Windows-1250 as the old files hold
    // it, wherever the code page can write it; only then does an old reader show it right.
    void imieRekordu_data()
    {
        QTest::addColumn<QString>("imie");
        QTest::addColumn<QByteArray>("bajty");
        QTest::newRow("ASCII") << QStringLiteral("Ola K.") << QByteArray("Ola K.");
        QTest::newRow("Polish letters") << QStringLiteral("Łucja Żak")
                                        << QByteArray("\xA3ucja \xAF"
                                                      "ak");
        QTest::newRow("character outside Windows-1250: UTF-8")
            << QStringLiteral("Ola ☀") << QByteArray("Ola \xE2\x98\x80");
        // Windows-1250's "Ăł" is C3 B3, which reads back as UTF-8 "ó": kept in UTF-8.
        QTest::newRow("bytes that would pass for UTF-8: UTF-8")
            << QStringLiteral("Ăł") << QByteArray("\xC4\x82\xC5\x82");
    }

    void imieRekordu()
    {
        QFETCH(QString, imie);
        QFETCH(QByteArray, bajty);
        zapisz("[Ustawienia]\r\nPierwszyRaz=0\r\n");
        auto g = uruchom();
        g->RekordImie = imie; // as a new best time leaves it
        g->close();
        QVERIFY(g->isHidden());
        // The expected bytes are the row's bytes run through Zakoduj; restarting then checks that
        // the same name is read back.
        QVERIFY(plik().contains("\r\nImie=" + Zakoduj(KluczRekordu, bajty) + "\r\n"));

        g = uruchom();
        QVERIFY(bledy.isEmpty());
        QCOMPARE(g->RekordImie, imie);
    }

    // A counter at the largest value it can hold stays there.
    void licznikiNaGranicy_data()
    {
        // Each row also expects two games and losses from the start deal and the Nowa1 deal,
        // unless a win replaces one.
        QTest::addColumn<QByteArray>("statystyki");
        QTest::addColumn<bool>("wygrana");
        QTest::addColumn<QByteArrayList>("poZamknieciu");
        QTest::newRow("Wszystkie at the limit") << QByteArray("Wszystkie=2147483647") << false
                                                << QByteArrayList{"Wszystkie=2147483647", "Wygrane=0", "Przegrane=2"};
        // A hex value is read as the same number.
        QTest::newRow("Przegrane at the limit, written in hex")
            << QByteArray("Przegrane=0x7FFFFFFF") << false
            << QByteArrayList{"Wszystkie=2", "Wygrane=0", "Przegrane=2147483647"};
        // One below the limit plus two losses stops at the limit rather than wrapping.
        QTest::newRow("Przegrane one below the limit")
            << QByteArray("Przegrane=2147483646") << false
            << QByteArrayList{"Wszystkie=2", "Wygrane=0", "Przegrane=2147483647"};
        QTest::newRow("Wygrane at the limit, a win")
            << QByteArray("Wygrane=2147483647") << true
            << QByteArrayList{"Wszystkie=2", "Wygrane=2147483647", "Przegrane=1"};
    }

    void licznikiNaGranicy()
    {
        QFETCH(QByteArray, statystyki);
        QFETCH(bool, wygrana);
        QFETCH(QByteArrayList, poZamknieciu);
        zapisz("[Statystyki]\r\n" + statystyki + "\r\n[Ustawienia]\r\nPierwszyRaz=0\r\n");
        auto g = uruchom();
        g->Nowa1->trigger(); // the start-up deal is booked as lost
        if (wygrana) {
            // With no stones left, SprawdzWygrana books the second deal as won. Wygrane stays at
            // the limit and Przegrane is 1, for the start deal only.
            ZostawTylko(*g, {});
            g->SprawdzWygrana();
        }
        constexpr qint32 najwiecej = std::numeric_limits<qint32>::max();
        // The timer is stopped so that only the direct call ticks; one tick at qint32's largest
        // value must leave Sekundy there.
        g->Sekundy = najwiecej;
        g->MierzenieCzasu->stop();
        g->MierzenieCzasuTimer();
        QCOMPARE(g->Sekundy, najwiecej);
        g->close();
        QVERIFY(bledy.isEmpty());
        for (const QByteArray &wpis : poZamknieciu)
            QVERIFY2(plik().contains("\r\n" + wpis + "\r\n"), wpis.constData());
    }

    // A path the file cannot keep (a line break in it) keeps the stored one and lets
    // the rest of the close through.
    void sciezkaZLamaniemNieBlokujeZamkniecia_data()
    {
        QTest::addColumn<QByteArray>("ustawienia");
        QTest::addColumn<QString>("skora");
        QTest::addColumn<QByteArray>("zachowane");
        // A CR read from the file is written back unchanged. A path with a line break set only in
        // memory is not written, and the stored empty Skora stays.
        QTest::newRow("background path with a CR from the file")
            << QByteArray("Tlo=/gdzies/a\rb.bmp\r\n") << QString() << QByteArray("Tlo=/gdzies/a\rb.bmp\r\n");
        QTest::newRow("stone set with a line break in memory")
            << QByteArray("Skora=\r\n") << QStringLiteral("/gra/Kamienie/0A\nB/") << QByteArray("Skora=\r\n");
    }

    void sciezkaZLamaniemNieBlokujeZamkniecia()
    {
        QFETCH(QByteArray, ustawienia);
        QFETCH(QString, skora);
        QFETCH(QByteArray, zachowane);
        zapisz("[Ustawienia]\r\nPierwszyRaz=0\r\n" + ustawienia);
        auto g = uruchom();
        g->show();
        // Only the second row puts a path in memory; the first keeps what the file gave.
        if (!skora.isEmpty())
            g->Skora = skora;
        // These changes prove the rest of the close was written despite the unwritable path.
        g->Dzwieki->trigger();
        g->RekordImie = QStringLiteral("Ola");
        g->close();
        QVERIFY(bledy.isEmpty());
        QVERIFY(g->isHidden());
        const QByteArray po = plik();
        QVERIFY2(po.contains(zachowane), po.constData());
        QVERIFY(po.contains("Przegrane=1\r\n"));
        QVERIFY(po.contains("Dzwieki=0\r\n"));
        QVERIFY(po.contains("Imie=" + zakodowane("Ola") + "\r\n"));
    }

    // Not a regular file: the start reads defaults and cannot write its first-run mark,
    // and a close cannot replace the thing with a file; neither hangs. Run in a child.
    void niezwyklyPlikUstawien_data() { WierszeNiezwyklychPlikow(); }

    void niezwyklyPlikUstawien()
    {
        // The parent only starts the child and returns; every check below runs in the child
        // process.
        if (!WDziecku()) {
            UruchomWDziecku();
            return;
        }
        QFETCH(QString, rodzaj);
        QVERIFY(UtworzNiezwyklyPlik(rodzaj, ini()));
        const QString odmowa =
            QStringLiteral("Unable to write to ") + ini() + QStringLiteral(": to nie jest zwykły plik");

        QElapsedTimer zegar;
        zegar.start();
        auto g = uruchom();
        // restart returns the start's time and begins timing the close.
        const qint64 start = zegar.restart();
        g->show();
        g->close();
        const qint64 zamkniecie = zegar.elapsed();
        qInfo("start %lld ms, close %lld ms", start, zamkniecie);
        QVERIFY2(start < 1000 && zamkniecie < 1000, "answered within a second");

        // One refusal at start, for the first-run mark, and one at close with the retry hint; the
        // refused close leaves the window visible.
        QCOMPARE(bledy, (QStringList{odmowa, odmowa + zamknijPonownie}));
        QCOMPARE(tematyPomocy, QList<int>{200});
        QCOMPARE(g->Wszystkie, 1); // the start went on past the first-run mark to the deal
        QVERIFY(g->isVisible());
        const QFileInfo po(ini());
        QVERIFY(!po.isFile());
        // A row beginning with '/' names the target of a symlink, which must still point there
        // after the close.
        if (rodzaj.startsWith(u'/'))
            QCOMPARE(po.symLinkTarget(), rodzaj);
        else if (rodzaj == QStringLiteral("folder"))
            QVERIFY(po.isDir());
        else
            QVERIFY(!po.isDir() && po.exists());
    }

    // A settings file an editor began with a byte order mark: its first section is read,
    // and a close rewrites it in place, behind the mark.
    void znacznikKolejnosciBajtow()
    {
        const QByteArray znacznik("\xEF\xBB\xBF");
        // The file's first section, right behind the mark, is read: Wszystkie 10 becomes 11 at
        // start.
        zapisz(znacznik
               + "[Statystyki]\r\nWszystkie=10\r\nWygrane=3\r\nPrzegrane=6\r\n"
                 "[Ustawienia]\r\nPierwszyRaz=0\r\n");
        auto g = uruchom();
        QCOMPARE(g->Wszystkie, 11);
        QCOMPARE(g->Wygrane, 3);
        g->close();
        const QByteArray po = plik();
        QVERIFY2(po.startsWith(znacznik + "[Statystyki]\r\nWszystkie=11\r\nWygrane=3\r\nPrzegrane=7\r\n"),
                 po.constData());
        // One [Statystyki] only: the section behind the mark was rewritten rather than appended
        // again as missing.
        QCOMPARE(po.count("[Statystyki]"), 1);
    }
};

// QTEST_MAIN supplies main, and the moc include adds the meta-object code Q_OBJECT needs for the
// private slots.
QTEST_MAIN(TestStart)
#include "tst_Start.moc"
