/*
 * Tests TLumoURLLabel by sending real mouse moves, presses and releases to a window that holds it.
 * Each test gets a fresh 200×60 window whose WindowText is green and a label placed inside it,
 * with the pointer starting beside the label. For the whole run, the shell's address opener is
 * replaced by a hook that records "open <address>" in zdarzenia. Tests check that list, OnClick
 * calls and the label's FontColor after each step.
 */
#include "platform/Czcionka.h"
#include "platform/Powloka.h"
#include "ui/LumoURLLabel.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace {
// Each colour is different, so FontColor shows which setting produced it; green reaches the label
// only through the window palette.
const QColor Zielony(0, 128, 0);
const QColor Czerwony(255, 0, 0);
const QColor Niebieski(0, 0, 255);
const QColor Bordowy(128, 0, 0);
const QColor Fioletowy(128, 0, 128);
} // namespace

class TestLumoURLLabel : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> okno;
    // The label is parented to okno, so resetting the window in cleanup frees it.
    TLumoURLLabel *link = nullptr;
    // Records, in order, the opener hook's calls and those of any OnClick handler a test installs.
    QStringList zdarzenia;

    // With geometry (50, 20, 80, 13), QRect's right edge is 129 and its bottom is 32, so the
    // centre is (89, 26).
    QPoint naLinku() const { return link->geometry().center(); }
    // This point is inside the window but left of and above the label, which starts at (50, 20).
    QPoint obok() const { return QPoint(5, 5); }
    QWindow *w() const { return okno->windowHandle(); }

    // The pointer as a user moves it: enter and leave come from Qt's own tracking.
    void najedz() { QTest::mouseMove(w(), naLinku()); }
    void zjedz() { QTest::mouseMove(w(), obok()); }
    // Press and release happen at the same point on the label, so Qt treats them as a click.
    void kliknij(Qt::MouseButton przycisk = Qt::LeftButton)
    {
        QTest::mousePress(w(), przycisk, {}, naLinku());
        QTest::mouseRelease(w(), przycisk, {}, naLinku());
    }

