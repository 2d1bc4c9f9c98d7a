/*
 * Drives the main window the way a player does, through its menu actions and its stone handlers,
 * and checks what each command leaves behind. It checks the counters, the record, the kept-game
 * option and the stored game, both in the window and in a settings file in a temporary directory.
 * Each test writes a starting file with poczatek, starts the window with uruchom, and plays moves
 * from the solver's winning line through zagraj or issues command words through wykonaj. Closing
 * the window writes the file, and wpis then reads it back. An answer for the deal-number dialog
 * must be queued with wpiszNumer before the action that opens the dialog.
 */
#include "Pomocnicy.h"

#include "controls/PasekStanu.h"
#include "model/Gra.h"
#include "model/Reguly.h"
#include "model/Rozwiazywacz.h"
#include "platform/Blad.h"
#include "platform/Czcionka.h"
#include "platform/Jezyk.h"
#include "platform/KatalogProgramu.h"
#include "platform/Pomoc.h"
#include "storage/PlikUstawien.h"
#include "storage/Rekord.h"
#include "ui/Glowny.h"
#include "ui/Numerowy.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// Undo, redo, restart, deals by number and the game kept on exit, through the main
// window and the settings file it reads and writes.
namespace {

QByteArray zakodowane(const char *tekst)
{
    // Encoded with the same key as the record section's values, so the starting file holds a
    // record the window can read back.
    return Zakoduj(KluczRekordu, tekst);
}

QString odkodowane(const QString &zapis)
{
    // Goes through Latin-1 both ways: the stored value comes back from the file as text and is
    // turned into bytes again before decoding.
    return QString::fromLatin1(Odkoduj(KluczRekordu, zapis.toLatin1()));
}

// Counters, a best time of 500 s held by Ola, and winnable deals only, so that
// every game dealt here can be won; then the given settings and sections.
QByteArray poczatek(const QByteArray &ustawienia = {}, const QByteArray &gra = {})
{
    // A start counts the new deal at once as played and lost, so a run with no commands ends at 11
    // and 7; a win then moves that game from Przegrane to Wygrane, giving 4 and 6. The default
    // argument for gra is a null array, so no Gra section is written; a passed section, even an
    // empty one, adds the header.
    return "[Statystyki]\r\nWszystkie=10\r\nWygrane=3\r\nPrzegrane=6\r\n"
           "[Ustawienia]\r\nPierwszyRaz=0\r\nTylkoWygrywalne=1\r\n"
           + ustawienia + "[Rekord]\r\nImie=" + zakodowane("Ola") + "\r\nCzas=" + zakodowane("500") + "\r\n"
           + (gra.isNull() ? QByteArray() : "[Gra]\r\n" + gra);
}

} // namespace

