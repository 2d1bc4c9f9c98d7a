/*
 * Tests keyboard navigation over boards with gaps. Nawigacja::Przesun steps from a stone in a
 * given direction to a stone still on the board, skipping gaps and empty rows, and stays put when
 * there is nothing further. Nawigacja::Najblizszy picks the present stone closest to a given one,
 * and returns 0 on an empty board. Each board comes from BezKamieni, which takes the removed
 * stones; wszystkieOprocz builds that list from the stones meant to stay.
 */
#include "Pozycje.h"
#include "model/Nawigacja.h"
#include "model/Piramida.h"

#include <QTest>

using Nawigacja::TKierunek;

// This registration lets TKierunek be used as a QTest column and read back with QFETCH.
Q_DECLARE_METATYPE(TKierunek)

namespace {

// For example, {2, 25} yields the other 26 stones, and an empty list yields all of them.
QList<int> wszystkieOprocz(const QList<int> &zostaja)
{
    QList<int> w;
    for (int n = 1; n <= Piramida::IleKamieni; ++n)
        if (!zostaja.contains(n))
            w << n;
    return w;
}

} // namespace

// The keyboard's moves over boards with gaps: rows 1 to 7 hold stones 1, 2-3, 4-6,
// 7-10, 11-15, 16-21 and 22-28.
class TestNawigacja : public QObject
{
    Q_OBJECT

private slots:
    void przesun_data()
    {
        QTest::addColumn<QList<int>>("zdjete");
        QTest::addColumn<int>("od");
        QTest::addColumn<TKierunek>("kierunek");
        QTest::addColumn<int>("cel");

        QTest::newRow("w prawo do sąsiada") << QList<int>{} << 22 << TKierunek::Prawo << 23;
        // Removed stones are skipped, so a step right from 22 with 23 and 24 gone lands on 25.
        QTest::newRow("w prawo przez dziury") << QList<int>{23, 24} << 22 << TKierunek::Prawo << 25;
        QTest::newRow("w prawo na krańcu zostaje") << QList<int>{} << 28 << TKierunek::Prawo << 28;
        QTest::newRow("w prawo, gdy reszta rzędu zdjęta") << QList<int>{27, 28} << 26 << TKierunek::Prawo << 26;
        QTest::newRow("w lewo przez dziurę") << QList<int>{13} << 14 << TKierunek::Lewo << 12;
        // Moving left does not wrap into the row above; the start of a row is a stop.
        QTest::newRow("w lewo nie schodzi do rzędu wyżej") << QList<int>{} << 11 << TKierunek::Lewo << 11;
        // Stone 9 lies between 13 and 14 in x: both are 24 px away, the left one wins.
        QTest::newRow("w dół: remis daje lewy") << QList<int>{} << 9 << TKierunek::Dol << 13;
        QTest::newRow("w dół: najbliższy w x") << QList<int>{13} << 9 << TKierunek::Dol << 14;
        QTest::newRow("w dół przez pusty rząd") << wszystkieOprocz({2, 25}) << 2 << TKierunek::Dol << 25;
        QTest::newRow("w górę do wierzchołka") << QList<int>{2, 3} << 5 << TKierunek::Gora << 1;
        // Moving up or down passes over rows left empty and lands in the next row that still has a
        // stone.
        QTest::newRow("w górę przez dwa puste rzędy") << wszystkieOprocz({1, 16, 21}) << 21 << TKierunek::Gora << 1;
        QTest::newRow("w górę z wierzchołka zostaje") << QList<int>{} << 1 << TKierunek::Gora << 1;
        QTest::newRow("w dół z dolnego rzędu zostaje") << QList<int>{} << 25 << TKierunek::Dol << 25;
        QTest::newRow("w górę: daleki kraniec rzędu") << QList<int>{1, 2} << 28 << TKierunek::Gora << 21;
        QTest::newRow("Home: pierwszy obecny") << QList<int>{1, 2} << 20 << TKierunek::Pierwszy << 3;
        QTest::newRow("End: ostatni obecny") << QList<int>{27, 28} << 3 << TKierunek::Ostatni << 26;
        // On an empty board every move returns the starting stone.
        QTest::newRow("pusta plansza: zostaje") << wszystkieOprocz({}) << 5 << TKierunek::Ostatni << 5;
    }

    void przesun()
    {
        QFETCH(QList<int>, zdjete);
        QFETCH(int, od);
        QFETCH(TKierunek, kierunek);
        QFETCH(int, cel);
        QCOMPARE(Nawigacja::Przesun(BezKamieni(zdjete), od, kierunek), cel);
    }

    void najblizszy_data()
    {
        QTest::addColumn<QList<int>>("zdjete");
        QTest::addColumn<int>("od");
        QTest::addColumn<int>("cel");

        QTest::newRow("obecny zostaje") << QList<int>{} << 13 << 13;
        QTest::newRow("sąsiad w rzędzie bliżej niż rząd wyżej") << QList<int>{13} << 13 << 12;
        // When two candidates are equally close, the lower-numbered stone is chosen.
        QTest::newRow("remis w rzędzie: wcześniejszy") << QList<int>{24} << 24 << 23;
        QTest::newRow("para zdjęta z dołu: kamień nad nią") << QList<int>{22, 23} << 22 << 16;
        QTest::newRow("wierzchołek zdjęty") << QList<int>{1} << 1 << 2;
        QTest::newRow("ostatni na planszy") << wszystkieOprocz({28}) << 1 << 28;
        // With no stone left there is nothing to pick, so the result is 0.
        QTest::newRow("pusta plansza") << wszystkieOprocz({}) << 7 << 0;
    }

    void najblizszy()
    {
        QFETCH(QList<int>, zdjete);
        QFETCH(int, od);
        QFETCH(int, cel);
        QCOMPARE(Nawigacja::Najblizszy(BezKamieni(zdjete), od), cel);
    }
};

// Runs the tests with no application object at all.
QTEST_APPLESS_MAIN(TestNawigacja)
#include "tst_Nawigacja.moc"
