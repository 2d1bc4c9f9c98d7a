// The board at any size of its area: the scale and origin it chooses, the stones and
// background drawn at that scale, and at the default size the very pixels the game
// always drew (pictures kept under wzorce/, made before the board could scale).
#include "Pomocnicy.h"

#include "model/Reguly.h"
#include "platform/Czcionka.h"
#include "platform/Jezyk.h"
#include "platform/KatalogProgramu.h"
#include "ui/Glowny.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Wzorce = QStringLiteral(ZEBRULKA_SOURCE_DIR "/tests/ui/wzorce/");

// A set whose every pixel differs from its neighbours, so a picture shifted or
// scaled by one pixel shows.
bool ZapiszWzorzystyZestaw(const QString &katalog)
{
    if (!QDir().mkpath(katalog))
        return false;
    for (int n = 0; n <= 7; ++n) {
        for (const bool gorna : {true, false}) {
            QImage obraz(30, 24, QImage::Format_RGB32);
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 30; ++x)
                    obraz.setPixelColor(x, y, QColor(x * 8, y * 10, n * 30 + (gorna ? 0 : 15)));
            if (!obraz.save(katalog + QStringLiteral("/%1%2.bmp").arg(gorna ? QStringLiteral("g") : QStringLiteral("d")).arg(n), "BMP"))
                return false;
        }
    }
    return true;
}

// The board without its status bar, whose clock moves.
QImage Plansza(TGlowna &g)
{
    return g.Plansza->grab(QRect(0, 0, TGlowna::SzerokoscObszaru, TGlowna::WysokoscPlanszy)).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestSkalowanie : public QObject
{
    Q_OBJECT

    QStringList bledy;

    static void zdejmijPareIOdwroc(TGlowna &g)
    {
        for (int a = 1; a <= Piramida::LiczbaKamieni; ++a)
            for (int b = 1; b <= Piramida::LiczbaKamieni; ++b)
                if (Reguly::MoznaPolozyc(g.Pozycja(), a, b)) {
                    g.Kamien1DragDrop(g.Kamien(b), g.Kamien(a), 0, 0);
                    for (int n = 1; n <= Piramida::LiczbaKamieni; ++n)
                        if (Reguly::MoznaOdwrocic(g.Pozycja(), n)) {
                            g.Kamien1Click(g.Kamien(n));
                            return;
                        }
                    return;
                }
    }

private slots:
    void initTestCase()
    {
        PrzygotujOkna(bledy);
        UstawJezykTestowy(true);
    }

    void naDomyslnymRozmiarzeJakZawsze_data()
    {
        QTest::addColumn<QString>("wzorzec");
        QTest::addColumn<bool>("zestaw");
        QTest::newRow("wbudowane kamienie") << QStringLiteral("plansza-wbudowana.png") << false;
        QTest::newRow("zestaw z bitmap") << QStringLiteral("plansza-bmp.png") << true;
    }

    void naDomyslnymRozmiarzeJakZawsze()
    {
        QFETCH(QString, wzorzec);
        QFETCH(bool, zestaw);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        TGlowna g;
        g.UstawJezyk();
        if (zestaw) {
            QVERIFY(ZapiszWzorzystyZestaw(tmp.path() + QStringLiteral("/Wzor")));
            g.WczytajZestaw(tmp.path() + QStringLiteral("/Wzor/"));
        }
        g.RozdajNumer(20261214);
        // A pair gone and a stone turned, so the board shows backs, faces and holes.
        zdejmijPareIOdwroc(g);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        const QImage obraz = Plansza(g);
        if (qEnvironmentVariableIsSet("ZEBRULKA_ZAPISZ_WZORCE")) {
            QVERIFY(obraz.save(Wzorce + wzorzec));
            QSKIP("reference written");
        }
        const QImage oczekiwany = QImage(Wzorce + wzorzec).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!oczekiwany.isNull());
        QCOMPARE(obraz.size(), oczekiwany.size());
        int inne = 0;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                inne += obraz.pixel(x, y) != oczekiwany.pixel(x, y);
        if (inne)
            obraz.save(QDir::temp().filePath(wzorzec));
        QVERIFY2(inne == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(inne)));
    }
};

QTEST_MAIN(TestSkalowanie)

#include "tst_Skalowanie.moc"
