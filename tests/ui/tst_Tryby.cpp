/*
 * Runs the real start-up, stone-set dialog and close of TGlowna against folder trees built in a
 * QTemporaryDir. It covers a portable layout, with the program and its data in one folder, and an
 * installed one, with bin and share/zebrulka under a prefix and the player's files under the XDG
 * folders. stan takes a snapshot of a tree, and ustawPrawa makes a tree read-only or writable
 * again, so a test can prove that a run changed nothing under the program's folder. Each test sets
 * the XDG variables and calls UstawKatalogProgramu before checking Zainstalowany, SciezkaUstawien
 * or any FormCreate, and cleanup clears the program folder afterwards.
 */
#include "../appearance/ZestawyTestowe.h"
#include "Pomocnicy.h"

#include "appearance/LumoTiledBitmap.h"
#include "appearance/Skorowy.h"
#include "platform/Blad.h"
#include "platform/Czcionka.h"
#include "platform/DialogPliku.h"
#include "platform/Jezyk.h"
#include "platform/KatalogProgramu.h"
#include "platform/Pomoc.h"
#include "storage/PlikUstawien.h"
#include "ui/Glowny.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

#include <memory>

using namespace ZestawyTestowe;

namespace {

// The read-only layouts remove write rights from every folder under the layout's root.
enum class Uklad { Przenosny, PrzenosnyTylkoDoOdczytu, Zainstalowany, ZainstalowanyTylkoDoOdczytu };

// Every file and folder under katalog with its size and time of change: what a
// run must leave as it was.
QStringList stan(const QString &katalog)
{
    QStringList wynik;
    // Hidden and System entries are included so dot-files count too. The change time is kept in
    // milliseconds, so a file rewritten to the same size still shows up.
    QDirIterator it(katalog, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        wynik << QStringLiteral("%1 %2 %3").arg(f.filePath()).arg(f.size()).arg(f.lastModified().toMSecsSinceEpoch());
    }
    // Sorted because the iteration order is not fixed, so two snapshots are equal only when their
    // contents match.
    wynik.sort();
    return wynik;
}

// Applies prawa to korzen and to every folder below it, but not to files. The result is false if a
// call failed, and once one fails, && skips the remaining folders.
bool ustawPrawa(const QString &korzen, QFile::Permissions prawa)
{
    bool dobrze = true;
    QDirIterator it(korzen, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    // korzen itself goes first, because QDirIterator lists only what lies below it.
    QStringList katalogi{korzen};
    while (it.hasNext())
        katalogi << it.next();
    for (const QString &k : katalogi)
        dobrze = dobrze && QFile::setPermissions(k, prawa);
    return dobrze;
}

} // namespace

// Where a run reads and writes, portable and installed: the real start-up, the
// stone-set dialog and the real close against trees written at test time. Run as
// root and again as an unprivileged player (tests/as-player): the installed mode
// must not depend on who can write where.
class TestTryby : public QObject
{
    Q_OBJECT

    QStringList bledy;

private slots:
    void initTestCase()
    {
        // As the game names itself: the player's folders carry the name.
        QCoreApplication::setApplicationName(QStringLiteral("Zebrulka"));
        // bledy receives the error messages the game reports, and the tests below read the
        // messages from it.
        PrzygotujOkna(bledy);
        UstawJezykTestowy(true);
    }

    // Cleared after each test so a program folder inside a deleted temporary folder does not carry
    // over into the next test.
    void cleanup() { UstawKatalogProgramu(QString()); }

    void startIZamkniecie_data()
    {
        QTest::addColumn<Uklad>("uklad");
        QTest::addColumn<bool>("brakKonfiguracji");
        QTest::newRow("portable") << Uklad::Przenosny << false;
        QTest::newRow("portable, read-only") << Uklad::PrzenosnyTylkoDoOdczytu << false;
        QTest::newRow("installed") << Uklad::Zainstalowany << false;
        QTest::newRow("installed, read-only prefix") << Uklad::ZainstalowanyTylkoDoOdczytu << false;
        // Installed, with XDG_CONFIG_HOME pointing at a path that does not exist yet; the close
        // still has to produce the settings file that is read back below.
        QTest::newRow("installed, no configuration folder yet") << Uklad::Zainstalowany << true;
    }

