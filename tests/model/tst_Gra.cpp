#include "Pozycje.h"
#include "game/Piramida.h"
#include "model/Gra.h"
#include "model/Reguly.h"
#include "model/Rozwiazywacz.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <vector>

// The rules, the moves and the deal of the game model, with no window anywhere.

namespace {

// "23 25 06 ...": each stone's top and bottom, stone 1 first.
QString Zapis(const TUklad &pary)
{
    QStringList w;
    for (const Piramida::Para &p : pary)
        w << QStringLiteral("%1%2").arg(p.gora).arg(p.dol);
    return w.join(QLatin1Char(' '));
}

} // namespace

class TestGra : public QObject
{
    Q_OBJECT

private slots:
    void odwracanie_data()
    {
        QTest::addColumn<int>("kamien");
        QTest::addColumn<QList<int>>("zdjete");
        QTest::addColumn<bool>("mozna");
        QTest::newRow("2 once the apex is gone") << 2 << QList<int>{1} << true;
        QTest::newRow("4 once 2 is gone: its only upper neighbour") << 4 << QList<int>{2} << true;
        QTest::newRow("5 with both upper neighbours gone") << 5 << QList<int>{2, 3} << true;
        QTest::newRow("16 with both lower neighbours gone") << 16 << QList<int>{22, 23} << true;
        QTest::newRow("5: one upper and one lower gone") << 5 << QList<int>{2, 9} << false;
        QTest::newRow("13: one gone on each side") << 13 << QList<int>{8, 19} << false;
        QTest::newRow("13: nothing gone") << 13 << QList<int>{} << false;
        QTest::newRow("the apex lies face up already") << 1 << QList<int>{} << false;
        QTest::newRow("a bottom stone lies face up already") << 25 << QList<int>{} << false;
        QTest::newRow("a stone off the board") << 2 << QList<int>{1, 2} << false;
        QTest::newRow("no stone 0") << 0 << QList<int>{} << false;
        QTest::newRow("no stone 29") << 29 << QList<int>{} << false;
    }

    void odwracanie()
    {
        QFETCH(int, kamien);
        QFETCH(QList<int>, zdjete);
        QFETCH(bool, mozna);
        TPozycja p = BezKamieni(zdjete);
        QCOMPARE(Reguly::MoznaOdwrocic(p, kamien), mozna);

        TGra gra;
        gra.UstawPozycje(p);
        QCOMPARE(gra.Odwroc(kamien), mozna);
        if (mozna)
            p[kamien].odkryty = true;
        QVERIFY(gra.Pozycja() == p);
        QCOMPARE(gra.Ruchy(), (mozna ? std::vector<TRuch>{{TRuch::Odwroc, kamien, 0}} : std::vector<TRuch>{}));
    }

    // Stone 22 dragged onto stone 23 of a dealt board, each given numbers and a state.
    void upuszczenie_data()
    {
        QTest::addColumn<int>("zrodlo");
        QTest::addColumn<int>("cel");
        QTest::addColumn<QString>("kamienie"); // 22 then 23: top, bottom, u(p)/d(own), x when gone
        QTest::addColumn<bool>("przyjete");
        QTest::newRow("6|6 on 0|0") << 22 << 23 << "66u 00u" << true;
        QTest::newRow("5|1 on 2|4: the sum of four numbers") << 22 << 23 << "51u 24u" << true;
        QTest::newRow("6|6 on 0|1") << 22 << 23 << "66u 01u" << false;
        QTest::newRow("eleven is not twelve") << 22 << 23 << "51u 23u" << false;
        QTest::newRow("target face down") << 22 << 23 << "66u 00d" << false;
        QTest::newRow("target off the board") << 22 << 23 << "66u 00ux" << false;
        QTest::newRow("dragged stone face down") << 22 << 23 << "66d 00u" << false;
        QTest::newRow("dragged stone off the board") << 22 << 23 << "66ux 00u" << false;
        QTest::newRow("3|3 onto itself") << 22 << 22 << "33u 00u" << false;
        QTest::newRow("dragged thing no stone") << 0 << 23 << "66u 00u" << false;
        QTest::newRow("target no stone") << 22 << 29 << "66u 00u" << false;
    }

