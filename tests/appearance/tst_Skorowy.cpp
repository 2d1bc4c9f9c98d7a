// The stone-set dialog: its window, the listing of the sets, the description and
// previews, and what OK and Anuluj do to the main window and the settings file.
#include "Pomocnicy.h"
#include "ZestawyTestowe.h"

#include "appearance/LumoTiledBitmap.h"
#include "appearance/Skorowy.h"
#include "game/WbudowaneObrazki.h"
#include "platform/Blad.h"
#include "platform/Czcionka.h"
#include "platform/Jezyk.h"
#include "platform/KatalogProgramu.h"
#include "storage/PlikUstawien.h"
#include "ui/Glowny.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace ZestawyTestowe;

// Each test gets a fresh temporary program folder holding three sets (Marmur in tint 1, drewno in
// tint 2, Abc in tint 3), a main window in Polish and a dialog made over it.
class TestSkorowy : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp;
    // The dialog is made over this window, so cleanup drops the dialog first, then the window,
    // then the folder they read.
    std::unique_ptr<TGlowna> g;
    std::unique_ptr<TSkorowa> s;
    // Each message the program would show, gathered by the handler set in initTestCase instead of
    // being shown; init clears it, so each test sees only its own.
    QStringList bledy;

    QString sciezka(const QString &wzgledna) const { return tmp->path() + QLatin1Char('/') + wzgledna; }
    QString zestaw(const QString &nazwa) const
    {
        // Ends in a slash: g->Skora is compared with this exact text, and Info.ini and picture
        // names are appended to it directly.
        return sciezka(QStringLiteral("Kamienie/") + nazwa + QLatin1Char('/'));
    }

    void nowyDialog()
    {
        // The dialog's texts and SekcjaJezyka follow the language in force when it is made, so
        // tests that switch language call this again.
        s = std::make_unique<TSkorowa>(g.get());
        s->FormCreate();
    }

    // The folders listed, without the game's own stones, which always come last.
    QStringList pozycje() const
    {
        QStringList w;
        for (int i = 0; i < s->Katalogi->count(); ++i)
            w << s->Katalogi->item(i)->text();
        // Drops the built-in entry, checked by its Polish name; when the list is empty or ends in
        // anything else, the marker text makes the comparison fail and shows why.
        if (w.isEmpty() || w.takeLast() != QStringLiteral("Standardowy"))
            w << QStringLiteral("(no built-in stones last)");
        return w;
    }

    // A preview stone of the built-in halves, top over bottom.
    static QImage WbudowanyKamien(int gorna, int dolna)
    {
        // 30 x 48, as a preview label: the top half fills rows 0 to 23 and the bottom half starts
        // at row 24, both drawn at scale 1.0.
        QImage obraz(30, 48, QImage::Format_RGB32);
        QPainter p(&obraz);
        p.drawImage(0, 0, WbudowaneObrazki::Polowka(gorna, true, 1.0).toImage());
        p.drawImage(0, 24, WbudowaneObrazki::Polowka(dolna, false, 1.0).toImage());
        return obraz;
    }

    static QColor piksel(const QLabel *podglad, int x, int y) { return podglad->pixmap().toImage().pixelColor(x, y); }

    // The preview stone n (1 to 4) shows top half g and bottom half d of the set odcien.
    void sprawdzPodglad(const QLabel *podglad, int g, int d, int odcien)
    {
        // The centre of each 30 x 24 half: (15, 12) in the top one, (15, 36) in the bottom one,
        // clear of any edge.
        QCOMPARE(piksel(podglad, 15, 12), KolorGornej(g, odcien));
        QCOMPARE(piksel(podglad, 15, 36), KolorDolnej(d, odcien));
    }

    void sprawdzPodglady(int odcien)
    {
        // The previews pair halves 1 and 2, 3 and 4, 5 and 6, and 7 twice; half 0 is never shown.
        sprawdzPodglad(s->Podglad1, 1, 2, odcien);
        sprawdzPodglad(s->Podglad2, 3, 4, odcien);
        sprawdzPodglad(s->Podglad3, 5, 6, odcien);
        sprawdzPodglad(s->Podglad4, 7, 7, odcien);
    }

    void info(const QString &nazwa, const QByteArray &tresc)
    {
        QVERIFY(ZapiszPlik(zestaw(nazwa) + QStringLiteral("Info.ini"), tresc));
    }

    bool tloWidoczne() const { return !g->PowieloneTlo->isHidden(); }
    QImage tlo() const { return g->PowieloneTlo->Bitmap().toImage().convertToFormat(QImage::Format_RGB32); }

    void ukryjTlo()
    {
        // Trigger toggles the action, so this needs the background visible beforehand, as init
        // leaves it.
        g->Tlo->trigger();
        QVERIFY(!g->Tlo->isChecked());
        QVERIFY(!tloWidoczne());
    }

    std::optional<bool> zapisaneLadujTlo() const
    {
        // Zebrulka.ini in the program folder, section Ustawienia; nothing is returned when the
        // entry reads as empty, and any text other than 1 counts as false.
        const TPlikUstawien ini(sciezka(QStringLiteral("Zebrulka.ini")));
        const QString tekst = ini.CzytajTekst(QStringLiteral("Ustawienia"), QStringLiteral("LadujTlo"), QString());
        if (tekst.isEmpty())
            return std::nullopt;
        return tekst == QStringLiteral("1");
    }

