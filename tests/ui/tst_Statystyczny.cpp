/*
 * Tests the statistics dialog TStatystyczna, built with its parent main window TGlowna by utworz
 * in either language. Each test gets a new pair from init, sets the counters and the record on the
 * main window, and then calls Statystyki1Click. The dialog's contents are read inside the callback
 * given to ZamknijNastepneOkno, which runs while that call is still showing the dialog. cleanup
 * destroys the main window, and the dialog goes with it as its child, then resets the test
 * language.
 */
#include "Pomocnicy.h"
#include "Zmieszczenie.h"

#include "platform/Czcionka.h"
#include "platform/Jezyk.h"
#include "ui/Glowny.h"
#include "ui/Statystyczny.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

class TestStatystyczny : public QObject
{
    Q_OBJECT

    std::unique_ptr<TGlowna> g;
    // Owned by g through Qt's parent-child link and never deleted on its own; it dangles after
    // g.reset() until utworz runs again.
    TStatystyczna *s = nullptr;

    // Opens the dialog from the menu and reads its values while it is on the screen.
    QStringList pokazIOdczytaj()
    {
        // Filled only inside the callback, so if the dialog never appears it stays empty and the
        // caller's comparison fails.
        QStringList widoczne;
        // A failed check inside the lambda returns only from the lambda, but QTest still records
        // the failure.
        ZamknijNastepneOkno([&](QWidget *okno) {
            QCOMPARE(okno, s);
            widoczne = {s->Wszystkie->text(), s->Wygrane->text(), s->Przegrane->text(), s->LImie->text(),
                        s->LCzas->text()};
            // The four value labels share a right edge at x=148, so numbers of any width line up
            // on the right; LImie is left out because it is placed from the left.
            for (QLabel *l : {s->Wszystkie, s->Wygrane, s->Przegrane, s->LCzas})
                QCOMPARE(l->x() + l->width(), 148);
            // The failure message lists whatever PrzycieteTeksty reports, so it shows which texts
            // are cut off.
            QVERIFY2(PrzycieteTeksty(s).isEmpty(), qPrintable(PrzycieteTeksty(s).join(u'\n')));
        });
        g->Statystyki1Click();
        return widoczne;
    }

    // Order matters: the language is set before the main window and dialog are built, so both use
    // it, as teksty checks. Assigning Statystyczna is what lets Statystyki1Click reach this
    // dialog.
    void utworz(bool polski)
    {
        UstawJezykTestowy(polski);
        // Replacing g destroys the previous main window and its dialog, so teksty can build a
        // second pair without leaving the one from init alive.
        g = std::make_unique<TGlowna>();
        g->UstawJezyk();
        s = new TStatystyczna(g.get());
        s->FormCreate();
        g->Statystyczna = s;
    }

private slots:
    // Set once for every test; wyglad compares the dialog's font family against CzcionkaOkien.
    void initTestCase() { UstawCzcionkeOkien(); }

    void init() { utworz(true); }

    void cleanup()
    {
        g.reset();
        UstawJezykTestowy(std::nullopt);
    }

