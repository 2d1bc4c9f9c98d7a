/*
 * Tests the record dialog: its fixed layout, its texts in both languages, and the name that
 * PodajImie returns for what the player types, pastes or closes. Each test builds a new main
 * window and dialog through utworz. zapytaj plays the player's part from a zero-delay timer, which
 * fires inside the modal loop that PodajImie runs. The last test reaches the dialog the way a won
 * game does, through SprawdzWygrana.
 */
#include "Pomocnicy.h"
#include "Zmieszczenie.h"

#include "platform/Czcionka.h"
#include "platform/Jezyk.h"
#include "ui/Glowny.h"
#include "ui/Rekordowy.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

class TestRekordowy : public QObject
{
    Q_OBJECT

    std::unique_ptr<TGlowna> g;
    TRekordowa *r = nullptr;

    void utworz(bool polski)
    {
        // The language is set before the window is built, so its texts come out in that language.
        UstawJezykTestowy(polski);
        g = std::make_unique<TGlowna>();
        g->UstawJezyk();
        r = new TRekordowa(g.get());
        // FormCreate runs after construction, and the dialog is then handed to the window so that
        // PodajImie uses it.
        r->FormCreate();
        g->Rekordowa = r;
    }

    // Asks for the name; while the dialog is open, checks what it offers, does
    // what the player does and closes it by OK or by the close button.
    QString zapytaj(const QString &domyslne, const std::function<void()> &gracz, bool przyciskiemOK)
    {
        // The timer fires only once an event loop runs, which is inside the dialog that PodajImie
        // opens below. The captures by reference stay valid because PodajImie returns only after
        // the dialog is closed.
        QTimer::singleShot(0, this, [&] {
            if (QApplication::activeModalWidget() != r) {
                QTest::qFail("the record dialog is not the modal window", __FILE__, __LINE__);
                return;
            }
            // The default name is focused and selected, so anything typed replaces it.
            QCOMPARE(r->focusWidget(), r->Imie);
            QCOMPARE(r->Imie->text(), domyslne);
            QCOMPARE(r->Imie->selectedText(), domyslne);
            gracz();
            if (przyciskiemOK)
                QTest::mouseClick(r->OK, Qt::LeftButton);
            else
                r->close();
            // Closes a dialog that stayed open, so that PodajImie returns and the test does not
            // hang.
            if (r->isVisible()) {
                QTest::qFail("still open", __FILE__, __LINE__);
                r->reject();
            }
        });
        return g->PodajImie(domyslne);
    }

private slots:
    void initTestCase() { UstawCzcionkeOkien(); }
    void init() { utworz(true); }
    void cleanup()
    {
        g.reset();
        UstawJezykTestowy(std::nullopt);
    }