private slots:
    void initTestCase()
    {
        UstawCzcionkeOkien();
        // The hook captures this, so cleanupTestCase must remove it before the test object is
        // destroyed.
        Powloka::UstawOtwieranie([this](const QString &adres) { zdarzenia << QStringLiteral("open ") + adres; });
    }

    void cleanupTestCase() { Powloka::UstawOtwieranie({}); }

    void init()
    {
        zdarzenia.clear();
        okno = std::make_unique<QWidget>();
        okno->resize(200, 60);
        // The label takes its text colour from its window until a mouse event sets one.
        QPalette p = okno->palette();
        p.setColor(QPalette::WindowText, Zielony);
        okno->setPalette(p);
        // The label is created after setPalette, so it inherits the green text colour.
        link = new TLumoURLLabel(okno.get());
        link->setText(QStringLiteral("Napisz do mnie"));
        link->setGeometry(50, 20, 80, 13);
        okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(okno.get()));
        // Into the window beside the link, in two steps: Qt drops a move to where
        // the pointer already was in the previous test's window.
        QTest::mouseMove(w(), obok() + QPoint(1, 1));
        zjedz();
    }

    void cleanup() { okno.reset(); }

    void wartosciPoczatkowe()
    {
        QCOMPARE(link->Highlight(), TLumoURLLabel::hmOverOut);
        QCOMPARE(link->Aftercolor(), Czerwony);
        // OutColor defaults to the application's palette, not the window's green, so it differs
        // from FontColor until a leave applies it.
        QCOMPARE(link->OutColor(), QGuiApplication::palette().color(QPalette::WindowText));
        QCOMPARE(link->OverColor(), Fioletowy);
        QCOMPARE(link->URL(), QStringLiteral("mailto:autor@example.com"));
        QCOMPARE(link->FontColor(), Zielony);
        QVERIFY(!link->OnClick);
        // The same, as properties.
        QCOMPARE(link->property("Highlight").value<TLumoURLLabel::THighlightingModes>(), TLumoURLLabel::hmOverOut);
        QCOMPARE(link->property("URL").toString(), QStringLiteral("mailto:autor@example.com"));
    }

    void kolory_data()
    {
        // The steps: e enters, l leaves, c clicks; after each, the colour of the text.
        QTest::addColumn<TLumoURLLabel::THighlightingModes>("tryb");
        QTest::addColumn<QString>("kroki");
        QTest::addColumn<QList<QColor>>("kolory");
        const QColor Z = Zielony, N = Niebieski, B = Bordowy, C = Czerwony;
        // Trace of "eclel": enter gives Bordowy, the click keeps it, leave gives Niebieski, enter
        // gives Bordowy again, and leave gives Niebieski.
        QTest::newRow("hmOverOut: over, stays after click, out on leave")
            << TLumoURLLabel::hmOverOut << "eclel" << QList<QColor>{B, B, N, B, N};
        // Enter and leave change nothing, so green stays until the click switches to the red after
        // colour, which then persists.
        QTest::newRow("hmAfter: no reaction to the mouse, after colour kept")
            << TLumoURLLabel::hmAfter << "elecle" << QList<QColor>{Z, Z, Z, C, C, C};
        QTest::newRow("hmNone: never changes") << TLumoURLLabel::hmNone << "ecl" << QList<QColor>{Z, Z, Z};
    }

    void kolory()
    {
        QFETCH(TLumoURLLabel::THighlightingModes, tryb);
        QFETCH(QString, kroki);
        QFETCH(QList<QColor>, kolory);
        link->setHighlight(tryb);
        link->setOutColor(Niebieski);
        link->setOverColor(Bordowy);
        for (int i = 0; i < kroki.size(); ++i) {
            switch (kroki[i].toLatin1()) {
            case 'e':
                najedz();
                break;
            case 'l':
                zjedz();
                break;
            case 'c':
                // The pointer enters first, so the click lands after the label has seen the enter.
                najedz();
                kliknij();
                break;
            }
            QCOMPARE(link->FontColor(), kolory[i]);
        }
    }

    void ustawienieKoloruNiczegoNiePrzemalowuje()
    {
        najedz();
        QCOMPARE(link->FontColor(), Fioletowy);
        link->setOverColor(Bordowy);
        link->setOutColor(Niebieski);
        link->setAftercolor(Zielony);
        // Setters only store the new colours; the displayed colour changes on the next mouse
        // event.
        QCOMPARE(link->FontColor(), Fioletowy);
    }

    void onClickPrzedOtwarciemAdresu()
    {
        link->setURL(QStringLiteral("http://www.example.com"));
        link->OnClick = [this](QObject *nadawca) {
            QCOMPARE(nadawca, link);
            zdarzenia << QStringLiteral("OnClick");
        };
        kliknij();
        // OnClick runs before the address is opened.
        QCOMPARE(zdarzenia, (QStringList{"OnClick", "open http://www.example.com"}));
    }

    void pustyAdresTezZmieniaKolorPoKliknieciu()
    {
        link->setHighlight(TLumoURLLabel::hmAfter);
        link->setURL(QString());
        kliknij();
        // With no address, the opener is still called and the after colour still applies.
        QCOMPARE(zdarzenia, QStringList{"open "});
        QCOMPARE(link->FontColor(), Czerwony);
    }

    void tylkoKlikniecieLewymPrzyciskiemNaEtykiecie()
    {
        link->setHighlight(TLumoURLLabel::hmAfter);
        kliknij(Qt::RightButton);
        // Pressed on the label, released beside it: no click.
        QTest::mousePress(w(), Qt::LeftButton, {}, naLinku());
        QTest::mouseMove(w(), obok());
        QTest::mouseRelease(w(), Qt::LeftButton, {}, obok());
        // A right click does not count, and neither does a left press released off the label, so
        // nothing is recorded.
        QVERIFY(zdarzenia.isEmpty());
        QCOMPARE(link->FontColor(), Zielony);
    }
};

QTEST_MAIN(TestLumoURLLabel)
#include "tst_LumoURLLabel.moc"
