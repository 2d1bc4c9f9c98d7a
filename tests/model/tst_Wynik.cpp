/*
 * Exercises TWynik's score bookkeeping through its public counters and a few calls. Rozdano counts
 * a new deal and books the previous one as lost if it was still in play. Sprawdz judges a TGra for
 * a win and updates the wins and the best time. PrzegranePrzyZamknieciu and Zamknieto decide what
 * closing the program books. Each test sets the fields by hand, makes one or two calls and
 * compares the fields afterwards. The order of calls matters, because a deal resets the clock and
 * the finished flag that later checks read.
 */
#include "Pozycje.h"
#include "model/Gra.h"
#include "model/Wynik.h"

#include <QTest>

#include <cstdint>
#include <limits>

// What counts as a game, what is booked as lost or won, and what sets a record:
// the score alone, with no window.

namespace {

// Serves as both input and expected output, to show that counters at their limit saturate instead
// of wrapping when one more game or loss is booked.
constexpr std::int32_t Najwiecej = std::numeric_limits<std::int32_t>::max();

// A game with the given stones left (all on the board when none is listed as gone).
TGra GraZ(const QList<int> &zdjete, bool wspomagana)
{
    TGra gra;
    // The list names the stones taken off the board. Passing wszystkie() leaves the board empty,
    // which is the winning case below, and wszystkie().mid(2) takes off every stone but 1 and 2.
    gra.UstawPozycje(BezKamieni(zdjete));
    if (wspomagana)
        gra.OznaczWspomagana();
    return gra;
}

QList<int> wszystkie()
{
    QList<int> n;
    // Stones are numbered from 1 to Piramida::IleKamieni inclusive.
    for (int i = 1; i <= Piramida::IleKamieni; ++i)
        n << i;
    return n;
}

} // namespace

class TestWynik : public QObject
{
    Q_OBJECT

private slots:
    void rozdanie_data()
    {
        QTest::addColumn<bool>("zakonczona");
        QTest::addColumn<std::int32_t>("wszystkie");
        QTest::addColumn<std::int32_t>("przegrane");
        QTest::addColumn<std::int32_t>("wszystkiePo");
        QTest::addColumn<std::int32_t>("przegranePo");
        // A finished game with 5 played and 2 lost becomes 6 and 2: the deal adds a game and books
        // no loss.
        QTest::newRow("the first deal, or one after a game ended: a game, no loss") << true << 5 << 2 << 6 << 2;
        // Here the unfinished game is booked as lost as well, so 5 and 2 become 6 and 3.
        QTest::newRow("a deal over a game in play: that one is lost") << false << 5 << 2 << 6 << 3;
        QTest::newRow("counters at their limit stay there")
            << false << Najwiecej << Najwiecej << Najwiecej << Najwiecej;
    }

    void rozdanie()
    {
        QFETCH(bool, zakonczona);
        QFETCH(std::int32_t, wszystkie);
        QFETCH(std::int32_t, przegrane);
        TWynik w;
        w.GraZakonczona = zakonczona;
        w.Wszystkie = wszystkie;
        w.Przegrane = przegrane;
        // The clock is set to a non-zero value so the check below can show that Rozdano resets it
        // to 0.
        w.Sekundy = 40;

        w.Rozdano();

        QTEST(w.Wszystkie, "wszystkiePo");
        QTEST(w.Przegrane, "przegranePo");
        QCOMPARE(w.Sekundy, 0);
        // Whatever came before, the freshly dealt game is in play.
        QVERIFY(!w.GraZakonczona);
    }

    void wygrana_data()
    {
        QTest::addColumn<QList<int>>("zdjete");
        QTest::addColumn<bool>("wspomagana");
        QTest::addColumn<std::int32_t>("sekundy");
        QTest::addColumn<bool>("wygrana");
        QTest::addColumn<bool>("rekord");
        QTest::addColumn<std::int32_t>("rekordPo");
        const QList<int> bezDwoch = wszystkie().mid(2);
        QTest::newRow("a faster win without help: a record") << wszystkie() << false << 50 << true << true << 50;
        QTest::newRow("as fast as the record: no record") << wszystkie() << false << 60 << true << false << 60;
        QTest::newRow("slower: no record") << wszystkie() << false << 70 << true << false << 60;
        QTest::newRow("faster but helped: a win, no record") << wszystkie() << true << 50 << true << false << 60;
        QTest::newRow("two stones left: nothing") << bezDwoch << false << 10 << false << false << 60;
    }