    void wyglad()
    {
        QCOMPARE(r->size(), QSize(250, 128));
        // The minimum equals the maximum, so the dialog cannot be resized.
        QCOMPARE(r->minimumSize(), r->maximumSize());
        QVERIFY(r->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(r->windowFlags() & Qt::WindowSystemMenuHint);
        QCOMPARE(r->PTekst->geometry(), QRect(8, 8, 233, 49));
        QCOMPARE(r->PTekst->Color(), QColor(0xFF, 0xF7, 0xDE));
        QCOMPARE(r->PTekst->BevelOuter(), TPanel::TFazowanie::bvRaised);
        QCOMPARE(r->Ikonka1->geometry(), QRect(8, 7, 36, 36));
        QCOMPARE(r->Ikonka2->geometry(), QRect(184, 7, 36, 36));
        QCOMPARE(r->Imie->geometry(), QRect(8, 64, 233, 21));
        QCOMPARE(r->Imie->maxLength(), 30);
        QCOMPARE(r->Imie->text(), QStringLiteral("Anonim"));
        QCOMPARE(r->OK->geometry(), QRect(87, 96, 75, 25));
        // No default button; enterWPoluNicNieRobi depends on this.
        QVERIFY(!r->OK->autoDefault() && !r->OK->isDefault());
        QCOMPARE(KolejnoscTabulacji(r), (QWidgetList{r->OK, r->PTekst, r->Imie}));
    }

    void teksty_data()
    {
        QTest::addColumn<bool>("polski");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("napis");
        QTest::newRow("polski") << true << "Rekord"
                                << "Gratulacje. Pobiłeś rekord !";
        QTest::newRow("angielski") << false << "Highscore"
                                   << "Congratulations. Highscore !";
    }

    void teksty()
    {
        QFETCH(bool, polski);
        QFETCH(QString, tytul);
        QFETCH(QString, napis);
        utworz(polski);
        QCOMPARE(r->windowTitle(), tytul);
        QCOMPARE(r->PTekst->Caption(), napis);
        // Neither language leaves a text clipped.
        QVERIFY2(PrzycieteTeksty(r).isEmpty(), qPrintable(PrzycieteTeksty(r).join(u'\n')));
    }

    void podajImie_data()
    {
        QTest::addColumn<QString>("domyslne");
        QTest::addColumn<QString>("wpisane");
        QTest::addColumn<bool>("wklejone");
        QTest::addColumn<bool>("przyciskiemOK");
        QTest::addColumn<QString>("wynik");
        const QString dlugie = QStringLiteral("Konstantynopolitanczykowianeczka ii");
        QTest::newRow("pozostawione domyślne") << "Anonim" << QString() << false << true << "Anonim";
        QTest::newRow("angielskie domyślne") << "Anonym" << QString() << false << true << "Anonym";
        QTest::newRow("wpisane zastępuje zaznaczone") << "Anonim"
                                                      << "Ewa" << false << true << "Ewa";
        QTest::newRow("puste daje domyślne") << "Anonim"
                                             << "\b" << false << true << "Anonim";
        QTest::newRow("same spacje zostają") << "Anonim"
                                             << "   " << false << true << "   ";
        QTest::newRow("spacje wokół zostają") << "Anonim"
                                              << " Jan " << false << true << " Jan ";
        // The name has 35 characters; the box takes only the first 30, whether typed or pasted.
        QTest::newRow("wpisywanie do 30 znaków") << "Anonim" << dlugie << false << true << dlugie.left(30);
        QTest::newRow("wklejanie do 30 znaków") << "Anonim" << dlugie << true << true << dlugie.left(30);
        QTest::newRow("przycisk zamykania zachowuje wpisane") << "Anonim"
                                                              << "Ola" << false << false << "Ola";
        QTest::newRow("przycisk zamykania, puste") << "Anonim"
                                                   << "\b" << false << false << "Anonim";
    }

    void podajImie()
    {
        QFETCH(QString, domyslne);
        QFETCH(QString, wpisane);
        QFETCH(bool, wklejone);
        QFETCH(bool, przyciskiemOK);
        QFETCH(QString, wynik);
        // The box never offers the previous holder's name.
        r->Imie->setText(QStringLiteral("Poprzedni"));
        const QString imie = zapytaj(
            domyslne,
            [&] {
                if (wklejone) {
                    QApplication::clipboard()->setText(wpisane);
                    // Pasted from the clipboard, the same 30-character limit applies.
                    QTest::keySequence(r->Imie, QKeySequence::Paste);
                } else if (wpisane == QLatin1String("\b")) {
                    QTest::keyClick(r->Imie, Qt::Key_Backspace);
                } else if (!wpisane.isEmpty()) {
                    QTest::keyClicks(r->Imie, wpisane);
                }
            },
            przyciskiemOK);
        QCOMPARE(imie, wynik);
        QVERIFY(!r->isVisible());
    }

    void enterWPoluNicNieRobi()
    {
        // No default button: Enter in the box leaves the dialog open.
        bool dalejOtwarty = false;
        zapytaj(
            QStringLiteral("Anonim"),
            [&] {
                QTest::keyClick(r->Imie, Qt::Key_Return);
                // Visibility is read right after Return and before the OK click closes the dialog.
                dalejOtwarty = r->isVisible();
            },
            true);
        QVERIFY(dalejOtwarty);
    }

    void bezDialoguDomyslne()
    {
        g->Rekordowa = nullptr;
        // Without a dialog, PodajImie returns the default at once, with no modal window.
        QCOMPARE(g->PodajImie(QStringLiteral("Anonim")), QStringLiteral("Anonim"));
    }

    void nowyRekordZapisujeImie()
    {
        // A win faster than the best time asks for the name and keeps it.
        TNagrywajacyOdtwarzacz dzwieki;
        g->Odtwarzacz = &dzwieki;
        ZostawTylko(*g, {});
        // 41 s against a best of 999 s makes this win a record.
        g->Sekundy = 41;
        g->RekordCzas = 999;
        g->RekordImie = QStringLiteral("Stary");
        g->DomyslneImie = QStringLiteral("Anonim");
        // Answers the dialog that SprawdzWygrana opens; typing replaces the selected default, so
        // the name is exactly Zosia.
        QTimer::singleShot(0, this, [&] {
            QCOMPARE(QApplication::activeModalWidget(), r);
            QTest::keyClicks(r->Imie, QStringLiteral("Zosia"));
            QTest::mouseClick(r->OK, Qt::LeftButton);
        });
        g->SprawdzWygrana();
        // The time and the typed name both replace the old holder's.
        QCOMPARE(g->RekordCzas, 41);
        QCOMPARE(g->RekordImie, QStringLiteral("Zosia"));
    }
};

QTEST_MAIN(TestRekordowy)
#include "tst_Rekordowy.moc"