    void upuszczenie()
    {
        QFETCH(int, zrodlo);
        QFETCH(int, cel);
        QFETCH(QString, kamienie);
        QFETCH(bool, przyjete);
        TPozycja p = TPozycja::PoRozdaniu(Piramida::PoczatkoweWartosci);
        const QStringList opis = kamienie.split(QLatin1Char(' '));
        for (int i = 0; i < 2; ++i)
            p[22 + i] = {opis[i][0].digitValue(), opis[i][1].digitValue(), opis[i][2] == QLatin1Char('u'),
                         !opis[i].endsWith(QLatin1Char('x'))};
        QCOMPARE(Reguly::MoznaPolozyc(p, zrodlo, cel), przyjete);

        // The removal: both stones go, nothing else changes; a refused drop changes nothing.
        TGra gra;
        gra.UstawPozycje(p);
        QCOMPARE(gra.Zdejmij(zrodlo, cel), przyjete);
        if (przyjete) {
            p[zrodlo].obecny = false;
            p[cel].obecny = false;
        }
        QVERIFY(gra.Pozycja() == p);
        QCOMPARE(gra.Pozycja().Zostalo(), przyjete ? 26 : p.Zostalo());
        QCOMPARE(gra.Ruchy(), (przyjete ? std::vector<TRuch>{{TRuch::Para, zrodlo, cel}} : std::vector<TRuch>{}));
    }

    void podniesienie_data()
    {
        QTest::addColumn<bool>("odkryty");
        QTest::addColumn<bool>("obecny");
        QTest::addColumn<bool>("mozna");
        QTest::newRow("face up on the board") << true << true << true;
        QTest::newRow("face down") << false << true << false;
        QTest::newRow("off the board") << true << false << false;
    }

    void podniesienie()
    {
        QFETCH(bool, odkryty);
        QFETCH(bool, obecny);
        QFETCH(bool, mozna);
        TPozycja p = TPozycja::PoRozdaniu(Piramida::PoczatkoweWartosci);
        p[22].odkryty = odkryty;
        p[22].obecny = obecny;
        QCOMPARE(Reguly::MoznaPodniesc(p, 22), mozna);
    }