    void startIZamkniecie()
    {
        QFETCH(Uklad, uklad);
        QFETCH(bool, brakKonfiguracji);
        const bool zainstalowany = uklad == Uklad::Zainstalowany || uklad == Uklad::ZainstalowanyTylkoDoOdczytu;
        const bool doOdczytu = uklad == Uklad::PrzenosnyTylkoDoOdczytu || uklad == Uklad::ZainstalowanyTylkoDoOdczytu;
        // Root ignores permission bits, so the portable folder would not actually be read-only.
        // The installed read-only row still runs as root, because nothing should be written under
        // the prefix in any case.
        if (uklad == Uklad::PrzenosnyTylkoDoOdczytu && ::geteuid() == 0)
            QSKIP("root writes into any folder: the run as a player checks this row");

        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString korzen = tmp.filePath(zainstalowany ? QStringLiteral("usr") : QStringLiteral("Zebrulka"));
        // Every folder path ends in a slash, because the paths below are built by plain
        // concatenation.
        const QString program = zainstalowany ? korzen + QStringLiteral("/bin/") : korzen + QLatin1Char('/');
        const QString dane = zainstalowany ? korzen + QStringLiteral("/share/zebrulka/") : program;
        QVERIFY(QDir().mkpath(program));
        QVERIFY(ZapiszPlik(program + QStringLiteral("zebrulka"), "\x7f"
                                                                 "ELF"));
        // Two of the game's sets; Drewno gets a Polish name in Info.ini so the dialog's name field
        // can tell it apart from the player's Drewno.
        QVERIFY(ZapiszZestaw(dane + QStringLiteral("Kamienie/Marmur"), 1));
        QVERIFY(ZapiszZestaw(dane + QStringLiteral("Kamienie/Drewno"), 2));
        QVERIFY(ZapiszPlik(dane + QStringLiteral("Kamienie/Drewno/Info.ini"), "[PL]\r\nNazwa=Drewno gry\r\n"));
        QVERIFY(QDir().mkpath(dane + QStringLiteral("Tla")));
        QVERIFY(ZapiszObraz(dane + QStringLiteral("Tla/Drewno.bmp"), QSize(10, 10), Qt::darkYellow));
        if (!zainstalowany) // a folder played before, then put where it cannot be written
            QVERIFY(ZapiszPlik(program + QStringLiteral("Zebrulka.ini"), "[Ustawienia]\r\nPierwszyRaz=0\r\n"));
        // Read and execute for everyone but no write; without execute rights on a folder, its
        // contents could not be listed or opened.
        const auto odczyt = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                            | QFile::ExeOther;
        if (doOdczytu)
            QVERIFY(ustawPrawa(korzen, odczyt));
        // Gives the owner write rights back on every exit, including a failed check, so
        // QTemporaryDir can remove the tree.
        const auto sprzatanie = qScopeGuard([&] { ustawPrawa(korzen, odczyt | QFile::WriteOwner); });

        // The player's own set shares a name with one of the game's.
        const QString konfiguracja =
            tmp.filePath(brakKonfiguracji ? QStringLiteral("nowy/dom/.config") : QStringLiteral("config"));
        const QString daneGracza = tmp.filePath(QStringLiteral("local"));
        if (!brakKonfiguracji)
            QVERIFY(QDir().mkpath(konfiguracja));
        // The player's own Drewno under XDG_DATA_HOME/Zebrulka, named "Moje" in its Info.ini.
        QVERIFY(ZapiszZestaw(daneGracza + QStringLiteral("/Zebrulka/Kamienie/Drewno"), 3));
        QVERIFY(
            ZapiszPlik(daneGracza + QStringLiteral("/Zebrulka/Kamienie/Drewno/Info.ini"), "[PL]\r\nNazwa=Moje\r\n"));
        // Set before UstawKatalogProgramu, because SciezkaUstawien is compared right afterwards.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(konfiguracja));
        qputenv("XDG_DATA_HOME", QFile::encodeName(daneGracza));

        UstawKatalogProgramu(program);
        QCOMPARE(Zainstalowany(), zainstalowany);
        const QString ini = zainstalowany ? konfiguracja + QStringLiteral("/Zebrulka/Zebrulka.ini")
                                          : program + QStringLiteral("Zebrulka.ini");
        QCOMPARE(SciezkaUstawien(), ini);
        // The snapshot is taken after all preparation, so the comparison covers only what the run
        // itself does.
        const QStringList przed = stan(korzen);
        bledy.clear();

        TNagrywajacyOdtwarzacz dzwieki;
        auto g = std::make_unique<TGlowna>();
        g->Odtwarzacz = &dzwieki;
        Obsluz([&] { g->FormCreate(); });
        // Sounds and help are looked up in the data folder in both layouts.
        QCOMPARE(g->KatalogDzwiekow, dane + QStringLiteral("Dzwieki/"));
        QCOMPARE(g->PlikPomocy, dane + QStringLiteral("Pomoc.html"));

        // The stone-set dialog: the game's sets, and when installed the player's own
        // before the game's of the same name; the built-in stones last.
        TSkorowa s(g.get());
        Obsluz([&] { s.FormCreate(); });
        Obsluz([&] { s.FormShow(); });
        QStringList pozycje;
        for (int i = 0; i < s.Katalogi->count(); ++i)
            pozycje << s.Katalogi->item(i)->text();
        // When portable, only one Drewno appears, because the player's XDG data folder is not
        // searched.
        const QStringList oczekiwane =
            zainstalowany
                ? QStringList{QStringLiteral("Drewno"), QStringLiteral("Drewno"), QStringLiteral("Marmur"),
                              QStringLiteral("Standardowy")}
                : QStringList{QStringLiteral("Drewno"), QStringLiteral("Marmur"), QStringLiteral("Standardowy")};
        QCOMPARE(pozycje, oczekiwane);
        // When installed, the name shown comes from the player's Info.ini; when portable, from the
        // game's.
        QCOMPARE(s.Nazwa->text(), zainstalowany ? QStringLiteral("Moje") : QStringLiteral("Drewno gry"));
        // The game's Drewno, with the game's matching background.
        s.Katalogi->setCurrentRow(int(pozycje.lastIndexOf(QStringLiteral("Drewno"))));
        Obsluz([&] { s.OKClick(); });
        // Choosing the game's Drewno stores its path under the data folder and loads the
        // background of the same name; the 10 by 10 size shows that the picture was really read.
        QCOMPARE(g->Skora, dane + QStringLiteral("Kamienie/Drewno/"));
        QCOMPARE(g->PlikTla, dane + QStringLiteral("Tla/Drewno.bmp"));
        QCOMPARE(g->PowieloneTlo->Bitmap().size(), QSize(10, 10));
        // The read-only portable row is left out here; its error is checked at the close instead.
        if (uklad != Uklad::PrzenosnyTylkoDoOdczytu)
            QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(QLatin1Char('\n'))));

