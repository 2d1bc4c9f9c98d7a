/*
 * Qt Test suite for the main game window TGlowna. Before each test, init builds a dealt window
 * with RozdanaGlowna, shows it and waits until it is exposed. It then empties the sound recorder
 * and the captured error list, so each test sees only its own sounds and messages. Tests drive the
 * window in three ways: real mouse and key events sent to its QWindow, its menu actions, or direct
 * calls to its handlers and slots. They then check which stones are visible and which faces they
 * show, the game counters, the status panels, the timers and the sound files played. Helpers from
 * Pomocnicy.h (Zdejmij, Ustaw, ZostawTylko) set up positions. Drag state lives in static
 * TPrzeciaganie calls, so cleanup cancels it before the window goes.
 */
#include "Pomocnicy.h"

#include "appearance/LumoTiledBitmap.h"
#include "controls/PasekStanu.h"
#include "controls/Przeciaganie.h"
#include "game/Polozenie.h"
#include "platform/Blad.h"
#include "platform/Czcionka.h"
#include "platform/Jezyk.h"
#include "platform/Pomoc.h"
#include "ui/Glowny.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

// Collects the (top, bottom) values of stones 1 to 28. Two results are equal exactly when the same
// stones are on the board, wherever each one lies.
std::vector<std::pair<int, int>> pary(const TGlowna &g)
{
    std::vector<std::pair<int, int>> w;
    for (int n = 1; n <= 28; ++n)
        w.emplace_back(g.Kamien(n)->WartoscGora(), g.Kamien(n)->WartoscDol());
    // Sorting drops the stone numbers, so a deal that only moves stones between places still
    // compares equal.
    std::sort(w.begin(), w.end());
    return w;
}

} // namespace

class TestGlowny : public QObject
{
    Q_OBJECT

    std::unique_ptr<TGlowna> g;
    // Records every sound the window asks for: pliki holds the file names, and sciezki holds the
    // full paths built from the sound folder.
    TNagrywajacyOdtwarzacz dzwieki;
    // Filled by the error display hook set in initTestCase, one entry per message the program
    // shows.
    QStringList bledy;

    // (15, 24) is the middle of a 30×48 stone. It is mapped into the top-level widget, whose
    // coordinates are also the coordinates of its QWindow, where the mouse events go.
    QPoint srodek(int n) const { return g->Kamien(n)->mapTo(g.get(), QPoint(15, 24)); }
    QWindow *okno() const { return g->windowHandle(); }
    // Panel 0 holds the stone count, panel 1 the game time and panel 2 the wall clock, as the
    // tests below read them.
    QString panel(int i) const { return g->Stan->Tekst(i); }

private slots:
    // Runs once for the whole suite: window font, Polish test language, and error messages routed
    // into bledy.
    void initTestCase()
    {
        UstawCzcionkeOkien();
        UstawJezykTestowy(true);
        UstawPokazywanieBledow([this](const QString &k) { bledy << k; });
    }

    void init()
    {
        // The window is dealt with the recorder already attached, so later moves play into
        // dzwieki.
        g = RozdanaGlowna(dzwieki);
        g->show();
        // Mouse tests post events to the native window, which must be exposed before they can
        // land.
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        // Anything played while dealing or showing is forgotten, so each test's expected sound
        // list starts empty.
        dzwieki = {};
        bledy.clear();
    }

    void cleanup()
    {
        // The drag is cancelled before the window is destroyed, so no drag outlives the stones it
        // started from.
        TPrzeciaganie::Anuluj();
        g.reset();
    }

    void oknoMaObszarKlientaIKamienieNaMiejscach()
    {
        QCOMPARE(g->windowTitle(), QStringLiteral("Zebrulka"));
        // The client area is 335×425: a 406-high board background over a 19-high status bar (406 +
        // 19 = 425), all below the menu bar.
        QCOMPARE(g->centralWidget()->size(), QSize(335, 425));
        QCOMPARE(g->centralWidget()->y(), g->menuBar()->height());
        QCOMPARE(g->size(), QSize(335, 425 + g->menuBar()->height()));
        QCOMPARE(g->PowieloneTlo->geometry(), QRect(0, 0, 335, 406));
        QCOMPARE(g->Stan->geometry(), QRect(0, 406, 335, 19));
        // Three panels, each 110 wide and 112 apart: x = 0, 112 and 224.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(g->Stan->ProstokatPanelu(i), QRect(112 * i, 2, 110, 17));
        for (int n = 1; n <= 28; ++n) {
            QCOMPARE(g->Kamien(n)->objectName(), QStringLiteral("Kamien%1").arg(n));
            // Each stone is 30×48, at the place Piramida::Polozenie gives for its number.
            QCOMPARE(g->Kamien(n)->geometry(), QRect(Piramida::Polozenie(n).x, Piramida::Polozenie(n).y, 30, 48));
        }
        // Exactly 28 stones: no twenty-ninth one exists.
        QVERIFY(!g->findChild<TKamien *>(QStringLiteral("Kamien29")));
        QVERIFY(g->windowFlags() & Qt::WindowMaximizeButtonHint);
        // Smaller than the default the board would be cut.
        QCOMPARE(g->minimumSize(), g->size());
        QVERIFY(g->windowFlags() & Qt::WindowMinimizeButtonHint);
        // The offset between the frame's centre and the centre of the available screen may be up
        // to 2 px in Manhattan length, which allows for rounding odd sizes in halves.
        const QPoint odSrodka = g->frameGeometry().center() - g->screen()->availableGeometry().center();
        QVERIFY2(odSrodka.manhattanLength() <= 2, "centred on the desktop");
    }

