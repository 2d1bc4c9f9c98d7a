// The main window's background: the control under the stones, the command that
// shows and hides it and the one that chooses its picture.
#include "ZestawyTestowe.h"

#include "appearance/LumoTiledBitmap.h"
#include "appearance/WbudowaneTlo.h"
#include "game/Kamien.h"
#include "platform/Blad.h"
#include "platform/Czcionka.h"
#include "platform/DialogPliku.h"
#include "platform/Jezyk.h"
#include "platform/KatalogProgramu.h"
#include "ui/Glowny.h"

#include <QAction>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace ZestawyTestowe;

class TestTlo : public QObject
{
    Q_OBJECT

    QTemporaryDir tmp;
    std::unique_ptr<TGlowna> g;
    QStringList bledy;
    QStringList filtryDialogu;

    // Converts to RGB32 so the picture comparisons below do not depend on the pixel format the
    // bitmap happens to be stored in.
    QImage tlo() const { return g->PowieloneTlo->Bitmap().toImage().convertToFormat(QImage::Format_RGB32); }
    // isHidden is used rather than isVisible because this window is never shown, and isVisible
    // would be false for every child of an unshown window; isHidden reads only the widget's own
    // hide flag.
    bool widoczne() const { return !g->PowieloneTlo->isHidden(); }

    // The player answers the file dialog with this path, or cancels it.
    void odpowiedz(std::optional<QString> wybor)
    {
        // Each time a dialog would open, this records its Qt filter and default extension joined
        // by a space, e.g. "Bitmapy (*.bmp) bmp", then answers with the given path, or with
        // nullopt to cancel.
        TDialogPliku::UstawOdpowiedzTestowa([this, wybor](const TDialogPliku &d) {
            filtryDialogu << d.FiltrQt() + QLatin1Char(' ') + d.DomyslneRozszerzenie();
            return wybor;
        });
    }

    // Starts a test from a hidden background, so a test can see whether choosing a file shows it
    // again or leaves it hidden.
    void ukryjTlo()
    {
        g->Tlo->trigger();
        QVERIFY(!g->Tlo->isChecked());
        QVERIFY(!widoczne());
    }

private slots:
    // Writes three files once for all tests: a valid 40×30 green bitmap, a text file with a .bmp
    // name, and a zero-byte .bmp.
    void initTestCase()
    {
        QVERIFY(tmp.isValid());
        UstawCzcionkeOkien();
        UstawKatalogProgramu(tmp.path());
        // Error messages are collected into bledy instead of being shown, so tests can compare
        // them.
        UstawPokazywanieBledow([this](const QString &k) { bledy << k; });
        QVERIFY(ZapiszObraz(tmp.filePath(QStringLiteral("zielony.bmp")), QSize(40, 30), QColor(0, 160, 0)));
        QVERIFY(ZapiszPlik(tmp.filePath(QStringLiteral("tekst.bmp")), QByteArray("To nie jest obrazek.\r\n")));
        QVERIFY(ZapiszPlik(tmp.filePath(QStringLiteral("pusty.bmp")), QByteArray()));
    }

    // Each test gets a new window in Polish (true selects Polish, as the data rows at 139 show),
    // with the collected errors and filters cleared.
    void init()
    {
        UstawJezykTestowy(true);
        g = std::make_unique<TGlowna>();
        g->UstawJezyk();
        bledy.clear();
        filtryDialogu.clear();
    }

    void cleanup()
    {
        // Clears the scripted dialog answer set by odpowiedz, so a later test such as
        // prawdziwyDialog gets the real dialog.
        TDialogPliku::UstawOdpowiedzTestowa({});
        g.reset();
    }

    // The whole board above the status bar, beneath the stones, with the built-in tile.
    void tloPodKamieniami()
    {
        TLumoTiledBitmap *t = g->PowieloneTlo;
        QCOMPARE(t->parentWidget(), g->Plansza);
        QCOMPARE(t->geometry(), QRect(0, 0, 335, 406));
        QCOMPARE(tlo(), WbudowaneTloObraz().convertToFormat(QImage::Format_RGB32));
        const QObjectList dzieci = g->Plansza->children();
        // A widget's children list follows stacking order, so an earlier index than stone 1 means
        // the background is painted beneath the stones.
        QVERIFY(dzieci.indexOf(t) < dzieci.indexOf(g->Kamien(1)));
        QVERIFY(g->Tlo->isChecked());
        QVERIFY(widoczne());
    }

