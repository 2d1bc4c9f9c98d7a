#include "Pomocnicy.h"

#include "controls/PasekStanu.h"
#include "controls/Przeciaganie.h"
#include "model/Piramida.h"
#include "model/Reguly.h"
#include "model/Rozwiazywacz.h"
#include "platform/Czcionka.h"
#include "platform/Jezyk.h"
#include "ui/Glowny.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <memory>

// The whole game by keyboard: keys go to the real window and reach the board
// through Qt's focus, as a player's do.
class TestKlawiatura : public QObject
{
    Q_OBJECT

    std::unique_ptr<TGlowna> g;
    TNagrywajacyOdtwarzacz dzwieki;

    QWindow *okno() const { return g->windowHandle(); }
    void klawisz(int k) { QTest::keyClick(okno(), Qt::Key(k)); }
    QPoint srodek(int n) const { return g->Kamien(n)->mapTo(g.get(), QPoint(15, 24)); }

    // Walks the focus to stone n with the arrows only.
    bool idzDo(int n)
    {
        for (int krok = 0; krok < 40 && g->Plansza->Fokus() != n; ++krok) {
            const int rzad = Piramida::MiejsceKamienia(g->Plansza->Fokus()).rzad;
            const int rzadCelu = Piramida::MiejsceKamienia(n).rzad;
            if (rzadCelu != rzad)
                klawisz(rzadCelu < rzad ? Qt::Key_Up : Qt::Key_Down);
            else
                klawisz(n < g->Plansza->Fokus() ? Qt::Key_Left : Qt::Key_Right);
        }
        return g->Plansza->Fokus() == n;
    }

private slots:
    void initTestCase()
    {
        UstawCzcionkeOkien();
        UstawJezykTestowy(true);
    }

    void init()
    {
        g = RozdanaGlowna(dzwieki);
        g->show();
        QVERIFY(QTest::qWaitForWindowActive(g.get()));
        dzwieki = {};
    }

    void cleanup()
    {
        TPrzeciaganie::Anuluj();
        g.reset();
    }

    void planszaMaFokusNaWierzcholku()
    {
        QVERIFY(g->Plansza->hasFocus());
        QCOMPARE(g->Plansza->Fokus(), 1);
        idzDo(25);
        g->Nowa1->trigger();
        QCOMPARE(g->Plansza->Fokus(), 1);
    }

    // Just outside the stone, and only while the board has the focus and the stone is there.
    void ramkaWokolKamienia()
    {
        QWidget *ramka = g->Plansza->findChild<QWidget *>(QStringLiteral("RamkaFokusu"));
        QVERIFY(ramka);
        QVERIFY(idzDo(24));
        QVERIFY(ramka->isVisible());
        QCOMPARE(ramka->geometry(), g->Kamien(24)->geometry().adjusted(-2, -2, 2, 2));
        g->Plansza->clearFocus();
        QVERIFY(!ramka->isVisible());
        g->Plansza->setFocus();
        QVERIFY(ramka->isVisible());
        ZostawTylko(*g, {1, 22, 23});
        QCOMPARE(g->Plansza->Fokus(), 23);
        QCOMPARE(ramka->geometry(), g->Kamien(23)->geometry().adjusted(-2, -2, 2, 2));
    }