    void menuZPolskimiTytulamiIZaznaczeniami()
    {
        const QList<QAction *> menu = g->menuBar()->actions();
        QCOMPARE(menu.size(), 3);
        const QStringList tytuly{menu[0]->text(), menu[1]->text(), menu[2]->text()};
        QCOMPARE(tytuly, (QStringList{"Gra", "Opcje", "Pomoc"}));
        // Lists a menu's entries with each separator written as "-", so one QStringList comparison
        // checks both the order and the grouping.
        auto pozycje = [](QMenu *m) {
            QStringList w;
            for (QAction *a : m->actions())
                w << (a->isSeparator() ? QStringLiteral("-") : a->text());
            return w;
        };
        // What came after the first design comes last, after a separator.
        QCOMPARE(pozycje(g->Gra1), (QStringList{"Nowa", "-", "Ukryj", "Zakończ", "-", "Podpowiedź", "-", "Cofnij",
                                                "Ponów", "Od nowa", "Rozdanie nr…"}));
        QCOMPARE(pozycje(g->Widok1),
                 (QStringList{"Dźwięki", "Czas", "Godzina", "-", "Tło", "Wybierz tło", "-", "Wybierz zestaw kamieni",
                              "-", "Tylko wygrywalne rozdania", "Zapamiętaj grę przy wyjściu", "-", "Animacje"}));
        QCOMPARE(pozycje(g->Pomoc1), (QStringList{"Statystyki", "-", "Spis treści", "Informacje"}));
        QVERIFY(g->Dzwieki->isChecked());
        QVERIFY(g->PokazujCzas->isChecked());
        QVERIFY(!g->PokazujGodzine->isChecked());
        QVERIFY(g->Tlo->isChecked());
        QVERIFY(!g->TylkoWygrywalne->isChecked());
        QVERIFY(g->ZapamietajGre->isCheckable() && !g->ZapamietajGre->isChecked());
        // Keys only for the added commands; arrows, Space, Enter and Esc stay the board's.
        const QMap<QString, QList<QKeySequence>> skroty{
            {"Podpowiedz1", {QKeySequence("H")}},
            {"Cofnij1", {QKeySequence("Ctrl+Z")}},
            {"Ponow1", {QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}},
            {"OdNowa1", {QKeySequence("F5")}},
            {"Rozdanie1", {QKeySequence("Ctrl+D")}},
        };
        // QMap::value returns an empty list for names it does not hold, so any other action that
        // carries a shortcut fails this loop.
        for (QAction *a : g->findChildren<QAction *>())
            QCOMPARE(a->shortcuts(), skroty.value(a->objectName()));
    }

    void rozdanie_data()
    {
        // przegraneWiecej is how many losses the new deal must add to Przegrane.
        QTest::addColumn<int>("zanim"); // 0: game in play, 1: game won
        QTest::addColumn<int>("przegraneWiecej");
        QTest::newRow("po grze w toku: jedna porażka") << 0 << 1;
        QTest::newRow("po wygranej: żadnej") << 1 << 0;
    }