class TestPolecenia : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> katalog;
    // Filled by PrzygotujOkna; cleanup fails any test that leaves something in it.
    QStringList bledy;
    // A sound player that only records what it is asked to play; init empties it for each test.
    TNagrywajacyOdtwarzacz dzwieki;
    TRozwiazywacz rozwiazywacz;

    // The same directory is made the program's directory in init, so the window reads and writes
    // this file.
    QString ini() const { return katalog->filePath(QStringLiteral("Zebrulka.ini")); }

    void zapisz(const QByteArray &tresc) { NadpiszPlik(ini(), tresc); }
    QByteArray plik() const { return ZawartoscPliku(ini()); }

    QString wpis(const char *sekcja, const char *klucz) const
    {
        // A fresh reader on each call, so it sees what the window wrote when it closed; "(none)"
        // is what ksiegi_data expects for a key that is absent.
        return TPlikUstawien(ini()).CzytajTekst(QString::fromLatin1(sekcja), QString::fromLatin1(klucz),
                                                QStringLiteral("(none)"));
    }

    std::unique_ptr<TGlowna> uruchom() { return UruchomionaGlowna(dzwieki); }

    // One move as a player makes it, through the stone handlers.
    static void zagraj(TGlowna &g, const TRuch &ruch)
    {
        if (ruch.rodzaj == TRuch::Odwroc) {
            // Turning a stone over is a single click on it; any other move is a drag of
            // ruch.kamien onto ruch.cel.
            g.Kamien1Click(g.Kamien(ruch.kamien));
        } else {
            bool zgoda = false;
            g.Kamien1DragOver(g.Kamien(ruch.cel), g.Kamien(ruch.kamien), 0, 0, TStanPrzeciagania::dsDragMove, zgoda);
            // A failed check here only leaves this helper, not the test; ksiegi looks at
            // QTest::currentTestFailed after each command for that reason.
            QVERIFY(zgoda);
            g.Kamien1DragDrop(g.Kamien(ruch.cel), g.Kamien(ruch.kamien), 0, 0);
            g.Kamien1EndDrag(g.Kamien(ruch.kamien), g.Kamien(ruch.cel), 0, 0);
        }
    }

    // The winning line from here, up to and including its first pair, or all of it.
    void grajLinie(TGlowna &g, bool doKonca)
    {
        // Solved again on every call from the position shown at that moment, so after an undo or a
        // restart the line starts from there.
        const TRozwiazanie r = rozwiazywacz.Rozwiaz(g.Pozycja());
        QVERIFY(r.wygrana);
        for (const TRuch &ruch : r.linia) {
            zagraj(g, ruch);
            // With doKonca false, the turns up to and including one removed pair; from the 28
            // stones of a deal that leaves 26.
            if (ruch.rodzaj == TRuch::Para && !doKonca)
                return;
        }
    }

    // Deal-number dialog: types the text, presses OK, and says what the dialog did.
    struct TWynikOkna {
        // Text selected in the number box when the dialog appears, before anything is typed.
        QString zaznaczony;
        // True when the dialog did not close on OK, that is, when the number was refused.
        bool otwarteDalej = false;
        // Empty unless the error label is shown.
        QString komunikat;
        int szerokosc = 0; // of the window, with its complaint
    };
    // The answer runs later, when the dialog appears during the action's trigger; the result is
    // shared so that it is still alive then and the caller can read it afterwards. If the next
    // window is not a TNumerowa, nothing is filled in and the fields keep their defaults.
    static std::shared_ptr<TWynikOkna> wpiszNumer(const QString &tekst)
    {
        auto wynik = std::make_shared<TWynikOkna>();
        ZamknijNastepneOkno([wynik, tekst](QWidget *okno) {
            auto *numerowa = qobject_cast<TNumerowa *>(okno);
            if (!numerowa)
                return;
            wynik->zaznaczony = numerowa->Numer->selectedText();
            numerowa->Numer->setText(tekst);
            numerowa->accept();
            wynik->otwarteDalej = numerowa->isVisible();
            wynik->komunikat = numerowa->LBlad->isVisible() ? numerowa->LBlad->text() : QString();
            // Sized to its contents before measuring, so the width is the one the window takes
            // with the error label showing.
            numerowa->adjustSize();
            wynik->szerokosc = numerowa->width();
        });
        return wynik;
    }

    void wykonaj(TGlowna &g, const QString &polecenie)
    {
        if (polecenie == QLatin1String("para")) {
            grajLinie(g, false);
        } else if (polecenie == QLatin1String("wygraj")) {
            // Any win now is at 100 s, under the 500 s in the starting file, so an unaided win
            // shows up as a new record for the default name, Anonim.
            g.Sekundy = 100;
            grajLinie(g, true);
            // The end of the whole line must finish the game, or the rows about wins mean nothing.
            QVERIFY(g.GraZakonczona);
        } else if (polecenie == QLatin1String("cofnij")) {
            g.Cofnij1->trigger();
        } else if (polecenie == QLatin1String("ponow")) {
            g.Ponow1->trigger();
        } else if (polecenie == QLatin1String("odnowa")) {
            g.OdNowa1->trigger();
        } else if (polecenie == QLatin1String("podpowiedz")) {
            g.Podpowiedz1->trigger();
        } else if (polecenie == QLatin1String("nowa")) {
            g.Nowa1->trigger();
        } else if (polecenie == QLatin1String("numer")) {
            // The same winnable deal, chosen by its number.
            wpiszNumer(QString::number(g.Gra().Numer()));
            // A deal by number counts a new game and books the one left as lost, and a game dealt
            // this way sets no record. For "numer wygraj" that gives 12 games, 4 won and 7 lost,
            // with the record left at 500 s.
            g.Rozdanie1->trigger();
        } else if (polecenie == QLatin1String("zapamietaj")) {
            g.ZapamietajGre->trigger();
        } else {
            // An unknown word in the data fails the test and names the word.
            QFAIL(qPrintable(polecenie));
        }
    }

