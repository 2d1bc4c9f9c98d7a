#include "Pomocnicy.h"

#include "platform/Blad.h"
#include "platform/Jezyk.h"
#include "platform/KatalogProgramu.h"
#include "platform/SygnalyZamkniecia.h"
#include "storage/PlikUstawien.h"
#include "storage/Rekord.h"
#include "ui/Glowny.h"
#include "ui/Okna.h"
#include "ui/Rekordowy.h"
#include "ui/Statystyczny.h"
#include "ui/Zwycieski.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include <csignal>
#include <sys/stat.h>

namespace {

const QByteArray Poczatek = "[Statystyki]\r\nWszystkie=10\r\nWygrane=4\r\nPrzegrane=6\r\n"
                            "[Ustawienia]\r\nPierwszyRaz=0\r\n";
// Deal 12345 with no move made, 11 s played.
const QByteArray Zachowana = "[Gra]\r\nNumer=12345\r\nRuchy=0:\r\nSekundy=11\r\nWspomagana=0\r\n";

// The process catches that signal: its handler is in place.
bool lapie(qint64 pid, int sygnal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &wiersz : status.readAll().split('\n')) {
        if (wiersz.startsWith("SigCgt:"))
            return (wiersz.mid(7).trimmed().toULongLong(nullptr, 16) >> (sygnal - 1)) & 1;
    }
    return false;
}

template <typename Warunek> bool doczekaj(Warunek warunek, int ms = 15000)
{
    QElapsedTimer zegar;
    zegar.start();
    while (!warunek()) {
        if (zegar.elapsed() > ms)
            return false;
        QTest::qWait(20);
    }
    return true;
}

} // namespace

// The real program ended by the system (a logout, a shutdown, a closed terminal) and
// killed outright: the run is written as a close writes it, and a kept game is never lost.
class TestZamykanieSystemu : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> katalog;
    QString folder;
    QStringList bledy;
    TNagrywajacyOdtwarzacz dzwieki;

    QString ini() const { return folder + QStringLiteral("Zebrulka.ini"); }
    QString wpis(const char *sekcja, const char *klucz) const
    {
        return TPlikUstawien(ini()).CzytajTekst(QString::fromLatin1(sekcja), QString::fromLatin1(klucz),
                                                QStringLiteral("(none)"));
    }

    // The game from a copy of the portable folder, started from elsewhere.
    std::unique_ptr<QProcess> uruchomGre()
    {
        auto p = std::make_unique<QProcess>();
        p->setWorkingDirectory(katalog->path());
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(folder + QStringLiteral("zebrulka"), {});
        return p;
    }