    // Dealing again after a stone is gone and the clock has run must put all 28 stones back, reset
    // time and counters, and play no sound.
    void rozdanie()
    {
        QFETCH(int, zanim);
        QFETCH(int, przegraneWiecej);
        if (zanim == 1)
            g->GraZakonczona = true;
        Zdejmij(g->Kamien(5));
        g->Sekundy = 17;
        const auto przed = pary(*g);
        const int wszystkie = g->Wszystkie;
        const int przegrane = g->Przegrane;

        g->Nowa1->trigger();

        QCOMPARE(pary(*g), przed);
        int odkryte = 0;
        for (int n = 1; n <= 28; ++n) {
            QVERIFY(g->Kamien(n)->Visible());
            // Only the apex stone and stones 22 to 28 face up: 1 + 7 = 8, which is checked after
            // the loop.
            const bool maBycOdkryty = n == 1 || n >= 22;
            QCOMPARE(g->Kamien(n)->OdwroconyLiczbami(), maBycOdkryty);
            odkryte += g->Kamien(n)->OdwroconyLiczbami();
        }
        QCOMPARE(odkryte, 8);
        QCOMPARE(g->LiczbaKamieni, 28);
        QCOMPARE(g->Sekundy, 0);
        // Every deal adds one to Wszystkie. Losses grow only when a game in play is abandoned.
        QCOMPARE(g->Wszystkie, wszystkie + 1);
        QCOMPARE(g->Przegrane, przegrane + przegraneWiecej);
        QVERIFY(!g->GraZakonczona);
        QVERIFY(g->MierzenieCzasu->isActive());
        QCOMPARE(panel(0), QStringLiteral("Kamienie: 28"));
        QCOMPARE(panel(1), QStringLiteral("Czas: 0 s."));
        QCOMPARE(panel(2), QString());
        // A fresh deal is silent.
        QVERIFY(dzwieki.pliki.isEmpty());
    }

    void rozdanieTasuje()
    {
        // 100 random exchanges leave the table's order with vanishing odds.
        bool inne = false;
        // The loop stops at the first stone whose values differ from the PoczatkoweWartosci table,
        // which is proof enough that the deal in init reordered them.
        for (int n = 1; n <= 28 && !inne; ++n)
            inne = g->Kamien(n)->WartoscGora() != Piramida::PoczatkoweWartosci[n - 1].gora
                   || g->Kamien(n)->WartoscDol() != Piramida::PoczatkoweWartosci[n - 1].dol;
        QVERIFY(inne);
    }

    // The rule itself is the model's, tested there row by row; here a click reaches it.
    void odwracanie_data()
    {
        // Columns: the stone to click, the stones removed first, and whether the click must turn
        // the stone.
        QTest::addColumn<int>("kamien");
        QTest::addColumn<QList<int>>("usuniete");
        QTest::addColumn<bool>("odwrocony");
        QTest::newRow("Kamien2 po zniknięciu wierzchołka") << 2 << QList<int>{1} << true;
        QTest::newRow("Kamien13: po jednym z każdej strony") << 13 << QList<int>{8, 19} << false;
    }

    void odwracanie()
    {
        QFETCH(int, kamien);
        QFETCH(QList<int>, usuniete);
        QFETCH(bool, odwrocony);
        for (int n : usuniete)
            Zdejmij(g->Kamien(n));
        // A real click at the stone's centre, so it goes through the widget's mouse handling and
        // not the handler alone.
        QTest::mouseClick(okno(), Qt::LeftButton, {}, srodek(kamien));
        QCOMPARE(g->Kamien(kamien)->OdwroconyLiczbami(), odwrocony);
        // A turn plays click.wav. A refused click plays nothing.
        QCOMPARE(dzwieki.pliki, odwrocony ? QStringList{"click.wav"} : QStringList{});
    }

    void klikniecieOdkrytegoNicNieZmienia()
    {
        // Stone 22 is face up after every deal. A second click must neither turn it back nor play
        // a sound.
        g->Kamien1Click(g->Kamien(22));
        QVERIFY(g->Kamien(22)->OdwroconyLiczbami());
        QVERIFY(dzwieki.pliki.isEmpty());
    }

    // The accept test is the model's, tested there row by row; here a drag reaches it.
    void parowanie_data()
    {
        // Both points are stone values as (top, bottom). The last column is whether DragOver must
        // accept.
        QTest::addColumn<QPoint>("zrodlo");
        QTest::addColumn<QPoint>("cel");
        QTest::addColumn<bool>("celOdkryty");
        QTest::addColumn<bool>("celWidoczny");
        QTest::addColumn<bool>("przyjete");
        // 5+1+2+4 = 12 is accepted; 5+1+2+3 = 11 in the next row is refused.
        QTest::newRow("5|1 z 2|4: suma czterech liczb") << QPoint(5, 1) << QPoint(2, 4) << true << true << true;
        QTest::newRow("suma 11") << QPoint(5, 1) << QPoint(2, 3) << true << true << false;
    }

    void parowanie()
    {
        QFETCH(QPoint, zrodlo);
        QFETCH(QPoint, cel);
        QFETCH(bool, celOdkryty);
        QFETCH(bool, celWidoczny);
        QFETCH(bool, przyjete);
        Ustaw(g->Kamien(22), zrodlo.x(), zrodlo.y());
        Ustaw(g->Kamien(23), cel.x(), cel.y(), celOdkryty, celWidoczny);
        // Starting with the opposite answer means a handler that never writes zgoda fails the
        // comparison.
        bool zgoda = !przyjete;
        g->Kamien1DragOver(g->Kamien(23), g->Kamien(22), 0, 0, TStanPrzeciagania::dsDragMove, zgoda);
        QCOMPARE(zgoda, przyjete);
    }

