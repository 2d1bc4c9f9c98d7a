#include "Pomocnicy.h"

#include "controls/PasekStanu.h"
#include "controls/Przeciaganie.h"
#include "model/Gra.h"
#include "model/Piramida.h"
#include "model/Reguly.h"
#include "model/Rozwiazywacz.h"
#include "platform/Blad.h"
#include "platform/Jezyk.h"
#include "ui/Glowny.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTime>

#include <algorithm>
#include <memory>
#include <random>

// Games played through the main window's own stone handlers, as clicks and drops
// reach them. A line the solver calls winning must win the real game, move by
// move; random games of a few hundred seeded deals, lost ones too, with moves the
// rules allow and clicks and drops anywhere else, get the answers the model alone
// gives. After each move the stones show the model's position.
class TestPodpowiedz : public QObject
{
    Q_OBJECT

    // No dialogs are made, so a win opens none.
    std::unique_ptr<TGlowna> g;
    TNagrywajacyOdtwarzacz dzwieki;
    QStringList bledy;
    TRozwiazywacz rozwiazywacz;
    TGra wzor;

    void rozloz(const TPozycja &p)
    {
        g->UstawPozycje(p);
        g->GraZakonczona = false;
        wzor.UstawPozycje(p);
    }

    // Plays moves [od, do_) of the line with the handlers a player's clicks and
    // drags reach; stops at the first move the window refuses.
    void zagraj(const std::vector<TRuch> &linia, std::size_t od, std::size_t do_)
    {
        for (std::size_t i = od; i < do_; ++i) {
            const TRuch &r = linia[i];
            TKamien *k = g->Kamien(r.kamien);
            const QByteArray ruch = QByteArray::number(qulonglong(i));
            if (r.rodzaj == TRuch::Odwroc) {
                QVERIFY2(k->Visible() && !k->OdwroconyLiczbami(), ruch);
                g->Kamien1Click(k);
                QVERIFY2(k->OdwroconyLiczbami(), ruch);
                QCOMPARE(dzwieki.pliki.last(), QStringLiteral("click.wav"));
            } else {
                TKamien *cel = g->Kamien(r.cel);
                // Only a face-up stone on the board starts a drag.
                QVERIFY2(k->Visible() && k->OdwroconyLiczbami(), ruch);
                bool zgoda = false;
                g->Kamien1DragOver(cel, k, 0, 0, TStanPrzeciagania::dsDragMove, zgoda);
                QVERIFY2(zgoda, ruch);
                const int przed = g->LiczbaKamieni;
                g->Kamien1DragDrop(cel, k, 0, 0);
                g->Kamien1EndDrag(k, cel, 0, 0);
                QCOMPARE(g->LiczbaKamieni, przed - 2);
                QVERIFY(!k->Visible() && !cel->Visible());
            }
            QVERIFY2(wzor.Wykonaj(r), ruch);
            QVERIFY2(Roznice(*g, wzor.Pozycja()).isEmpty(), ruch + ' ' + Roznice(*g, wzor.Pozycja()).toLatin1());
        }
    }

    // Clicks stone n; true when the window turned it.
    bool kliknij(int n)
    {
        const bool przed = g->Kamien(n)->OdwroconyLiczbami();
        dzwieki = {};
        g->Kamien1Click(g->Kamien(n));
        const bool odwrocony = !przed && g->Kamien(n)->OdwroconyLiczbami();
        return odwrocony && dzwieki.pliki == QStringList{"click.wav"};
    }

    // Drops stone a on stone b as the drag machinery does; true when the pair went.
    bool upusc(int a, int b)
    {
        TKamien *zrodlo = g->Kamien(a);
        TKamien *cel = g->Kamien(b);
        dzwieki = {};
        bool zgoda = false;
        g->Kamien1DragOver(cel, zrodlo, 0, 0, TStanPrzeciagania::dsDragMove, zgoda);
        if (zgoda)
            g->Kamien1DragDrop(cel, zrodlo, 0, 0);
        g->Kamien1EndDrag(zrodlo, zgoda ? cel : nullptr, 0, 0);
        const QStringList oczekiwane = zgoda ? QStringList{"drop.wav"} : QStringList{"error.wav"};
        return zgoda && dzwieki.pliki.mid(0, 1) == oczekiwane;
    }

    void sprawdzWygrana(int wygranePrzed)
    {
        QCOMPARE(g->LiczbaKamieni, 0);
        for (int n = 1; n <= 28; ++n)
            QVERIFY(!g->Kamien(n)->Visible());
        QCOMPARE(g->Wygrane, wygranePrzed + 1);
        QVERIFY(g->GraZakonczona);
        QCOMPARE(dzwieki.pliki.filter(QStringLiteral("win.wav")).size(), 1);
        QCOMPARE(dzwieki.pliki.filter(QStringLiteral("error.wav")).size(), 0);
    }

private slots:
    void initTestCase()
    {
        UstawJezykTestowy(true);
        UstawPokazywanieBledow([this](const QString &k) { bledy << k; });
    }