    void tloDwaRazy()
    {
        g->Tlo->trigger();
        QVERIFY(!g->Tlo->isChecked());
        QVERIFY(!widoczne());
        g->Tlo->trigger();
        QVERIFY(g->Tlo->isChecked());
        QVERIFY(widoczne());
    }

    void anulowanieNicNieZmienia()
    {
        ukryjTlo();
        // Setting PlikTla directly only stores a path and loads nothing; the tests use it to check
        // whether a choice overwrites the path.
        g->PlikTla = QStringLiteral("/stare/tlo.bmp");
        const QImage przed = tlo();
        odpowiedz(std::nullopt);
        g->Wybierzto1->trigger();
        // Exactly one dialog was opened, with the Polish filter and the bmp extension.
        QCOMPARE(filtryDialogu, QStringList{QStringLiteral("Bitmapy (*.bmp) bmp")});
        QCOMPARE(g->PlikTla, QStringLiteral("/stare/tlo.bmp"));
        QCOMPARE(tlo(), przed);
        QVERIFY(!g->Tlo->isChecked());
        QVERIFY(!widoczne());
        QVERIFY(bledy.isEmpty());
    }

    void dobryPlikPokazujeUkryteTlo()
    {
        ukryjTlo();
        const QString plik = tmp.filePath(QStringLiteral("zielony.bmp"));
        odpowiedz(plik);
        g->Wybierzto1->trigger();
        QVERIFY(bledy.isEmpty());
        QCOMPARE(g->PlikTla, plik);
        QCOMPARE(tlo().size(), QSize(40, 30));
        // The sampled pixel lies in the middle of the 40×30 picture.
        QCOMPARE(tlo().pixelColor(20, 15), QColor(0, 160, 0));
        QVERIFY(g->Tlo->isChecked());
        QVERIFY(widoczne());
    }

    // A path the settings file could not keep is refused where it is chosen, in the
    // player's language, and changes nothing.
    void plikZLamaniemWierszaOdrzucony_data()
    {
        QTest::addColumn<bool>("polski");
        QTest::addColumn<QString>("poczatek");
        QTest::newRow("Polish") << true << QStringLiteral("Ścieżka „");
        QTest::newRow("English") << false << QStringLiteral("The path \"");
    }

    void plikZLamaniemWierszaOdrzucony()
    {
        QFETCH(bool, polski);
        QFETCH(QString, poczatek);
        UstawJezykTestowy(polski);
        g = std::make_unique<TGlowna>();
        g->UstawJezyk();
        // The newline in the name makes the path one that a line-based settings file could not
        // store.
        const QString plik = tmp.filePath(QStringLiteral("dwa\nwiersze.bmp"));
        QVERIFY(ZapiszObraz(plik, QSize(40, 30), QColor(0, 160, 0)));
        ukryjTlo();
        g->PlikTla = QStringLiteral("/stare/tlo.bmp");
        const QImage przed = tlo();
        odpowiedz(plik);
        g->Wybierzto1->trigger();
        QCOMPARE(bledy.size(), 1);
        // QVERIFY2 prints the actual message if the localized prefix followed by the path does not
        // match.
        QVERIFY2(bledy[0].startsWith(poczatek + plik), qPrintable(bledy[0]));
        QCOMPARE(g->PlikTla, QStringLiteral("/stare/tlo.bmp"));
        QCOMPARE(tlo(), przed);
        QVERIFY(!g->Tlo->isChecked());
        QVERIFY(!widoczne());
    }

    // A bad picture is not taken: its path, picture, mark and visibility all stay, and
    // the message names the file.
    void zlyPlik()
    {
        ukryjTlo();
        g->PlikTla = QStringLiteral("/stare/tlo.bmp");
        const QImage przed = tlo();
        const QString plik = tmp.filePath(QStringLiteral("tekst.bmp"));
        odpowiedz(plik);
        g->Wybierzto1->trigger();
        // The message names the path and then the reason the picture was refused.
        QCOMPARE(bledy, QStringList{QStringLiteral("Cannot open file ") + plik
                                    + QStringLiteral(": Bitmap image is not valid")});
        QCOMPARE(g->PlikTla, QStringLiteral("/stare/tlo.bmp"));
        QCOMPARE(tlo(), przed);
        QVERIFY(!g->Tlo->isChecked());
        QVERIFY(!widoczne());
    }