    void kamienNaSiebieOdrzucony()
    {
        Ustaw(g->Kamien(22), 3, 3);
        bool zgoda = true;
        // A stone dragged over itself is refused even with a value pair set.
        g->Kamien1DragOver(g->Kamien(22), g->Kamien(22), 0, 0, TStanPrzeciagania::dsDragMove, zgoda);
        QVERIFY(!zgoda);
        // Reset to true so that the refusal over the background is also the handler's own answer.
        zgoda = true;
        // The board background PowieloneTlo is a drop target that refuses every stone.
        g->Kamien1DragOver(g->Kamien(22), g->PowieloneTlo, 0, 0, TStanPrzeciagania::dsDragMove, zgoda);
        QVERIFY(!zgoda);
    }

    // Whatever shows the board hears of each move as it is made, and of nothing refused.
    void ruchySaOglaszane()
    {
        // Setup: the apex is gone, stone 22 is 6|6, stone 23 is 1|1 and stone 28 is 0|0. Pairing
        // 22 with 28 is the move that is expected to succeed.
        Zdejmij(g->Kamien(1));
        Ustaw(g->Kamien(22), 6, 6);
        Ustaw(g->Kamien(23), 1, 1);
        Ustaw(g->Kamien(28), 0, 0);
        // The spies are attached after Ustaw and Zdejmij, so the setup itself is not counted.
        QSignalSpy odwrocono(g.get(), &TGlowna::Odwrocono);
        QSignalSpy para(g.get(), &TGlowna::ZdjetoPare);
        QSignalSpy pozycja(g.get(), &TGlowna::PozycjaZmieniona);

        QVERIFY(!g->Odwroc(13));
        QVERIFY(g->Odwroc(2));
        QVERIFY(!g->Poloz(22, 23));
        QVERIFY(g->Poloz(22, 28));
        // Only the accepted turn and the accepted pair are announced. The refused ones emit
        // nothing.
        QCOMPARE(odwrocono, QList<QVariantList>{{2}});
        QCOMPARE(para, (QList<QVariantList>{{22, 28}}));
        // Single moves do not emit PozycjaZmieniona.
        QCOMPARE(pozycja.count(), 0);
        QCOMPARE(dzwieki.pliki, (QStringList{"click.wav", "drop.wav"}));

        // Undo and a new deal each replace the whole position. Each emits PozycjaZmieniona once
        // and neither of the per-move signals.
        g->Cofnij1->trigger();
        QCOMPARE(pozycja.count(), 1);
        g->Nowa1->trigger();
        QCOMPARE(pozycja.count(), 2);
        QCOMPARE(odwrocono.count() + para.count(), 2);
    }

    // A real press, moves and release through the window, as a pointer does it.
    void przeciagnieciePary()
    {
        Ustaw(g->Kamien(22), 6, 6);
        Ustaw(g->Kamien(28), 0, 0);
        QTest::mousePress(okno(), Qt::LeftButton, {}, srodek(22));
        // The press alone plays drag.wav, before any move.
        QCOMPARE(dzwieki.pliki, QStringList{"drag.wav"});
        // 30 px is far past the 5 px threshold, so this move starts the drag.
        QTest::mouseMove(okno(), srodek(22) + QPoint(30, 0));
        QVERIFY(TPrzeciaganie::Aktywne());
        QTest::mouseMove(okno(), srodek(28));
        QTest::mouseRelease(okno(), Qt::LeftButton, {}, srodek(28));
        QVERIFY(!g->Kamien(22)->Visible());
        QVERIFY(!g->Kamien(28)->Visible());
        QCOMPARE(g->LiczbaKamieni, 26);
        QCOMPARE(panel(0), QStringLiteral("Kamienie: 26"));
        QCOMPARE(dzwieki.pliki, (QStringList{"drag.wav", "drop.wav"}));
        // The full path is the sound folder followed by the file name.
        QCOMPARE(dzwieki.sciezki.last(), QStringLiteral("/gra/Dzwieki/drop.wav"));
        // After the release no drag remains in progress.
        QVERIFY(!TPrzeciaganie::Trwa());
    }

