#include "Pomocnicy.h"

#include "controls/PasekStanu.h"
#include "controls/Przeciaganie.h"
#include "platform/Czcionka.h"
#include "platform/Jezyk.h"
#include "ui/Dostepnosc.h"
#include "ui/Glowny.h"
#include "ui/Zwycieski.h"

#include <QAccessible>
#include <QTest>

#include <memory>

namespace {

QAccessibleInterface *dostepny(QObject *o)
{
    return QAccessible::queryAccessibleInterface(o);
}

} // namespace

// What a screen reader finds on the board and in the dialogs, through Qt's accessibility.
class TestDostepnosc : public QObject
{
    Q_OBJECT

    std::unique_ptr<TGlowna> g;
    TNagrywajacyOdtwarzacz dzwieki;

    // A fresh window in that language, shown and active: 22 (5|3), 23 (4|0) and 28 (1|2)
    // in the bottom row, 24 and 25 gone, so that 18 above them may turn.
    bool rozloz(bool polski)
    {
        UstawJezykTestowy(polski);
        g = RozdanaGlowna(dzwieki);
        g->show();
        if (!QTest::qWaitForWindowActive(g.get()))
            return false;
        // In one step: a position half set up may have no move, which the board would announce.
        TPozycja p = g->Pozycja();
        p[22] = {5, 3, true, true};
        p[23] = {4, 0, true, true};
        p[28] = {1, 2, true, true};
        for (const int n : {24, 25})
            p[n].obecny = false, p[n].odkryty = true;
        g->UstawPozycje(p);
        return true;
    }

private slots:
    void initTestCase() { UstawCzcionkeOkien(); }

    void init()
    {
        UstawJezykTestowy(true);
        g = RozdanaGlowna(dzwieki);
        g->show();
        QVERIFY(QTest::qWaitForWindowActive(g.get()));
    }

    void cleanup()
    {
        g.reset();
        UstawJezykTestowy(std::nullopt);
    }

    void kamienie_data()
    {
        QTest::addColumn<bool>("polski");
        QTest::addColumn<QStringList>("nazwy"); // face down, face down free to turn, face up, lifted
        QTest::addColumn<QString>("opisPodniesionego");
        QTest::newRow("pl") << true
                            << QStringList{"zakryty, rząd 6", "zakryty, rząd 6, do odwrócenia", "5 i 3, rząd 7, wolny",
                                           "5 i 3, rząd 7, podniesiony"}
                            << QStringLiteral("Spacja, Enter lub Esc odkłada kamień.");
        QTest::newRow("en") << false
                            << QStringList{"face down, row 6", "face down, row 6, can be turned over",
                                           "5 and 3, row 7, free", "5 and 3, row 7, lifted"}
                            << QStringLiteral("Space, Enter or Esc puts the stone back.");
    }

    void kamienie()
    {
        QFETCH(bool, polski);
        QFETCH(QStringList, nazwy);
        QFETCH(QString, opisPodniesionego);
        QVERIFY(rozloz(polski));

        QAccessibleInterface *zakryty = dostepny(g->Kamien(16));
        QAccessibleInterface *doOdwrocenia = dostepny(g->Kamien(18));
        QAccessibleInterface *odkryty = dostepny(g->Kamien(22));
        QCOMPARE(zakryty->role(), QAccessible::Button);
        QCOMPARE(zakryty->text(QAccessible::Name), nazwy[0]);
        QCOMPARE(doOdwrocenia->text(QAccessible::Name), nazwy[1]);
        QCOMPARE(odkryty->text(QAccessible::Name), nazwy[2]);
        QVERIFY(!odkryty->state().focused && !odkryty->state().pressed && odkryty->state().focusable);
        QVERIFY(dostepny(g->Kamien(24))->state().invisible);

        g->Plansza->UstawFokus(22);
        QTest::keyClick(g->windowHandle(), Qt::Key_Space);
        QCOMPARE(odkryty->text(QAccessible::Name), nazwy[3]);
        QCOMPARE(odkryty->text(QAccessible::Description), opisPodniesionego);
        QVERIFY(odkryty->state().focused && odkryty->state().pressed);
        QCOMPARE(dostepny(g->Plansza)->focusChild(), odkryty);
        // While a stone is in the air, the others say whether it would pair with them.
        QVERIFY(dostepny(g->Kamien(23))
                    ->text(QAccessible::Description)
                    .contains(polski ? "Pasuje do 5 i 3" : "Pairs with 5 and 3"));
        QVERIFY(
            dostepny(g->Kamien(28))->text(QAccessible::Description).contains(polski ? "Nie pasuje" : "Does not pair"));
        QCOMPARE(dostepny(g->Plansza)->text(QAccessible::Name), polski ? "Plansza" : "Board");
    }

