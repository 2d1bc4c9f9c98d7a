#include "Pomocnicy.h"

#include "controls/PasekStanu.h"
#include "controls/Przeciaganie.h"
#include "game/Kamien.h"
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

#include <algorithm>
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

    // The hint's rings shown now: the board's marks that have no name.
    QList<QWidget *> pierscienie() const
    {
        QList<QWidget *> wynik;
        for (QObject *o : g->Plansza->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w && !qobject_cast<TKamien *>(w) && w->isVisible() && w->objectName().isEmpty())
                wynik << w;
        }
        return wynik;
    }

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
        QVERIFY(idzDo(24));
        QWidget *ramka = g->Plansza->findChild<QWidget *>(QStringLiteral("RamkaFokusu"));
        QVERIFY(ramka);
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

    // The keys that pick a stone up have no part in a mouse drag, which goes on to its
    // drop; Esc ends it, as it ends any drag.
    void klawiszPodczasPrzeciagania_data()
    {
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<bool>("trwa");
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
    }

    void klawiszPodczasPrzeciagania()
    {
        QFETCH(int, klawisz);
        QFETCH(bool, trwa);
        Ustaw(g->Kamien(22), 6, 6);
        Ustaw(g->Kamien(28), 0, 0);
        g->Plansza->UstawFokus(28);
        QTest::mousePress(okno(), Qt::LeftButton, {}, srodek(22));
        QTest::mouseMove(okno(), srodek(22) + QPoint(20, 0));
        this->klawisz(klawisz);
        QCOMPARE(TPrzeciaganie::Trwa(), trwa);
        QCOMPARE(g->Plansza->Podniesiony(), 0);
        QTest::mouseMove(okno(), srodek(28));
        QTest::mouseRelease(okno(), Qt::LeftButton, {}, srodek(28));
        QCOMPARE(dzwieki.pliki, (QStringList{"drag.wav", trwa ? "drop.wav" : "error.wav"}));
        QCOMPARE(g->LiczbaKamieni, trwa ? 26 : 28);
    }

    // The frame is for keyboard players: none after a start, a click or a mouse drag,
    // and it comes with each key that moves the focus or acts. The focus stays on the
    // board all along.
    void ramkaTylkoDlaKlawiatury_data()
    {
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<bool>("pokazana");
        for (const auto &[nazwa, k] :
             std::initializer_list<std::pair<const char *, int>>{{"Left", Qt::Key_Left},
                                                                 {"Right", Qt::Key_Right},
                                                                 {"Up", Qt::Key_Up},
                                                                 {"Down", Qt::Key_Down},
                                                                 {"Home", Qt::Key_Home},
                                                                 {"End", Qt::Key_End},
                                                                 {"Space", Qt::Key_Space},
                                                                 {"Return", Qt::Key_Return},
                                                                 {"keypad Enter", Qt::Key_Enter}})
            QTest::newRow(nazwa) << k << true;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
        QTest::newRow("a letter") << int(Qt::Key_A) << false;
    }

    void ramkaTylkoDlaKlawiatury()
    {
        QFETCH(int, klawisz);
        QFETCH(bool, pokazana);
        QWidget *ramka = g->Plansza->findChild<QWidget *>(QStringLiteral("RamkaFokusu"));
        QVERIFY(g->Plansza->hasFocus());
        QVERIFY(!ramka || !ramka->isVisible());
        this->klawisz(klawisz);
        ramka = g->Plansza->findChild<QWidget *>(QStringLiteral("RamkaFokusu"));
        QCOMPARE(ramka && ramka->isVisible(), pokazana);
        if (!pokazana)
            return;

        // A click on a stone.
        QTest::mouseClick(okno(), Qt::LeftButton, {}, srodek(28));
        QVERIFY(!ramka->isVisible());
        QVERIFY(g->Plansza->hasFocus());
        this->klawisz(Qt::Key_Home);
        QVERIFY(ramka->isVisible());

        // A mouse drag.
        Ustaw(g->Kamien(22), 6, 6);
        QTest::mousePress(okno(), Qt::LeftButton, {}, srodek(22));
        QTest::mouseMove(okno(), srodek(22) + QPoint(20, 0));
        QTest::mouseRelease(okno(), Qt::LeftButton, {}, srodek(22) + QPoint(20, 0));
        QVERIFY(!ramka->isVisible());
        QVERIFY(g->Plansza->hasFocus());
    }

    // The hint's rings stay whole above a frame that is shown; a hint moves the focus
    // but brings no frame back to a mouse player.
    void podpowiedzIRamka()
    {
        ZostawTylko(*g, {22, 23, 27, 28});
        Ustaw(g->Kamien(22), 6, 6);
        Ustaw(g->Kamien(23), 0, 0);
        Ustaw(g->Kamien(27), 2, 2);
        Ustaw(g->Kamien(28), 4, 4);
        this->klawisz(Qt::Key_Home);
        QWidget *ramka = g->Plansza->findChild<QWidget *>(QStringLiteral("RamkaFokusu"));
        QVERIFY(ramka && ramka->isVisible());
        const auto ponadRamka = [&](const QList<QWidget *> &pierscienie) {
            const QObjectList dzieci = g->Plansza->children();
            return std::ranges::all_of(pierscienie,
                                       [&](QWidget *p) { return dzieci.indexOf(p) > dzieci.indexOf(ramka); });
        };

        g->Podpowiedz1->trigger();
        QList<QWidget *> pierscienie = this->pierscienie();
        QCOMPARE(pierscienie.size(), 2);
        QVERIFY(ramka->isVisible());
        // The frame went with the focus to a stone the hint rings, and lies under the rings.
        QVERIFY(
            std::ranges::any_of(pierscienie, [&](QWidget *p) { return p->geometry().contains(ramka->geometry()); }));
        QVERIFY(ponadRamka(pierscienie));
        this->klawisz(Qt::Key_Right);
        QVERIFY(ponadRamka(pierscienie));

        // Back to the mouse: the next hint moves the focus under a hidden frame.
        QTest::mouseClick(okno(), Qt::LeftButton, {}, srodek(22));
        QVERIFY(!ramka->isVisible());
        g->Podpowiedz1->trigger();
        pierscienie = this->pierscienie();
        QCOMPARE(pierscienie.size(), 2);
        QVERIFY(!ramka->isVisible());
        const QRect naFokusie = g->Kamien(g->Plansza->Fokus())->geometry();
        QVERIFY(std::ranges::any_of(pierscienie, [&](QWidget *p) { return p->geometry().contains(naFokusie); }));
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