    // The cursor says at every move whether the stone under it would take the drop.
    void kursorPodczasPrzeciagania()
    {
        Ustaw(g->Kamien(22), 6, 6);
        Ustaw(g->Kamien(23), 1, 1);
        Ustaw(g->Kamien(28), 0, 0);
        const auto ksztalt = [] {
            // With no override cursor set, the test counts the cursor as an arrow.
            return QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        };
        QTest::mousePress(okno(), Qt::LeftButton, {}, srodek(22));
        // A press alone sets no cursor, because the drag has not started yet.
        QCOMPARE(ksztalt(), Qt::ArrowCursor);
        // 30 px above the stone's middle (y = 24) lies 6 px above its top edge.
        QTest::mouseMove(okno(), srodek(22) + QPoint(0, -30)); // the background
        QCOMPARE(ksztalt(), Qt::ForbiddenCursor);
        QTest::mouseMove(okno(), srodek(22) + QPoint(0, -32));
        QCOMPARE(ksztalt(), Qt::ForbiddenCursor);
        QTest::mouseMove(okno(), srodek(28)); // 6|6 and 0|0
        QCOMPARE(ksztalt(), Qt::DragMoveCursor);
        // Moving 1 px inside the same accepting stone keeps the cursor.
        QTest::mouseMove(okno(), srodek(28) + QPoint(1, 1));
        QCOMPARE(ksztalt(), Qt::DragMoveCursor);
        QTest::mouseMove(okno(), srodek(23)); // 6|6 and 1|1
        QCOMPARE(ksztalt(), Qt::ForbiddenCursor);
        QTest::mouseMove(okno(), srodek(28));
        QCOMPARE(ksztalt(), Qt::DragMoveCursor);
        // The release over an accepting stone completes the pair.
        QTest::mouseRelease(okno(), Qt::LeftButton, {}, srodek(28));
        // Nothing of the drag is left on the cursor.
        QVERIFY(!QApplication::overrideCursor());
    }

    void przeciagnieciaBezUpuszczenia_data()
    {
        // Every row ends with drag.wav then error.wav, and no stone is removed.
        QTest::addColumn<QPoint>("przesuniecie"); // from the press, then release there
        QTest::addColumn<bool>("escape");
        QTest::addColumn<QStringList>("oczekiwane");
        const QStringList blad{"drag.wav", "error.wav"};
        QTest::newRow("puszczenie bez ruchu") << QPoint(0, 0) << false << blad;
        QTest::newRow("4 px: poniżej progu") << QPoint(4, -4) << false << blad;
        QTest::newRow("na odmawiający kamień") << QPoint(48, 0) << false << blad;
        QTest::newRow("na tło") << QPoint(0, -30) << false << blad;
        QTest::newRow("na pasek stanu") << QPoint(0, 40) << false << blad;
        QTest::newRow("na siebie po ruchu") << QPoint(6, 6) << false << blad;
        // 288 px starts a drag; Esc then ends it before the button comes up.
        QTest::newRow("Esc w trakcie") << QPoint(288, 0) << true << blad;
    }

    void przeciagnieciaBezUpuszczenia()
    {
        QFETCH(QPoint, przesuniecie);
        QFETCH(bool, escape);
        QFETCH(QStringList, oczekiwane);
        Ustaw(g->Kamien(22), 6, 6);
        Ustaw(g->Kamien(23), 1, 1);
        Ustaw(g->Kamien(28), 0, 0);
        const QPoint start = srodek(22);
        QTest::mousePress(okno(), Qt::LeftButton, {}, start);
        QTest::mouseMove(okno(), start + przesuniecie);
        // The drag starts once either axis moves 5 px or more: (4, −4) stays a press, while (6, 6)
        // and (0, −30) start a drag.
        QCOMPARE(TPrzeciaganie::Aktywne(), std::abs(przesuniecie.x()) >= 5 || std::abs(przesuniecie.y()) >= 5);
        if (escape) {
            QTest::keyClick(okno(), Qt::Key_Escape);
            // Esc ends the drag at once. The release that follows only sounds the refusal.
            QVERIFY(!TPrzeciaganie::Trwa());
        }
        QTest::mouseRelease(okno(), Qt::LeftButton, {}, start + przesuniecie);
        QCOMPARE(dzwieki.pliki, oczekiwane);
        QCOMPARE(g->LiczbaKamieni, 28);
        QVERIFY(g->Kamien(22)->Visible() && g->Kamien(28)->Visible());
    }

    // The threshold holds on the vertical axis alone: 4 px down is not a drag, 5 px down is.
    void progPrzeciaganiaWPionie()
    {
        Ustaw(g->Kamien(22), 6, 6);
        QTest::mousePress(okno(), Qt::LeftButton, {}, srodek(22));
        QTest::mouseMove(okno(), srodek(22) + QPoint(0, 4));
        QVERIFY(!TPrzeciaganie::Aktywne());
        QTest::mouseMove(okno(), srodek(22) + QPoint(0, 5));
        QVERIFY(TPrzeciaganie::Aktywne());
        QTest::mouseRelease(okno(), Qt::LeftButton, {}, srodek(22) + QPoint(0, 5));
    }