    // Each move hands the reader's focus to the stone (Qt sends the events only to a
    // live screen reader; the end-to-end AT-SPI run hears them), and a stone that goes
    // hands it on to the nearest one.
    void fokusCzytnika()
    {
        Ustaw(g->Kamien(22), 6, 6);
        Ustaw(g->Kamien(23), 0, 0);
        QAccessibleInterface *plansza = dostepny(g->Plansza);
        const auto naFokusie = [&] {
            QAccessibleInterface *k = plansza->focusChild();
            return k && k->state().focused ? k->object() : nullptr;
        };
        QCOMPARE(naFokusie(), g->Kamien(1));
        const std::pair<int, QObject *> kroki[] = {{Qt::Key_End, g->Kamien(28)},  {Qt::Key_Up, g->Kamien(21)},
                                                   {Qt::Key_Left, g->Kamien(20)}, {Qt::Key_Down, g->Kamien(26)},
                                                   {Qt::Key_Home, g->Kamien(1)},  {Qt::Key_Left, g->Kamien(1)}};
        for (const auto &[klawisz, kamien] : kroki) {
            QTest::keyClick(g->windowHandle(), Qt::Key(klawisz));
            QCOMPARE(naFokusie(), kamien);
        }
        g->Plansza->UstawFokus(22);
        QTest::keyClick(g->windowHandle(), Qt::Key_Space);
        QTest::keyClick(g->windowHandle(), Qt::Key_Right);
        QTest::keyClick(g->windowHandle(), Qt::Key_Space);
        QVERIFY(!g->Kamien(23)->Visible());
        QCOMPARE(naFokusie(), g->Kamien(24));
        // Only one stone is ever focused, and none while the board is not.
        int skupione = 0;
        for (int n = 1; n <= 28; ++n)
            skupione += dostepny(g->Kamien(n))->state().focused;
        QCOMPARE(skupione, 1);
        g->Plansza->clearFocus();
        QVERIFY(!dostepny(g->Kamien(24))->state().focused);
    }

    // The hint's stones are told, not only ringed: the focus goes to the one to move.
    void podpowiedzOpowiedziana()
    {
        Ustaw(g->Kamien(22), 6, 6);
        Ustaw(g->Kamien(28), 0, 0);
        g->OznaczKamienie({28, 22});
        QCOMPARE(g->Plansza->Fokus(), 28);
        QVERIFY(dostepny(g->Kamien(28))->text(QAccessible::Description).startsWith("Podpowiedź: połóż go na 6 i 6."));
        QVERIFY(dostepny(g->Kamien(22))->text(QAccessible::Description).startsWith("Podpowiedź: połóż na nim 0 i 0."));
    }

