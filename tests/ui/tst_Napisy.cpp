/*
 * Checks that each window's table of texts, whose rows each hold a Polish and an English column,
 * matches the controls it names, and that the English interface shows no Polish text.
 * tekstyNaKontrolkach builds the main window and the five dialogs, reads every row before and
 * after the window's own UstawJezyk, and compares against the right column.
 * poAngielskuNicPolskiego gathers every readable text from the windows UtworzOkna makes, once per
 * language, and compares the two sets. Each test sets the language itself and resets it to the
 * default when it is done.
 */
#include "appearance/Skorowy.h"
#include "controls/PasekStanu.h"
#include "platform/Blad.h"
#include "platform/Czcionka.h"
#include "platform/KatalogProgramu.h"
#include "platform/Napisy.h"
#include "platform/Pomoc.h"
#include "ui/Glowny.h"
#include "ui/Informacyjny.h"
#include "ui/Okna.h"
#include "ui/Rekordowy.h"
#include "ui/Statystyczny.h"
#include "ui/Zwycieski.h"

#include <QFile>
#include <QMetaProperty>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// Each window's table of texts in both languages, and what a player reads in English.
class TestNapisy : public QObject
{
    Q_OBJECT

    QTemporaryDir katalog;

    // A row naming a control the window lacks fails its comparison instead of
    // ending the program.
    static QString napisNa(QWidget *okno, const TNapis &napis)
    {
        try {
            return Napis(okno, napis);
        } catch (const Blad &blad) {
            return blad.komunikat();
        }
    }

    // Every text a player can read on the windows, as UtworzOkna leaves them.
    QSet<QString> widoczneTeksty(bool polski)
    {
        // The language is set before the windows are made and reset at the end, so later tests
        // start from the default.
        UstawJezykTestowy(polski);
        {
            QFile ini(katalog.filePath(QStringLiteral("Zebrulka.ini")));
            if (!ini.open(QIODevice::WriteOnly))
                return {};
            // The settings file goes into the program folder set in initTestCase, where UtworzOkna
            // reads it when it runs below.
            ini.write("[Ustawienia]\r\nPierwszyRaz=0\r\nLadujTlo=0\r\n");
        }
        // The main window is owned here, and the dialogs found below as its children are deleted
        // along with it.
        const std::unique_ptr<TGlowna> g(UtworzOkna());
        // Filled from the game or a stone set each time their dialog is shown.
        const QSet<QString> wartosci{"Statystyczna/Wszystkie", "Statystyczna/Wygrane", "Statystyczna/Przegrane",
                                     "Statystyczna/LImie",     "Statystyczna/LCzas",   "Skorowa/Nazwa",
                                     "Skorowa/Autor",          "Skorowa/Opis",         "Rekordowa/Imie"};
        QSet<QString> teksty{g->Stan->Tekst(0), g->Stan->Tekst(1)};
        QList<QObject *> obiekty = g->findChildren<QObject *>();
        // findChildren leaves out the object it is called on, so the main window is appended to
        // get its own title.
        obiekty << g.get();
        for (QObject *o : obiekty) {
            // The key joins the window's and the control's object names, for example
            // "Statystyczna/LCzas", to match the entries above.
            if (auto *w = qobject_cast<QWidget *>(o);
                w && wartosci.contains(w->window()->objectName() + u'/' + w->objectName()))
                continue;
            // Only properties declared by the object's metaObject are read, so each object
            // contributes just the kinds of text it has.
            for (const char *wlasnosc : {"windowTitle", "title", "text", "Caption", "toolTip", "Filtr"})
                if (o->metaObject()->indexOfProperty(wlasnosc) >= 0)
                    teksty << o->property(wlasnosc).toString();
        }
        // Controls with no text add empty strings, and this drops them.
        teksty.remove(QString());
        UstawJezykTestowy(std::nullopt);
        return teksty;
    }

private slots:
    void initTestCase()
    {
        UstawCzcionkeOkien();
        UstawKatalogProgramu(katalog.path());
        // Any error the program would show fails the current test and carries its message.
        UstawPokazywanieBledow([](const QString &komunikat) { QFAIL(qPrintable(komunikat)); });
        // The help browser does nothing here, so no help is ever opened.
        Pomoc::UstawPrzegladarke([](const QString &, int) {});
    }

    void tekstyNaKontrolkach_data()
    {
        QTest::addColumn<int>("okno");
        QTest::addColumn<bool>("polski");
        // The names follow the order of the okna array below, so a row such as "Statystyczna en"
        // is okno 1 with polski false.
        const char *const nazwy[] = {"Glowna", "Statystyczna", "Skorowa", "Zwycieska", "Rekordowa", "Informacyjna"};
        for (int okno = 0; okno < 6; ++okno)
            for (bool polski : {true, false})
                QTest::addRow("%s %s", nazwy[okno], polski ? "pl" : "en") << okno << polski;
    }

    // Each row lands on its control, and the Polish column is what the window was
    // designed with, so that Polish changes nothing.
    void tekstyNaKontrolkach()
    {
        QFETCH(int, okno);
        QFETCH(bool, polski);
        UstawJezykTestowy(polski);
        TGlowna g;
        struct TOkno {
            QWidget *okno;
            std::span<const TNapis> napisy;
            std::function<void()> ustawJezyk;
        };
        // Each entry pairs a window with its table and a callback to its UstawJezyk, so one loop
        // handles all six window types.
        const auto dla = [](auto *o) { return TOkno{o, o->Napisy(), [o] { o->UstawJezyk(); }}; };
        const TOkno okna[] = {dla(&g),
                              dla(new TStatystyczna(&g, &g)),
                              dla(new TSkorowa(&g, &g)),
                              dla(new TZwycieska(&g, &g)),
                              dla(new TRekordowa(&g, &g)),
                              dla(new TInformacyjna(&g, &g))};
        const TOkno &o = okna[okno];
        // With an empty table, both loops would pass without checking anything.
        QVERIFY(!o.napisy.empty());
        for (const TNapis &napis : o.napisy)
            QCOMPARE(napisNa(o.okno, napis), QString::fromUtf8(napis.tekst.polski));
        QVERIFY_THROWS_NO_EXCEPTION(o.ustawJezyk());
        for (const TNapis &napis : o.napisy)
            QCOMPARE(napisNa(o.okno, napis), QString::fromUtf8(polski ? napis.tekst.polski : napis.tekst.angielski));
        UstawJezykTestowy(std::nullopt);
    }

    // A control left out of its table keeps its Polish text in English.
    void poAngielskuNicPolskiego()
    {
        const QSet<QString> polskie = widoczneTeksty(true);
        const QSet<QString> angielskie = widoczneTeksty(false);
        QVERIFY(!polskie.isEmpty() && !angielskie.isEmpty());
        const QString polskieLitery = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
        // Each character of each English text is checked, and a failure names the text that
        // contained it.
        for (const QString &tekst : angielskie)
            for (QChar litera : tekst)
                QVERIFY2(!polskieLitery.contains(litera), qPrintable(tekst));
        // Only these four texts may appear in both languages unchanged.
        QSet<QString> wspolne = angielskie & polskie;
        QCOMPARE(wspolne, (QSet<QString>{"Zebrulka", "Zebrulka 1.00", "OK", "autor@example.com"}));
    }
};

QTEST_MAIN(TestNapisy)
#include "tst_Napisy.moc"