    // Zero bytes: an empty picture without any error; the board shows its own colour.
    void pustyPlik()
    {
        // Here the background starts out shown; an empty file gives a null bitmap, but the command
        // still counts as a success.
        odpowiedz(tmp.filePath(QStringLiteral("pusty.bmp")));
        g->Wybierzto1->trigger();
        QVERIFY(bledy.isEmpty());
        QVERIFY(g->PowieloneTlo->Bitmap().isNull());
        QVERIFY(g->Tlo->isChecked());
        QVERIFY(widoczne());
    }

    // A chosen file that has gone meanwhile: the path is kept, the picture stays,
    // the background is shown.
    void plikKtoregoNieMa()
    {
        // Unlike a bad file, a missing file's path is accepted and the background shown, while the
        // old picture is kept.
        ukryjTlo();
        const QImage przed = tlo();
        const QString plik = tmp.filePath(QStringLiteral("nie ma.bmp"));
        odpowiedz(plik);
        g->Wybierzto1->trigger();
        QVERIFY(bledy.isEmpty());
        QCOMPARE(g->PlikTla, plik);
        QCOMPARE(tlo(), przed);
        QVERIFY(g->Tlo->isChecked());
        QVERIFY(widoczne());
    }

    void angielskiFiltr()
    {
        UstawJezykTestowy(false);
        g = std::make_unique<TGlowna>();
        g->UstawJezyk();
        odpowiedz(std::nullopt);
        g->Wybierzto1->trigger();
        QCOMPARE(filtryDialogu, QStringList{QStringLiteral("Bitmaps (*.bmp) bmp")});
    }

    // FiltrQt turns "description|patterns" pairs into Qt's form: patterns go in parentheses, ';'
    // becomes a space, and pairs are joined by ";;". When the description already ends with its
    // patterns, they are not repeated, so "Bitmapy (*.bmp)| *.bmp" gives "Bitmapy (*.bmp)".
    void filtrQt_data()
    {
        QTest::addColumn<QString>("filtr");
        QTest::addColumn<QString>("qt");
        QTest::newRow("the background's")
            << QStringLiteral("Bitmapy (*.bmp)| *.bmp") << QStringLiteral("Bitmapy (*.bmp)");
        QTest::newRow("patterns not in the description")
            << QStringLiteral("Obrazki|*.bmp;*.dib|Wszystkie pliki|*.*")
            << QStringLiteral("Obrazki (*.bmp *.dib);;Wszystkie pliki (*.*)");
    }

    void filtrQt()
    {
        QFETCH(QString, filtr);
        QFETCH(QString, qt);
        QCOMPARE(TDialogPliku::FiltrQt(filtr), qt);
    }

    // The real dialog, as the player gets it: existing files only, the folder and the
    // filter set.
    void prawdziwyDialog()
    {
        // No scripted answer is set, so the real modal QFileDialog opens. The zero-delay timer
        // fires inside the dialog's own event loop, reads its settings, and rejects it.
        const QString tla = tmp.filePath(QStringLiteral("Tla"));
        QVERIFY(QDir().mkpath(tla));
        g->DialogTla->setKatalogPoczatkowy(tla);
        bool widziany = false;
        // The starting values are the opposite of the expected ones, so the comparisons cannot
        // pass unless the dialog was actually read.
        QFileDialog::FileMode tryb = QFileDialog::AnyFile;
        QFileDialog::AcceptMode cel = QFileDialog::AcceptSave;
        QStringList filtry;
        QString katalog, rozszerzenie;
        QTimer::singleShot(0, this, [&] {
            if (auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                widziany = true;
                tryb = d->fileMode();
                cel = d->acceptMode();
                filtry = d->nameFilters();
                katalog = d->directory().absolutePath();
                rozszerzenie = d->defaultSuffix();
                d->reject();
            }
        });
        g->PlikTla = QStringLiteral("/stare/tlo.bmp");
        g->Wybierzto1->trigger();
        QVERIFY(widziany);
        QCOMPARE(tryb, QFileDialog::ExistingFile);
        QCOMPARE(cel, QFileDialog::AcceptOpen);
        QCOMPARE(filtry, QStringList{QStringLiteral("Bitmapy (*.bmp)")});
        QCOMPARE(katalog, QDir(tla).absolutePath());
        QCOMPARE(rozszerzenie, QStringLiteral("bmp"));
        // Rejecting the dialog behaves like cancelling and keeps the old path.
        QCOMPARE(g->PlikTla, QStringLiteral("/stare/tlo.bmp"));
    }
};

QTEST_MAIN(TestTlo)
#include "tst_Tlo.moc"