    void init()
    {
        g = RozdanaGlowna(dzwieki);
        bledy.clear();
    }

    void cleanup()
    {
        TPrzeciaganie::Anuluj();
        g.reset();
        QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(QLatin1Char('\n'))));
    }

    // Deals made by the game's own shuffle, each from the one before, as a
    // player meets them one after another.
    void liniaWygrywaGreWOknie_data()
    {
        QTest::addColumn<bool>("odNowaWPolowie");
        QTest::newRow("the whole line") << false;
        // Halfway through, the board read back from the window (turned stones,
        // stones left face down that could be turned) is solved again and the new
        // line finishes the game: what a hint in the middle of a game sees.
        QTest::newRow("solved again halfway") << true;
    }

    void liniaWygrywaGreWOknie()
    {
        QFETCH(bool, odNowaWPolowie);
        std::mt19937 los(odNowaWPolowie ? 4711 : 1998);
        TUklad pary = Piramida::PoczatkoweWartosci;
        int wygrane = 0;
        for (int rozdanie = 0; rozdanie < 300; ++rozdanie) {
            pary = Potasuj(los, pary);
            const TPozycja p = TPozycja::PoRozdaniu(pary);
            const TRozwiazanie r = rozwiazywacz.Rozwiaz(p);
            if (!r.wygrana)
                continue;
            ++wygrane;
            rozloz(p);
            dzwieki = {};
            const int wygranePrzed = g->Wygrane;
            if (!odNowaWPolowie) {
                zagraj(r.linia, 0, r.linia.size());
            } else {
                zagraj(r.linia, 0, r.linia.size() / 2);
                if (QTest::currentTestFailed())
                    return;
                const TRozwiazanie dalej = rozwiazywacz.Rozwiaz(g->Pozycja());
                QVERIFY(dalej.wygrana);
                zagraj(dalej.linia, 0, dalej.linia.size());
            }
            if (QTest::currentTestFailed())
                return;
            sprawdzWygrana(wygranePrzed);
        }
        QVERIFY2(wygrane >= 30, qPrintable(QString::number(wygrane)));
    }

    // The window deals with the very shuffle the solver is given: the number the
    // clock gave during the deal reproduces it.
    void oknoRozdajeJakRozdaj()
    {
        for (int proba = 0; proba < 5; ++proba) {
            const int od = QTime::currentTime().msecsSinceStartOfDay();
            g->NowaGra();
            const int do_ = QTime::currentTime().msecsSinceStartOfDay();
            if (do_ < od)
                continue; // midnight passed during the deal
            TPozycja wOknie;
            for (int n = 1; n <= 28; ++n) {
                const TKamien *k = g->Kamien(n);
                wOknie[n] = {k->WartoscGora(), k->WartoscDol(), k->OdwroconyLiczbami(), k->Visible()};
            }
            const std::uint32_t numer = g->Gra().Numer();
            QVERIFY2(numer >= std::uint32_t(od) && numer <= std::uint32_t(do_),
                     qPrintable(QStringLiteral("deal %1, clock %2 to %3 ms").arg(numer).arg(od).arg(do_)));
            TGra gra;
            gra.Rozdaj(numer);
            QVERIFY(gra.Pozycja() == wOknie);
            QTest::qWait(3);
        }
    }

    void gryZgodneZModelem()
    {
        std::mt19937 los(31337);
        int ruchy = 0;
        int odmowy = 0;
        int wygrane = 0;
        for (std::uint32_t rozdanie = 0; rozdanie < 300; ++rozdanie) {
            TGra wzor;
            wzor.Rozdaj(rozdanie);
            g->UstawPozycje(wzor.Pozycja());
            g->GraZakonczona = false;
            for (int krok = 0;; ++krok) {
                const QByteArray gdzie = "deal " + QByteArray::number(rozdanie) + " step " + QByteArray::number(krok);
                std::vector<TRuch> dozwolone;
                for (int a = 1; a <= 28; ++a) {
                    if (Reguly::MoznaOdwrocic(wzor.Pozycja(), a))
                        dozwolone.push_back({TRuch::Odwroc, a, 0});
                    for (int b = 1; b <= 28; ++b)
                        if (Reguly::MoznaPolozyc(wzor.Pozycja(), a, b))
                            dozwolone.push_back({TRuch::Para, a, b});
                }
                if (dozwolone.empty())
                    break;
                // Mostly a move the rules allow, now and then a click or a drop on
                // any stone at all.
                TRuch ruch;
                if (std::uniform_int_distribution<int>(0, 3)(los) > 0) {
                    ruch = dozwolone[std::uniform_int_distribution<std::size_t>(0, dozwolone.size() - 1)(los)];
                } else {
                    std::uniform_int_distribution<int> kamien(1, 28);
                    ruch = {kamien(los) % 2 ? TRuch::Odwroc : TRuch::Para, kamien(los), kamien(los)};
                }
                const bool wModelu = wzor.Wykonaj(ruch);
                const bool wOknie = ruch.rodzaj == TRuch::Odwroc ? kliknij(ruch.kamien) : upusc(ruch.kamien, ruch.cel);
                QVERIFY2(wOknie == wModelu, gdzie);
                ruchy += wModelu;
                odmowy += !wModelu;
                QVERIFY2(Roznice(*g, wzor.Pozycja()).isEmpty(), gdzie + ' ' + Roznice(*g, wzor.Pozycja()).toLatin1());
                QVERIFY2(g->LiczbaKamieni == wzor.Pozycja().Zostalo(), gdzie);
            }
            if (Reguly::Wygrana(wzor.Pozycja())) {
                ++wygrane;
                QVERIFY(g->GraZakonczona);
                QCOMPARE(g->Stan->Tekst(0), QStringLiteral("Kamienie: 0"));
            }
        }
        // Both kinds of answer, and a few games played out to the win.
        QVERIFY2(ruchy > 2000 && odmowy > 500 && wygrane > 10,
                 qPrintable(QStringLiteral("%1 moves, %2 refused, %3 won").arg(ruchy).arg(odmowy).arg(wygrane)));
    }

    // --- The hint -------------------------------------------------------------

    // The stones whose descriptions tell the hint.
    QList<int> opisanePodpowiedzia() const
    {
        QList<int> numery;
        for (int n = 1; n <= 28; ++n)
            if (g->Kamien(n)->accessibleDescription().contains(QStringLiteral("Podpowiedź")))
                numery << n;
        return numery;
    }

    // The stones the hint rings, as their numbers.
    QList<int> oznaczone() const
    {
        QList<int> numery;
        for (QObject *o : g->Plansza->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            // The keyboard's focus frame and lifted mark are no rings.
            if (!w || qobject_cast<TKamien *>(w) || !w->isVisible() || !w->objectName().isEmpty())
                continue;
            for (int n = 1; n <= 28; ++n)
                if (w->geometry().contains(g->Kamien(n)->geometry()) && w->width() < 40)
                    numery << n;
        }
        std::sort(numery.begin(), numery.end());
        return numery;
    }

    void podpowiedz_data()
    {
        QTest::addColumn<QList<int>>("zostaja");
        QTest::addColumn<QList<int>>("wartosci"); // top, bottom, face up (1/0) for each stone left
        QTest::addColumn<QList<QList<int>>>("mozliweWskazania");
        QTest::newRow("para: 22+23 albo 24+25")
            << QList<int>{22, 23, 24, 25} << QList<int>{6, 6, 1, 0, 0, 1, 5, 1, 1, 2, 4, 1}
            << QList<QList<int>>{{22, 23}, {24, 25}};
        // 16 lies face down, its upper side free (11 is gone): it must be turned
        // before it can pair with 22.
        QTest::newRow("najpierw odwrócić 16")
            << QList<int>{16, 22} << QList<int>{5, 1, 0, 2, 4, 1} << QList<QList<int>>{{16}};
    }

    void podpowiedz()
    {
        QFETCH(QList<int>, zostaja);
        QFETCH(QList<int>, wartosci);
        QFETCH(QList<QList<int>>, mozliweWskazania);
        ZostawTylko(*g, std::initializer_list<int>{});
        for (int i = 0; i < zostaja.size(); ++i)
            Ustaw(g->Kamien(zostaja[i]), wartosci[3 * i], wartosci[3 * i + 1], wartosci[3 * i + 2] != 0);
        g->LiczbaKamieni = int(zostaja.size());
        g->show();
        const TPozycja przed = g->Pozycja();
        const int wszystkie = g->Wszystkie, wygrane = g->Wygrane, przegrane = g->Przegrane;

        g->Podpowiedz1->trigger();

        QVERIFY2(mozliweWskazania.contains(oznaczone()), qPrintable(QString::number(oznaczone().size())));
        // A hint only points: no stone, counter or sound changes.
        const TPozycja po = g->Pozycja();
        for (int n = 1; n <= 28; ++n)
            QVERIFY(po[n].odkryty == przed[n].odkryty && po[n].obecny == przed[n].obecny);
        QCOMPARE(g->Wszystkie, wszystkie);
        QCOMPARE(g->Wygrane, wygrane);
        QCOMPARE(g->Przegrane, przegrane);
        QVERIFY(dzwieki.pliki.isEmpty());
        // The rings go away by themselves.
        QTRY_VERIFY_WITH_TIMEOUT(oznaczone().isEmpty(), 3000);
    }

    // A hint is about one position: a deal, an undo, a redo or a restart takes its
    // rings and its words away at once.
    void podpowiedzGasniePoZmianie_data() { WierszePolecenZmianyPozycji(); }

    void podpowiedzGasniePoZmianie()
    {
        QFETCH(QString, polecenie);
        g->TylkoWygrywalne->setChecked(true);
        g->NowaGra();
        g->show();
        const TRozwiazanie r = rozwiazywacz.Rozwiaz(g->Pozycja());
        QVERIFY(r.wygrana);
        wzor.UstawPozycje(g->Pozycja());
        zagraj(r.linia, 0, 1);
        if (polecenie == QLatin1String("Ponow1"))
            g->Cofnij1->trigger();
        g->Podpowiedz1->trigger();
        QVERIFY(!oznaczone().isEmpty());
        QVERIFY(!opisanePodpowiedzia().isEmpty());
        WykonajPolecenie(*g, polecenie);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(oznaczone(), QList<int>{});
        QCOMPARE(opisanePodpowiedzia(), QList<int>{});
    }

    // A deal lost before any move is lost from the start, not "any more".
    void podpowiedzGdyNieDaSieWygrac_data()
    {
        QTest::addColumn<bool>("polski");
        QTest::addColumn<bool>("poRuchu");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("pl, untouched") << true << false << QStringLiteral("Tej gry nie da się wygrać.");
        QTest::newRow("en, untouched") << false << false << QStringLiteral("This game cannot be won.");
        QTest::newRow("pl, after a move") << true << true << QStringLiteral("Tej gry nie da się już wygrać.");
        QTest::newRow("en, after a move") << false << true << QStringLiteral("This game can no longer be won.");
    }

    void podpowiedzGdyNieDaSieWygrac()
    {
        QFETCH(bool, polski);
        QFETCH(bool, poRuchu);
        QFETCH(QString, tekst);
        UstawJezykTestowy(polski);
        ZostawTylko(*g, {16, 28});
        Ustaw(g->Kamien(16), 6, 6, !poRuchu);
        Ustaw(g->Kamien(28), 1, 1);
        if (poRuchu) {
            g->Kamien1Click(g->Kamien(16));
            QVERIFY(g->Kamien(16)->OdwroconyLiczbami());
            dzwieki = {};
        }
        QString pokazany, tytul;
        ZamknijNastepneOkno([&](QWidget *okno) {
            pokazany = okno->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text();
            tytul = okno->windowTitle();
        });
        g->Podpowiedz1->trigger();
        UstawJezykTestowy(true);
        QCOMPARE(pokazany, tekst);
        QCOMPARE(tytul, QStringLiteral("Zebrulka"));
        QVERIFY(oznaczone().isEmpty());
        QVERIFY(dzwieki.pliki.isEmpty());
    }

    // --- Winnable deals only ------------------------------------------------------

    void tylkoWygrywalneRozdania()
    {
        QVERIFY(!g->TylkoWygrywalne->isChecked());
        g->TylkoWygrywalne->trigger();
        for (int rozdanie = 0; rozdanie < 50; ++rozdanie) {
            const int wszystkie = g->Wszystkie;
            g->Nowa1->trigger();
            QCOMPARE(g->Wszystkie, wszystkie + 1);
            const TPozycja p = g->Pozycja();
            const TRozwiazanie r = rozwiazywacz.Rozwiaz(p);
            QVERIFY2(r.wygrana, qPrintable(QString::number(rozdanie)));
            wzor.UstawPozycje(p);
            dzwieki = {};
            const int wygranePrzed = g->Wygrane;
            zagraj(r.linia, 0, r.linia.size());
            if (QTest::currentTestFailed())
                return;
            sprawdzWygrana(wygranePrzed);
        }
    }

    void menuDopisaneNaKoncu()
    {
        const QList<QAction *> gra = g->Gra1->actions();
        QCOMPARE(gra.size(), 11);
        QVERIFY(gra[4]->isSeparator());
        QCOMPARE(gra[5], g->Podpowiedz1);
        QCOMPARE(g->Podpowiedz1->text(), QStringLiteral("Podpowiedź"));
        const QList<QAction *> opcje = g->Widok1->actions();
        QCOMPARE(opcje.size(), 13);
        QVERIFY(opcje[8]->isSeparator());
        QCOMPARE(opcje[9], g->TylkoWygrywalne);
        QCOMPARE(g->TylkoWygrywalne->text(), QStringLiteral("Tylko wygrywalne rozdania"));
        QVERIFY(g->TylkoWygrywalne->isCheckable());
    }
};

QTEST_MAIN(TestPodpowiedz)
#include "tst_Podpowiedz.moc"
