/*
 * Checks that UtworzOkna makes the main window and five dialogs with titles in the chosen
 * language. All five dialogs must be hidden, be children of the main window in the order they were
 * created, and have had their create handlers run. The second test checks that a Qt file dialog
 * opened over that main window shows its button and label in the same language. initTestCase sets
 * the font and the program folder, discards error messages, and stubs out the help browser.
 */
#include "appearance/Skorowy.h"
#include "platform/Blad.h"
#include "platform/Czcionka.h"
#include "platform/Jezyk.h"
#include "platform/KatalogProgramu.h"
#include "platform/Pomoc.h"
#include "ui/Glowny.h"
#include "ui/Informacyjny.h"
#include "ui/Okna.h"
#include "ui/Rekordowy.h"
#include "ui/Statystyczny.h"
#include "ui/Zwycieski.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The program's windows as the entry makes them.
class TestOkna : public QObject
{
    Q_OBJECT

    QTemporaryDir katalog;

private slots:
    void initTestCase()
    {
        UstawCzcionkeOkien();
        UstawKatalogProgramu(katalog.path());
        // Errors are discarded here rather than failing the test.
        UstawPokazywanieBledow([](const QString &) {});
        Pomoc::UstawPrzegladarke([](const QString &, int) {});
    }

    void szescOknWKolejnosci_data()
    {
        QTest::addColumn<bool>("polski");
        QTest::addColumn<QStringList>("tytuly");
        // The titles are listed in the same order as the okna list built in the test.
        QTest::newRow("polski") << true << QStringList{"Zebrulka", "Statystyki", "Zestawy kamieni",
                                                       "Wygrana",  "Rekord",     "Informacje"};
        QTest::newRow("angielski") << false << QStringList{"Zebrulka", "Statistics", "Blocks set",
                                                           "Victory",  "Highscore",  "Informations"};
    }

    void szescOknWKolejnosci()
    {
        QFETCH(bool, polski);
        QFETCH(QStringList, tytuly);
        UstawJezykTestowy(polski);
        {
            QFile ini(katalog.filePath(QStringLiteral("Zebrulka.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            // The settings are written before UtworzOkna, which reads them from the program
            // folder.
            ini.write("[Ustawienia]\r\nPierwszyRaz=0\r\nLadujTlo=0\r\n");
        }
        const std::unique_ptr<TGlowna> g(UtworzOkna());
        // Every dialog pointer must be set before the list below is built from them.
        QVERIFY(g->Statystyczna && g->Skorowa && g->Zwycieska && g->Rekordowa && g->Informacyjna);
        const QList<QWidget *> okna{g.get(), g->Statystyczna, g->Skorowa, g->Zwycieska, g->Rekordowa, g->Informacyjna};
        QStringList widziane;
        for (QWidget *o : okna) {
            widziane << o->windowTitle();
            // Only the main window may be visible, and a dialog that was never shown reports
            // isHidden.
            QVERIFY(o == g.get() || o->isHidden());
        }
        QCOMPARE(widziane, tytuly);
        // The dialogs are the main window's, in the order they were made.
        QList<QWidget *> dzieci;
        // children() keeps the order in which children were added, and the cast skips every child
        // that is not a dialog.
        for (QObject *o : g->children())
            if (auto *w = qobject_cast<QDialog *>(o))
                dzieci << w;
        // mid(1) drops the main window, leaving the five dialogs in the order of the titles.
        QCOMPARE(dzieci, okna.mid(1));
        // Each create handler ran: the first deal, and the stone-set dialog's own setting.
        QCOMPARE(g->Wszystkie, 1);
        QVERIFY(!g->Skorowa->LadujTlo->isChecked());
    }

    // Qt's own dialogs speak the game's language too, and a start in English drops
    // the Polish that an earlier start put in.
    void tekstyQtWJezykuGry_data()
    {
        QTest::addColumn<bool>("polski");
        QTest::addColumn<QString>("otworz");
        QTest::addColumn<QString>("szukajW");
        // The expected button text includes the ampersand that marks its keyboard shortcut.
        QTest::newRow("polski") << true << QStringLiteral("&Otwórz") << QStringLiteral("Szukaj w:");
        QTest::newRow("angielski") << false << QStringLiteral("&Open") << QStringLiteral("Look in:");
    }

    void tekstyQtWJezykuGry()
    {
        QFETCH(bool, polski);
        QFETCH(QString, otworz);
        QFETCH(QString, szukajW);
        UstawJezykTestowy(polski);
        const std::unique_ptr<TGlowna> g(UtworzOkna());
        QFileDialog dialog(g.get());
        // A non-native dialog builds Qt's own widgets, so findChild can reach its buttons and
        // labels.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        auto *przyciski = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(przyciski);
        QCOMPARE(przyciski->button(QDialogButtonBox::Open)->text(), otworz);
        // lookInLabel is the object name of the file dialog's location label.
        auto *szukaj = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
        QVERIFY(szukaj);
        QCOMPARE(szukaj->text(), szukajW);
    }
};

QTEST_MAIN(TestOkna)
#include "tst_Okna.moc"
