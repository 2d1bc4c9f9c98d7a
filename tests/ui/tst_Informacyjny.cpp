/*
 * Qt Test suite for the TInformacyjna dialog. utworz builds the dialog under a fresh TGlowna, in
 * Polish or English, with a recording sound player and the sound folder set. For the whole run,
 * the link opener in Powloka and the help viewer in Pomoc are replaced by recorders that append to
 * adresy and tematy; these lists are cleared before each test. Tests check the fixed layout,
 * fonts, colours and tab order, the wording in both languages, hover colours and link clicks, and
 * the license button, which opens a help topic while the modal dialog stays up. They also cover
 * the sound played when the left stone is dragged onto the right one. Cleanup cancels any drag,
 * drops the window and unsets the test language.
 */
#include "Pomocnicy.h"
#include "Zmieszczenie.h"

#include "controls/Przeciaganie.h"
#include "platform/Czcionka.h"
#include "platform/Jezyk.h"
#include "platform/Pomoc.h"
#include "platform/Powloka.h"
#include "ui/Glowny.h"
#include "ui/Informacyjny.h"
#include "ui/LumoURLLabel.h"
#include "ui/Obrazki.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

class TestInformacyjny : public QObject
{
    Q_OBJECT

    std::unique_ptr<TGlowna> g;
    // Set by utworz. The dialog is created with the window as its parent.
    TInformacyjna *d = nullptr;
    TNagrywajacyOdtwarzacz dzwieki;
    QStringList adresy;
    // Each recorded help call, as (file, topic).
    QList<std::pair<QString, int>> tematy;

    // Each call replaces the previous window. Tests that call it with another language discard the
    // dialog init built.
    void utworz(bool polski)
    {
        UstawJezykTestowy(polski);
        g = std::make_unique<TGlowna>();
        g->UstawJezyk();
        // The recorder is attached before the dialog exists, so any sound the dialog plays goes
        // into dzwieki.
        g->Odtwarzacz = &dzwieki;
        g->KatalogDzwiekow = QStringLiteral("/gra/Dzwieki/");
        d = new TInformacyjna(g.get());
        // FormCreate fills in the texts, pictures and layout that the tests read.
        d->FormCreate();
        // Registering the dialog lets Informacje1Click on the window show this instance.
        g->Informacyjna = d;
    }

    // A point of a control in the dialog's window, as the pointer sees it.
    QPoint w(QWidget *kontrolka, QPoint p = QPoint(16, 16)) const { return kontrolka->mapTo(d, p); }

private slots:
    void initTestCase()
    {
        UstawCzcionkeOkien();
        Powloka::UstawOtwieranie([this](const QString &a) { adresy << a; });
        Pomoc::UstawPrzegladarke([this](const QString &plik, int temat) { tematy << std::pair(plik, temat); });
    }

    void cleanupTestCase()
    {
        // Empty hooks are restored once the whole suite is done.
        Powloka::UstawOtwieranie({});
        Pomoc::UstawPrzegladarke({});
    }

    void init()
    {
        adresy.clear();
        tematy.clear();
        dzwieki = {};
        utworz(true);
    }

    void cleanup()
    {
        TPrzeciaganie::Anuluj();
        g.reset();
        // nullopt returns the language to its unset state.
        UstawJezykTestowy(std::nullopt);
    }

