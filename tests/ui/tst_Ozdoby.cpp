// What the board shows for the eye alone: the dragged stone's picture following the
// pointer, its target outlined, its glide back, a pair fading, a stone flipping. The
// game under it moves as it always did, and with the switch off every frame is as
// the board draws without any of it.
#include "Pomocnicy.h"

#include "appearance/LumoTiledBitmap.h"
#include "controls/Przeciaganie.h"
#include "platform/Czcionka.h"
#include "platform/Jezyk.h"
#include "ui/Glowny.h"
#include "ui/Ozdoby.h"

#include <QImage>
#include <QLayout>
#include <QTest>

#include <memory>

class TestOzdoby : public QObject
{
    Q_OBJECT

    std::unique_ptr<TGlowna> g;
    TNagrywajacyOdtwarzacz dzwieki;
    QStringList bledy;

    QWindow *okno() const { return g->windowHandle(); }
    QPoint srodek(int n) const { return g->Kamien(n)->mapTo(g.get(), g->Kamien(n)->rect().center()); }
    TOzdoby &ozdoby() const { return g->Plansza->Ozdoby(); }
    QImage plansza() const
    {
        return g->Plansza->grab(QRect(QPoint(0, 0), g->PowieloneTlo->size()))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // 22 (6|6) pairs with 28 (0|0) only; 23 (1|1) pairs with neither; 16 can turn
    // once 22 and 23 are gone.
    void rozloz()
    {
        g->RozdajNumer(7);
        TPozycja p = g->Pozycja();
        for (int n = 22; n <= 28; ++n)
            p[n] = {1, 1, true, true};
        p[22] = {6, 6, true, true};
        p[28] = {0, 0, true, true};
        p[1] = {2, 2, true, true};
        g->UstawPozycje(p);
        dzwieki = {};
    }

private slots:
    void initTestCase()
    {
        PrzygotujOkna(bledy);
        UstawJezykTestowy(true);
    }

    void init()
    {
        g = RozdanaGlowna(dzwieki);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        rozloz();
    }

    void cleanup()
    {
        TPrzeciaganie::Anuluj();
        g.reset();
    }

    // The picture is the stone moved by the pointer's way from the press, at any
    // scale of the board; the stone that would take it is outlined, no other.
    void obrazZaWskaznikiem_data()
    {
        QTest::addColumn<int>("skala");
        QTest::newRow("1") << 1;
        QTest::newRow("2") << 2;
    }

    void obrazZaWskaznikiem()
    {
        QFETCH(int, skala);
        if (skala != 1) {
            g->Plansza->setFixedSize(QSize(335, 406) * skala + QSize(0, TGlowna::WysokoscPaska));
            g->layout()->activate();
            QTRY_COMPARE(okno()->size(), g->size());
        }
        const QPoint start = srodek(22) + QPoint(3, -5) * skala;
        const QPoint kamien = g->Kamien(22)->pos();
        QTest::mousePress(okno(), Qt::LeftButton, {}, start);
        QVERIFY(ozdoby().ObrazPrzeciagania()->isHidden());
        const QList<QPoint> drogi{QPoint(30, 0), QPoint(-40, -60), srodek(28) - start, srodek(23) - start};
        for (const QPoint &droga : drogi) {
            QTest::mouseMove(okno(), start + droga);
            QVERIFY(ozdoby().ObrazPrzeciagania()->isVisible());
            QCOMPARE(ozdoby().ObrazPrzeciagania()->pos(), kamien + droga);
            QCOMPARE(ozdoby().ObrazPrzeciagania()->size(), g->Kamien(22)->size());
            const bool nad28 = droga == srodek(28) - start;
            QCOMPARE(ozdoby().Wskazanie()->isVisible(), nad28);
            if (nad28)
                QVERIFY(ozdoby().Wskazanie()->geometry().contains(g->Kamien(28)->geometry()));
        }
        QTest::mouseRelease(okno(), Qt::LeftButton, {}, srodek(23));
        QCOMPARE(dzwieki.pliki, (QStringList{"drag.wav", "error.wav"}));
    }

    // A refused drop: the error sounds at once, as ever, and the picture glides from
    // where it was let go back onto its stone within about 150 ms, then goes.
    void powrotPoOdmowie()
    {
        const QPoint start = srodek(22);
        QTest::mousePress(okno(), Qt::LeftButton, {}, start);
        QTest::mouseMove(okno(), srodek(23));
        QTest::mouseRelease(okno(), Qt::LeftButton, {}, srodek(23));
        QCOMPARE(dzwieki.pliki, (QStringList{"drag.wav", "error.wav"}));
        QWidget *obraz = ozdoby().ObrazPrzeciagania();
        QVERIFY(obraz->isVisible());
        QVERIFY(ozdoby().Trwa());
        QVERIFY(obraz->pos() != g->Kamien(22)->pos());
        QVERIFY(ozdoby().Wskazanie()->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(!ozdoby().Trwa(), 1000);
        QCOMPARE(obraz->pos(), g->Kamien(22)->pos());
        QVERIFY(obraz->isHidden());
        QVERIFY(g->Kamien(22)->Visible());
    }

    // A pair taken: the game is already past it (stones gone, count, sound) while
    // its pictures fade where they lay; the next move ends the fade at once.
    void paraZanika()
    {
        QTest::mousePress(okno(), Qt::LeftButton, {}, srodek(22));
        QTest::mouseMove(okno(), srodek(28));
        QTest::mouseRelease(okno(), Qt::LeftButton, {}, srodek(28));
        QVERIFY(!g->Kamien(22)->Visible());
        QVERIFY(!g->Kamien(28)->Visible());
        QCOMPARE(g->LiczbaKamieni, 26);
        QCOMPARE(dzwieki.pliki, (QStringList{"drag.wav", "drop.wav"}));
        QVERIFY(ozdoby().ObrazPrzeciagania()->isHidden());
        QVERIFY(ozdoby().Trwa());
        const QImage wTrakcie = plansza();
        g->Cofnij1Click();
        QVERIFY(!ozdoby().Trwa());
        QVERIFY(g->Kamien(22)->Visible());
        // Left alone, it ends by itself and leaves the board as without it.
        rozloz();
        g->Kamien1DragDrop(g->Kamien(28), g->Kamien(22), 0, 0);
        QVERIFY(ozdoby().Trwa());
        QTRY_VERIFY_WITH_TIMEOUT(!ozdoby().Trwa(), 1000);
        const QImage poZaniku = plansza();
        QVERIFY(wTrakcie != poZaniku);
        ozdoby().Wlacz(false);
        g->UstawPozycje(g->Pozycja());
        QCOMPARE(plansza(), poZaniku);
    }

    // A turn: the stone is face up in the game at once; its picture flips over it.
    void odwrocenie()
    {
        TPozycja p = g->Pozycja();
        p[22].obecny = p[23].obecny = false;
        p[16].odkryty = false;
        g->UstawPozycje(p);
        g->Kamien1Click(g->Kamien(16));
        QVERIFY(g->Kamien(16)->OdwroconyLiczbami());
        QCOMPARE(dzwieki.pliki, QStringList{"click.wav"});
        QVERIFY(ozdoby().Trwa());
        QTRY_VERIFY_WITH_TIMEOUT(!ozdoby().Trwa(), 1000);
    }

    // Off: along a drag, after a pair and after a turn, each frame is the one the
    // same position gives in a window that never moved a stone.
    void wylaczoneJakBez()
    {
        ozdoby().Wlacz(false);
        TNagrywajacyOdtwarzacz cisza;
        std::unique_ptr<TGlowna> wzor = RozdanaGlowna(cisza);
        wzor->show();
        QVERIFY(QTest::qWaitForWindowExposed(wzor.get()));
        wzor->Plansza->Ozdoby().Wlacz(false);
        // Neither board holds the keyboard, so neither shows its focus frame.
        wzor->Plansza->clearFocus();
        g->Plansza->clearFocus();
        const auto porownaj = [&] {
            wzor->UstawPozycje(g->Pozycja());
            QCOMPARE(plansza(), wzor->Plansza->grab(QRect(QPoint(0, 0), wzor->PowieloneTlo->size()))
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32));
        };
        QTest::mousePress(okno(), Qt::LeftButton, {}, srodek(22));
        QTest::mouseMove(okno(), srodek(22) + QPoint(20, 30));
        QVERIFY(TPrzeciaganie::Aktywne());
        porownaj();
        QTest::mouseMove(okno(), srodek(28));
        porownaj();
        QTest::mouseRelease(okno(), Qt::LeftButton, {}, srodek(28));
        QCOMPARE(g->LiczbaKamieni, 26);
        porownaj();
        TPozycja p = g->Pozycja();
        p[23].obecny = false;
        p[16].odkryty = false;
        g->UstawPozycje(p);
        g->Kamien1Click(g->Kamien(16));
        QVERIFY(g->Kamien(16)->OdwroconyLiczbami());
        porownaj();
        QVERIFY(!ozdoby().Trwa());
    }

    // Nothing moves in a window nobody sees.
    void ukryteOknoBezAnimacji()
    {
        g->hide();
        g->Kamien1DragDrop(g->Kamien(28), g->Kamien(22), 0, 0);
        QCOMPARE(g->LiczbaKamieni, 26);
        QVERIFY(!ozdoby().Trwa());
    }
};

QTEST_MAIN(TestOzdoby)

#include "tst_Ozdoby.moc"
