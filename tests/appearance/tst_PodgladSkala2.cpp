// The previews of the stone-set dialog on a 2x screen: each pixel of a set's picture
// becomes a square of four, as the stones on the board do, never a smear.
#include "ZestawyTestowe.h"

#include "appearance/Skorowy.h"
#include "platform/Czcionka.h"
#include "platform/Jezyk.h"
#include "platform/KatalogProgramu.h"
#include "ui/Glowny.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace ZestawyTestowe;

class TestPodgladSkala2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        UstawCzcionkeOkien();
    }

    void podgladyPikselPoPikselu()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        UstawKatalogProgramu(tmp.path());
        UstawJezykTestowy(true);
        QVERIFY(ZapiszZestaw(tmp.path() + QStringLiteral("/Kamienie/Abc"), 3));
        TGlowna g;
        g.UstawJezyk();
        TSkorowa s(&g);
        s.FormCreate();
        s.show();

        const QList<std::tuple<QLabel *, int, int>> podglady{
            {s.Podglad1, 1, 2}, {s.Podglad2, 3, 4}, {s.Podglad3, 5, 6}, {s.Podglad4, 7, 7}};
        for (const auto &[podglad, gorna, dolna] : podglady) {
            const QImage obraz = podglad->grab().toImage();
            QCOMPARE(obraz.size(), QSize(60, 96));
            int inne = 0;
            for (int y = 0; y < obraz.height(); ++y)
                for (int x = 0; x < obraz.width(); ++x)
                    inne += obraz.pixelColor(x, y) != (y < 48 ? KolorGornej(gorna, 3) : KolorDolnej(dolna, 3));
            QVERIFY2(inne == 0,
                     qPrintable(QStringLiteral("%1: %2 pixels smeared").arg(podglad->objectName()).arg(inne)));
        }
    }
};

int main(int argc, char **argv)
{
    // This test's screen is a 2x one.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication aplikacja(argc, argv);
    TestPodgladSkala2 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PodgladSkala2.moc"