    // Solver-winnable deals played with keys only: the same cues, counters and win as the mouse.
    void wygranaKlawiszami()
    {
        g->TylkoWygrywalne->setChecked(true);
        g->NowaGra();
        dzwieki = {};
        const int wygrane = g->Wygrane;
        TRozwiazywacz rozwiazywacz;
        const TRozwiazanie rozwiazanie = rozwiazywacz.Rozwiaz(g->Pozycja());
        QVERIFY(rozwiazanie.wygrana);
        QStringList oczekiwane;
        int i = 0;
        for (const TRuch &ruch : rozwiazanie.linia) {
            // Space, Return and the keypad's Enter all act alike.
            const int dzialanie[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
            QVERIFY(idzDo(ruch.kamien));
            klawisz(dzialanie[i++ % 3]);
            if (ruch.rodzaj == TRuch::Odwroc) {
                QVERIFY(g->Pozycja()[ruch.kamien].odkryty);
                oczekiwane << "click.wav";
                continue;
            }
            QCOMPARE(g->Plansza->Podniesiony(), ruch.kamien);
            QVERIFY(idzDo(ruch.cel));
            klawisz(dzialanie[i++ % 3]);
            QVERIFY(!g->Pozycja()[ruch.kamien].obecny && !g->Pozycja()[ruch.cel].obecny);
            QCOMPARE(g->Plansza->Podniesiony(), 0);
            oczekiwane << "drag.wav"
                       << "drop.wav";
        }
        oczekiwane << "win.wav"
                   << "hscore.wav";
        QCOMPARE(g->LiczbaKamieni, 0);
        QCOMPARE(g->Stan->Tekst(0), QStringLiteral("Kamienie: 0"));
        QCOMPARE(g->Wygrane, wygrane + 1);
        QVERIFY(g->GraZakonczona);
        QVERIFY(!g->MierzenieCzasu->isActive());
        QCOMPARE(dzwieki.pliki, oczekiwane);
        QVERIFY(!g->Plansza->findChild<QWidget *>(QStringLiteral("RamkaFokusu"))->isVisible());
    }

    void klawisze_data()
    {
        // Stone 22 is 6|6, 23 is 1|1, 28 is 0|0; the focus starts on 22.
        QTest::addColumn<QList<int>>("klawisze");
        QTest::addColumn<QStringList>("dzwieki");
        QTest::addColumn<QList<int>>("zdjete");
        QTest::addColumn<int>("podniesiony");
        QTest::addColumn<int>("fokus");
        const QStringList blad{"drag.wav", "error.wav"};
        QTest::newRow("podniesienie") << QList<int>{Qt::Key_Space} << QStringList{"drag.wav"} << QList<int>{} << 22
                                      << 22;
        QTest::newRow("para: fokus na najbliższy")
            << QList<int>{Qt::Key_Space, Qt::Key_End, Qt::Key_Return} << QStringList{"drag.wav", "drop.wav"}
            << QList<int>{22, 28} << 0 << 27;
        QTest::newRow("niepasujący odmawia")
            << QList<int>{Qt::Key_Space, Qt::Key_Right, Qt::Key_Space} << blad << QList<int>{} << 0 << 23;
        QTest::newRow("zakryty odmawia") << QList<int>{Qt::Key_Space, Qt::Key_Up, Qt::Key_Space} << blad << QList<int>{}
                                         << 0 << 16;
        QTest::newRow("Spacja na podniesionym odkłada")
            << QList<int>{Qt::Key_Space, Qt::Key_Space} << blad << QList<int>{} << 0 << 22;
        QTest::newRow("Esc odkłada") << QList<int>{Qt::Key_Space, Qt::Key_Right, Qt::Key_Escape} << blad << QList<int>{}
                                     << 0 << 23;
        QTest::newRow("Esc bez podniesienia nic")
            << QList<int>{Qt::Key_Escape} << QStringList{} << QList<int>{} << 0 << 22;
        QTest::newRow("zakryty zablokowany: nic")
            << QList<int>{Qt::Key_Up, Qt::Key_Space} << QStringList{} << QList<int>{} << 0 << 16;
    }

    void klawisze()
    {
        QFETCH(QList<int>, klawisze);
        QFETCH(QStringList, dzwieki);
        QFETCH(QList<int>, zdjete);
        QFETCH(int, podniesiony);
        QFETCH(int, fokus);
        Ustaw(g->Kamien(22), 6, 6);
        Ustaw(g->Kamien(23), 1, 1);
        Ustaw(g->Kamien(28), 0, 0);
        g->Plansza->UstawFokus(22);
        for (int k : klawisze)
            klawisz(k);
        QCOMPARE(this->dzwieki.pliki, dzwieki);
        for (int n = 1; n <= 28; ++n)
            QCOMPARE(g->Kamien(n)->Visible(), !zdjete.contains(n));
        QCOMPARE(g->LiczbaKamieni, 28 - int(zdjete.size()));
        QCOMPARE(g->Plansza->Podniesiony(), podniesiony);
        QCOMPARE(g->Plansza->Fokus(), fokus);
    }

    void zakrytyOdwracanyKlawiszem()
    {
        Zdejmij(g->Kamien(22));
        Zdejmij(g->Kamien(23));
        g->Plansza->UstawFokus(16);
        klawisz(Qt::Key_Enter);
        QVERIFY(g->Kamien(16)->OdwroconyLiczbami());
        QCOMPARE(dzwieki.pliki, QStringList{"click.wav"});
    }

    // A press of the mouse puts a lifted stone back first, then starts its own drag.
    void myszPrzerywaPodniesienie()
    {
        Ustaw(g->Kamien(22), 6, 6);
        Ustaw(g->Kamien(28), 0, 0);
        g->Plansza->UstawFokus(22);
        klawisz(Qt::Key_Space);
        QTest::mousePress(okno(), Qt::LeftButton, {}, srodek(28));
        QCOMPARE(g->Plansza->Podniesiony(), 0);
        QVERIFY(TPrzeciaganie::Trwa());
        QTest::mouseMove(okno(), srodek(22));
        QTest::mouseRelease(okno(), Qt::LeftButton, {}, srodek(22));
        QCOMPARE(dzwieki.pliki, (QStringList{"drag.wav", "error.wav", "drag.wav", "drop.wav"}));
        QCOMPARE(g->LiczbaKamieni, 26);
    }

    // A key in the middle of a mouse drag ends the drag, and does nothing else.
    void klawiszPrzerywaPrzeciaganie()
    {
        Ustaw(g->Kamien(22), 6, 6);
        Ustaw(g->Kamien(28), 0, 0);
        g->Plansza->UstawFokus(28);
        QTest::mousePress(okno(), Qt::LeftButton, {}, srodek(22));
        QTest::mouseMove(okno(), srodek(22) + QPoint(20, 0));
        klawisz(Qt::Key_Space);
        QVERIFY(!TPrzeciaganie::Trwa());
        QCOMPARE(g->Plansza->Podniesiony(), 0);
        QTest::mouseMove(okno(), srodek(28));
        QTest::mouseRelease(okno(), Qt::LeftButton, {}, srodek(28));
        QCOMPARE(dzwieki.pliki, (QStringList{"drag.wav", "error.wav"}));
        QCOMPARE(g->LiczbaKamieni, 28);
    }

    // A new deal or a position laid out whole never leaves a stone in the air.
    void rozdaniePodczasPodniesienia()
    {
        Ustaw(g->Kamien(22), 6, 6);
        g->Plansza->UstawFokus(22);
        klawisz(Qt::Key_Space);
        g->Nowa1->trigger();
        QCOMPARE(g->Plansza->Podniesiony(), 0);
        klawisz(Qt::Key_Space); // the apex, face up: lifted afresh
        QCOMPARE(g->Plansza->Podniesiony(), 1);
        ZostawTylko(*g, {22, 23});
        QCOMPARE(g->Plansza->Podniesiony(), 0);
        QCOMPARE(dzwieki.pliki, (QStringList{"drag.wav", "error.wav", "drag.wav"}));
    }

    // A command that changes the position first puts a lifted stone back, as a drag
    // that ends without a drop does, cue and all.
    void polecenieOdkladaKamien_data() { WierszePolecenZmianyPozycji(); }

    void polecenieOdkladaKamien()
    {
        QFETCH(QString, polecenie);
        g->TylkoWygrywalne->setChecked(true);
        g->NowaGra();
        TRozwiazywacz rozwiazywacz;
        const TRozwiazanie rozwiazanie = rozwiazywacz.Rozwiaz(g->Pozycja());
        QVERIFY(rozwiazanie.wygrana);
        const TRuch &ruch = rozwiazanie.linia.front();
        QVERIFY(idzDo(ruch.kamien));
        klawisz(Qt::Key_Space);
        if (ruch.rodzaj == TRuch::Para) {
            QVERIFY(idzDo(ruch.cel));
            klawisz(Qt::Key_Space);
        }
        if (polecenie == QLatin1String("Ponow1"))
            g->Cofnij1->trigger();
        int wolny = 1;
        while (!Reguly::MoznaPodniesc(g->Pozycja(), wolny))
            ++wolny;
        g->Plansza->UstawFokus(wolny);
        dzwieki = {};
        klawisz(Qt::Key_Space);
        QCOMPARE(g->Plansza->Podniesiony(), wolny);

        WykonajPolecenie(*g, polecenie);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(g->Plansza->Podniesiony(), 0);
        QCOMPARE(dzwieki.pliki, (QStringList{"drag.wav", "error.wav"}));
    }

    // The menus are still reached from the board.
    void f10OtwieraMenu()
    {
        klawisz(Qt::Key_F10);
        QCOMPARE(g->menuBar()->activeAction(), g->Gra1->menuAction());
    }
};

QTEST_MAIN(TestKlawiatura)
#include "tst_Klawiatura.moc"