    // What a move did is told through the notification, which is all Orca 43 speaks of
    // it under Qt 6.4. Moves are written as steps: "22" focuses stone 22, " " is Space,
    // "esc" Esc, "undo", "redo" and "restart" the commands, "hint:23,22" rings stones.
    void ogloszenia_data()
    {
        QTest::addColumn<bool>("polski");
        QTest::addColumn<QStringList>("kroki");
        QTest::addColumn<int>("podniesiony");
        QTest::addColumn<QString>("ogloszenie");
        const QStringList para{"22", " ", "23", " "};
        const struct {
            const char *nazwa;
            QStringList kroki;
            int podniesiony;
            const char *polski;
            const char *angielski;
        } wiersze[] = {
            {"lift", {"22", " "}, 22, "Podniesiony: 5 i 3.", "Lifted: 5 and 3."},
            {"put back by Esc", {"22", " ", "esc"}, 0, "Odłożony: 5 i 3.", "Put back: 5 and 3."},
            {"put back by Space", {"22", " ", " "}, 0, "Odłożony: 5 i 3.", "Put back: 5 and 3."},
            {"refused drop",
             {"22", " ", "28", " "},
             0,
             "Nie pasuje. Odłożony: 5 i 3.",
             "Does not pair. Put back: 5 and 3."},
            {"pair", para, 0, "Para zdjęta: 5 i 3 z 4 i 0. Zostało 24.",
             "Pair removed: 5 and 3 with 4 and 0. 24 left."},
            {"turn", {"18", " "}, 0, "Odwrócony: 6 i 1.", "Turned over: 6 and 1."},
            {"turn refused", {"16", " "}, 0, "Jeszcze nie da się go odwrócić.", "It cannot be turned over yet."},
            {"undo", para + QStringList{"undo"}, 0, "Cofnięto ruch.", "Move taken back."},
            {"redo", para + QStringList{"undo", "redo"}, 0, "Ponowiono ruch.", "Move played again."},
            {"restart", para + QStringList{"restart"}, 0, "Rozdanie od nowa.", "Deal started over."},
            {"hint pair", {"hint:23,22"}, 0, "Podpowiedź: połóż 4 i 0 na 5 i 3.", "Hint: drop 4 and 0 on 5 and 3."},
            {"hint turn",
             {"hint:18"},
             0,
             "Podpowiedź: odwróć zakryty kamień z rzędu 6.",
             "Hint: turn over the face-down stone in row 6."},
        };
        for (const auto &w : wiersze) {
            QTest::addRow("pl %s", w.nazwa) << true << w.kroki << w.podniesiony << QString::fromUtf8(w.polski);
            QTest::addRow("en %s", w.nazwa) << false << w.kroki << w.podniesiony << QString::fromUtf8(w.angielski);
        }
    }

    void ogloszenia()
    {
        QFETCH(bool, polski);
        QFETCH(QStringList, kroki);
        QFETCH(int, podniesiony);
        QFETCH(QString, ogloszenie);
        QVERIFY(rozloz(polski));
        Ustaw(g->Kamien(18), 6, 1, false);
        QAccessibleInterface *ogloszenia = dostepny(&g->Plansza->Ogloszenia());
        QCOMPARE(ogloszenia->text(QAccessible::Name), QString());

        for (const QString &krok : kroki) {
            if (krok == " ")
                QTest::keyClick(g->windowHandle(), Qt::Key_Space);
            else if (krok == "esc")
                QTest::keyClick(g->windowHandle(), Qt::Key_Escape);
            else if (krok == "undo")
                g->Cofnij1->trigger();
            else if (krok == "redo")
                g->Ponow1->trigger();
            else if (krok == "restart")
                g->OdNowa1->trigger();
            else if (krok.startsWith("hint:"))
                g->OznaczKamienie([&] {
                    QList<int> numery;
                    for (const QString &n : krok.mid(5).split(','))
                        numery << n.toInt();
                    return numery;
                }());
            else
                g->Plansza->UstawFokus(krok.toInt());
        }

        QCOMPARE(ogloszenia->role(), QAccessible::Notification);
        QCOMPARE(ogloszenia->text(QAccessible::Name), ogloszenie);
        // Shown, so that a reader speaks it, yet nothing to see.
        QVERIFY(!ogloszenia->state().invisible);
        QVERIFY(g->Plansza->Ogloszenia().size().isEmpty());
        for (int n = 1; n <= 28; ++n)
            QCOMPARE(dostepny(g->Kamien(n))->state().pressed, n == podniesiony);
    }

    void pasekStanuIOknaCzytelne()
    {
        QCOMPARE(dostepny(g->Stan)->role(), QAccessible::StatusBar);
        QCOMPARE(dostepny(g->Stan)->text(QAccessible::Name), QStringLiteral("Kamienie: 28, Czas: 0 s."));
        TZwycieska z(g.get(), g.get());
        QAccessibleInterface *tekst = dostepny(z.PTekst);
        QCOMPARE(tekst->role(), QAccessible::StaticText);
        QCOMPARE(tekst->text(QAccessible::Name), QStringLiteral("Gratulacje. Zwyciężyłeś !"));
    }
};

QTEST_MAIN(TestDostepnosc)
#include "tst_Dostepnosc.moc"
