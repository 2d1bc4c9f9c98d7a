// The main window's size: resized by hand or maximised, stepped by Ctrl+Plus, Ctrl+Minus
// and Ctrl+0, no smaller than the default nor larger than the screen, and kept in the
// settings file once it is not the default. On a screen of 1920 x 1080 (ekran.json),
// where the board fits up to a little over 250 %.
#include "Pomocnicy.h"

#include "platform/Czcionka.h"
#include "platform/Jezyk.h"
#include "platform/KatalogProgramu.h"
#include "ui/Glowny.h"
#include "ui/Ozdoby.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The area below the menu bar at f times the default board.
QSize obszar(qreal f)
{
    return {qRound(335 * f), qRound(406 * f) + 19};
}

} // namespace

class TestRozmiarOkna : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> katalog;
    QStringList bledy;
    TNagrywajacyOdtwarzacz dzwieki;

    QString ini() const { return katalog->filePath(QStringLiteral("Zebrulka.ini")); }
    QByteArray plik() const { return ZawartoscPliku(ini()); }

    std::unique_ptr<TGlowna> uruchom()
    {
        auto g = UruchomionaGlowna(dzwieki);
        g->show();
        g->activateWindow();
        if (!QTest::qWaitForWindowActive(g.get()))
            return nullptr;
        return g;
    }

    static QSize obszarOkna(const TGlowna &g) { return g.centralWidget()->size(); }

    // The keys as a player presses them, each to its end (the window follows at once).
    static void nacisnij(TGlowna &g, const QString &klawisze)
    {
        for (const QChar k : klawisze) {
            const Qt::Key klawisz = k == u'+'   ? Qt::Key_Plus
                                    : k == u'=' ? Qt::Key_Equal
                                    : k == u'-' ? Qt::Key_Minus
                                                : Qt::Key_0;
            QTest::keyClick(&g, klawisz, Qt::ControlModifier);
            QApplication::processEvents();
        }
    }

