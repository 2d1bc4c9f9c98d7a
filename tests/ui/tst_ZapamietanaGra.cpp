#include "Pomocnicy.h"

#include "platform/Blad.h"
#include "platform/Czcionka.h"
#include "platform/Jezyk.h"
#include "platform/KatalogProgramu.h"
#include "platform/Pomoc.h"
#include "platform/Proces.h"
#include "storage/PlikUstawien.h"
#include "storage/ZapisAtomowy.h"
#include "ui/Glowny.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A game kept on exit while other copies of the game run on the same file: each game
// dealt is won, lost or kept, never two of these and never none, and one copy's close
// never throws away a game another copy kept.
class TestZapamietanaGra : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> katalog;
    QStringList bledy;
    TNagrywajacyOdtwarzacz dzwieki;

    QString ini() const { return katalog->filePath(QStringLiteral("Zebrulka.ini")); }

    QString wpis(const char *sekcja, const char *klucz) const
    {
        return TPlikUstawien(ini()).CzytajTekst(QString::fromLatin1(sekcja), QString::fromLatin1(klucz),
                                                QStringLiteral("(none)"));
    }
    int licznik(const char *klucz) const { return wpis("Statystyki", klucz).toInt(); }
    bool zachowana() const { return wpis("Gra", "Numer") != QLatin1String("(none)"); }

    std::unique_ptr<TGlowna> uruchom() { return UruchomionaGlowna(dzwieki); }
    static bool zamknij(TGlowna &g)
    {
        return Obsluz([&] { g.FormClose(); });
    }

    // Every game the file has counted is won, lost or the one kept.
    void sprawdzKsiegi(int wszystkie, int przegrane)
    {
        QCOMPARE(licznik("Wszystkie"), wszystkie);
        QCOMPARE(licznik("Wygrane"), 4);
        QCOMPARE(licznik("Przegrane"), przegrane);
        QCOMPARE(licznik("Wszystkie"), licznik("Wygrane") + licznik("Przegrane") + (zachowana() ? 1 : 0));
    }

    // A game kept by a copy that closes at once: 11 games, 6 lost, the kept one with 11 s.
    void zachowajJedna()
    {
        auto a = uruchom();
        QVERIFY(a->ZapamietajGre->isChecked());
        a->Sekundy = 11;
        QVERIFY(zamknij(*a));
        QCOMPARE(wpis("Gra", "Sekundy"), QStringLiteral("11"));
    }