private slots:
    void initTestCase()
    {
        UstawCzcionkeOkien();
        // Errors are collected rather than shown, so no message box blocks a test and each can be
        // compared as text.
        UstawPokazywanieBledow([this](const QString &k) { bledy << k; });
    }

    void init()
    {
        // A new folder per test keeps each test's sets, pictures and settings file apart from the
        // others.
        tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp->isValid());
        UstawKatalogProgramu(tmp->path());
        UstawJezykTestowy(true);
        QVERIFY(ZapiszZestaw(zestaw(QStringLiteral("Marmur")), 1));
        QVERIFY(ZapiszZestaw(zestaw(QStringLiteral("drewno")), 2));
        QVERIFY(ZapiszZestaw(zestaw(QStringLiteral("Abc")), 3));
        g = std::make_unique<TGlowna>();
        g->UstawJezyk();
        // Cleared only after the main window is made, so whatever its construction reports does
        // not count against the test.
        bledy.clear();
        nowyDialog();
    }

    void cleanup()
    {
        // Reverse order of making: the dialog before the window it was made over, the folder last.
        s.reset();
        g.reset();
        tmp.reset();
    }

    // --- The window ------------------------------------------------------------------

    void okno()
    {
        QCOMPARE(s->objectName(), QStringLiteral("Skorowa"));
        QCOMPARE(s->windowTitle(), QStringLiteral("Zestawy kamieni"));
        // Equal minimum and maximum fix the size, so the dialog cannot be resized.
        QCOMPARE(s->size(), QSize(346, 263));
        QCOMPARE(s->minimumSize(), QSize(346, 263));
        QCOMPARE(s->maximumSize(), QSize(346, 263));
        const Qt::WindowFlags f = s->windowFlags();
        QVERIFY(f & Qt::CustomizeWindowHint);
        QVERIFY(f & Qt::WindowTitleHint);
        // No system menu and no close button: the title bar offers no way to close the dialog.
        QVERIFY(!(f
                  & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                     | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint)));
        QCOMPARE(s->font(), CzcionkaOkien());
        for (QPushButton *p : {s->OK, s->Anuluj}) {
            // Neither button is default, so Enter presses neither; escapeIEnter relies on this.
            QVERIFY(!p->isDefault());
            QVERIFY(!p->autoDefault());
        }
        QVERIFY(s->LadujTlo->isChecked());
        // The section name picked from Info.ini, [PL] here, [ENG] in English.
        QCOMPARE(s->SekcjaJezyka, QStringLiteral("PL"));
    }

    void kontrolki_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("rodzic");
        QTest::addColumn<QRect>("miejsce");
        QTest::addColumn<QString>("tytul");
        // Places are relative to the named parent; group titles carry a space at each end, and the
        // empty title of other controls is never checked.
        QTest::newRow("OK") << "OK"
                            << "Skorowa" << QRect(63, 232, 75, 25) << "OK";
        QTest::newRow("GKatalog") << "GKatalog"
                                  << "Skorowa" << QRect(8, 8, 161, 129) << " Zestaw kamieni ";
        QTest::newRow("Katalogi") << "Katalogi"
                                  << "GKatalog" << QRect(8, 16, 145, 81) << "";
        QTest::newRow("GInformacje") << "GInformacje"
                                     << "Skorowa" << QRect(176, 8, 161, 209) << " Informacje ";
        QTest::newRow("Opis") << "Opis"
                              << "GInformacje" << QRect(8, 72, 145, 129) << "";
        QTest::newRow("GPodglad") << "GPodglad"
                                  << "Skorowa" << QRect(8, 144, 161, 73) << " Podgląd ";
        QTest::newRow("Podglad1") << "Podglad1"
                                  << "GPodglad" << QRect(7, 17, 30, 48) << "";
        QTest::newRow("Podglad2") << "Podglad2"
                                  << "GPodglad" << QRect(45, 17, 30, 48) << "";
        QTest::newRow("Podglad3") << "Podglad3"
                                  << "GPodglad" << QRect(83, 17, 30, 48) << "";
        QTest::newRow("Podglad4") << "Podglad4"
                                  << "GPodglad" << QRect(121, 17, 30, 48) << "";
        QTest::newRow("LadujTlo") << "LadujTlo"
                                  << "GKatalog" << QRect(8, 104, 129, 17) << "Wczytaj powiązane tło";
        QTest::newRow("Anuluj") << "Anuluj"
                                << "Skorowa" << QRect(208, 232, 75, 25) << "Anuluj";
    }

    void kontrolki()
    {
        QFETCH(QString, nazwa);
        QFETCH(QString, rodzic);
        QFETCH(QRect, miejsce);
        QFETCH(QString, tytul);
        // findChild searches all descendants by object name, so controls inside group boxes are
        // found too.
        auto *w = s->findChild<QWidget *>(nazwa);
        QVERIFY(w);
        QCOMPARE(w->parentWidget()->objectName(), rodzic);
        QCOMPARE(w->geometry(), miejsce);
        // Only group boxes and buttons have a caption to compare; labels, the list and the
        // description skip this.
        if (auto *r = qobject_cast<QGroupBox *>(w))
            QCOMPARE(r->title(), tytul);
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            QCOMPARE(b->text(), tytul);
    }

    // The top line of each group box's frame runs through its caption, above the
    // controls inside: the list and the previews begin 16 and 17 pixels down.
    void ramkiGrupNadKontrolkami()
    {
        for (QGroupBox *r : {s->GKatalog, s->GInformacje, s->GPodglad}) {
            const QColor tlo = r->palette().color(QPalette::Window);
            QImage obraz(r->size(), QImage::Format_RGB32);
            obraz.fill(tlo);
            r->render(&obraz, QPoint(), QRegion(), QWidget::RenderFlags());
            // A column right of the caption, where only the frame's top line is drawn.
            const int x = r->width() - 20;
            int linia = -1;
            for (int y = 0; y < obraz.height() && linia < 0; ++y)
                if (qAbs(qGray(obraz.pixel(x, y)) - qGray(tlo.rgb())) > 12)
                    linia = y;
            // Starts at the box's height, so the line only needs to lie inside a box that has no
            // children.
            int najwyzej = r->height();
            for (QWidget *k : r->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                najwyzej = qMin(najwyzej, k->y());
            QVERIFY2(
                linia >= 0 && linia < najwyzej,
                qPrintable(
                    QStringLiteral("%1: line %2, controls from %3").arg(r->objectName()).arg(linia).arg(najwyzej)));
        }
    }

    void etykiety()
    {
        // The caption labels are fixed; the value labels next to them move with their text.
        QCOMPARE(s->LNazwa->pos(), QPoint(10, 24));
        QCOMPARE(s->LAutor->pos(), QPoint(10, 48));
        QCOMPARE(s->LNazwa->text(), QStringLiteral("Nazwa:"));
        QCOMPARE(s->LAutor->text(), QStringLiteral("Autor:"));
        // Sized to their text, right edge at 151, whatever they show.
        QCOMPARE(s->Nazwa->text(), QStringLiteral("Nazwa"));
        QCOMPARE(s->Autor->text(), QStringLiteral("Autor"));
        // Written before show: showing lists the sets and reads the Info.ini of the first one, Abc
        // here.
        info(QStringLiteral("Abc"), "[PL]\r\nNazwa=Bardzo długa nazwa\r\nAutor=Ja\r\n");
        s->show();
        for (QLabel *e : {s->Nazwa, s->Autor}) {
            // Right-aligned at x = 151, so the longer name reaches further left than the short
            // author.
            QCOMPARE(e->x() + e->width(), 151);
            QCOMPARE(e->width(), e->sizeHint().width());
        }
        QCOMPARE(s->Nazwa->y(), 24);
        QCOMPARE(s->Autor->y(), 48);
        QCOMPARE(s->Nazwa->text(), QStringLiteral("Bardzo długa nazwa"));
        QCOMPARE(s->Autor->text(), QStringLiteral("Ja"));
        QVERIFY(s->Nazwa->width() > s->Autor->width());
    }

    void poAngielsku()
    {
        // Only this test's setting: init makes the next test Polish again.
        UstawJezykTestowy(false);
        nowyDialog();
        QCOMPARE(s->windowTitle(), QStringLiteral("Blocks set"));
        QCOMPARE(s->GKatalog->title(), QStringLiteral(" Blocks set "));
        QCOMPARE(s->LadujTlo->text(), QStringLiteral("Load background"));
        QCOMPARE(s->GPodglad->title(), QStringLiteral(" Preview "));
        QCOMPARE(s->GInformacje->title(), QStringLiteral(" Informations "));
        QCOMPARE(s->LNazwa->text(), QStringLiteral("Name:"));
        QCOMPARE(s->LAutor->text(), QStringLiteral("Author:"));
        QCOMPARE(s->Anuluj->text(), QStringLiteral("Cancel"));
        QCOMPARE(s->OK->text(), QStringLiteral("OK"));
        QCOMPARE(s->SekcjaJezyka, QStringLiteral("ENG"));
    }

    // From OK the Tab key wraps round to the list; labels and previews take no focus and are
    // skipped.
    void kolejnoscTabulatora()
    {
        s->show();
        QVERIFY(QTest::qWaitForWindowActive(s.get()));
        s->OK->setFocus();
        QVERIFY(s->OK->hasFocus());
        const QList<QWidget *> oczekiwana{s->Katalogi, s->LadujTlo, s->Opis, s->Anuluj, s->OK};
        for (QWidget *nastepny : oczekiwana) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), nastepny);
        }
    }

    // Only the two buttons close the dialog: Escape and Enter do nothing of their own.
    void escapeIEnter()
    {
        s->show();
        QVERIFY(QTest::qWaitForWindowActive(s.get()));
        // The casts give the initializer list one element type.
        for (QWidget *w :
             {static_cast<QWidget *>(s->Katalogi), static_cast<QWidget *>(s->OK), static_cast<QWidget *>(s->Anuluj)}) {
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Escape);
            QTest::keyClick(w, Qt::Key_Return);
            QTest::keyClick(w, Qt::Key_Enter);
            QVERIFY(s->isVisible());
        }
        // Skora empty: no key press accepted the dialog.
        QVERIFY(g->Skora.isEmpty());
    }

    // --- The list --------------------------------------------------------------------

    void listaKatalogow()
    {
        // A hidden folder, a plain file and a picture file beside the sets: none of them is
        // listed.
        QVERIFY(QDir().mkpath(sciezka(QStringLiteral("Kamienie/.ukryty"))));
        QVERIFY(ZapiszPlik(sciezka(QStringLiteral("Kamienie/Plik")), QByteArray("x")));
        QVERIFY(ZapiszPlik(sciezka(QStringLiteral("Kamienie/Aaa.bmp")), QByteArray("x")));
        s->show();
        // Sorted without regard to case, so lowercase drewno falls between Abc and Marmur; the
        // first row is chosen and previews show Abc's tint 3.
        QCOMPARE(pozycje(), (QStringList{"Abc", "drewno", "Marmur"}));
        QCOMPARE(s->Katalogi->currentRow(), 0);
        sprawdzPodglady(3);
        QVERIFY(bledy.isEmpty());
    }

    // A folder whose name the settings file could not keep is never offered.
    void zestawZLamaniemWierszaNiewidoczny()
    {
        // Names holding a line feed and a carriage return; both folders are written, yet neither
        // is listed, and no error is reported.
        QVERIFY(ZapiszZestaw(zestaw(QStringLiteral("0A\nB")), 4));
        QVERIFY(ZapiszZestaw(zestaw(QStringLiteral("0C\rD")), 4));
        s->show();
        QCOMPARE(pozycje(), (QStringList{"Abc", "drewno", "Marmur"}));
        QVERIFY(bledy.isEmpty());
    }

    // With the game's own folder holding a line break, OK refuses the set in the
    // player's language and changes nothing.
    void okZLamaniemWSciezceOdrzucone_data()
    {
        QTest::addColumn<bool>("polski");
        QTest::addColumn<QString>("poczatek");
        QTest::newRow("Polish") << true << QStringLiteral("Ścieżka „");
        QTest::newRow("English") << false << QStringLiteral("The path \"");
    }

    void okZLamaniemWSciezceOdrzucone()
    {
        QFETCH(bool, polski);
        QFETCH(QString, poczatek);
        // The program folder itself holds a line break, so every set path under it does, while the
        // set names are plain.
        const QString gra = sciezka(QStringLiteral("gra\nkopia"));
        QVERIFY(ZapiszZestaw(gra + QStringLiteral("/Kamienie/Abc/"), 3));
        UstawKatalogProgramu(gra);
        UstawJezykTestowy(polski);
        g->UstawJezyk();
        nowyDialog();
        // Kept to show that the refused OK leaves the board's pictures as they were.
        const QImage przed = g->Gorne->Obrazek(1).toImage();
        s->show();
        s->OK->click();
        QCOMPARE(bledy.size(), 1);
        // One message, naming the full path of the chosen set after a prefix in the dialog's
        // language.
        QVERIFY2(bledy[0].startsWith(poczatek + gra + QStringLiteral("/Kamienie/Abc/")), qPrintable(bledy[0]));
        QVERIFY(s->isVisible());
        QVERIFY(g->Skora.isEmpty());
        QCOMPARE(g->Gorne->Obrazek(1).toImage(), przed);
    }

    // An Info.ini that is no regular file reads as a missing one, without a hang. Run in
    // a child, so that a hang cannot stop the tests.
    void niezwyklyInfo_data() { WierszeNiezwyklychPlikow(); }

    void niezwyklyInfo()
    {
        // Outside the child the test starts a child process and ends here, so the odd file is made
        // and the dialog shown only in the child.
        if (!WDziecku()) {
            UruchomWDziecku();
            return;
        }
        QFETCH(QString, rodzaj);
        QVERIFY(UtworzNiezwyklyPlik(rodzaj, zestaw(QStringLiteral("Abc")) + QStringLiteral("Info.ini")));

        QElapsedTimer zegar;
        zegar.start();
        s->show();
        // Only showing is timed: showing reads the first set's Info.ini, the step that could hang.
        const qint64 czas = zegar.elapsed();
        qInfo("shown in %lld ms", czas);
        QVERIFY2(czas < 1000, "answered within a second");
        QVERIFY(bledy.isEmpty());
        // Read as a missing Info.ini: every text empty, while the pictures still load and the
        // previews show tint 3.
        QCOMPARE(s->Nazwa->text(), QString());
        QCOMPARE(s->Autor->text(), QString());
        QCOMPARE(s->Opis->toPlainText(), QString());
        sprawdzPodglady(3);
    }

    // The locale's order, not the order of character codes: Ł comes between L and M.
    void porzadekJezyka()
    {
        // The locale comes from LC_ALL, set in main before the application is made.
        QCOMPARE(QLocale::system().language(), QLocale::Polish);
        QVERIFY(ZapiszZestaw(zestaw(QStringLiteral("Łąka")), 4));
        QVERIFY(ZapiszZestaw(zestaw(QStringLiteral("lis")), 4));
        s->show();
        // In character-code order Ł would follow Marmur; the Polish locale puts it after lis and
        // before Marmur.
        QCOMPARE(pozycje(), (QStringList{"Abc", "drewno", "lis", "Łąka", "Marmur"}));
    }

    void wyborMyszaIKlawiszami()
    {
        s->show();
        // Row 2 is Marmur, tint 1; Up then moves to row 1, drewno, tint 2, so both a set row and a
        // key redraw the previews.
        s->Katalogi->setCurrentRow(2);
        QCOMPARE(s->Katalogi->currentItem()->text(), QStringLiteral("Marmur"));
        sprawdzPodglady(1);
        s->Katalogi->setFocus();
        QTest::keyClick(s->Katalogi, Qt::Key_Up);
        QCOMPARE(s->Katalogi->currentItem()->text(), QStringLiteral("drewno"));
        sprawdzPodglady(2);
        QVERIFY(bledy.isEmpty());
    }

    // Every showing lists afresh and selects the first set, not the one chosen.
    void ponowneOtwarcie()
    {
        s->show();
        // OK hides the dialog and stores the chosen set's folder with its trailing slash.
        s->Katalogi->setCurrentRow(2);
        s->OK->click();
        QVERIFY(!s->isVisible());
        QCOMPARE(g->Skora, zestaw(QStringLiteral("Marmur")));
        // Added while the dialog is hidden: only a fresh listing can show it, first in order,
        // chosen, with tint 4.
        QVERIFY(ZapiszZestaw(zestaw(QStringLiteral("Aaa")), 4));
        s->show();
        QCOMPARE(pozycje(), (QStringList{"Aaa", "Abc", "drewno", "Marmur"}));
        QCOMPARE(s->Katalogi->currentRow(), 0);
        sprawdzPodglady(4);
    }

    void pustyKatalog_data()
    {
        QTest::addColumn<bool>("jestKatalog");
        QTest::newRow("no Kamienie folder") << false;
        QTest::newRow("nothing in Kamienie") << true;
    }

    // No folder to list: the game's own stones are, chosen at once, with their
    // previews drawn; OK takes them without an error.
    void pustyKatalog()
    {
        QFETCH(bool, jestKatalog);
        // Takes away the three sets of init; when jestKatalog is false the Kamienie folder stays
        // absent.
        QVERIFY(QDir(sciezka(QStringLiteral("Kamienie"))).removeRecursively());
        if (jestKatalog)
            QVERIFY(QDir().mkpath(sciezka(QStringLiteral("Kamienie"))));
        s->show();
        QVERIFY(s->isVisible());
        QVERIFY(bledy.isEmpty());
        QCOMPARE(pozycje(), QStringList());
        // Row 0 is the built-in entry, the only row, named Standardowy in Polish.
        QCOMPARE(s->Katalogi->currentRow(), 0);
        QCOMPARE(s->Nazwa->text(), QStringLiteral("Standardowy"));
        QVERIFY(s->Opis->toPlainText().isEmpty());
        // Compared with the halves composed at scale 1.0: preview 1 shows halves 1 and 2, preview
        // 4 half 7 twice.
        QCOMPARE(s->ObrazPodgladu(0), WbudowanyKamien(1, 2));
        QCOMPARE(s->ObrazPodgladu(3), WbudowanyKamien(7, 7));

        s->OK->click();
        QVERIFY(bledy.isEmpty());
        QVERIFY(!s->isVisible());
        // An empty Skora stands for the built-in stones; the ticked box is still written to the
        // file.
        QVERIFY(g->Skora.isEmpty());
        QCOMPARE(zapisaneLadujTlo(), std::optional<bool>(true));
    }

    // After a set: the game's own stones again, stored as an empty folder as before
    // any choice, the background left as it is, in either language.
    void wbudowaneKamienie_data()
    {
        QTest::addColumn<bool>("polski");
        QTest::addColumn<QString>("nazwa");
        QTest::newRow("pl") << true << QStringLiteral("Standardowy");
        QTest::newRow("en") << false << QStringLiteral("Standard");
    }

    void wbudowaneKamienie()
    {
        QFETCH(bool, polski);
        QFETCH(QString, nazwa);
        // A matching green background, so the first OK loads it and records PlikTla for the later
        // check.
        QVERIFY(QDir().mkpath(sciezka(QStringLiteral("Tla"))));
        QVERIFY(ZapiszObraz(sciezka(QStringLiteral("Tla/Abc.bmp")), QSize(8, 8), Qt::green));
        s->show();
        s->OK->click();
        QCOMPARE(g->Skora, zestaw(QStringLiteral("Abc")));
        // The board now uses Abc's pictures, tint 3.
        QCOMPARE(g->Gorne->Obrazek(1).toImage().pixelColor(5, 5), KolorGornej(1, 3));
        const QString tlo = g->PlikTla;

        UstawJezykTestowy(polski);
        g->UstawJezyk();
        nowyDialog();
        s->show();
        // The built-in entry comes last, under its name in the dialog's language.
        const int ostatni = s->Katalogi->count() - 1;
        QCOMPARE(s->Katalogi->item(ostatni)->text(), nazwa);
        s->Katalogi->setCurrentRow(ostatni);
        QCOMPARE(s->Nazwa->text(), nazwa);
        // Preview 2 shows the built-in halves 3 and 4 at scale 1.0.
        QCOMPARE(s->ObrazPodgladu(1), WbudowanyKamien(3, 4));
        s->OK->click();
        QVERIFY(bledy.isEmpty());
        QVERIFY(!s->isVisible());
        QVERIFY(g->Skora.isEmpty());
        // Choosing the built-in stones keeps the background loaded with Abc.
        QCOMPARE(g->PlikTla, tlo);
        // The board's halves are drawn at the screen's pixel ratio, unlike the previews at 1.0.
        for (int n = 0; n <= 7; ++n) {
            QCOMPARE(g->Gorne->Obrazek(n).toImage(),
                     WbudowaneObrazki::Polowka(n, true, qApp->devicePixelRatio()).toImage());
            QCOMPARE(g->Dolne->Obrazek(n).toImage(),
                     WbudowaneObrazki::Polowka(n, false, qApp->devicePixelRatio()).toImage());
        }
        UstawJezykTestowy(true);
    }

    // --- Description and previews ------------------------------------------------------

    void opis_data()
    {
        QTest::addColumn<bool>("polski");
        QTest::addColumn<QByteArray>("plik");
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("autor");
        QTest::addColumn<QString>("opis");
        // Opis lines are split at '|': the empty piece between "||" becomes an empty line; each
        // section serves one language.
        const QByteArray obie = "[PL]\r\nNazwa=Kamyki\r\nAutor=Ktoś\r\nOpis=Pierwsza|Druga||Czwarta\r\n"
                                "[ENG]\r\nNazwa=Pebbles\r\nAutor=Somebody\r\nOpis=One|Two\r\n";
        QTest::newRow("Polish") << true << obie << "Kamyki"
                                << "Ktoś"
                                << "Pierwsza\nDruga\n\nCzwarta";
        QTest::newRow("English") << false << obie << "Pebbles"
                                 << "Somebody"
                                 << "One\nTwo";
        // English with only a [PL] section: nothing is taken from the Polish one, all three texts
        // stay empty.
        QTest::newRow("English, only PL in the file")
            << false << QByteArray("[PL]\r\nNazwa=Kamyki\r\nAutor=Ktoś\r\nOpis=Jedna\r\n") << ""
            << ""
            << "";
        QTest::newRow("no Info.ini") << true << QByteArray() << ""
                                     << ""
                                     << "";
    }

    void opis()
    {
        QFETCH(bool, polski);
        QFETCH(QByteArray, plik);
        QFETCH(QString, nazwa);
        QFETCH(QString, autor);
        QFETCH(QString, opis);
        UstawJezykTestowy(polski);
        nowyDialog();
        // An empty byte array means no Info.ini at all.
        if (!plik.isEmpty())
            info(QStringLiteral("Abc"), plik);
        s->show();
        QVERIFY(bledy.isEmpty());
        QCOMPARE(s->Nazwa->text(), nazwa);
        QCOMPARE(s->Autor->text(), autor);
        QCOMPARE(s->Opis->toPlainText(), opis);
        // One block per line: "Pierwsza\nDruga\n\nCzwarta" has three line feeds, so four blocks,
        // the empty one included.
        QCOMPARE(s->Opis->document()->blockCount(), int(opis.count(QLatin1Char('\n'))) + 1);
        sprawdzPodglady(3);
    }

    // Pictures smaller than a half are drawn over what the previews showed before.
    void malePodgladyZostawiajaStare()
    {
        // Sorted, Maly falls between drewno and Marmur; its 20 x 16 pictures in tint 5 cover only
        // part of each 30 x 24 half.
        QVERIFY(ZapiszZestaw(zestaw(QStringLiteral("Maly")), 5, QSize(20, 16)));
        s->show();
        sprawdzPodglady(3);
        s->Katalogi->setCurrentRow(int(pozycje().indexOf(QStringLiteral("Maly"))));
        QVERIFY(bledy.isEmpty());
        // (5, 5) lies within the 20 x 16 picture and shows tint 5; (25, 20) lies outside it and
        // keeps Abc's tint 3; the bottom half starting at row 24, (5, 29) is inside and (5, 45)
        // outside.
        QCOMPARE(piksel(s->Podglad1, 5, 5), KolorGornej(1, 5));
        QCOMPARE(piksel(s->Podglad1, 25, 20), KolorGornej(1, 3));
        QCOMPARE(piksel(s->Podglad1, 5, 29), KolorDolnej(2, 5));
        QCOMPARE(piksel(s->Podglad1, 5, 45), KolorDolnej(2, 3));

        // Loading them fails: a list takes no picture smaller than 30 x 24.
        s->OK->click();
        // Only one message, for g0.bmp: loading stops at the first picture it cannot take.
        QCOMPARE(bledy, QStringList{QStringLiteral("Cannot open file ") + zestaw(QStringLiteral("Maly"))
                                    + QStringLiteral("g0.bmp: Invalid image size")});
        QVERIFY(s->isVisible());
    }

    void brakujacyObrazekPodgladu()
    {
        s->show();
        sprawdzPodglady(3);
        // drewno loses d4.bmp, the bottom half of preview 2, and gets a name so the description's
        // update can be seen.
        QVERIFY(QFile::remove(zestaw(QStringLiteral("drewno")) + QStringLiteral("d4.bmp")));
        info(QStringLiteral("drewno"), "[PL]\r\nNazwa=Drewniane\r\n");
        s->Katalogi->setCurrentRow(1);
        // One message, for the missing file, with no reason appended.
        QCOMPARE(bledy, QStringList{QStringLiteral("Cannot open file ") + zestaw(QStringLiteral("drewno"))
                                    + QStringLiteral("d4.bmp")});
        // The description is read although a picture failed.
        QCOMPARE(s->Nazwa->text(), QStringLiteral("Drewniane"));
        // Previews stop at the failing picture: preview 1 and the top of preview 2 show drewno,
        // the rest keeps Abc's tint 3.
        sprawdzPodglad(s->Podglad1, 1, 2, 2);
        QCOMPARE(piksel(s->Podglad2, 15, 12), KolorGornej(3, 2));
        QCOMPARE(piksel(s->Podglad2, 15, 36), KolorDolnej(4, 3));
        sprawdzPodglad(s->Podglad3, 5, 6, 3);
        sprawdzPodglad(s->Podglad4, 7, 7, 3);
        QVERIFY(s->isVisible());
    }

    // --- OK, Anuluj and the settings file ------------------------------------------------

    void ladujTloZapisywaneNaAnuluj()
    {
        s->show();
        // Anuluj closes without taking a set yet still writes the box's state.
        s->LadujTlo->setChecked(false);
        s->Anuluj->click();
        QVERIFY(!s->isVisible());
        QCOMPARE(zapisaneLadujTlo(), std::optional<bool>(false));
        QVERIFY(g->Skora.isEmpty());

        // The next run starts with the box cleared.
        nowyDialog();
        QVERIFY(!s->LadujTlo->isChecked());
        s->show();
        s->LadujTlo->setChecked(true);
        s->OK->click();
        QCOMPARE(zapisaneLadujTlo(), std::optional<bool>(true));
    }

    void okZTlem_data()
    {
        QTest::addColumn<bool>("jestTlo");
        QTest::addColumn<bool>("zaznaczone");
        QTest::addColumn<bool>("wczytane");
        QTest::newRow("matching picture, box ticked") << true << true << true;
        QTest::newRow("matching picture, box cleared") << true << false << false;
        QTest::newRow("no matching picture") << false << true << false;
    }

    // The background is hidden before OK: only a matching picture with the box
    // ticked loads it, shows it and sets the check mark.
    void okZTlem()
    {
        QFETCH(bool, jestTlo);
        QFETCH(bool, zaznaczone);
        QFETCH(bool, wczytane);
        // drewno's background also exists, so only a picture named after the chosen set Abc may be
        // loaded.
        const QString plikTla = sciezka(QStringLiteral("Tla/Abc.bmp"));
        QVERIFY(QDir().mkpath(sciezka(QStringLiteral("Tla"))));
        if (jestTlo)
            QVERIFY(ZapiszObraz(plikTla, QSize(64, 64), QColor(10, 20, 30)));
        QVERIFY(ZapiszObraz(sciezka(QStringLiteral("Tla/drewno.bmp")), QSize(64, 64), QColor(90, 90, 90)));
        ukryjTlo();
        // A made-up path, kept when no background is loaded, which proves PlikTla untouched.
        g->PlikTla = QStringLiteral("/stare/tlo.bmp");
        const QImage przed = tlo();

        s->show();
        s->LadujTlo->setChecked(zaznaczone);
        s->OK->click();
        QVERIFY(bledy.isEmpty());
        QVERIFY(!s->isVisible());
        QCOMPARE(g->Skora, zestaw(QStringLiteral("Abc")));
        QCOMPARE(g->Gorne->Obrazek(4).toImage().pixelColor(0, 0), KolorGornej(4, 3));
        QCOMPARE(g->Dolne->Obrazek(7).toImage().pixelColor(0, 0), KolorDolnej(7, 3));
        if (wczytane) {
            QCOMPARE(g->PlikTla, plikTla);
            QCOMPARE(tlo().pixelColor(5, 5), QColor(10, 20, 30));
            QVERIFY(g->Tlo->isChecked());
            QVERIFY(tloWidoczne());
        } else {
            QCOMPARE(g->PlikTla, QStringLiteral("/stare/tlo.bmp"));
            QCOMPARE(tlo(), przed);
            QVERIFY(!g->Tlo->isChecked());
            QVERIFY(!tloWidoczne());
        }
        // Whatever loads, the box's state is written.
        QCOMPARE(zapisaneLadujTlo(), std::optional<bool>(zaznaczone));
    }

    // A set or matching background that does not load changes nothing: the set and
    // background in use stay, on the board and in what the close writes; the message
    // names the file; the dialog stays open.
    void okZeZlymWyborem_data()
    {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("zepsucie");
        QTest::addColumn<QString>("przyczyna");
        QTest::newRow("g0.bmp cut short") << "Kamienie/Abc/g0.bmp"
                                          << "krotki"
                                          << ": Stream read error";
        QTest::newRow("d5.bmp missing") << "Kamienie/Abc/d5.bmp"
                                        << "brak"
                                        << "";
        QTest::newRow("d7.bmp too small") << "Kamienie/Abc/d7.bmp"
                                          << "maly"
                                          << ": Invalid image size";
        QTest::newRow("the background no bitmap") << "Tla/Abc.bmp"
                                                  << "tekst"
                                                  << ": Bitmap image is not valid";
    }

    void okZeZlymWyborem()
    {
        QFETCH(QString, plik);
        QFETCH(QString, zepsucie);
        QFETCH(QString, przyczyna);
        QVERIFY(QDir().mkpath(sciezka(QStringLiteral("Tla"))));
        QVERIFY(ZapiszObraz(sciezka(QStringLiteral("Tla/drewno.bmp")), QSize(64, 64), QColor(90, 90, 90)));
        QVERIFY(ZapiszObraz(sciezka(QStringLiteral("Tla/Abc.bmp")), QSize(64, 64), QColor(10, 20, 30)));
        const QString zepsuty = sciezka(plik);
        // Four corruptions: a header five bytes long, a missing file, a 20 x 16 picture below the
        // 30 x 24 a list takes, and text in place of a bitmap.
        if (zepsucie == QLatin1String("krotki"))
            QVERIFY(ZapiszPlik(zepsuty, QByteArray("BM\0\0\0", 5)));
        else if (zepsucie == QLatin1String("brak"))
            QVERIFY(QFile::remove(zepsuty));
        else if (zepsucie == QLatin1String("maly"))
            QVERIFY(ZapiszObraz(zepsuty, QSize(20, 16), Qt::white));
        else
            QVERIFY(ZapiszPlik(zepsuty, QByteArray("To nie obrazek, tylko tekst.")));
        // The set and background in use: drewno's.
        g->PrzyjmijZestaw({zestaw(QStringLiteral("drewno")), sciezka(QStringLiteral("Tla/drewno.bmp"))});
        // Taken after drewno's background is in use, to compare once OK fails.
        const QImage przed = tlo();

        s->show();
        // Abc is chosen explicitly; errors are cleared after drewno's set is taken and the dialog
        // shown, so only OK's failure is counted.
        s->Katalogi->setCurrentRow(int(pozycje().indexOf(QStringLiteral("Abc"))));
        bledy.clear();
        s->OK->click();
        // "Cannot open file" and the path, followed by the reason when there is one; the missing
        // file has none.
        QCOMPARE(bledy, QStringList{QStringLiteral("Cannot open file ") + zepsuty + przyczyna});
        QVERIFY(s->isVisible());
        QCOMPARE(g->Skora, zestaw(QStringLiteral("drewno")));
        QCOMPARE(g->PlikTla, sciezka(QStringLiteral("Tla/drewno.bmp")));
        // Still eight halves each, drewno's tint 2: nothing of Abc reached the board.
        QCOMPARE(g->Gorne->Liczba(), 8);
        QCOMPARE(g->Dolne->Liczba(), 8);
        QCOMPARE(g->Gorne->Obrazek(0).toImage().pixelColor(0, 0), KolorGornej(0, 2));
        QCOMPARE(g->Dolne->Obrazek(7).toImage().pixelColor(0, 0), KolorDolnej(7, 2));
        QCOMPARE(tlo(), przed);
        QVERIFY(g->Tlo->isChecked());
        QVERIFY(tloWidoczne());

        // Closing the main window writes the settings, which still name drewno's set and
        // background.
        s->Anuluj->click();
        QVERIFY(Obsluz([&] { g->FormClose(); }));
        const TPlikUstawien ini(sciezka(QStringLiteral("Zebrulka.ini")));
        QCOMPARE(ini.CzytajTekst(QStringLiteral("Ustawienia"), QStringLiteral("Skora"), QString()),
                 zestaw(QStringLiteral("drewno")));
        QCOMPARE(ini.CzytajTekst(QStringLiteral("Ustawienia"), QStringLiteral("Tlo"), QString()),
                 sciezka(QStringLiteral("Tla/drewno.bmp")));
    }

    // The menu command shows the dialog modally, centred over the main window, and
    // returns once it is closed.
    void zMenu()
    {
        // The menu command uses the test's dialog; cleared at the end so the window holds no
        // pointer to the dialog cleanup destroys first.
        g->Skorowa = s.get();
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        bool widziany = false;
        bool modalny = false;
        QPoint srodek;
        // A zero timer runs inside the modal loop the menu command starts, records what it sees,
        // and presses Anuluj to end that loop so trigger returns.
        QTimer::singleShot(0, this, [&] {
            widziany = s->isVisible();
            modalny = QApplication::activeModalWidget() == s.get();
            srodek = s->frameGeometry().center();
            s->Anuluj->click();
        });
        g->Zestawkamieni1->trigger();
        QVERIFY(widziany);
        QVERIFY(modalny);
        QVERIFY(!s->isVisible());
        // Centres within two pixels, counted across both axes.
        QVERIFY((srodek - g->frameGeometry().center()).manhattanLength() <= 2);
        QCOMPARE(pozycje(), (QStringList{"Abc", "drewno", "Marmur"}));
        g->Skorowa = nullptr;
    }
};

// The list follows the system's locale: this program runs as on a Polish system,
// whatever the machine running the tests is set to.
int main(int argc, char **argv)
{
    // Set before QApplication is made, so the system locale it reads is Polish.
    qputenv("LC_ALL", "pl_PL.UTF-8");
    QApplication aplikacja(argc, argv);
    TestSkorowy test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_Skorowy.moc"
