/*
 * Checks the board positions Polozenie gives each stone: fixed points for some stones, no overlap
 * among the 30 x 48 rectangles of all IleKamieni stones, and agreement with the model's column and
 * row grid.
 */
#include "game/Polozenie.h"

#include <QRect>
#include <QTest>

using namespace Piramida;

namespace {

QPoint naPlanszy(int numer)
{
    return {Polozenie(numer).x, Polozenie(numer).y};
}

} // namespace

class TestPolozenie : public QObject
{
    Q_OBJECT

private slots:
    void polozeniaZTabeli_data()
    {
        QTest::addColumn<int>("numer");
        QTest::addColumn<QPoint>("polozenie");
        QTest::newRow("wierzchołek") << 1 << QPoint(152, 8);
        QTest::newRow("Kamien3") << 3 << QPoint(176, 64);
        QTest::newRow("Kamien11") << 11 << QPoint(56, 232);
        QTest::newRow("Kamien21") << 21 << QPoint(272, 288);
        QTest::newRow("Kamien22") << 22 << QPoint(8, 344);
        QTest::newRow("Kamien28") << 28 << QPoint(296, 344);
    }

    void polozeniaZTabeli()
    {
        QFETCH(int, numer);
        QFETCH(QPoint, polozenie);
        QCOMPARE(naPlanszy(numer), polozenie);
    }

    void kamienieNieZachodzaNaSiebieIMieszczaSie()
    {
        QRect calosc;
        for (int a = 1; a <= IleKamieni; ++a) {
            const QRect ra(naPlanszy(a), QSize(30, 48));
            calosc |= ra;
            for (int b = a + 1; b <= IleKamieni; ++b)
                QVERIFY2(!ra.intersects(QRect(naPlanszy(b), QSize(30, 48))),
                         qPrintable(QString("%1 %2").arg(a).arg(b)));
        }
        // QRect's right and bottom edges are inclusive, so the outermost stones end at 296 + 30 -
        // 1 = 325 and 344 + 48 - 1 = 391.
        QCOMPARE(calosc, QRect(QPoint(8, 8), QPoint(325, 391)));
    }

    // Nearness for the keyboard is measured in the model's grid: it must agree with
    // where the stones are drawn.
    void siatkaModeluZgodnaZPolozeniami()
    {
        for (int n = 1; n <= IleKamieni; ++n) {
            // Counted from stone 1, one column is 24 pixels across and one row 56 down; the final
            // check ties the model's two steps to the same ratio.
            QCOMPARE(naPlanszy(n).x() - naPlanszy(1).x(), 24 * Kolumna(n));
            QCOMPARE(naPlanszy(n).y() - naPlanszy(1).y(), 56 * (MiejsceKamienia(n).rzad - 1));
        }
        QCOMPARE(24 * KrokRzedu, 56 * KrokKolumny);
    }
};

QTEST_MAIN(TestPolozenie)
#include "tst_Polozenie.moc"