private slots:
    void initTestCase() { PrzygotujOkna(bledy); }

    void init()
    {
        UstawJezykTestowy(true);
        katalog = std::make_unique<QTemporaryDir>();
        folder = katalog->filePath(QStringLiteral("Zebrulka/"));
        QCOMPARE(QProcess::execute(QStringLiteral("cp"),
                                   {QStringLiteral("-a"), QStringLiteral(ZEBRULKA_PORTABLE_DIR), folder}),
                 0);
        QFile::remove(ini());
        bledy.clear();
    }

    void cleanup() { UstawKatalogProgramu(QString()); }

    // A signal with a game on: counted, and lost or kept as the option says. A write
    // the file refuses still ends the program, with no box waiting for a player.
    void sygnalZamyka_data()
    {
        QTest::addColumn<int>("sygnal");
        QTest::addColumn<bool>("opcja");
        QTest::addColumn<bool>("wczesniejsza");
        QTest::addColumn<bool>("odmowa");
        QTest::addColumn<int>("wszystkie");
        QTest::addColumn<int>("przegrane");
        QTest::addColumn<bool>("zachowana");
        QTest::newRow("SIGTERM, option off") << SIGTERM << false << false << false << 11 << 7 << false;
        QTest::newRow("SIGTERM, option on") << SIGTERM << true << false << false << 11 << 6 << true;
        QTest::newRow("SIGTERM, a resumed game") << SIGTERM << true << true << false << 10 << 6 << true;
        QTest::newRow("SIGHUP, option off") << SIGHUP << false << false << false << 11 << 7 << false;
        QTest::newRow("SIGINT, option on") << SIGINT << true << false << false << 11 << 6 << true;
        QTest::newRow("SIGTERM, the write refused") << SIGTERM << true << true << true << 10 << 6 << true;
    }

    void sygnalZamyka()
    {
        QFETCH(int, sygnal);
        QFETCH(bool, opcja);
        QFETCH(bool, wczesniejsza);
        QFETCH(bool, odmowa);
        QFETCH(int, wszystkie);
        QFETCH(int, przegrane);
        QFETCH(bool, zachowana);
        NadpiszPlik(ini(), Poczatek + (opcja ? "ZapamietajGre=1\r\n" : "ZapamietajGre=0\r\n")
                               + (wczesniejsza ? Zachowana : QByteArray()));
        if (odmowa) // a lock no copy can take
            QCOMPARE(::mkfifo(QFile::encodeName(ini() + QStringLiteral(".lock")).constData(), 0600), 0);

        auto gra = uruchomGre();
        QVERIFY2(gra->waitForStarted(), qPrintable(gra->errorString()));
        QVERIFY2(doczekaj([&] { return lapie(gra->processId(), sygnal); }), "the signal is not handled");
        QCOMPARE(::kill(pid_t(gra->processId()), sygnal), 0);
        const bool skonczona = gra->waitForFinished(15000);
        if (!skonczona)
            gra->kill();
        const QByteArray wyjscie = gra->readAll();
        QVERIFY2(skonczona, "still running: " + wyjscie);
        QVERIFY2(gra->exitStatus() == QProcess::NormalExit && gra->exitCode() == 0, wyjscie.constData());
        QCOMPARE(wyjscie.contains("Unable to write to"), odmowa);

        QCOMPARE(wpis("Statystyki", "Wszystkie").toInt(), wszystkie);
        QCOMPARE(wpis("Statystyki", "Przegrane").toInt(), przegrane);
        QCOMPARE(wpis("Gra", "Numer") != QLatin1String("(none)"), zachowana);
        if (wczesniejsza)
            QCOMPARE(wpis("Gra", "Numer"), QStringLiteral("12345"));
        QCOMPARE(wpis("Gra", "Wlasciciel"), QStringLiteral("(none)"));
    }

    // A signal while a dialog waits for the player ends the dialog's loop too: the run
    // is written and the program's loop is told to end. Run in a child, as the end of
    // the program's loop would end every later dialog of this test program.
    void sygnalPrzyOtwartymOknie()
    {
        if (!WDziecku()) {
            UruchomWDziecku();
            return;
        }
        NadpiszPlik(ini(), Poczatek + "ZapamietajGre=1\r\n");
        UstawKatalogProgramu(folder);
        const std::unique_ptr<TGlowna> g(UtworzOkna());
        TSygnalyZamkniecia sygnaly;
        connect(&sygnaly, &TSygnalyZamkniecia::Zamknij, g.get(), &TGlowna::ZamknijNaZadanieSystemu);
        sygnaly.Sluchaj();
        g->show();
        QTimer::singleShot(200, [] { ::raise(SIGTERM); });
        g->Statystyki1->trigger();
        QVERIFY(!g->Statystyczna->isVisible());
        QVERIFY(!g->isVisible());
        QCOMPARE(wpis("Statystyki", "Wszystkie"), QStringLiteral("11"));
        QCOMPARE(wpis("Statystyki", "Przegrane"), QStringLiteral("6"));
        QVERIFY(wpis("Gra", "Numer") != QLatin1String("(none)"));
    }

    // A signal while the game's end is on the screen: the best time just made is
    // stored under the name the box offers, never under the previous holder's, whose
    // time it beat. Run in a child, as sygnalPrzyOtwartymOknie is.
    void sygnalPrzyRekordzie_data()
    {
        QTest::addColumn<bool>("przyImieniu");
        QTest::newRow("the win box waits") << false;
        QTest::newRow("the name box waits") << true;
    }

    void sygnalPrzyRekordzie()
    {
        QFETCH(bool, przyImieniu);
        if (!WDziecku()) {
            UruchomWDziecku();
            return;
        }
        NadpiszPlik(ini(), Poczatek + "[Rekord]\r\nImie=" + Zakoduj(KluczRekordu, "Stary")
                               + "\r\nCzas=" + Zakoduj(KluczRekordu, "100") + "\r\n");
        UstawKatalogProgramu(folder);
        std::unique_ptr<TGlowna> g(UtworzOkna());
        TSygnalyZamkniecia sygnaly;
        connect(&sygnaly, &TSygnalyZamkniecia::Zamknij, g.get(), &TGlowna::ZamknijNaZadanieSystemu);
        sygnaly.Sluchaj();
        g->show();
        QCOMPARE(g->RekordImie, QStringLiteral("Stary"));
        const QString domyslne = g->DomyslneImie;
        ZostawTylko(*g, {22, 28});
        Ustaw(g->Kamien(22), 6, 6);
        Ustaw(g->Kamien(28), 0, 0);
        g->Sekundy = 5;
        QTimer czekanie;
        connect(&czekanie, &QTimer::timeout, [&] {
            if (przyImieniu && g->Zwycieska->isVisible()) {
                g->Zwycieska->reject();
            } else if (przyImieniu ? g->Rekordowa->isVisible() : g->Zwycieska->isVisible()) {
                czekanie.stop();
                ::raise(SIGTERM);
            }
        });
        czekanie.start(50);
        g->Kamien1DragDrop(g->Kamien(22), g->Kamien(28), 0, 0);
        QVERIFY(!czekanie.isActive());
        g.reset();

        bledy.clear();
        auto nastepna = UruchomionaGlowna(dzwieki);
        QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(u'\n')));
        QCOMPARE(nastepna->RekordCzas, 5);
        QCOMPARE(nastepna->RekordImie, domyslne);
        QCOMPARE(wpis("Statystyki", "Wygrane"), QStringLiteral("5"));
    }

    // A kept game resumed by a running copy stays in the file: another copy leaves it
    // while that one lives, and a start after it was killed resumes it.
    void wznowionaZostaje_data()
    {
        QTest::addColumn<bool>("zabita");
        QTest::newRow("the owner runs") << false;
        QTest::newRow("the owner killed") << true;
    }

    void wznowionaZostaje()
    {
        QFETCH(bool, zabita);
        NadpiszPlik(ini(), Poczatek + "ZapamietajGre=1\r\n" + Zachowana);
        auto gra = uruchomGre();
        QVERIFY2(gra->waitForStarted(), qPrintable(gra->errorString()));
        QVERIFY2(doczekaj([&] { return wpis("Gra", "Wlasciciel").startsWith(QString::number(gra->processId())); }),
                 qPrintable(QStringLiteral("[Gra] as the resuming copy left it: Numer=%1, Wlasciciel=%2")
                                .arg(wpis("Gra", "Numer"), wpis("Gra", "Wlasciciel"))));
        if (zabita) {
            gra->kill();
            QVERIFY(gra->waitForFinished());
        }

        UstawKatalogProgramu(folder);
        auto druga = UruchomionaGlowna(dzwieki);
        QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(u'\n')));
        QCOMPARE(druga->Sekundy, zabita ? 11 : 0);
        QCOMPARE(druga->Gra().Numer() == 12345u, zabita);
        QVERIFY(Obsluz([&] { druga->FormClose(); }));
        // Kept again by the copy that took it over, or still the running copy's.
        QCOMPARE(wpis("Gra", "Numer"), QStringLiteral("12345"));
        QCOMPARE(wpis("Gra", "Wlasciciel").isEmpty() || wpis("Gra", "Wlasciciel") == QLatin1String("(none)"), zabita);
        if (!zabita) {
            gra->terminate();
            QVERIFY(gra->waitForFinished(15000));
        }
    }
};

QTEST_MAIN(TestZamykanieSystemu)
#include "tst_ZamykanieSystemu.moc"