    void prawyPrzyciskNicNieRobi()
    {
        Ustaw(g->Kamien(22), 6, 6);
        Ustaw(g->Kamien(28), 0, 0);
        // Only the left button starts a drag. A right-button press and release over an accepting
        // stone change nothing and play nothing.
        QTest::mousePress(okno(), Qt::RightButton, {}, srodek(22));
        QVERIFY(!TPrzeciaganie::Trwa());
        QTest::mouseMove(okno(), srodek(28));
        QTest::mouseRelease(okno(), Qt::RightButton, {}, srodek(28));
        QVERIFY(dzwieki.pliki.isEmpty());
        QCOMPARE(g->LiczbaKamieni, 28);
    }

    void zakrytyNieZaczynaPrzeciagania()
    {
        // Stone 13 is face down after the deal, so pressing it starts no drag and a press and
        // release in place do not turn it either.
        QTest::mousePress(okno(), Qt::LeftButton, {}, srodek(13));
        QVERIFY(!TPrzeciaganie::Trwa());
        QTest::mouseRelease(okno(), Qt::LeftButton, {}, srodek(13));
        QVERIFY(dzwieki.pliki.isEmpty());
    }

    void bezDzwiekowNicNieGraReszta_bez_zmian()
    {
        // Unchecking Dźwięki must silence every sound while moves still work: the pair below still
        // goes, and the click still turns.
        g->Dzwieki->trigger();
        QVERIFY(!g->Dzwieki->isChecked());
        Ustaw(g->Kamien(22), 6, 6);
        Ustaw(g->Kamien(28), 0, 0);
        QTest::mousePress(okno(), Qt::LeftButton, {}, srodek(22));
        QTest::mouseMove(okno(), srodek(28));
        QTest::mouseRelease(okno(), Qt::LeftButton, {}, srodek(28));
        QCOMPARE(g->LiczbaKamieni, 26);
        Zdejmij(g->Kamien(21));
        Zdejmij(g->Kamien(27));
        // Kamien21's lower side is free now... it was face down: turn it by a click.
        Ustaw(g->Kamien(15), 6, 3, false);
        Zdejmij(g->Kamien(20));
        QTest::mouseClick(okno(), Qt::LeftButton, {}, srodek(15));
        QVERIFY(g->Kamien(15)->OdwroconyLiczbami());
        QVERIFY(dzwieki.pliki.isEmpty());
    }

    void wygrana_data()
    {
        QTest::addColumn<int>("rekord");
        // A record is replaced only by a strictly shorter time: 998 < 999 replaces it, while 120 =
        // 120, 0 = 0 and 51 > 50 do not.
        QTest::addColumn<int>("sekundy");
        QTest::addColumn<bool>("nowyRekord");
        QTest::newRow("998 przy 999: nowy rekord") << 999 << 998 << true;
        QTest::newRow("równy czas nie zastępuje") << 120 << 120 << false;
        QTest::newRow("rekord 0 nie do pobicia") << 0 << 0 << false;
        QTest::newRow("gorszy czas") << 50 << 51 << false;
    }

    void wygrana()
    {
        QFETCH(int, rekord);
        QFETCH(int, sekundy);
        QFETCH(bool, nowyRekord);
        g->RekordCzas = rekord;
        // The name is the record holder's, so the test can see whether it is overwritten.
        g->RekordImie = QStringLiteral("Ola");
        const int wygrane = g->Wygrane;
        // Only stones 1 and 28 are left, as 2|4 and 3|3 (2+4+3+3 = 12), so one drop clears the
        // board.
        ZostawTylko(*g, {1, 28});
        Ustaw(g->Kamien(1), 2, 4);
        Ustaw(g->Kamien(28), 3, 3);
        g->Sekundy = sekundy;

        QTest::mousePress(okno(), Qt::LeftButton, {}, srodek(28));
        // A 10 px move first starts the drag, then the pointer moves to the target.
        QTest::mouseMove(okno(), srodek(28) + QPoint(0, -10));
        QTest::mouseMove(okno(), srodek(1));
        QTest::mouseRelease(okno(), Qt::LeftButton, {}, srodek(1));

        QCOMPARE(g->LiczbaKamieni, 0);
        QCOMPARE(panel(0), QStringLiteral("Kamienie: 0"));
        QVERIFY(!g->MierzenieCzasu->isActive());
        QCOMPARE(g->Wygrane, wygrane + 1);
        QVERIFY(g->GraZakonczona);
        QCOMPARE(g->RekordCzas, nowyRekord ? sekundy : rekord);
        // A new record is stored under the default name Anonim.
        QCOMPARE(g->RekordImie, nowyRekord ? QStringLiteral("Anonim") : QStringLiteral("Ola"));
        QStringList oczekiwane{"drag.wav", "drop.wav", "win.wav"};
        if (nowyRekord)
            oczekiwane << "hscore.wav";
        QCOMPARE(dzwieki.pliki, oczekiwane);

        // After a win the clock is stopped and a new deal books no loss.
        const int przegrane = g->Przegrane;
        g->NowaGra();
        QCOMPARE(g->Przegrane, przegrane);
    }