private slots:
    void initTestCase()
    {
        PrzygotujOkna(bledy);
        UstawJezykTestowy(true);
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1920, 1080));
    }

    void init()
    {
        katalog = std::make_unique<QTemporaryDir>();
        UstawKatalogProgramu(katalog->path());
        NadpiszPlik(ini(), "[Ustawienia]\r\nPierwszyRaz=0\r\n");
        bledy.clear();
    }

    void cleanup() { UstawKatalogProgramu(QString()); }

    void kroki_data()
    {
        QTest::addColumn<QSize>("poczatek");
        QTest::addColumn<QString>("klawisze");
        QTest::addColumn<QSize>("wynik");
        const QSize domyslny = obszar(1);
        QTest::newRow("default") << domyslny << QString() << domyslny;
        QTest::newRow("plus") << domyslny << "+" << obszar(1.25);
        QTest::newRow("equals is plus") << domyslny << "=" << obszar(1.25);
        QTest::newRow("plus three times") << domyslny << "+++" << obszar(2);
        QTest::newRow("plus four times") << domyslny << "++++" << obszar(2.5);
        QTest::newRow("down a step") << domyslny << "+++-" << obszar(1.5);
        QTest::newRow("minus at the default") << domyslny << "-" << domyslny;
        QTest::newRow("back to the default") << domyslny << "+++0" << domyslny;
        // A size made by hand between the steps (1.68 times): the next step either way.
        QTest::newRow("by hand, plus") << QSize(600, 700) << "+" << obszar(2);
        QTest::newRow("by hand, minus") << QSize(600, 700) << "-" << obszar(1.5);
        QTest::newRow("by hand, default") << QSize(600, 700) << "0" << domyslny;
    }

    void kroki()
    {
        QFETCH(QSize, poczatek);
        QFETCH(QString, klawisze);
        QFETCH(QSize, wynik);
        auto g = uruchom();
        QVERIFY(g);
        g->resize(g->size() - obszarOkna(*g) + poczatek);
        QTRY_COMPARE(obszarOkna(*g), poczatek);
        nacisnij(*g, klawisze);
        QTRY_COMPARE(obszarOkna(*g), wynik);
        QCOMPARE(g->RozmiarObszaru(), wynik);
        // Grown past the screen's edge, the window comes back onto it.
        QVERIFY(g->screen()->availableGeometry().contains(g->frameGeometry()));
        // The board takes the whole scale of the step.
        const qreal f = std::min((wynik.width()) / 335.0, (wynik.height() - 19) / 406.0);
        QCOMPARE(g->Plansza->Rozmieszczenie().skala, f);
    }

    // Past what the screen holds the largest board that it does hold, and no further.
    void krokiDoKrawedziEkranu()
    {
        auto g = uruchom();
        QVERIFY(g);
        nacisnij(*g, QStringLiteral("++++"));
        QTRY_COMPARE(obszarOkna(*g), obszar(2.5));
        nacisnij(*g, QStringLiteral("+"));
        QTRY_VERIFY(g->Plansza->Rozmieszczenie().skala > 2.5);
        const QRect ekran = g->screen()->availableGeometry();
        QVERIFY2(g->frameGeometry().height() <= ekran.height() && g->frameGeometry().height() >= ekran.height() - 2,
                 "as high as the screen");
        const QSize najwiekszy = obszarOkna(*g);
        nacisnij(*g, QStringLiteral("+"));
        QCOMPARE(obszarOkna(*g), najwiekszy);
        // The steps down start from there.
        nacisnij(*g, QStringLiteral("-"));
        QTRY_COMPARE(obszarOkna(*g), obszar(2.5));
    }

    // Never smaller than the default: the board would be cut.
    void nieMniejszyNizDomyslny()
    {
        auto g = uruchom();
        QVERIFY(g);
        const QSize domyslny = g->size();
        g->resize(200, 200);
        QApplication::processEvents();
        QCOMPARE(g->size(), domyslny);
        QCOMPARE(obszarOkna(*g), obszar(1));
    }

    // Maximised, the board fills the screen; Ctrl+0 brings the default window back.
    void zmaksymalizowane()
    {
        auto g = uruchom();
        QVERIFY(g);
        QVERIFY(g->windowFlags() & Qt::WindowMaximizeButtonHint);
        g->showMaximized();
        QTRY_VERIFY(g->Plansza->Rozmieszczenie().skala > 2.5);
        // The menus keep their size.
        QCOMPARE(g->menuBar()->height(), g->menuBar()->sizeHint().height());
        // Restored, it would be the default: that is its size for the settings.
        QCOMPARE(g->RozmiarObszaru(), obszar(1));
        nacisnij(*g, QStringLiteral("0"));
        QTRY_VERIFY(!g->isMaximized());
        QTRY_COMPARE(obszarOkna(*g), obszar(1));
        QCOMPARE(g->Plansza->Rozmieszczenie().skala, 1.0);
    }

    // Kept for the next start once it is not the default; a start that changed
    // nothing, or came back to the default, leaves the file as it was.
    void zapamietany()
    {
        {
            auto g = uruchom();
            QVERIFY(g);
            nacisnij(*g, QStringLiteral("++0"));
            QTRY_COMPARE(obszarOkna(*g), obszar(1));
            g->close();
        }
        QVERIFY2(!plik().contains("Rozmiar"), plik().constData());
        {
            auto g = uruchom();
            QVERIFY(g);
            nacisnij(*g, QStringLiteral("+++"));
            QTRY_COMPARE(obszarOkna(*g), obszar(2));
            g->close();
        }
        QVERIFY2(plik().contains("\r\nRozmiar=670x831\r\n"), plik().constData());
        auto g = uruchom();
        QVERIFY(g);
        QCOMPARE(obszarOkna(*g), obszar(2));
        QCOMPARE(g->Plansza->Rozmieszczenie().skala, 2.0);
        QVERIFY(bledy.isEmpty());
    }

    void zapisanyRozmiar_data()
    {
        QTest::addColumn<QByteArray>("wpis");
        QTest::addColumn<QSize>("wynik");
        QTest::newRow("kept") << QByteArray("838x1034") << obszar(2.5);
        QTest::newRow("spaces") << QByteArray(" 670 x 831 ") << obszar(2);
        QTest::newRow("smaller than the default") << QByteArray("100x100") << obszar(1);
        QTest::newRow("zero") << QByteArray("0x0") << obszar(1);
        QTest::newRow("negative") << QByteArray("-500x-500") << obszar(1);
        QTest::newRow("no size") << QByteArray("duzy") << obszar(1);
        QTest::newRow("one number") << QByteArray("670") << obszar(1);
        QTest::newRow("three numbers") << QByteArray("670x831x2") << obszar(1);
    }

    // A size from the file, as far as it is one the window can take; never an error box.
    void zapisanyRozmiar()
    {
        QFETCH(QByteArray, wpis);
        QFETCH(QSize, wynik);
        NadpiszPlik(ini(), "[Ustawienia]\r\nPierwszyRaz=0\r\nRozmiar=" + wpis + "\r\n");
        auto g = uruchom();
        QVERIFY(g);
        QCOMPARE(obszarOkna(*g), wynik);
        QVERIFY(bledy.isEmpty());
    }

    // A size kept on a larger screen: the window fits this one, from its top-left corner.
    void zapisanyWiekszyNizEkran()
    {
        NadpiszPlik(ini(), "[Ustawienia]\r\nPierwszyRaz=0\r\nRozmiar=4000x3000\r\n");
        auto g = uruchom();
        QVERIFY(g);
        const QRect ekran = g->screen()->availableGeometry();
        QVERIFY(g->frameGeometry().height() <= ekran.height());
        QVERIFY(g->frameGeometry().width() <= ekran.width());
        QVERIFY(ekran.contains(g->frameGeometry()));
        QVERIFY(g->Plansza->Rozmieszczenie().skala > 2.5);
        QVERIFY(bledy.isEmpty());
    }

    // The option "Animacje", last in Opcje after a separator: on until turned off, kept
    // once turned, and the switch of the board's pictures that follow the hand.
    void opcjaAnimacji()
    {
        {
            auto g = uruchom();
            QVERIFY(g);
            QVERIFY(g->Animacje->isChecked());
            QVERIFY(g->Plansza->Ozdoby().Wlaczone());
            const QList<QAction *> opcje = g->Widok1->actions();
            QCOMPARE(opcje.last(), g->Animacje);
            QVERIFY(opcje[opcje.size() - 2]->isSeparator());
            g->close();
        }
        QVERIFY2(!plik().contains("Animacje"), plik().constData());
        {
            auto g = uruchom();
            QVERIFY(g);
            g->Animacje->trigger();
            QVERIFY(!g->Plansza->Ozdoby().Wlaczone());
            g->close();
        }
        QVERIFY2(plik().contains("\r\nAnimacje=0\r\n"), plik().constData());
        auto g = uruchom();
        QVERIFY(g);
        QVERIFY(!g->Animacje->isChecked());
        QVERIFY(!g->Plansza->Ozdoby().Wlaczone());
        g->Animacje->trigger();
        QVERIFY(g->Plansza->Ozdoby().Wlaczone());
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZEBRULKA_SOURCE_DIR "/tests/ui/ekran.json");
    QApplication aplikacja(argc, argv);
    TestRozmiarOkna test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_RozmiarOkna.moc"
