/*
 * Tests the victory dialog's fixed layout, colours and tab order, its texts in both languages, the
 * medal and trophy pictures, the ways it closes, and that a won game shows it. Before each test,
 * init builds a main window with the dialog created as its child and set as the window's victory
 * dialog, with sounds going to a recording player. cleanup destroys the window and resets the test
 * language. Tests that need another language call utworz again, which replaces the window that
 * init made.
 */
#include "Pomocnicy.h"
#include "Zmieszczenie.h"

#include "platform/Czcionka.h"
#include "platform/Jezyk.h"
#include "ui/Glowny.h"
#include "ui/Obrazki.h"
#include "ui/Rekordowy.h"
#include "ui/Zwycieski.h"

#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <memory>

class TestZwycieski : public QObject
{
    Q_OBJECT

    std::unique_ptr<TGlowna> g;
    // Created with the main window as its parent and never deleted here; g.reset() in cleanup
    // removes the window it belongs to.
    TZwycieska *z = nullptr;
    TNagrywajacyOdtwarzacz dzwieki;

    // The order matters: the language is set before the window is built, and the player is
    // attached before the dialog is created. Calling this again replaces g, so the unique_ptr
    // destroys the previous window.
    void utworz(bool polski)
    {
        UstawJezykTestowy(polski);
        g = std::make_unique<TGlowna>();
        g->UstawJezyk();
        g->Odtwarzacz = &dzwieki;
        z = new TZwycieska(g.get());
        z->FormCreate();
        // Registering the dialog lets SprawdzWygrana show this instance; zwyciestwoPokazujeDialog
        // checks that the window it closes is exactly z.
        g->Zwycieska = z;
    }

private slots:
    void initTestCase() { UstawCzcionkeOkien(); }
    void init() { utworz(true); }
    void cleanup()
    {
        g.reset();
        // nullopt drops the language forced for tests, so the next init starts from the default.
        UstawJezykTestowy(std::nullopt);
    }