private slots:
    void initTestCase() { PrzygotujOkna(bledy); }

    void init()
    {
        // Each test gets a new directory, so no test sees a file another one wrote.
        UstawJezykTestowy(true);
        katalog = std::make_unique<QTemporaryDir>();
        UstawKatalogProgramu(katalog->path());
        bledy.clear();
        dzwieki = {};
    }

    void cleanup()
    {
        QVERIFY(bledy.isEmpty());
        // Points the program away from the directory that the next init replaces.
        UstawKatalogProgramu(QString());
    }

    // What each command does to the books: a start, the commands, a close.
    void ksiegi_data()
    {
        QTest::addColumn<QString>("polecenia");
        QTest::addColumn<int>("wszystkie");
        QTest::addColumn<int>("wygrane");
        QTest::addColumn<int>("przegrane");
        QTest::addColumn<int>("czas");
        QTest::addColumn<QString>("imie");
        // "1" or "0", or "(none)" when the key was never written.
        QTest::addColumn<QString>("zapamietaj"); // the key as written
        QTest::addColumn<bool>("zachowana");     // a section "Gra" in the file

        const QString brak = QStringLiteral("(none)");
        // 10 games become 11 and 6 losses become 7: the start alone books a loss.
        QTest::newRow("nothing") << "" << 11 << 3 << 7 << 500 << "Ola" << brak << false;
        QTest::newRow("a win, a record") << "wygraj" << 11 << 4 << 6 << 100 << "Anonim" << brak << false;
        QTest::newRow("undo: no record") << "para cofnij wygraj" << 11 << 4 << 6 << 500 << "Ola" << brak << false;
        QTest::newRow("undo and redo: no record")
            << "para cofnij ponow wygraj" << 11 << 4 << 6 << 500 << "Ola" << brak << false;
        QTest::newRow("restart: no record") << "para odnowa wygraj" << 11 << 4 << 6 << 500 << "Ola" << brak << false;
        QTest::newRow("a hint: no record") << "podpowiedz wygraj" << 11 << 4 << 6 << 500 << "Ola" << brak << false;
        QTest::newRow("a deal by number: counted, no record")
            << "numer wygraj" << 12 << 4 << 7 << 500 << "Ola" << brak << false;
        QTest::newRow("nothing to undo after a win")
            << "wygraj cofnij odnowa" << 11 << 4 << 6 << 100 << "Anonim" << brak << false;
        // The help belongs to the first deal only; the new deal is counted (12) and won unaided,
        // so the record becomes 100 s. The first deal stays lost: 3+1 won and 6+2-1 lost.
        QTest::newRow("a new deal forgets the help")
            << "podpowiedz para cofnij nowa wygraj" << 12 << 4 << 7 << 100 << "Anonim" << brak << false;
        QTest::newRow("restart books nothing") << "para para odnowa" << 11 << 3 << 7 << 500 << "Ola" << brak << false;
        QTest::newRow("undo books nothing")
            << "para cofnij ponow cofnij" << 11 << 3 << 7 << 500 << "Ola" << brak << false;
        QTest::newRow("a deal by number books the game left")
            << "para numer" << 12 << 3 << 8 << 500 << "Ola" << brak << false;
        // A kept game is not booked as lost, so Przegrane stays at 6.
        QTest::newRow("kept: no loss") << "zapamietaj para" << 11 << 3 << 6 << 500 << "Ola"
                                       << "1" << true;
        QTest::newRow("kept before any move") << "zapamietaj" << 11 << 3 << 6 << 500 << "Ola"
                                              << "1" << true;
        // Won, the game is not stored even with the option on, and there is no Gra section.
        QTest::newRow("a won game is not kept") << "zapamietaj wygraj" << 11 << 4 << 6 << 100 << "Anonim"
                                                << "1" << false;
        // Turning the option on and off again writes "0" and books the game as lost, as usual.
        QTest::newRow("kept, then not") << "zapamietaj zapamietaj para" << 11 << 3 << 7 << 500 << "Ola"
                                        << "0" << false;
    }

    void ksiegi()
    {
        QFETCH(QString, polecenia);
        QFETCH(int, wszystkie);
        QFETCH(int, wygrane);
        QFETCH(int, przegrane);
        QFETCH(int, czas);
        QFETCH(QString, imie);
        QFETCH(QString, zapamietaj);
        QFETCH(bool, zachowana);
        zapisz(poczatek());
        auto g = uruchom();
        // SkipEmptyParts makes the empty string of the "nothing" row a run with no commands.
        for (const QString &polecenie : polecenia.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            wykonaj(*g, polecenie);
            if (QTest::currentTestFailed())
                return;
        }
        // The close has to be accepted, because closing is what writes the file.
        QVERIFY(g->close());
        QCOMPARE(wpis("Statystyki", "Wszystkie").toInt(), wszystkie);
        QCOMPARE(wpis("Statystyki", "Wygrane").toInt(), wygrane);
        QCOMPARE(wpis("Statystyki", "Przegrane").toInt(), przegrane);
        // The record's time and name are stored encoded, so they are decoded before comparing.
        QCOMPARE(odkodowane(wpis("Rekord", "Czas")).toInt(), czas);
        QCOMPARE(odkodowane(wpis("Rekord", "Imie")), imie);
        QCOMPARE(wpis("Ustawienia", "ZapamietajGre"), zapamietaj);
        QCOMPARE(plik().contains("[Gra]"), zachowana);
    }

    // Undo, redo and restart: the stones, the count and the commands follow, the
    // clock runs on, and no sound plays.
    void cofanieWOknie()
    {
        zapisz(poczatek());
        auto g = uruchom();
        const TPozycja rozdanie = g->Pozycja();
        // At the deal there is nothing to undo, redo or restart.
        QVERIFY(!g->Cofnij1->isEnabled() && !g->Ponow1->isEnabled() && !g->OdNowa1->isEnabled());
        grajLinie(*g, false);
        const TPozycja poParze = g->Pozycja();
        // A deal has 28 stones, and one pair takes two away.
        QCOMPARE(g->Stan->Tekst(0), QStringLiteral("Kamienie: 26"));
        QVERIFY(g->Cofnij1->isEnabled() && !g->Ponow1->isEnabled() && g->OdNowa1->isEnabled());

        // The clock is set and the recorded sounds are cleared, so the checks below show that
        // undo, redo and restart neither reset the clock nor play any sound.
        g->Sekundy = 17;
        dzwieki = {};
        g->Cofnij1->trigger();
        QCOMPARE(g->Stan->Tekst(0), QStringLiteral("Kamienie: 28"));
        QCOMPARE(g->LiczbaKamieni, 28);
        QVERIFY(g->Ponow1->isEnabled());
        g->Ponow1->trigger();
        QCOMPARE(Roznice(*g, poParze), QString());
        QCOMPARE(g->Stan->Tekst(0), QStringLiteral("Kamienie: 26"));
        QVERIFY(!g->Ponow1->isEnabled());
        // Restart goes back to the deal but keeps redo available, and it does not count a new
        // game: Wszystkie stays at 11.
        g->OdNowa1->trigger();
        QCOMPARE(Roznice(*g, rozdanie), QString());
        QVERIFY(!g->Cofnij1->isEnabled() && g->Ponow1->isEnabled() && !g->OdNowa1->isEnabled());
        QVERIFY(dzwieki.pliki.isEmpty());
        QCOMPARE(g->Sekundy, 17);
        QVERIFY(g->MierzenieCzasu->isActive());
        QVERIFY(!g->GraZakonczona);
        QCOMPARE(g->Wszystkie, 11);

        // Won, nothing is taken back.
        grajLinie(*g, true);
        QVERIFY(!g->Cofnij1->isEnabled() && !g->Ponow1->isEnabled() && !g->OdNowa1->isEnabled());
        // The slot is called directly, past the disabled action, and still takes nothing back: no
        // stones are left.
        g->Cofnij1Click();
        QCOMPARE(g->Pozycja().Zostalo(), 0);
    }

    // The dialog offers the current number selected, deals the one typed, and keeps
    // anything else with a word about it.
    void rozdanieNumer_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("przyjety");
        QTest::addColumn<uint>("numer");
        QTest::newRow("a number") << "123" << true << 123u;
        QTest::newRow("blanks around it") << " 42 " << true << 42u;
        QTest::newRow("0") << "0" << true << 0u;
        // The largest std::uint32_t, the type of the deal number.
        QTest::newRow("the largest") << "4294967295" << true << 4294967295u;
        QTest::newRow("one past the largest") << "4294967296" << false << 0u;
        QTest::newRow("negative") << "-1" << false << 0u;
        QTest::newRow("a word") << "dziewięć" << false << 0u;
        QTest::newRow("empty") << "" << false << 0u;
        QTest::newRow("hexadecimal") << "0x10" << false << 0u;
        QTest::newRow("leading zeros") << "00000000042" << true << 42u;
        QTest::newRow("only zeros") << "000000000000" << true << 0u;
        QTest::newRow("the largest after zeros") << "0004294967295" << true << 4294967295u;
        // A single entry checks both that a huge number is refused and that the window does not
        // grow with it.
        QTest::newRow("3000 digits") << QString(3000, u'7') << false << 0u;
    }

    void rozdanieNumer()
    {
        QFETCH(QString, tekst);
        QFETCH(bool, przyjety);
        QFETCH(uint, numer);
        zapisz(poczatek());
        auto g = uruchom();
        const std::uint32_t przed = g->Gra().Numer();
        const TPozycja pozycja = g->Pozycja();
        // A refused number leaves the dialog open; it is then closed, as Cancel would.
        const auto wynik = wpiszNumer(tekst);
        g->Rozdanie1->trigger();
        // The dialog opens with the current deal's number selected.
        QCOMPARE(wynik->zaznaczony, QString::number(przed));
        QCOMPARE(wynik->otwarteDalej, !przyjety);
        if (!przyjety) {
            QVERIFY2(wynik->komunikat.contains(QStringLiteral("0 do 4294967295")), qPrintable(wynik->komunikat));
            // However long the text, the window stays the size of its texts.
            QVERIFY2(wynik->szerokosc < 600, qPrintable(QString::number(wynik->szerokosc)));
            // After a refusal, no game is counted, and the deal and the position stay as they
            // were.
            QCOMPARE(g->Wszystkie, 11);
            QCOMPARE(g->Gra().Numer(), przed);
            QVERIFY(g->Pozycja() == pozycja);
            return;
        }
        QVERIFY(wynik->komunikat.isEmpty());
        QCOMPARE(g->Gra().Numer(), numer);
        TGra wzor;
        // Dealing depends only on the number, so a separate game dealt with it must match the
        // window's board.
        wzor.Rozdaj(numer);
        QCOMPARE(Roznice(*g, wzor.Pozycja()), QString());
        // The new deal is counted (12), the game left is booked as lost (7), and the clock starts
        // from 0.
        QCOMPARE(g->Wszystkie, 12);
        QCOMPARE(g->Przegrane, 7);
        QCOMPARE(g->Sekundy, 0);
    }

    // Closed with a game to go on with, started again: the same deal, moves, clock
    // and help, and no new game counted.
    void zachowanaGraWraca_data()
    {
        QTest::addColumn<bool>("wspomagana");
        QTest::newRow("unaided: a record is possible") << false;
        QTest::newRow("after an undo: still no record") << true;
    }

    void zachowanaGraWraca()
    {
        QFETCH(bool, wspomagana);
        // The option comes from the file, so the window starts with it checked.
        zapisz(poczatek("ZapamietajGre=1\r\n"));
        auto g = uruchom();
        QVERIFY(g->ZapamietajGre->isChecked());
        // Two pairs, so that there are moves to store.
        grajLinie(*g, false);
        grajLinie(*g, false);
        // An undo marks the game as helped, and it is stored as Wspomagana=1.
        if (wspomagana) {
            g->Cofnij1->trigger();
            grajLinie(*g, false);
        }
        g->Sekundy = 42;
        const TGra gra = g->Gra();
        QVERIFY(g->close());
        // The first window is gone before the file is read and the second one starts.
        g.reset();
        QCOMPARE(wpis("Gra", "Numer"), QString::number(gra.Numer()));
        QCOMPARE(wpis("Gra", "Sekundy"), QStringLiteral("42"));
        QCOMPARE(wpis("Gra", "Wspomagana"), wspomagana ? QStringLiteral("1") : QStringLiteral("0"));
        // Moves are stored as their count, a colon and the list, as in "5:22-25,1-28,2,3,2-3";
        // here only the count is checked.
        QVERIFY(wpis("Gra", "Ruchy").startsWith(QString::number(gra.Ruchy().size()) + u':'));

        g = uruchom();
        // The first run counted the deal (10 to 11) but, kept, not as lost; the run that resumes
        // it adds nothing.
        QCOMPARE(g->Wszystkie, 11);
        QCOMPARE(g->Przegrane, 6);
        QCOMPARE(g->Gra().Numer(), gra.Numer());
        QVERIFY(g->Gra().Ruchy() == gra.Ruchy());
        QCOMPARE(Roznice(*g, gra.Pozycja()), QString());
        QCOMPARE(g->Stan->Tekst(0), QStringLiteral("Kamienie: %1").arg(gra.Pozycja().Zostalo()));
        QCOMPARE(g->Sekundy, 42);
        QCOMPARE(g->Stan->Tekst(1), QStringLiteral("Czas: 42 s."));
        QVERIFY(g->MierzenieCzasu->isActive());
        // One tick of the timer adds one second to the restored clock: 42 becomes 43.
        g->MierzenieCzasuTimer();
        QCOMPARE(g->Sekundy, 43);
        QVERIFY(!g->GraZakonczona);
        QVERIFY(g->Cofnij1->isEnabled());

        grajLinie(*g, true);
        QCOMPARE(g->Wygrane, 4);
        // Unaided, 43 s beats 500 s and becomes the record; a helped game leaves it at 500.
        QCOMPARE(g->RekordCzas, wspomagana ? 500 : 43);
        QVERIFY(g->close());
        // Once won, the game is no longer stored, and it was never booked as lost.
        QVERIFY(!plik().contains("[Gra]"));
        QCOMPARE(wpis("Statystyki", "Przegrane"), QStringLiteral("6"));
    }

    // A stored game that does not parse or replay is ignored without a word: a
    // fresh deal, counted, and the section replaced at the close.
    void zepsutaZachowanaGra_data()
    {
        QTest::addColumn<QByteArray>("sekcja");
        // Valid moves for deal 6; zachowanaGraTylkoZOpcja uses the same moves.
        const QByteArray dobre = "Ruchy=5:22-25,1-28,2,3,2-3\r\nSekundy=30\r\nWspomagana=0\r\n";
        // The count says 5 moves but only 4 follow.
        QTest::newRow("cut") << QByteArray("Numer=6\r\nRuchy=5:22-25,1-28,2,3\r\nSekundy=30\r\nWspomagana=0\r\n");
        QTest::newRow("illegal") << QByteArray("Numer=6\r\nRuchy=1:5\r\nSekundy=30\r\nWspomagana=0\r\n");
        QTest::newRow("reordered") << QByteArray(
            "Numer=6\r\nRuchy=5:2,22-25,1-28,3,2-3\r\nSekundy=30\r\nWspomagana=0\r\n");
        QTest::newRow("another deal") << QByteArray("Numer=7\r\n" + dobre);
        QTest::newRow("no number") << dobre;
        QTest::newRow("number out of range") << QByteArray("Numer=4294967296\r\n" + dobre);
        // Rows with an empty move list, so only the field named is wrong.
        QTest::newRow("negative seconds") << QByteArray("Numer=6\r\nRuchy=0:\r\nSekundy=-5\r\nWspomagana=0\r\n");
        QTest::newRow("seconds a word") << QByteArray("Numer=6\r\nRuchy=0:\r\nSekundy=dużo\r\nWspomagana=0\r\n");
        QTest::newRow("help neither 0 nor 1") << QByteArray("Numer=6\r\nRuchy=0:\r\nSekundy=3\r\nWspomagana=tak\r\n");
        QTest::newRow("a game already won") << QByteArray(
            "Numer=6\r\nRuchy=34:22-25,1-28,2,3,2-3,4,24-4,6,18,6-18,7,10,7-10,11,26-11,5,15,5-15,21,23-21,8,19,"
            "8-19,17,17-27,12,13,12-13,9,20,9-20,14,16,14-16\r\nSekundy=3\r\nWspomagana=0\r\n");
    }

    void zepsutaZachowanaGra()
    {
        QFETCH(QByteArray, sekcja);
        // The option is on, so whether the game comes back depends only on the section.
        zapisz(poczatek("ZapamietajGre=1\r\n", sekcja));
        auto g = uruchom();
        // A fresh deal is counted, 10 to 11, with no moves, no time and no help.
        QCOMPARE(g->Wszystkie, 11);
        QCOMPARE(g->Sekundy, 0);
        QVERIFY(g->Gra().Ruchy().empty());
        QVERIFY(!g->Gra().Wspomagana());
        QVERIFY(g->close());
        QCOMPARE(wpis("Gra", "Numer"), QString::number(g->Gra().Numer()));
        // The section written on close holds the fresh deal with no moves, and replaces the old
        // one instead of adding a second header.
        QCOMPARE(wpis("Gra", "Ruchy"), QStringLiteral("0:"));
        QCOMPARE(plik().count("[Gra]"), 1);
    }

    // The one good game of the rows above comes back; with the option off it does not,
    // and its section stays as it was: this run kept nothing there.
    void zachowanaGraTylkoZOpcja_data()
    {
        QTest::addColumn<QByteArray>("opcja");
        QTest::addColumn<bool>("wraca");
        QTest::newRow("on") << QByteArray("ZapamietajGre=1\r\n") << true;
        QTest::newRow("off") << QByteArray("ZapamietajGre=0\r\n") << false;
        QTest::newRow("never set") << QByteArray() << false;
    }

    void zachowanaGraTylkoZOpcja()
    {
        QFETCH(QByteArray, opcja);
        QFETCH(bool, wraca);
        zapisz(poczatek(opcja, "Numer=6\r\nRuchy=5:22-25,1-28,2,3,2-3\r\nSekundy=30\r\nWspomagana=1\r\n"));
        auto g = uruchom();
        // With the option on, the stored deal comes back with its five moves.
        QCOMPARE(g->Gra().Numer() == 6 && g->Gra().Ruchy().size() == 5, wraca);
        QCOMPARE(g->Gra().Wspomagana(), wraca);
        QCOMPARE(g->Sekundy, wraca ? 30 : 0);
        // A returned game is not counted again; a fresh deal is.
        QCOMPARE(g->Wszystkie, wraca ? 10 : 11);
        g->Sekundy = 31;
        QVERIFY(g->close());
        QCOMPARE(plik().count("[Gra]"), 1);
        // With the option off, the section keeps the stored 30 s although this run ended at 31.
        QCOMPARE(wpis("Gra", "Sekundy"), wraca ? QStringLiteral("31") : QStringLiteral("30"));
        // With the option on, the game is kept again and not lost; with it off, the fresh deal is
        // booked as lost.
        QCOMPARE(wpis("Statystyki", "Przegrane"), wraca ? QStringLiteral("6") : QStringLiteral("7"));
    }
};

QTEST_MAIN(TestPolecenia)
#include "tst_Polecenia.moc"
