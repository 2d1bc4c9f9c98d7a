/*
 * Checks the fixed geometry of the pyramid: row r holds r stones, and numbering by row and place
 * must invert exactly. Every diagonal neighbour link must be returned by the stone it points to,
 * with a count that depends on where the stone sits. The starting table must hold the whole
 * double-six set of 28 distinct dominoes.
 */
#include "model/Piramida.h"

#include <QTest>

#include <set>

using namespace Piramida;

class TestPiramida : public QObject
{
    Q_OBJECT

private slots:
    void numeracjaIMiejsca()
    {
        for (int n = 1; n <= IleKamieni; ++n) {
            const Miejsce m = MiejsceKamienia(n);
            // A place runs from 1 up to the row number, and Numer must turn it back into the same
            // stone.
            QVERIFY(m.miejsce >= 1 && m.miejsce <= m.rzad);
            QCOMPARE(Numer(m.rzad, m.miejsce), n);
        }
        QCOMPARE(MiejsceKamienia(28).rzad, 7);
    }

    void lacznikiWzajemneIPoliczone()
    {
        for (int n = 1; n <= IleKamieni; ++n) {
            const Sasiedzi s = SasiedziKamienia(n);
            // Every downward link must come back as the matching upward link, and the other way
            // round; 0 means there is no neighbour.
            if (s.dolnyLewy)
                QCOMPARE(SasiedziKamienia(s.dolnyLewy).gornyPrawy, n);
            if (s.dolnyPrawy)
                QCOMPARE(SasiedziKamienia(s.dolnyPrawy).gornyLewy, n);
            if (s.gornyLewy)
                QCOMPARE(SasiedziKamienia(s.gornyLewy).dolnyPrawy, n);
            if (s.gornyPrawy)
                QCOMPARE(SasiedziKamienia(s.gornyPrawy).dolnyLewy, n);

            const int ile = (s.gornyLewy > 0) + (s.gornyPrawy > 0) + (s.dolnyLewy > 0) + (s.dolnyPrawy > 0);
            const auto [r, p] = MiejsceKamienia(n);
            int oczekiwane;
            // The apex has two lower neighbours. The two bottom corners have one upper neighbour,
            // and the other bottom stones two. Edge stones of middle rows have three neighbours,
            // inner ones four: stone 13, row 5 place 3, has 8, 9, 18 and 19.
            if (r == 1)
                oczekiwane = 2;
            else if (r == 7)
                oczekiwane = (p == 1 || p == 7) ? 1 : 2;
            else
                oczekiwane = (p == 1 || p == r) ? 3 : 4;
            QCOMPARE(ile, oczekiwane);
        }
        // Spot checks against the layout table.
        QCOMPARE(SasiedziKamienia(2).gornyPrawy, 1);
        QCOMPARE(SasiedziKamienia(2).gornyLewy, 0);
        QCOMPARE(SasiedziKamienia(13).dolnyLewy, 18);
        QCOMPARE(SasiedziKamienia(13).dolnyPrawy, 19);
        QCOMPARE(SasiedziKamienia(23).gornyLewy, 16);
        QCOMPARE(SasiedziKamienia(23).gornyPrawy, 17);
    }

    void poczatkoweWartosciToKompletDubletowSzostkowych()
    {
        std::set<std::pair<int, int>> domina;
        for (const Para &p : PoczatkoweWartosci)
            domina.insert({std::min(p.gora, p.dol), std::max(p.gora, p.dol)});
        QCOMPARE(int(domina.size()), 28);
        for (int a = 0; a <= 6; ++a)
            for (int b = a; b <= 6; ++b)
                QVERIFY(domina.count({a, b}));
        // Orientation as laid down: {0,6} shows 0 above 6, {1,2} shows 1 above 2.
        QCOMPARE(PoczatkoweWartosci[2].gora, 0);
        QCOMPARE(PoczatkoweWartosci[2].dol, 6);
        QCOMPARE(PoczatkoweWartosci[10].gora, 1);
        QCOMPARE(PoczatkoweWartosci[10].dol, 2);
    }
};

// Runs the tests under a full application object.
QTEST_MAIN(TestPiramida)
#include "tst_Piramida.moc"