        g->show();
        // The close is where the settings get written, and a failed write keeps the window open.
        g->close();
        if (uklad == Uklad::PrzenosnyTylkoDoOdczytu) {
            // As ever: the close fails with the file's name, and the game goes on.
            QCOMPARE(bledy.value(bledy.size() - 1), QStringLiteral("Unable to write to ") + ini
                                                        + QStringLiteral(": Brak dostępu\n\nZamknij ponownie, aby "
                                                                         "wyjść bez zapisywania."));
            QVERIFY(g->isVisible());
            // The failed write left no trace in the tree, not even a partly written file.
            QCOMPARE(stan(korzen), przed);
            return;
        }
        QVERIFY(g->isHidden());
        QVERIFY(bledy.isEmpty());
        const TPlikUstawien zapisane(ini);
        // The default of -1 would show that the key is missing; the value read here is 1.
        QCOMPARE(zapisane.CzytajLiczbe(QStringLiteral("Statystyki"), QStringLiteral("Przegrane"), -1), 1);
        QCOMPARE(zapisane.CzytajTekst(QStringLiteral("Ustawienia"), QStringLiteral("Skora"), QString()),
                 dane + QStringLiteral("Kamienie/Drewno/"));
        QCOMPARE(zapisane.CzytajLogiczna(QStringLiteral("Ustawienia"), QStringLiteral("PierwszyRaz"), true), false);
        // When installed, nothing under the prefix changes; when portable, nothing is created in
        // the player's configuration folder.
        if (zainstalowany)
            QCOMPARE(stan(korzen), przed); // nothing under the prefix, whoever runs it
        else
            QVERIFY(!QFileInfo::exists(konfiguracja + QStringLiteral("/Zebrulka")));
    }

    // XDG's base folders: an empty or relative one is ignored, as XDG says; without a
    // usable HOME the account's home stands in, never the root folder.
    void folderyGracza_data()
    {
        QTest::addColumn<QString>("konfiguracja"); // XDG_CONFIG_HOME, "-" for unset
        QTest::addColumn<QString>("dane");         // XDG_DATA_HOME
        QTest::addColumn<QString>("dom");          // HOME
        QTest::addColumn<QString>("ini");          // <t> the test's folder, <konto> the account's home
        QTest::addColumn<QString>("gracza");
        // Absolute XDG values are used as they are given.
        QTest::newRow("absolute") << "<t>/c"
                                  << "<t>/d"
                                  << "<t>/h"
                                  << "<t>/c/Zebrulka/Zebrulka.ini"
                                  << "<t>/d/Zebrulka/";
        // Relative XDG values are ignored, and the folders fall back to .config and .local/share
        // under HOME.
        QTest::newRow("relative") << "c"
                                  << "d"
                                  << "<t>/h"
                                  << "<t>/h/.config/Zebrulka/Zebrulka.ini"
                                  << "<t>/h/.local/share/Zebrulka/";
        QTest::newRow("empty") << ""
                               << ""
                               << "<t>/h"
                               << "<t>/h/.config/Zebrulka/Zebrulka.ini"
                               << "<t>/h/.local/share/Zebrulka/";
        // With HOME unset, the home folder from the account's passwd entry is used instead.
        QTest::newRow("no HOME") << "-"
                                 << "-"
                                 << "-"
                                 << "<konto>/.config/Zebrulka/Zebrulka.ini"
                                 << "<konto>/.local/share/Zebrulka/";
        // A relative HOME is ignored in the same way as a missing one.
        QTest::newRow("relative HOME") << "-"
                                       << "-"
                                       << "h"
                                       << "<konto>/.config/Zebrulka/Zebrulka.ini"
                                       << "<konto>/.local/share/Zebrulka/";
    }

    void folderyGracza()
    {
        QFETCH(QString, konfiguracja);
        QFETCH(QString, dane);
        QFETCH(QString, dom);
        QFETCH(QString, ini);
        QFETCH(QString, gracza);
        QTemporaryDir tmp;
        const passwd *konto = ::getpwuid(::getuid());
        // The <konto> rows are compared against this folder, so it must be absolute; cleanPath
        // drops any trailing slash before it is substituted.
        QVERIFY(konto && konto->pw_dir && QDir::isAbsolutePath(QString::fromLocal8Bit(konto->pw_dir)));
        const auto rozwin = [&](QString t) {
            return t.replace(QStringLiteral("<t>"), tmp.path())
                .replace(QStringLiteral("<konto>"), QDir::cleanPath(QString::fromLocal8Bit(konto->pw_dir)));
        };
        const QByteArray zmienne[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "HOME"};
        const QString wartosci[] = {konfiguracja, dane, dom};
        // byly tells an unset variable apart from one set to an empty value, since qgetenv returns
        // an empty array for both.
        QByteArray dawne[3];
        bool byly[3];
        for (int i = 0; i < 3; ++i) {
            byly[i] = qEnvironmentVariableIsSet(zmienne[i].constData());
            dawne[i] = qgetenv(zmienne[i].constData());
            if (wartosci[i] == QLatin1String("-"))
                qunsetenv(zmienne[i].constData());
            else
                qputenv(zmienne[i].constData(), QFile::encodeName(rozwin(wartosci[i])));
        }
        // Restores all three variables on every exit, so a later test sees the environment as it
        // was before this one.
        const auto przywroc = qScopeGuard([&] {
            for (int i = 0; i < 3; ++i) {
                if (byly[i])
                    qputenv(zmienne[i].constData(), dawne[i]);
                else
                    qunsetenv(zmienne[i].constData());
            }
        });
        const QString program = tmp.filePath(QStringLiteral("usr/bin/"));
        QVERIFY(QDir().mkpath(program));
        // The same prefix layout as in startIZamkniecie, so Zainstalowany holds and the player's
        // paths apply.
        QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("usr/share/zebrulka"))));
        UstawKatalogProgramu(program);
        QVERIFY(Zainstalowany());
        QCOMPARE(SciezkaUstawien(), rozwin(ini));
        QCOMPARE(KatalogGracza(), rozwin(gracza));
    }

    // The background dialog opens where the player's own pictures are, once there are any.
    void katalogDialoguTla()
    {
        // Three main windows on one prefix: one with no player folder, one with an empty player
        // folder, and one with a picture in the player folder.
        QTemporaryDir tmp;
        const QString program = tmp.filePath(QStringLiteral("usr/bin/"));
        QVERIFY(QDir().mkpath(program));
        QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("usr/share/zebrulka/Tla"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(tmp.filePath(QStringLiteral("local"))));
        UstawKatalogProgramu(program);

        TNagrywajacyOdtwarzacz dzwieki;
        auto pierwsza = std::make_unique<TGlowna>();
        pierwsza->Odtwarzacz = &dzwieki;
        Obsluz([&] { pierwsza->FormCreate(); });
        QCOMPARE(pierwsza->DialogTla->KatalogPoczatkowy(), tmp.filePath(QStringLiteral("usr/share/zebrulka/Tla/")));

        const QString tlaGracza = tmp.filePath(QStringLiteral("local/Zebrulka/Tla/"));
        QVERIFY(QDir().mkpath(tlaGracza));
        // An empty player Tla folder does not count, so the dialog still opens in the game's
        // folder.
        auto pusty = std::make_unique<TGlowna>();
        pusty->Odtwarzacz = &dzwieki;
        Obsluz([&] { pusty->FormCreate(); });
        QCOMPARE(pusty->DialogTla->KatalogPoczatkowy(), tmp.filePath(QStringLiteral("usr/share/zebrulka/Tla/")));

        QVERIFY(ZapiszObraz(tlaGracza + QStringLiteral("moje.bmp"), QSize(4, 4), Qt::red));
        // Each window fixes its starting folder during its own FormCreate, so a new window is
        // needed to see the picture just written.
        auto druga = std::make_unique<TGlowna>();
        druga->Odtwarzacz = &dzwieki;
        Obsluz([&] { druga->FormCreate(); });
        QCOMPARE(druga->DialogTla->KatalogPoczatkowy(), tlaGracza);
    }
};

QTEST_MAIN(TestTryby)
#include "tst_Tryby.moc"
