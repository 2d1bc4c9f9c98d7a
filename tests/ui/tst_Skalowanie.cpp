// The board at any size of its area: the scale and origin it chooses, the stones and
// background drawn at that scale, and at the default size the very pixels the game
// always drew (pictures kept under wzorce/, made before the board could scale).
#include "Pomocnicy.h"

#include "appearance/LumoTiledBitmap.h"
#include "controls/PasekStanu.h"
#include "controls/Przeciaganie.h"
#include "model/Reguly.h"
#include "platform/Czcionka.h"
#include "platform/Jezyk.h"
#include "platform/KatalogProgramu.h"
#include "ui/Baner.h"
#include "ui/Dostepnosc.h"
#include "ui/Glowny.h"

#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QLayout>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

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
            if (!obraz.save(
                    katalog + QStringLiteral("/%1%2.bmp").arg(gorna ? QStringLiteral("g") : QStringLiteral("d")).arg(n),
                    "BMP"))
                return false;
        }
    }
    return true;
}

// The board without its status bar, whose clock moves.
// A back whose left half is black and right half white, on every half of a set.
bool ZapiszCzarnoBialyZestaw(const QString &katalog)
{
    if (!QDir().mkpath(katalog))
        return false;
    QImage obraz(30, 24, QImage::Format_RGB32);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 30; ++x)
            obraz.setPixelColor(x, y, x < 15 ? Qt::black : Qt::white);
    for (int n = 0; n <= 7; ++n)
        for (const char *strona : {"g", "d"})
            if (!obraz.save(katalog + QStringLiteral("/%1%2.bmp").arg(QLatin1String(strona)).arg(n), "BMP"))
                return false;
    return true;
}

// The window made as large as it takes for an area of that size above its status bar.
void Powieksz(TGlowna &g, const QSize &obszar)
{
    g.resize(g.size() - g.Plansza->size() + QSize(obszar.width(), obszar.height() + TGlowna::WysokoscPaska));
    // The board follows its window at once rather than at the next turn of the loop.
    g.layout()->activate();
}