private slots:
    void initTestCase() { PrzygotujOkna(bledy); }

    void init()
    {
        UstawJezykTestowy(true);
        katalog = std::make_unique<QTemporaryDir>();
        UstawKatalogProgramu(katalog->path());
        bledy.clear();
        NadpiszPlik(ini(), "[Statystyki]\r\nWszystkie=10\r\nWygrane=4\r\nPrzegrane=6\r\n"
                           "[Ustawienia]\r\nPierwszyRaz=0\r\nZapamietajGre=1\r\n");
    }

    void cleanup()
    {
        UstawObserwatoraZapisu({});
        UstawKatalogProgramu(QString());
    }

    // B started before A kept its game; B's close leaves A's game where it is, and a
    // game B meant to keep has no place left: it is lost.
    void cudzaGraZostaje_data()
    {
        QTest::addColumn<bool>("bZachowuje");
        QTest::newRow("B with the option off") << false;
        QTest::newRow("B keeping its own game too") << true;
    }

    void cudzaGraZostaje()
    {
        QFETCH(bool, bZachowuje);
        auto b = uruchom();
        if (!bZachowuje)
            b->ZapamietajGre->trigger();
        b->Sekundy = 22;
        zachowajJedna();
        QVERIFY(zamknij(*b));
        QCOMPARE(wpis("Gra", "Sekundy"), QStringLiteral("11"));
        sprawdzKsiegi(12, 7);
        QVERIFY(bledy.isEmpty());
    }

    // Two copies started on one kept game: the first takes it, the second deals afresh.
    void zachowanaGraWracaRaz()
    {
        zachowajJedna();
        auto b = uruchom();
        QCOMPARE(b->Sekundy, 11);
        QCOMPARE(b->Wszystkie, 11);
        QVERIFY2(zachowana(), "kept in the file while the copy that resumed it plays it");
        QCOMPARE(wpis("Gra", "Wlasciciel"), ZnakProcesu());
        auto c = uruchom();
        QCOMPARE(c->Sekundy, 0);
        QCOMPARE(c->Wszystkie, 12);
        b->Sekundy = 33;
        c->Sekundy = 44;
        QVERIFY(zamknij(*b));
        QVERIFY(zamknij(*c));
        QCOMPARE(wpis("Gra", "Sekundy"), QStringLiteral("33"));
        QCOMPARE(wpis("Gra", "Wlasciciel"), QStringLiteral("(none)"));
        sprawdzKsiegi(12, 7);
        QVERIFY(bledy.isEmpty());
    }

    // A file that takes no writes at the start: the game still comes back, with no word,
    // and the close keeps it as before once the file takes writes again.
    void zachowanaGraBezZapisu()
    {
        zachowajJedna();
        UstawObserwatoraZapisu([](TKrokZapisu) { return false; });
        auto b = uruchom();
        UstawObserwatoraZapisu({});
        QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(u'\n')));
        QCOMPARE(b->Sekundy, 11);
        QVERIFY(zachowana());
        b->Sekundy = 33;
        QVERIFY(zamknij(*b));
        QCOMPARE(wpis("Gra", "Sekundy"), QStringLiteral("33"));
        sprawdzKsiegi(11, 6);
    }

    // A close after a close that kept the game keeps it again and books nothing; once
    // another copy has resumed it, that copy books it.
    void drugieZamkniecie_data()
    {
        QTest::addColumn<bool>("wzietaWMiedzyczasie");
        QTest::newRow("alone") << false;
        QTest::newRow("resumed by another copy in between") << true;
    }

    void drugieZamkniecie()
    {
        QFETCH(bool, wzietaWMiedzyczasie);
        auto a = uruchom();
        a->Sekundy = 11;
        QVERIFY(zamknij(*a));
        std::unique_ptr<TGlowna> b;
        if (wzietaWMiedzyczasie) {
            b = uruchom();
            QCOMPARE(b->Sekundy, 11);
        }
        QVERIFY(zamknij(*a));
        if (b)
            QVERIFY(zamknij(*b));
        QCOMPARE(wpis("Gra", "Sekundy"), QStringLiteral("11"));
        sprawdzKsiegi(11, 6);
        QVERIFY(bledy.isEmpty());
    }

    // Entries of the player's own in the section, and a game an earlier run kept while
    // the option is off now: the close takes out only the game this run answers for.
    void obceWpisyZostaja_data()
    {
        QTest::addColumn<bool>("wczesniejsza");
        QTest::addColumn<bool>("opcjaNaStarcie");
        QTest::addColumn<bool>("opcjaPrzyZamknieciu");
        QTest::addColumn<QString>("sekundy");
        const QString brak = QStringLiteral("(none)");
        QTest::newRow("option never on") << false << false << false << brak;
        QTest::newRow("option never on, an earlier run's game") << true << false << false << QStringLiteral("11");
        QTest::newRow("option turned off") << false << true << false << brak;
        QTest::newRow("game kept") << false << true << true << QStringLiteral("22");
        QTest::newRow("earlier game resumed, then given up") << true << true << false << brak;
        QTest::newRow("earlier game resumed and kept again") << true << true << true << QStringLiteral("22");
    }

    void obceWpisyZostaja()
    {
        QFETCH(bool, wczesniejsza);
        QFETCH(bool, opcjaNaStarcie);
        QFETCH(bool, opcjaPrzyZamknieciu);
        QFETCH(QString, sekundy);
        if (wczesniejsza)
            zachowajJedna();
        TPlikUstawien plik(ini());
        plik.PiszTekst(QStringLiteral("Gra"), QStringLiteral("Foo"), QStringLiteral("bar"));
        plik.PiszTekst(QStringLiteral("Ustawienia"), QStringLiteral("ZapamietajGre"),
                       QString::number(int(opcjaNaStarcie)));
        auto b = uruchom();
        QCOMPARE(b->ZapamietajGre->isChecked(), opcjaNaStarcie);
        QCOMPARE(b->Sekundy, wczesniejsza && opcjaNaStarcie ? 11 : 0);
        if (opcjaPrzyZamknieciu != opcjaNaStarcie)
            b->ZapamietajGre->trigger();
        b->Sekundy = 22;
        QVERIFY(zamknij(*b));
        QCOMPARE(wpis("Gra", "Foo"), QStringLiteral("bar"));
        QCOMPARE(wpis("Gra", "Sekundy"), sekundy);
        QVERIFY(bledy.isEmpty());
    }

    // A start that stopped before its deal never took the kept game: its close leaves it.
    void przerwanyStart_data()
    {
        QTest::addColumn<bool>("przedOdczytem");
        QTest::newRow("a stone set that no longer loads") << true;
        QTest::newRow("the first-run mark not written") << false;
    }

    void przerwanyStart()
    {
        QFETCH(bool, przedOdczytem);
        zachowajJedna();
        TPlikUstawien plik(ini());
        if (przedOdczytem) {
            plik.PiszTekst(QStringLiteral("Ustawienia"), QStringLiteral("Skora"),
                           katalog->filePath(QStringLiteral("nie-ma")));
        } else {
            plik.PiszTekst(QStringLiteral("Ustawienia"), QStringLiteral("PierwszyRaz"), QStringLiteral("1"));
            UstawObserwatoraZapisu([](TKrokZapisu) { return false; });
        }
        auto b = uruchom();
        UstawObserwatoraZapisu({});
        QCOMPARE(bledy.size(), 1);
        QVERIFY(zamknij(*b));
        QCOMPARE(wpis("Gra", "Sekundy"), QStringLiteral("11"));
        sprawdzKsiegi(11, 6);
    }
};

QTEST_MAIN(TestZapamietanaGra)
#include "tst_ZapamietanaGra.moc"