    void zegarGry()
    {
        // The timer slot is called directly, so the test counts ticks without waiting on real
        // time.
        g->MierzenieCzasuTimer();
        g->MierzenieCzasuTimer();
        QCOMPARE(g->Sekundy, 2);
        QCOMPARE(panel(1), QStringLiteral("Czas: 2 s."));

        g->PokazujCzas->trigger();
        // Switching the display off does not clear the panel. The next tick writes it empty.
        QCOMPARE(panel(1), QStringLiteral("Czas: 2 s.")); // only the next tick changes it
        g->MierzenieCzasuTimer();
        QCOMPARE(g->Sekundy, 3);
        QCOMPARE(panel(1), QString());

        g->PokazujCzas->trigger();
        g->MierzenieCzasuTimer();
        QCOMPARE(panel(1), QStringLiteral("Czas: 4 s."));
        // One tick per 1000 ms, so Sekundy counts whole seconds.
        QCOMPARE(g->MierzenieCzasu->interval(), 1000);
    }

    // The real timer, started by the deal in init, must reach one second within 1.5 s.
    void zegarTykaNaprawde() { QTRY_COMPARE_WITH_TIMEOUT(g->Sekundy, 1, 1500); }

    void godzinaWPasku()
    {
        QCOMPARE(panel(2), QString());
        g->PokazujGodzine->trigger();
        QCOMPARE(panel(2), g->TekstZegara());
        // Hours in one or two digits, a separator, then two-digit minutes.
        QVERIFY(panel(2).contains(QRegularExpression(QStringLiteral("^\\d{1,2}\\D\\d{2}"))));
        // No seconds field: three two-digit groups in a row would fail.
        QVERIFY(!panel(2).contains(QRegularExpression(QStringLiteral("\\d{2}\\D\\d{2}\\D\\d{2}"))));
        g->PokazujGodzine->trigger();
        QCOMPARE(panel(2), QString());
        // The clock timer runs every 30 s and stays active while the clock is hidden.
        QCOMPARE(g->MierzenieGodzin->interval(), 30000);
        QVERIFY(g->MierzenieGodzin->isActive());
        // setChecked emits toggled but not triggered, so it is the tick that follows which fills
        // the panel.
        g->PokazujGodzine->setChecked(true);
        g->MierzenieGodzinTimer();
        QCOMPARE(panel(2), g->TekstZegara());
    }

    // The offscreen platform has no X11 display to grab Shift+F12 on: hiding must
    // fall back to minimising, and restoring must bring the clock back.
    void ukrycieBezSkrotuMinimalizuje()
    {
        g->Ukryj1->trigger();
        // Hiding stops the game clock. showNormal starts it again.
        QVERIFY(!g->MierzenieCzasu->isActive());
        QVERIFY(g->isMinimized());
        QVERIFY(!g->isHidden());
        g->showNormal();
        QVERIFY(g->MierzenieCzasu->isActive());

        // An ordinary minimise changes nothing.
        g->showMinimized();
        QVERIFY(g->MierzenieCzasu->isActive());
    }

    void skrotWznawiaZegar()
    {
        g->MierzenieCzasu->stop();
        g->hide();
        // Any other hotkey id is ignored and the window stays hidden.
        g->WMHotKey(1234);
        QVERIFY(g->isHidden());
        g->WMHotKey(TGlowna::IdentyfikatorSkrotu);
        QVERIFY(!g->isHidden());
        // The shortcut shows the window and restarts the clock that was stopped before it was
        // hidden.
        QVERIFY(g->MierzenieCzasu->isActive());
    }

    void bladWObsludzeTrafiaDoOkienka()
    {
        QAction *psujaca = g->Gra1->addAction(QStringLiteral("x"));
        // The handler throws Blad inside Obsluz, which passes the message to the error display and
        // keeps the exception from leaving the slot.
        connect(psujaca, &QAction::triggered, g.get(),
                [] { Obsluz([] { throw Blad(QStringLiteral("Unable to write to /x")); }); });
        psujaca->trigger();
        QCOMPARE(bledy, QStringList{QStringLiteral("Unable to write to /x")});
        // The program goes on.
        g->Nowa1->trigger();
        QCOMPARE(g->LiczbaKamieni, 28);
    }