    void wyglad()
    {
        QCOMPARE(z->size(), QSize(250, 112));
        // Equal minimum and maximum sizes fix the dialog at 250 x 112.
        QCOMPARE(z->minimumSize(), z->maximumSize());
        QVERIFY(z->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(z->windowFlags() & Qt::WindowSystemMenuHint);
        QVERIFY(!(z->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(z->font().pixelSize(), 11);
        QCOMPARE(z->PTekst->geometry(), QRect(8, 8, 233, 57));
        QCOMPARE(z->PTekst->Color(), QColor(0xFF, 0xF7, 0xDE));
        QCOMPARE(z->PTekst->BevelOuter(), TPanel::TFazowanie::bvRaised);
        QCOMPARE(z->PTekst->BevelInner(), TPanel::TFazowanie::bvNone);
        QCOMPARE(z->Ikonka1->parentWidget(), z->PTekst);
        QCOMPARE(z->Ikonka1->geometry(), QRect(8, 11, 36, 36));
        QCOMPARE(z->Ikonka2->geometry(), QRect(184, 11, 36, 36));
        QCOMPARE(z->OK->geometry(), QRect(87, 80, 75, 25));
        // OK is neither default nor auto-default, so Enter reaches it only through keyboard focus,
        // as the closing test exercises.
        QVERIFY(!z->OK->autoDefault() && !z->OK->isDefault());
        // The tab order starts with OK, which is why OK holds the focus once the dialog opens.
        QCOMPARE(KolejnoscTabulacji(z), (QWidgetList{z->OK, z->PTekst}));
    }

    void teksty_data()
    {
        QTest::addColumn<bool>("polski");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("napis");
        QTest::newRow("polski") << true << "Wygrana"
                                << "Gratulacje. Zwyciężyłeś !";
        QTest::newRow("angielski") << false << "Victory"
                                   << "Congratulations. You win !";
    }

    void teksty()
    {
        QFETCH(bool, polski);
        QFETCH(QString, tytul);
        QFETCH(QString, napis);
        utworz(polski);
        QCOMPARE(z->windowTitle(), tytul);
        QCOMPARE(z->PTekst->Caption(), napis);
        // Both the Polish and the English texts must fit their widgets without clipping at this
        // font.
        QVERIFY2(PrzycieteTeksty(z).isEmpty(), qPrintable(PrzycieteTeksty(z).join(u'\n')));
    }

    // The medal and the trophy merge with the cream panel they lie on.
    void obrazkiNaKolorzePanelu_data()
    {
        QTest::addColumn<QPixmap>("obraz");
        QTest::newRow("medal") << Obrazki::Medal();
        QTest::newRow("puchar") << Obrazki::Puchar();
    }

    void obrazkiNaKolorzePanelu()
    {
        QFETCH(QPixmap, obraz);
        const QImage o = obraz.toImage();
        // The picture's size matches the 36 x 36 geometry of both icons.
        QCOMPARE(o.size(), QSize(36, 36));
        QSet<QRgb> kolory;
        for (int y = 0; y < o.height(); ++y)
            for (int x = 0; x < o.width(); ++x)
                kolory.insert(o.pixel(x, y));
        // Between 5 and 16 distinct colours: a limited palette that still has detail.
        QVERIFY2(kolory.size() <= 16, qPrintable(QString::number(kolory.size())));
        QVERIFY(kolory.size() > 4);
        const QRgb panel = qRgb(0xFF, 0xF7, 0xDE);
        // The four corners and a point on the left edge at mid height must equal the panel's
        // cream, so the picture has no visible border on the panel.
        for (const QPoint &p : {QPoint(0, 0), QPoint(35, 0), QPoint(0, 35), QPoint(35, 35), QPoint(1, 18)})
            QCOMPARE(o.pixel(p), panel);
        // Any alpha channel must be opaque at the corner, so the cream is not blended with what
        // lies underneath.
        QVERIFY(!o.hasAlphaChannel() || o.pixelColor(0, 0).alpha() == 255);
    }

    void dialogiPokazujaSwojeObrazki()
    {
        TRekordowa r(g.get());
        QCOMPARE(z->Ikonka1->Picture().toImage(), Obrazki::Medal().toImage());
        QCOMPARE(z->Ikonka2->Picture().toImage(), Obrazki::Medal().toImage());
        QCOMPARE(r.Ikonka1->Picture().toImage(), Obrazki::Puchar().toImage());
        QCOMPARE(r.Ikonka2->Picture().toImage(), Obrazki::Puchar().toImage());
        // What the screen shows of the panel around and under a medal is one colour.
        z->show();
        QVERIFY(QTest::qWaitForWindowExposed(z));
        const QImage zrzut = z->PTekst->grab().toImage();
        // The grab covers only PTekst, whose coordinates the icons use: (8, 11) is the medal's
        // top-left pixel, and (5, 28) lies just left of the medal at its mid height.
        QCOMPARE(zrzut.pixelColor(5, 28), QColor(0xFF, 0xF7, 0xDE));
        QCOMPARE(zrzut.pixelColor(8, 11), QColor(0xFF, 0xF7, 0xDE));
    }

    void zamykaniePrzyciskiemKlawiszemIZamknieciem_data()
    {
        QTest::addColumn<QString>("sposob");
        QTest::newRow("OK") << "OK";
        QTest::newRow("Enter na OK") << "Enter";
        QTest::newRow("Spacja na OK") << "Spacja";
        QTest::newRow("przycisk zamykania") << "zamknij";
    }

    void zamykaniePrzyciskiemKlawiszemIZamknieciem()
    {
        QFETCH(QString, sposob);
        bool otwarty = false;
        // SprawdzWygrana opens the dialog modally, so this zero-delay timer first runs inside its
        // event loop. It records whether the dialog is visible and modal, then closes it in the
        // chosen way.
        QTimer::singleShot(0, this, [&] {
            otwarty = z->isVisible() && QApplication::activeModalWidget() == z;
            if (sposob == QLatin1String("OK"))
                QTest::mouseClick(z->OK, Qt::LeftButton);
            else if (sposob == QLatin1String("Enter") || sposob == QLatin1String("Spacja")) {
                // OK, first in the tab order, has the focus once the dialog is active.
                QTRY_COMPARE(QApplication::focusWidget(), z->OK);
                // The key goes to whichever widget holds the focus, which the wait above has
                // confirmed is OK.
                QTest::keyClick(QApplication::focusWidget(),
                                sposob == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Space);
            } else
                z->close();
            // Leave the modal loop even when the dialog failed to close.
            if (z->isVisible()) {
                // qFail marks the test as failed; reject then ends the modal loop, so the test
                // does not hang.
                QTest::qFail("still open", __FILE__, __LINE__);
                z->reject();
            }
        });
        // With an empty list the board is already won, so the check below shows the dialog.
        ZostawTylko(*g, {});
        g->SprawdzWygrana();
        QVERIFY(otwarty);
        QVERIFY(!z->isVisible());
    }

    void zwyciestwoPokazujeDialog()
    {
        // With the last pair gone, the win check shows the dialog modally.
        ZostawTylko(*g, {});
        g->RekordCzas = 0;
        bool pokazany = false;
        // Records whether the next window to appear is this dialog, and closes it so
        // SprawdzWygrana can return.
        ZamknijNastepneOkno([&](QWidget *okno) { pokazany = okno == z; });
        g->SprawdzWygrana();
        QVERIFY(pokazany);
        QVERIFY(g->GraZakonczona);
    }
};

QTEST_MAIN(TestZwycieski)
#include "tst_Zwycieski.moc"