    void wyglad()
    {
        QCOMPARE(s->size(), QSize(177, 208));
        // A minimum equal to the maximum keeps the dialog at its fixed 177 by 208 size.
        QCOMPARE(s->minimumSize(), s->maximumSize());
        QCOMPARE(s->parentWidget(), g.get());
        const Qt::WindowFlags f = s->windowFlags();
        QVERIFY(f & Qt::WindowTitleHint);
        QVERIFY(f & Qt::CustomizeWindowHint);
        // The dialog has a title bar but no system menu, close, minimise or maximise buttons, so
        // OK is the only button left to close it.
        QVERIFY(!(f & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
        QCOMPARE(s->font().family(), CzcionkaOkien().family());
        QCOMPARE(s->font().pixelSize(), 11);

        QCOMPARE(s->GLiczbaGier->geometry(), QRect(8, 8, 161, 97));
        QCOMPARE(s->GRekord->geometry(), QRect(8, 112, 161, 49));
        QCOMPARE(s->OK->geometry(), QRect(51, 176, 75, 25));
        QCOMPARE(s->OK->text(), QStringLiteral("OK"));
        QVERIFY(!s->OK->isDefault() && !s->OK->autoDefault());
        // LImie has the same position as LWszystkie because it sits in GRekord, and positions are
        // relative to each label's own group box.
        const QList<std::pair<QLabel *, QPoint>> miejsca{
            {s->LWszystkie, {12, 24}}, {s->LWygrane, {12, 48}}, {s->LPrzegrane, {12, 72}}, {s->LImie, {12, 24}}};
        for (const auto &[l, p] : miejsca) {
            QCOMPARE(l->pos(), p);
            QCOMPARE(l->height(), 13);
        }
        QCOMPARE(s->LWszystkie->parentWidget(), s->GLiczbaGier);
        QCOMPARE(s->LCzas->parentWidget(), s->GRekord);
        QCOMPARE(s->Wygrane->y(), 48);
        // Before the first showing, the record labels hold their initial texts.
        QCOMPARE(s->LCzas->text(), QStringLiteral("999 s."));
        QCOMPARE(s->LImie->text(), QStringLiteral("Imię"));

        // Tab order: the group boxes take no focus themselves, but keep their place.
        QCOMPARE(KolejnoscTabulacji(s), (QWidgetList{s->GLiczbaGier, s->OK, s->GRekord}));
    }

    void teksty_data()
    {
        QTest::addColumn<bool>("polski");
        QTest::addColumn<QStringList>("teksty");
        // The spaces around the group-box titles are part of the expected text.
        QTest::newRow("polski") << true << QStringList{"Statystyki", " Liczba gier ", "Ogółem:",
                                                       "Wygranych:", "Przegranych:",  " Rekord "};
        QTest::newRow("angielski") << false
                                   << QStringList{"Statistics", " Games ", "All:", "Won:", "Lost:", " Highscore "};
    }

    void teksty()
    {
        QFETCH(bool, polski);
        QFETCH(QStringList, teksty);
        // Replaces the Polish pair from init with one in this row's language.
        utworz(polski);
        QCOMPARE((QStringList{s->windowTitle(), s->GLiczbaGier->title(), s->LWszystkie->text(), s->LWygrane->text(),
                              s->LPrzegrane->text(), s->GRekord->title()}),
                 teksty);
        QCOMPARE(s->OK->text(), QStringLiteral("OK"));
        // The Polish captions are longer, yet the first label stays at the same place in both
        // languages.
        QCOMPARE(s->LWszystkie->pos(), QPoint(12, 24));
        QVERIFY2(PrzycieteTeksty(s).isEmpty(), qPrintable(PrzycieteTeksty(s).join(u'\n')));
    }

    void wartosci_data()
    {
        QTest::addColumn<QList<qint32>>("liczby");
        QTest::addColumn<QString>("imie");
        QTest::addColumn<QStringList>("widoczne");
        // Each list holds Wszystkie, Wygrane, Przegrane and RekordCzas in that order; the expected
        // texts are the three counts, the name and the time.
        QTest::newRow("pierwsze uruchomienie")
            << QList<qint32>{1, 0, 0, 999} << "Anonim" << QStringList{"1", "0", "0", "Anonim", "999 s."};
        // The smallest qint32 is written as -2147483647 - 1 because 2147483648 does not fit in an
        // int before negation; it shows as "-2147483648".
        QTest::newRow("ujemne") << QList<qint32>{-3, -1, -2147483647 - 1, -7} << "Ola"
                                << QStringList{"-3", "-1", "-2147483648", "Ola", "-7 s."};
        // Numbers appear as plain digits with no thousands separators, and the spaces around the
        // name are kept.
        QTest::newRow("duże, bez grupowania cyfr")
            << QList<qint32>{2147483647, 1234567, 100000, 2147483647} << "  Jan  "
            << QStringList{"2147483647", "1234567", "100000", "  Jan  ", "2147483647 s."};
        QTest::newRow("rekord 0") << QList<qint32>{5, 5, 0, 0} << "Ewa" << QStringList{"5", "5", "0", "Ewa", "0 s."};
    }

    void wartosci()
    {
        QFETCH(QList<qint32>, liczby);
        QFETCH(QString, imie);
        QFETCH(QStringList, widoczne);
        g->Wszystkie = liczby[0];
        g->Wygrane = liczby[1];
        g->Przegrane = liczby[2];
        g->RekordCzas = liczby[3];
        g->RekordImie = imie;
        QCOMPARE(pokazIOdczytaj(), widoczne);
        // Once Statystyki1Click returns, the dialog is hidden again.
        QVERIFY(!s->isVisible());
    }

    // A name too long for the line is shortened on the screen instead of running under
    // the time or out of the box; the label keeps the name, and its hint shows it whole.
    void dlugieImie_data()
    {
        QTest::addColumn<QString>("imie");
        QTest::addColumn<qint32>("czas");
        QTest::addColumn<bool>("skrocone");
        QTest::newRow("krótkie") << "Ola" << 999 << false;
        QTest::newRow("długie") << "Grzegorz Brzęczyszczykiewicz" << 999 << true;
        // Thirty of a wide letter, with the short time 0, so the name has the most room it can get
        // and is still cut.
        QTest::newRow("najszersze") << QString(30, u'W') << 0 << true;
        // The smallest qint32 gives the widest time text, "-2147483648 s.", which leaves the name
        // the least room.
        QTest::newRow("długie przy długim czasie") << "Grzegorz Brzęczyszczykiewicz" << (-2147483647 - 1) << true;
    }

    void dlugieImie()
    {
        QFETCH(QString, imie);
        QFETCH(qint32, czas);
        QFETCH(bool, skrocone);
        g->RekordImie = imie;
        g->RekordCzas = czas;
        ZamknijNastepneOkno([&](QWidget *) {
            QCOMPARE(s->LImie->text(), imie);
            QCOMPARE(s->LImie->pos(), QPoint(12, 24));
            QVERIFY(s->LImie->geometry().right() < s->LCzas->x());
            QVERIFY(s->GRekord->rect().contains(s->LImie->geometry()));
            // sizeHint is the width the whole text needs, so a narrower label means the name is
            // shortened, and only then does the tooltip carry the full name.
            QCOMPARE(s->LImie->width() < s->LImie->sizeHint().width(), skrocone);
            QCOMPARE(s->LImie->toolTip(), skrocone ? imie : QString());
        });
        g->Statystyki1Click();
    }

    // The values are read from the main window again on every showing, so the second showing
    // reflects the changed counters.
    void kazdePokazanieCzytaOdNowa()
    {
        g->Wszystkie = 10;
        g->RekordImie = QStringLiteral("Ola");
        g->RekordCzas = 80;
        QCOMPARE(pokazIOdczytaj().first(), QStringLiteral("10"));
        g->Wszystkie = 11;
        g->RekordImie = QStringLiteral("Jan");
        g->RekordCzas = 75;
        const QStringList drugie = pokazIOdczytaj();
        QCOMPARE(drugie[0], QStringLiteral("11"));
        QCOMPARE(drugie[3], QStringLiteral("Jan"));
        QCOMPARE(drugie[4], QStringLiteral("75 s."));
    }

    void okZamykaISrodekNaOknieGlownym()
    {
        // Moving the main window away from the screen's corner makes centring on it differ from
        // centring on the screen.
        g->move(140, 90);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        bool zamkniete = false;
        // A zero-delay timer fires while Statystyki1Click is still showing the dialog, which the
        // first check inside it requires.
        QTimer::singleShot(0, this, [&] {
            QVERIFY(s->isVisible());
            const QPoint roznica = s->frameGeometry().center() - g->frameGeometry().center();
            // Allows up to 2 pixels of rounding, summed over x and y, between the two centres.
            QVERIFY2(roznica.manhattanLength() <= 2,
                     qPrintable(QStringLiteral("%1,%2").arg(roznica.x()).arg(roznica.y())));
            QTest::mouseClick(s->OK, Qt::LeftButton);
            zamkniete = !s->isVisible();
        });
        g->Statystyki1Click();
        // Stays false if the timer never ran or if clicking OK left the dialog visible.
        QVERIFY(zamkniete);
    }

    // The game's timer must keep counting while the statistics dialog is open.
    void zegarGryTykaPodczasPokazu()
    {
        g->Sekundy = 0;
        // At 20 ms, two ticks fit easily within QTRY_VERIFY's default wait.
        g->MierzenieCzasu->setInterval(20);
        g->MierzenieCzasu->start();
        ZamknijNastepneOkno([&](QWidget *) { QTRY_VERIFY(g->Sekundy >= 2); });
        g->Statystyki1Click();
    }
};

QTEST_MAIN(TestStatystyczny)
#include "tst_Statystyczny.moc"