QImage Plansza(TGlowna &g)
{
    return g.Plansza->grab(QRect(0, 0, TGlowna::SzerokoscObszaru, TGlowna::WysokoscPlanszy))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestSkalowanie : public QObject
{
    Q_OBJECT

    QStringList bledy;

    static void zdejmijPareIOdwroc(TGlowna &g)
    {
        for (int a = 1; a <= Piramida::IleKamieni; ++a)
            for (int b = 1; b <= Piramida::IleKamieni; ++b)
                if (Reguly::MoznaPolozyc(g.Pozycja(), a, b)) {
                    g.Kamien1DragDrop(g.Kamien(b), g.Kamien(a), 0, 0);
                    for (int n = 1; n <= Piramida::IleKamieni; ++n)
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

    // The board's area, and where it puts the pyramid and the bottom-right stone.
    void rozmieszczenie_data()
    {
        QTest::addColumn<QSize>("obszar");
        QTest::addColumn<qreal>("skala");
        QTest::addColumn<QPoint>("poczatek");
        QTest::addColumn<QRect>("kamien28");
        QTest::newRow("default") << QSize(335, 406) << 1.0 << QPoint(0, 0) << QRect(296, 344, 30, 48);
        QTest::newRow("a little wider") << QSize(400, 406) << 1.0 << QPoint(32, 0) << QRect(328, 344, 30, 48);
        QTest::newRow("one and a half") << QSize(503, 609) << 1.5 << QPoint(0, 0) << QRect(444, 516, 45, 72);
        QTest::newRow("twice") << QSize(670, 812) << 2.0 << QPoint(0, 0) << QRect(592, 688, 60, 96);
        QTest::newRow("twice, wide") << QSize(1000, 812) << 2.0 << QPoint(165, 0) << QRect(757, 688, 60, 96);
        QTest::newRow("twice, tall") << QSize(670, 1000) << 2.0 << QPoint(0, 94) << QRect(592, 782, 60, 96);
        QTest::newRow("three times") << QSize(1005, 1218) << 3.0 << QPoint(0, 0) << QRect(888, 1032, 90, 144);
    }

    void rozmieszczenie()
    {
        QFETCH(QSize, obszar);
        QFETCH(qreal, skala);
        QFETCH(QPoint, poczatek);
        QFETCH(QRect, kamien28);
        TGlowna g;
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        Powieksz(g, obszar);
        QCOMPARE(g.Plansza->Rozmieszczenie().skala, skala);
        QCOMPARE(g.Plansza->Rozmieszczenie().poczatek, poczatek);
        QCOMPARE(g.Kamien(28)->geometry(), kamien28);
        // The background under the whole area, the status bar below it at its own height.
        QCOMPARE(g.PowieloneTlo->geometry(), QRect(QPoint(0, 0), obszar));
        QCOMPARE(g.PowieloneTlo->Skala(), skala);
        QCOMPARE(g.Stan->geometry(), QRect(0, obszar.height(), obszar.width(), TGlowna::WysokoscPaska));
    }

    // A pair removed with a real press, moves and release on the enlarged stones.
    void paraMyszaPoPowiekszeniu_data()
    {
        QTest::addColumn<int>("skala");
        QTest::newRow("2") << 2;
        QTest::newRow("3") << 3;
    }

    void paraMyszaPoPowiekszeniu()
    {
        QFETCH(int, skala);
        TNagrywajacyOdtwarzacz dzwieki;
        std::unique_ptr<TGlowna> g = RozdanaGlowna(dzwieki);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        Powieksz(*g, TRozmieszczenie::Domyslny * skala);
        Ustaw(g->Kamien(22), 6, 6);
        Ustaw(g->Kamien(28), 0, 0);
        QWindow *okno = g->windowHandle();
        // Points of the enlarged stones that lie outside the default ones.
        const auto punkt = [&](int n) { return g->Kamien(n)->mapTo(g.get(), QPoint(14, 22) * skala); };
        QVERIFY(!QRect(QPoint(0, 0), TRozmieszczenie::Domyslny)
                     .contains(g->Kamien(28)->mapTo(g->Plansza, QPoint(14, 22) * skala)));
        QTRY_VERIFY(QRect(QPoint(0, 0), okno->size()).contains(punkt(28)));
        QTest::mousePress(okno, Qt::LeftButton, {}, punkt(22));
        QTest::mouseMove(okno, punkt(22) + QPoint(30, 0));
        QVERIFY(TPrzeciaganie::Aktywne());
        QTest::mouseMove(okno, punkt(28));
        QTest::mouseRelease(okno, Qt::LeftButton, {}, punkt(28));
        QVERIFY(!g->Kamien(22)->Visible());
        QVERIFY(!g->Kamien(28)->Visible());
        QCOMPARE(g->LiczbaKamieni, 26);
        QCOMPARE(dzwieki.pliki, (QStringList{"drag.wav", "drop.wav"}));
    }

    // A mark shown when the window is stepped larger stays around its stone, as
    // large as the stone now is.
    void znakiZaKamieniemPoPowiekszeniu_data()
    {
        QTest::addColumn<QString>("znak");
        QTest::newRow("hint ring") << QStringLiteral("hint");
        QTest::newRow("keyboard frame") << QStringLiteral("RamkaFokusu");
        QTest::newRow("lifted stone") << QStringLiteral("Uniesienie");
    }

    void znakiZaKamieniemPoPowiekszeniu()
    {
        QFETCH(QString, znak);
        TNagrywajacyOdtwarzacz dzwieki;
        std::unique_ptr<TGlowna> g = RozdanaGlowna(dzwieki);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        g->activateWindow();
        g->Plansza->setFocus();
        QTRY_VERIFY(g->Plansza->hasFocus());
        // The last stone of the bottom row lies face up.
        QTest::keyClick(g->Plansza, Qt::Key_End);
        const int n = g->Plansza->Fokus();
        QVERIFY(g->Pozycja()[n].odkryty);
        QWidget *w = nullptr;
        if (znak == QLatin1String("hint")) {
            g->OznaczKamienie({n});
            for (QObject *o : g->Plansza->children()) {
                auto *d = qobject_cast<QWidget *>(o);
                if (d && !qobject_cast<TKamien *>(d) && d->isVisible() && d->objectName().isEmpty())
                    w = d;
            }
        } else {
            if (znak == QLatin1String("Uniesienie"))
                QTest::keyClick(g->Plansza, Qt::Key_Space);
            w = g->Plansza->findChild<QWidget *>(znak);
        }
        QVERIFY(w && w->isVisible());
        const QSize przed = w->size();
        Powieksz(*g, TRozmieszczenie::Domyslny * 2);
        QVERIFY(w->isVisible());
        QVERIFY2(w->geometry().contains(g->Kamien(n)->geometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())));
        QVERIFY(w->width() >= 2 * przed.width() - 8);
    }

    // Larger, by a whole factor or not: the built-in stones are drawn again at that
    // size, so along a row of a back only the outline and the back's own colour
    // appear, never a blend of both; a set's bitmap is smoothed, so its black and
    // white meet in greys.
    void ostreIWygladzone_data()
    {
        QTest::addColumn<bool>("zestaw");
        QTest::addColumn<qreal>("skala");
        QTest::newRow("built-in stones, 3x") << false << 3.0;
        QTest::newRow("built-in stones, 2.5x") << false << 2.5;
        QTest::newRow("a BMP set, 3x") << true << 3.0;
    }

    void ostreIWygladzone()
    {
        QFETCH(bool, zestaw);
        QFETCH(qreal, skala);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        TGlowna g;
        if (zestaw) {
            QVERIFY(ZapiszCzarnoBialyZestaw(tmp.path() + QStringLiteral("/CzB")));
            g.WczytajZestaw(tmp.path() + QStringLiteral("/CzB/"));
        }
        g.RozdajNumer(1);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        Powieksz(g, TRozmieszczenie::Domyslny * skala);
        TKamien *k = g.Kamien(2);
        QVERIFY(!k->OdwroconyLiczbami());
        const QSize rozmiar(qRound(30 * skala), 2 * qRound(24 * skala));
        QCOMPARE(k->size(), rozmiar);
        const QImage obraz = k->grab().toImage();
        for (const int y : {rozmiar.height() / 4, rozmiar.height() * 3 / 4}) {
            QSet<QRgb> kolory;
            for (int x = 0; x < obraz.width(); ++x)
                kolory << obraz.pixel(x, y);
            if (zestaw) {
                QVERIFY(kolory.contains(qRgb(0, 0, 0)));
                QVERIFY(kolory.contains(qRgb(255, 255, 255)));
                QVERIFY2(kolory.size() > 2, "no grey between black and white");
            } else {
                QCOMPARE(kolory.size(), 2);
                QVERIFY(kolory.contains(qRgb(58, 46, 30)));
                // The outline is whole pixels wide on either side: one pixel enlarged.
                const int kreska = qRound(skala);
                for (int x = 0; x < kreska; ++x) {
                    QCOMPARE(obraz.pixel(x, y), qRgb(58, 46, 30));
                    QCOMPARE(obraz.pixel(rozmiar.width() - 1 - x, y), qRgb(58, 46, 30));
                }
                QVERIFY(obraz.pixel(kreska, y) != qRgb(58, 46, 30));
            }
        }
    }

    // Stuck: a notice across the board in the player's language, for the screen
    // reader too, that lets every click through to the stones; gone once a move is
    // there again.
    void brakRuchow_data()
    {
        QTest::addColumn<bool>("polski");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("inny");
        const QString pl = QStringLiteral("Brak ruchów. Cofnij (Ctrl+Z) albo Nowa gra.");
        const QString en = QStringLiteral("No moves left. Undo (Ctrl+Z) or New game.");
        QTest::newRow("pl") << true << pl << en;
        QTest::newRow("en") << false << en << pl;
    }

    void brakRuchow()
    {
        QFETCH(bool, polski);
        QFETCH(QString, tekst);
        QFETCH(QString, inny);
        UstawJezykTestowy(polski);
        TGlowna g;
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        Powieksz(g, TRozmieszczenie::Domyslny * 2);
        TPozycja p = g.Pozycja();
        for (int n = 1; n <= Piramida::IleKamieni; ++n)
            p[n] = {0, 0, true, false};
        // A face-down stone held from above and below, by two faces that make 8.
        p[11] = {1, 1, true, true};
        p[16] = {6, 6, false, true};
        p[22] = {2, 2, true, true};
        g.UstawPozycje(p);
        TBaner *baner = g.Plansza->BrakRuchow();
        QVERIFY(baner->isVisible());
        QCOMPARE(baner->Tekst(), tekst);
        QCOMPARE(QAccessible::queryAccessibleInterface(baner)->text(QAccessible::Name), tekst);
        QCOMPARE(QAccessible::queryAccessibleInterface(&g.Plansza->Ogloszenia())->text(QAccessible::Name), tekst);
        QVERIFY(g.Plansza->childAt(baner->geometry().center()) != baner);
        // The notice shown speaks a language chosen since.
        UstawJezykTestowy(!polski);
        g.UstawJezyk();
        QCOMPARE(baner->Tekst(), inny);
        UstawJezykTestowy(polski);
        g.UstawJezyk();
        QCOMPARE(baner->Tekst(), tekst);
        p[22].obecny = false;
        g.UstawPozycje(p);
        QVERIFY(!baner->isVisible());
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
        QVERIFY2(inne == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(inne)));
    }
};

QTEST_MAIN(TestSkalowanie)

#include "tst_Skalowanie.moc"