    void wygrana()
    {
        QFETCH(QList<int>, zdjete);
        QFETCH(bool, wspomagana);
        QFETCH(std::int32_t, sekundy);
        QFETCH(bool, wygrana);
        TWynik w;
        // Dealing first puts a game in play, so Sprawdz judges an unfinished game; the fields are
        // overwritten afterwards.
        w.Rozdano();
        w.Wygrane = 3;
        // With a 60-second record, 50 beats it, a tie at 60 does not count, and 70 loses.
        w.RekordCzas = 60;
        w.Sekundy = sekundy;
        const TGra gra = GraZ(zdjete, wspomagana);

        const TWynik::TZwyciestwo z = w.Sprawdz(gra);

        QCOMPARE(z.wygrana, wygrana);
        QTEST(z.rekord, "rekord");
        QTEST(w.RekordCzas, "rekordPo");
        // Only a win adds to Wygrane, taking it from 3 to 4.
        QCOMPARE(w.Wygrane, wygrana ? 4 : 3);
        QCOMPARE(w.GraZakonczona, wygrana);
        // The static Wygrana must give the same verdict on the board alone as Sprawdz did.
        QCOMPARE(TWynik::Wygrana(gra), wygrana);
    }

    // A won game is over: the next deal books no loss for it, and a close none either.
    void poWygranejNicPrzegranego()
    {
        TWynik w;
        w.Rozdano();
        // Right after a deal, a close that neither keeps nor hands over the game would raise the
        // losses from 0 to 1.
        QCOMPARE(w.PrzegranePrzyZamknieciu(false, false), 1);
        QVERIFY(w.Sprawdz(GraZ(wszystkie(), false)).wygrana);
        // Once the game is won it counts as over, so the same close books nothing.
        QCOMPARE(w.PrzegranePrzyZamknieciu(false, false), 0);
        w.Rozdano();
        QCOMPARE(w.Przegrane, 0);
        // Two deals count two games, and the won one is never booked as lost.
        QCOMPARE(w.Wszystkie, 2);
    }

    void zamkniecie_data()
    {
        QTest::addColumn<bool>("wTrakcie");
        QTest::addColumn<bool>("zachowana");
        QTest::addColumn<bool>("oddana");
        QTest::addColumn<std::int32_t>("przegrane");
        QTest::addColumn<bool>("zakonczonaPo");
        QTest::newRow("a game in play is lost") << true << false << false << 8 << true;
        QTest::newRow("kept for the next start: not lost, not over") << true << true << false << 7 << false;
        QTest::newRow("handed to another copy: that copy books it") << true << false << true << 7 << true;
        QTest::newRow("nothing in play") << false << false << false << 7 << true;
        QTest::newRow("at the limit") << true << false << false << Najwiecej << true;
    }

    void zamkniecie()
    {
        QFETCH(bool, wTrakcie);
        QFETCH(bool, zachowana);
        QFETCH(bool, oddana);
        QFETCH(std::int32_t, przegrane);
        TWynik w;
        // The losses start at 7, except in the limit row, where they start at the maximum so that
        // saturation is checked.
        w.Przegrane = przegrane == Najwiecej ? Najwiecej : 7;
        w.GraZakonczona = !wTrakcie;

        // This gives the loss count the close would leave: 8 for an unkept game in play, and 7
        // when it is kept, handed over or already over.
        QCOMPARE(w.PrzegranePrzyZamknieciu(zachowana, oddana), przegrane);
        // A kept game stays unfinished so that the next start can resume it; every other case
        // leaves the game marked over.
        w.Zamknieto(zachowana);
        QTEST(w.GraZakonczona, "zakonczonaPo");
    }

    // A kept game resumed goes on with its clock; it was counted when it was dealt.
    void wznowienie()
    {
        TWynik w;
        // Resuming restores the clock without adding a game to Wszystkie.
        w.Wznowiono(123);
        QCOMPARE(w.Wszystkie, 0);
        QCOMPARE(w.Sekundy, 123);
        w.Tyknij();
        QCOMPARE(w.Sekundy, 124);
        // The resumed game is still in play, so a new deal books it as lost, from 0 to 1.
        w.Rozdano();
        QCOMPARE(w.Przegrane, 1);
    }
};

QTEST_MAIN(TestWynik)
#include "tst_Wynik.moc"