    void wygrana_data()
    {
        QTest::addColumn<QList<int>>("zostaja");
        QTest::addColumn<bool>("wygrana");
        QTest::newRow("a fresh deal") << QList<int>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                                    15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}
                                      << false;
        QTest::newRow("one pair left") << QList<int>{1, 28} << false;
        QTest::newRow("one stone left") << QList<int>{13} << false;
        QTest::newRow("none left") << QList<int>{} << true;
    }

    void wygrana()
    {
        QFETCH(QList<int>, zostaja);
        QFETCH(bool, wygrana);
        QList<int> zdjete;
        for (int n = 1; n <= 28; ++n)
            if (!zostaja.contains(n))
                zdjete << n;
        const TPozycja p = BezKamieni(zdjete);
        QCOMPARE(p.Zostalo(), int(zostaja.size()));
        QCOMPARE(Reguly::Wygrana(p), wygrana);
    }

    // Stone 2 lies face down under the apex, free to turn from below: the apex
    // waits for it, and the last pair wins. Moves are kept in the order made.
    void ostatniaParaWygrywa()
    {
        QList<int> zdjete;
        for (int n = 3; n <= 28; ++n)
            zdjete << n;
        TPozycja p = BezKamieni(zdjete);
        p[1] = {6, 6, true, true};
        p[2] = {0, 0, false, true};
        TGra gra;
        gra.UstawPozycje(p);
        QVERIFY(!gra.Zdejmij(1, 2));
        QVERIFY(gra.Odwroc(2));
        QVERIFY(!Reguly::Wygrana(gra.Pozycja()));
        QVERIFY(gra.Zdejmij(1, 2));
        QVERIFY(Reguly::Wygrana(gra.Pozycja()));
        QCOMPARE(gra.Ruchy(), (std::vector<TRuch>{{TRuch::Odwroc, 2, 0}, {TRuch::Para, 1, 2}}));
        gra.UstawPozycje(p);
        QVERIFY(gra.Ruchy().empty());
    }

    // Seeds pinned to the stones they lay out from the starting table, so that a
    // change of the shuffle shows here. The same seed always gives the same deal.
    void rozdanieZZiarna_data()
    {
        QTest::addColumn<uint>("ziarno");
        QTest::addColumn<bool>("tylkoWygrywalne");
        QTest::addColumn<QString>("uklad");
        QTest::newRow("0") << 0u << false
                           << "44 23 53 65 51 03 13 66 10 00 45 11 25 26 34 46 12 50 14 63 33 16 42 22 04 06 20 55";
        QTest::newRow("1") << 1u << false
                           << "25 42 22 34 00 53 10 13 33 51 11 20 55 16 50 04 46 26 14 44 03 12 06 23 63 45 66 65";
        QTest::newRow("noon") << 43200000u << false
                              << "14 44 25 50 22 46 23 51 55 26 03 66 33 06 12 65 20 63 00 42 13 16 34 45 04 11 10 53";
        QTest::newRow("2^32 - 1")
            << 4294967295u << false
            << "26 51 50 65 44 12 14 11 33 55 04 03 06 16 42 10 34 20 22 53 46 00 25 63 45 66 13 23";
        // Winnable only: the second shuffle of the same generator is the first that can be won.
        QTest::newRow("7, winnable only")
            << 7u << true << "63 34 26 44 03 20 53 06 55 66 16 10 04 50 25 14 46 33 45 00 65 12 22 13 51 23 11 42";
        // ... and here the tenth.
        QTest::newRow("last millisecond of the day, winnable only")
            << 86399999u << true
            << "16 33 63 06 55 45 22 44 12 23 03 25 51 13 50 20 11 53 34 46 00 14 66 26 42 10 04 65";
    }

    void rozdanieZZiarna()
    {
        QFETCH(uint, ziarno);
        QFETCH(bool, tylkoWygrywalne);
        QFETCH(QString, uklad);
        TRozwiazywacz rozwiazywacz;
        TGra gra;
        // Before the first deal the stones hold the starting table, all face down.
        QCOMPARE(Zapis(gra.Pozycja().Uklad()), Zapis(Piramida::PoczatkoweWartosci));
        QVERIFY(gra.Odwroc(1)); // nothing above the apex
        gra.Rozdaj(ziarno, gra.Pozycja().Uklad(), tylkoWygrywalne ? &rozwiazywacz : nullptr);
        QCOMPARE(Zapis(gra.Pozycja().Uklad()), uklad);
        QVERIFY(gra.Pozycja() == TPozycja::PoRozdaniu(gra.Pozycja().Uklad()));
        QVERIFY(gra.Ruchy().empty());
        if (tylkoWygrywalne)
            QVERIFY(rozwiazywacz.Rozwiaz(gra.Pozycja()).wygrana);
    }

    void rozdajeTylkoPrzekladaPary()
    {
        std::mt19937 los(5);
        const TUklad pary = Potasuj(los, Piramida::PoczatkoweWartosci);
        auto klucz = [](const TUklad &u) {
            std::vector<std::pair<int, int>> w;
            for (const Piramida::Para &p : u)
                w.emplace_back(p.gora, p.dol);
            std::sort(w.begin(), w.end());
            return w;
        };
        QCOMPARE(klucz(pary), klucz(Piramida::PoczatkoweWartosci));
        std::mt19937 tenSam(5);
        const TUklad jeszczeRaz = Potasuj(tenSam, Piramida::PoczatkoweWartosci);
        for (int i = 0; i < 28; ++i) {
            QCOMPARE(jeszczeRaz[i].gora, pary[i].gora);
            QCOMPARE(jeszczeRaz[i].dol, pary[i].dol);
        }
        // 200 draws were taken from the generator, no more and no fewer.
        std::mt19937 wzor(5);
        std::uniform_int_distribution<int> numer(1, 28);
        for (int i = 0; i < 200; ++i)
            numer(wzor);
        QCOMPARE(los(), wzor());
    }

    void poRozdaniuOdkryteWierzcholekIDolnyRzad()
    {
        const TPozycja p = TPozycja::PoRozdaniu(Piramida::PoczatkoweWartosci);
        for (int n = 1; n <= 28; ++n) {
            QVERIFY(p[n].obecny);
            QCOMPARE(p[n].odkryty, n == 1 || n >= 22);
            QCOMPARE(p[n].gora, Piramida::PoczatkoweWartosci[n - 1].gora);
            QCOMPARE(p[n].dol, Piramida::PoczatkoweWartosci[n - 1].dol);
        }
    }
};

QTEST_GUILESS_MAIN(TestGra)
#include "tst_Gra.moc"