    void zamkniecieKsiegujePorazke()
    {
        // After the deal the game is in play, so quitting counts one loss and hides the window.
        const int przegrane = g->Przegrane;
        g->Zakoncz->trigger();
        QCOMPARE(g->Przegrane, przegrane + 1);
        QVERIFY(g->isHidden());
    }

    void skrotyOkna_data()
    {
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<int>("modyfikatory");
        // skutek names the expected effect: nowa deals again, koniec quits, and pomoc opens help.
        QTest::addColumn<QString>("skutek");
        QTest::newRow("Ctrl+N") << int(Qt::Key_N) << int(Qt::ControlModifier) << QStringLiteral("nowa");
        QTest::newRow("F2") << int(Qt::Key_F2) << int(Qt::NoModifier) << QStringLiteral("nowa");
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << int(Qt::ControlModifier) << QStringLiteral("koniec");
        QTest::newRow("F1") << int(Qt::Key_F1) << int(Qt::NoModifier) << QStringLiteral("pomoc");
    }

    // The keys players of every other desktop game press first, with the board focused,
    // do what their menu items do; the menus show no key for them.
    void skrotyOkna()
    {
        QFETCH(int, klawisz);
        QFETCH(int, modyfikatory);
        QFETCH(QString, skutek);
        QList<int> tematy;
        QString pomoc;
        // The help viewer is replaced by a recorder of file and topic.
        Pomoc::UstawPrzegladarke([&](const QString &plik, int temat) {
            pomoc = plik;
            tematy << temat;
        });
        // QCOMPARE returns early on failure, and the scope guard still restores a no-op viewer
        // when it does.
        const auto bezPrzegladarki = qScopeGuard([] { Pomoc::UstawPrzegladarke([](const QString &, int) {}); });
        g->activateWindow();
        // Keys go to the focused Plansza, so the window must be active with the board holding
        // focus.
        QVERIFY(QTest::qWaitForWindowActive(g.get()));
        QVERIFY(g->Plansza->hasFocus());
        QSignalSpy rozdania(g.get(), &TGlowna::PozycjaZmieniona);
        const int wszystkie = g->Wszystkie;
        const int przegrane = g->Przegrane;

        QTest::keyClick(g->Plansza, Qt::Key(klawisz), Qt::KeyboardModifiers(modyfikatory));

        // Only the new-deal keys add to Wszystkie.
        QCOMPARE(g->Wszystkie, wszystkie + (skutek == QStringLiteral("nowa") ? 1 : 0));
        // The game is in play after the deal, so both a new deal and quitting count a loss. Help
        // counts none.
        QCOMPARE(g->Przegrane, przegrane + (skutek == QStringLiteral("pomoc") ? 0 : 1));
        QCOMPARE(g->isHidden(), skutek == QStringLiteral("koniec"));
        // F1 opens topic 0 of PlikPomocy.
        QCOMPARE(tematy, skutek == QStringLiteral("pomoc") ? QList<int>{0} : QList<int>{});
        if (skutek == QStringLiteral("pomoc"))
            QCOMPARE(pomoc, g->PlikPomocy);
        QCOMPARE(rozdania.size(), skutek == QStringLiteral("nowa") ? 1 : 0);
        // The keys reach the window through the board, not through action shortcuts, so these
        // actions carry none.
        for (QAction *a : {g->Nowa1, g->Zakoncz, g->Spistreci1})
            QVERIFY(a->shortcuts().isEmpty());
    }

    void angielskieTeksty()
    {
        // English is set only long enough to build and deal this second window.
        UstawJezykTestowy(false);
        TGlowna en;
        en.UstawJezyk();
        // With the game marked as won, NowaGra books no loss and only fills the panels.
        en.GraZakonczona = true;
        en.NowaGra();
        // Polish is restored before any comparison, so a failed QCOMPARE, which returns early,
        // cannot leave English set for the tests that follow.
        UstawJezykTestowy(true);
        QCOMPARE(en.Stan->Tekst(0), QStringLiteral("Blocks: 28"));
        QCOMPARE(en.Stan->Tekst(1), QStringLiteral("Time: 0 s."));
        QCOMPARE(en.DomyslneImie, QStringLiteral("Anonym"));
        QCOMPARE(en.Zakoncz->text(), QStringLiteral("Quit"));
        QCOMPARE(en.Informacje1->text(), QStringLiteral("Informations"));
        // The window title is the same in both languages.
        QCOMPARE(en.windowTitle(), QStringLiteral("Zebrulka"));
    }
};

// Builds the application object, runs every private slot as a test, and the moc include supplies
// the Q_OBJECT code for a class declared in this .cpp.
QTEST_MAIN(TestGlowny)
#include "tst_Glowny.moc"