    void wyglad()
    {
        // Minimum and maximum sizes are equal, so the dialog's 281×255 size is fixed.
        QCOMPARE(d->size(), QSize(281, 255));
        QCOMPARE(d->minimumSize(), d->maximumSize());
        QVERIFY(d->windowFlags() & Qt::WindowTitleHint);
        // A title bar only: no system menu and no close button.
        QVERIFY(!(d->windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)));
        QCOMPARE(d->font().pixelSize(), 11);
        QCOMPARE(d->Nazwa->text(), QStringLiteral("Zebrulka 1.00"));
        QCOMPARE(d->Nazwa->font().pixelSize(), 23);
        QCOMPARE(d->Nazwa->pos(), QPoint(60, 6));
        QVERIFY(d->Nazwa->toolTip().isEmpty());
        QCOMPARE(d->Copyrights->pos(), QPoint(58, 36));
        const QList<std::pair<QWidget *, QRect>> miejsca{
            {d->Ramka1, {8, 8, 41, 41}},      {d->Ikona1, {4, 4, 32, 32}},  {d->PLicencja, {8, 56, 265, 105}},
            {d->PKontakt, {8, 169, 265, 41}}, {d->OK, {8, 224, 75, 25}},    {d->PokazLicencje, {199, 224, 75, 25}},
            {d->Ramka2, {232, 8, 41, 41}},    {d->Ikonka2, {4, 4, 32, 32}},
        };
        // Each geometry is relative to the parent, so both stone pictures sit at (4, 4) inside
        // their 41×41 frames.
        for (const auto &[k, m] : miejsca)
            QCOMPARE(k->geometry(), m);
        QCOMPARE(d->Ikona1->parentWidget(), d->Ramka1);
        QCOMPARE(d->Ikonka2->parentWidget(), d->Ramka2);
        QCOMPARE(d->Ramka1->BevelOuter(), TPanel::TFazowanie::bvRaised);
        QCOMPARE(d->Ramka1->BevelInner(), TPanel::TFazowanie::bvLowered);
        QCOMPARE(d->PLicencja->BevelOuter(), TPanel::TFazowanie::bvLowered);
        QCOMPARE(d->PLicencja->BevelInner(), TPanel::TFazowanie::bvRaised);
        QCOMPARE(d->Licencja->x(), 4);
        QCOMPARE(d->Licencja->width(), 250);
        QVERIFY(d->Licencja->wordWrap());
        QVERIFY(d->Licencja->alignment() & Qt::AlignHCenter);
        QCOMPARE(d->Mail->pos(), QPoint(15, 14));
        QCOMPARE(d->Strona->x() + d->Strona->width(), 250);
        QCOMPARE(d->Strona->y(), 14);
        for (QPushButton *p : {d->OK, d->PokazLicencje})
            QVERIFY(!p->autoDefault() && !p->isDefault());
        QCOMPARE(KolejnoscTabulacji(d), (QWidgetList{d->Nazwa, d->Copyrights, d->Ramka1, d->PLicencja, d->PKontakt,
                                                     d->OK, d->PokazLicencje, d->Ramka2}));
        // The stones are drawn transparent: the frame shows at the corners.
        QVERIFY(d->Ikona1->Transparent() && d->Ikonka2->Transparent());
        QCOMPARE(d->Ikona1->Picture().toImage(), Obrazki::KamienJedenSzesc().toImage());
        QCOMPARE(d->Ikonka2->Picture().toImage(), Obrazki::KamienPustyPiec().toImage());
        // At (4, 4), the picture's corner, the frame colour must show. At (20, 20), the picture's
        // own pixel (16, 16) must show, offset by 4.
        const QImage rama = d->Ramka1->grab().toImage();
        QCOMPARE(rama.pixelColor(4, 4), d->Ramka1->Color());
        QCOMPARE(rama.pixelColor(4 + 16, 4 + 16).rgb(), Obrazki::KamienJedenSzesc().toImage().pixel(16, 16));
    }

    // Both links share one look: pointing hand, underline, 11 px, blue when idle, dark red under
    // the pointer, and red after a click.
    void odnosniki()
    {
        for (TLumoURLLabel *l : {d->Mail, d->Strona}) {
            QCOMPARE(l->cursor().shape(), Qt::PointingHandCursor);
            QVERIFY(l->font().underline());
            QCOMPARE(l->font().pixelSize(), 11);
            QCOMPARE(l->FontColor(), QColor(0, 0, 255));
            QCOMPARE(l->OutColor(), QColor(0, 0, 255));
            QCOMPARE(l->OverColor(), QColor(128, 0, 0));
            QCOMPARE(l->Highlight(), TLumoURLLabel::hmOverOut);
            QCOMPARE(l->Aftercolor(), QColor(255, 0, 0));
        }
        QCOMPARE(d->Mail->URL(), QStringLiteral("mailto:autor@example.com"));
        // The tooltip is the mail address without the mailto: prefix.
        QCOMPARE(d->Mail->toolTip(), QStringLiteral("autor@example.com"));
    }

    // The underline of "Odwiedź moją stronę" keeps clear of the tails of j, ą and ę:
    // an empty row of pixels lies between them and the line, all inside the label.
    void ogonkiNadPodkresleniem()
    {
        QCOMPARE(d->Strona->text(), QStringLiteral("Odwiedź moją stronę"));
        const QImage obraz = d->Strona->grab().toImage();
        // The label is 13 px high, so the underline and the tails must both fit in that height.
        QCOMPARE(obraz.height(), 13);
        const auto tusz = [&](int x, int y) {
            const QRgb p = obraz.pixel(x, y);
            // A pixel counts as ink when it is opaque and clearly blue (blue more than 60 above
            // red), so background pixels are not counted.
            return qAlpha(p) > 0 && qBlue(p) > qRed(p) + 60;
        };
        const auto tuszWRzedzie = [&](int y) {
            int n = 0;
            for (int x = 0; x < obraz.width(); ++x)
                n += tusz(x, y);
            return n;
        };
        int linia = -1;
        // The underline is the lowest row with ink in at least 90% of its pixels: a 100-px label
        // needs 90.
        for (int y = obraz.height() - 1; y >= 0 && linia < 0; --y)
            if (tuszWRzedzie(y) >= obraz.width() * 9 / 10)
                linia = y;
        // At least 3, so rows line−1 and line−2 exist inside the image.
        QVERIFY2(linia >= 3, "no underline inside the label");
        // The row just above the line must be empty.
        QCOMPARE(tuszWRzedzie(linia - 1), 0);
        // The tails themselves are drawn, just above the gap.
        QVERIFY(tuszWRzedzie(linia - 2) >= 3);
    }

    void teksty_data()
    {
        QTest::addColumn<bool>("polski");
        QTest::addColumn<QStringList>("teksty");
        QTest::addColumn<QString>("strona");
        // The license text starts lower in English: y = 14 rather than 6.
        QTest::addColumn<int>("goraLicencji");
        QTest::newRow("polski") << true
                                << QStringList{"Informacje", "Copyright © 2003 Zespół Zebrulki", "Napisz do mnie",
                                               "Odwiedź moją stronę", "Licencja"}
                                << "http://www.example.com" << 6;
        QTest::newRow("angielski") << false
                                   << QStringList{"Informations", "Copyright © 2003 Zespol Zebrulki", "Write me",
                                                  "Visit my website", "License"}
                                   << "http://zebrulka.example.org" << 14;
    }

    void teksty()
    {
        QFETCH(bool, polski);
        QFETCH(QStringList, teksty);
        QFETCH(QString, strona);
        QFETCH(int, goraLicencji);
        // Rebuilds the dialog in the row's language, replacing the Polish one from init.
        utworz(polski);
        QCOMPARE((QStringList{d->windowTitle(), d->Copyrights->text(), d->Mail->text(), d->Strona->text(),
                              d->PokazLicencje->text()}),
                 teksty);
        QCOMPARE(d->Nazwa->text(), QStringLiteral("Zebrulka 1.00"));
        QCOMPARE(d->OK->text(), QStringLiteral("OK"));
        QCOMPARE(d->Strona->URL(), strona);
        QCOMPARE(d->Strona->toolTip(), strona.mid(strona.indexOf(QLatin1String("://")) + 3));
        QCOMPARE(d->Mail->URL(), QStringLiteral("mailto:autor@example.com"));
        QCOMPARE(d->Licencja->y(), goraLicencji);
        // A real notice, in the dialog's language, in a few wrapped lines.
        QVERIFY(d->Licencja->text().contains(polski ? QStringLiteral("darmowym") : QStringLiteral("freeware")));
        // heightForWidth gives the height of the wrapped text at the label's 250 px width. More
        // than 3 × 11 means more than three lines of 11 px text.
        const int wysokoscTekstu = d->Licencja->heightForWidth(d->Licencja->width());
        QVERIFY(wysokoscTekstu > 3 * 11);
        // All of it inside the panel's bevel.
        QVERIFY2(d->Licencja->y() + wysokoscTekstu <= d->PLicencja->height() - 2,
                 qPrintable(QString::number(wysokoscTekstu)));
        QVERIFY(d->Licencja->y() + d->Licencja->height() <= d->PLicencja->height() - 2);
        QCOMPARE(d->Strona->x() + d->Strona->width(), 250);
        // PrzycieteTeksty lists the texts that do not fit their controls. The failure message
        // shows them.
        QVERIFY2(PrzycieteTeksty(d).isEmpty(), qPrintable(PrzycieteTeksty(d).join(u'\n')));
    }

    void klikniecieOdnosnikowOtwieraAdresy_data()
    {
        QTest::addColumn<bool>("polski");
        QTest::newRow("polski") << true;
        QTest::newRow("angielski") << false;
    }

    void klikniecieOdnosnikowOtwieraAdresy()
    {
        QFETCH(bool, polski);
        utworz(polski);
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        // The pointer comes into the window first, then onto each link. (Two steps:
        // Qt drops a move to where the pointer already was in an earlier window.)
        QTest::mouseMove(d->windowHandle(), QPoint(3, 3));
        // (140, 240) lies between OK (x 8 to 83) and PokazLicencje (x 199 to 274) in the buttons'
        // row, so it is over neither link.
        QTest::mouseMove(d->windowHandle(), QPoint(140, 240));
        for (TLumoURLLabel *l : {d->Mail, d->Strona}) {
            const QPoint p = w(l, QPoint(5, 6));
            QTest::mouseMove(d->windowHandle(), p);
            // The link turns dark red as soon as the pointer is over it.
            QCOMPARE(l->FontColor(), QColor(128, 0, 0));
            QTest::mouseClick(d->windowHandle(), Qt::LeftButton, {}, p);
            // A click keeps the hover colour while the pointer stays over the link.
            QCOMPARE(l->FontColor(), QColor(128, 0, 0));
            QTest::mouseMove(d->windowHandle(), QPoint(140, 240));
            // Leaving the link returns it to blue.
            QCOMPARE(l->FontColor(), QColor(0, 0, 255));
        }
        QCOMPARE(adresy, (QStringList{"mailto:autor@example.com",
                                      polski ? "http://www.example.com" : "http://zebrulka.example.org"}));
    }

    void licencjaOtwieraTematPomocyIDialogZostaje()
    {
        g->PlikPomocy = QStringLiteral("/gra/Pomoc.html");
        bool otwarty = false;
        // Informacje1Click does not return while the dialog is open, so the clicks are queued on a
        // zero timer that fires inside its modal loop.
        QTimer::singleShot(0, this, [&] {
            QCOMPARE(QApplication::activeModalWidget(), d);
            QTest::mouseClick(d->PokazLicencje, Qt::LeftButton);
            // Checked before OK is pressed: opening the license help must leave the dialog
            // visible.
            otwarty = d->isVisible();
            QTest::mouseClick(d->OK, Qt::LeftButton);
        });
        g->Informacje1Click();
        QVERIFY(otwarty);
        QVERIFY(!d->isVisible());
        // PokazLicencje opens topic 200 of the window's help file, exactly once.
        QCOMPARE(tematy, (QList<std::pair<QString, int>>{{QStringLiteral("/gra/Pomoc.html"), 200}}));
    }

    void ukrytyDzwiek_data()
    {
        // Where the pointer goes after a press on the left stone, and with which button.
        QTest::addColumn<Qt::MouseButton>("przycisk");
        // Modifiers held during the press, the moves and the release.
        QTest::addColumn<Qt::KeyboardModifiers>("klawisze");
        // A control's object name, or "prog" for a point just under the drag threshold.
        QTest::addColumn<QString>("cel");
        QTest::addColumn<bool>("dzwiekiWlaczone");
        // Whether eegg.wav must play.
        QTest::addColumn<bool>("gra");
        const Qt::KeyboardModifiers brak{};
        // The sound plays even with the Dźwięki option off.
        QTest::newRow("na prawy kamień, dźwięki wyłączone") << Qt::LeftButton << brak << "Ikonka2" << false << true;
        QTest::newRow("na prawy kamień, dźwięki włączone") << Qt::LeftButton << brak << "Ikonka2" << true << true;
        QTest::newRow("z Shiftem") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << "Ikonka2" << false
                                   << true;
        QTest::newRow("prawym przyciskiem") << Qt::RightButton << brak << "Ikonka2" << true << false;
        // Prog−1 on each axis stays under the threshold, so no drag starts.
        QTest::newRow("poniżej progu") << Qt::LeftButton << brak << "prog" << true << false;
        QTest::newRow("na siebie") << Qt::LeftButton << brak << "Ikona1" << true << false;
        QTest::newRow("na ramkę obok") << Qt::LeftButton << brak << "Ramka2" << true << false;
        QTest::newRow("na przycisk") << Qt::LeftButton << brak << "OK" << true << false;
    }

    void ukrytyDzwiek()
    {
        QFETCH(Qt::MouseButton, przycisk);
        QFETCH(Qt::KeyboardModifiers, klawisze);
        QFETCH(QString, cel);
        QFETCH(bool, dzwiekiWlaczone);
        QFETCH(bool, gra);
        // Sound is switched on or off per row, to show that the hidden sound does not follow the
        // option.
        g->Dzwieki->setChecked(dzwiekiWlaczone);
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QWindow *okno = d->windowHandle();
        // The press starts at (16, 16) of the left stone.
        const QPoint start = w(d->Ikona1);
        QPoint koniec;
        if (cel == QLatin1String("prog"))
            koniec = start + QPoint(TPrzeciaganie::Prog - 1, -(TPrzeciaganie::Prog - 1));
        else if (cel == QLatin1String("Ramka2"))
            koniec = w(d->Ramka2, QPoint(1, 20));
        else
            koniec = w(d->findChild<QWidget *>(cel));

        QTest::mousePress(okno, przycisk, klawisze, start);
        // A move halfway first, as a pointer makes, then the move onto the target.
        QTest::mouseMove(okno, start + (koniec - start) / 2);
        QTest::mouseMove(okno, koniec);
        QTest::mouseRelease(okno, przycisk, klawisze, koniec);

        // Either exactly one eegg.wav path, or nothing at all: a refused drop must not play any
        // sound.
        QCOMPARE(dzwieki.sciezki, gra ? QStringList{"/gra/Dzwieki/eegg.wav"} : QStringList{});
        // No drag remains after the release, whatever the row.
        QVERIFY(!TPrzeciaganie::Trwa());
    }

    void prawyKamienPrzyjmujeTylkoObrazek()
    {
        // Starting at true makes the refusal the handler's own answer. The second call starts from
        // that false, so its acceptance is written too.
        bool zgoda = true;
        // Dragging the OK button over the right stone is refused.
        d->Ikonka2DragOver(d->Ikonka2, d->OK, 0, 0, TStanPrzeciagania::dsDragEnter, zgoda);
        QVERIFY(!zgoda);
        // Only the left stone's picture is accepted.
        d->Ikonka2DragOver(d->Ikonka2, d->Ikona1, 0, 0, TStanPrzeciagania::dsDragMove, zgoda);
        QVERIFY(zgoda);
    }
};

// Builds the application and runs each private slot as a test. The moc include supplies the
// Q_OBJECT code for this class.
QTEST_MAIN(TestInformacyjny)
#include "tst_Informacyjny.moc"
