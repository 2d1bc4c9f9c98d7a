#include "Pomocnicy.h"

#include "platform/Blad.h"
#include "platform/Czcionka.h"
#include "platform/Jezyk.h"
#include "platform/KatalogProgramu.h"
#include "platform/Pomoc.h"
#include "ui/Glowny.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>
#include <thread>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

const QString zamknijPonownie = QStringLiteral("\n\nZamknij ponownie, aby wyjść bez zapisywania.");

// Sets a file's modification time that many milliseconds back, as a lock left by a
// copy killed a while ago.
bool postarz(const QString &sciezka, int ms)
{
    timeval czasy[2];
    gettimeofday(&czasy[0], nullptr);
    const qint64 us = qint64(czasy[0].tv_sec) * 1000000 + czasy[0].tv_usec - qint64(ms) * 1000;
    czasy[0].tv_sec = time_t(us / 1000000);
    czasy[0].tv_usec = suseconds_t(us % 1000000);
    czasy[1] = czasy[0];
    return ::utimes(QFile::encodeName(sciezka).constData(), czasy) == 0;
}

// What Qt writes into a lock: the owner's process, its program's name and the host.
QByteArray trescBlokady(qint64 pid, const QByteArray &program)
{
    return QByteArray::number(pid) + '\n' + program + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
}

} // namespace

// The close of the main window and the lock beside the settings file: whatever the
// folder holds, a close answers soon, and a second close always ends the game.
class TestZamykanie : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> katalog;
    QStringList bledy;
    TNagrywajacyOdtwarzacz dzwieki;

    QString ini() const { return katalog->filePath(QStringLiteral("Zebrulka.ini")); }
    QString blokada() const { return ini() + QStringLiteral(".lock"); }
    QByteArray plik() const { return ZawartoscPliku(ini()); }

    std::unique_ptr<TGlowna> uruchom() { return UruchomionaGlowna(dzwieki); }

private slots:
    void initTestCase()
    {
        UstawCzcionkeOkien();
        UstawPokazywanieBledow([this](const QString &k) { bledy << k; });
        Pomoc::UstawPrzegladarke([](const QString &, int) {});
    }

    void init()
    {
        UstawJezykTestowy(true);
        katalog = std::make_unique<QTemporaryDir>();
        UstawKatalogProgramu(katalog->path());
        bledy.clear();
    }

    void cleanup() { UstawKatalogProgramu(QString()); }

    // A lock (or the lock Qt takes to remove a stale one) that is no regular file: Qt
    // would wait on a FIFO or read a device for ever. The start and the close answer at
    // once, naming it; the second close ends the game. Run in a child.
    void niezwyklaBlokada_data()
    {
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<QString>("przyrostek");
        for (const char *przyrostek : {".lock", ".lock.rmlock"}) {
            for (const char *rodzaj : {"fifo", "/dev/zero", "/dev/null", "folder"}) {
                QTest::addRow("%s as %s", przyrostek, rodzaj)
                    << QString::fromLatin1(rodzaj) << QString::fromLatin1(przyrostek);
            }
        }
    }

    void niezwyklaBlokada()
    {
        if (!WDziecku()) {
            UruchomWDziecku();
            return;
        }
        QFETCH(QString, rodzaj);
        QFETCH(QString, przyrostek);
        const QString sciezka = ini() + przyrostek;
        QVERIFY(UtworzNiezwyklyPlik(rodzaj, sciezka));
        const QString odmowa = QStringLiteral("Unable to write to %1: to nie jest zwykły plik").arg(sciezka);

        QElapsedTimer zegar;
        zegar.start();
        auto g = uruchom();
        const qint64 start = zegar.restart();
        g->show();
        g->close();
        const qint64 zamkniecie = zegar.elapsed();
        qInfo("start %lld ms, close %lld ms", start, zamkniecie);
        QVERIFY2(start < 1000 && zamkniecie < 1000, "answered within a second");
        QCOMPARE(bledy, (QStringList{odmowa, odmowa + zamknijPonownie}));
        QVERIFY(g->isVisible());

        g->close();
        QVERIFY(g->isHidden());
        QCOMPARE(bledy.size(), 2);
        QVERIFY(!QFileInfo::exists(ini()));
        QVERIFY(!QFileInfo(sciezka).isFile());
    }

    // A lock a killed copy left behind costs no wait; a copy that really holds it is
    // waited for under a busy cursor, but not for long. Run in a child.
    void porzuconaBlokada_data()
    {
        QTest::addColumn<QString>("przypadek");
        QTest::addColumn<int>("najkrocej"); // ms the close takes at least
        QTest::addColumn<int>("najdluzej"); // and at most
        QTest::addColumn<bool>("zapisane");
        QTest::newRow("empty lock") << "empty lock" << 0 << 500 << true;
        QTest::newRow("empty rmlock beside the lock of a gone copy") << "empty rmlock" << 0 << 500 << true;
        QTest::newRow("empty lock and empty rmlock") << "both empty" << 0 << 500 << true;
        QTest::newRow("lock of a gone copy") << "gone" << 0 << 500 << true;
        QTest::newRow("holder ends after 2 s") << "ends" << 1900 << 2600 << true;
        QTest::newRow("holder stays") << "stays" << 4900 << 6000 << false;
    }

    void porzuconaBlokada()
    {
        if (!WDziecku()) {
            UruchomWDziecku();
            return;
        }
        QFETCH(QString, przypadek);
        QFETCH(int, najkrocej);
        QFETCH(int, najdluzej);
        QFETCH(bool, zapisane);
        NadpiszPlik(ini(), "[Statystyki]\r\nPrzegrane=4\r\n[Ustawienia]\r\nPierwszyRaz=0\r\n");
        auto g = uruchom();
        g->show();
        QVERIFY(bledy.isEmpty());

        QProcess wlasciciel;
        if (przypadek == QLatin1String("gone") || przypadek == QLatin1String("empty rmlock")) {
            wlasciciel.start(QStringLiteral("true"), {});
            QVERIFY(wlasciciel.waitForStarted());
            const qint64 pid = wlasciciel.processId();
            QVERIFY(wlasciciel.waitForFinished());
            NadpiszPlik(blokada(), trescBlokady(pid, "true"));
        } else if (przypadek == QLatin1String("ends") || przypadek == QLatin1String("stays")) {
            wlasciciel.start(QStringLiteral("sleep"),
                             {przypadek == QLatin1String("ends") ? QStringLiteral("2") : QStringLiteral("30")});
            QVERIFY(wlasciciel.waitForStarted());
            NadpiszPlik(blokada(), trescBlokady(wlasciciel.processId(), "sleep"));
        } else {
            NadpiszPlik(blokada(), {});
            QVERIFY(postarz(blokada(), 2000));
        }
        if (przypadek.startsWith(QLatin1String("empty rmlock")) || przypadek == QLatin1String("both empty")) {
            NadpiszPlik(blokada() + QStringLiteral(".rmlock"), {});
            QVERIFY(postarz(blokada() + QStringLiteral(".rmlock"), 2000));
        }

        // The window cannot look while its thread waits: another thread does.
        std::atomic<bool> zajety = false;
        std::atomic<bool> koniec = false;
        std::thread obserwator([&] {
            for (int i = 0; i < 150 && !koniec; ++i) {
                if (i > 10 && QGuiApplication::overrideCursor()
                    && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor)
                    zajety = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        QElapsedTimer zegar;
        zegar.start();
        g->close();
        const qint64 zamkniecie = zegar.elapsed();
        koniec = true;
        obserwator.join();
        wlasciciel.kill();
        wlasciciel.waitForFinished();
        qInfo("close %lld ms", zamkniecie);
        QVERIFY2(zamkniecie >= najkrocej && zamkniecie <= najdluzej, qPrintable(QString::number(zamkniecie)));
        QVERIFY(!QGuiApplication::overrideCursor());
        if (zapisane) {
            QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(u'\n')));
            QVERIFY(g->isHidden());
            QVERIFY(plik().contains("Przegrane=5\r\n"));
            QVERIFY(!QFileInfo::exists(blokada()));
        } else {
            QCOMPARE(
                bledy,
                QStringList{QStringLiteral("Unable to write to %1: plik jest zajęty przez inną kopię gry").arg(ini())
                            + zamknijPonownie});
            QVERIFY(g->isVisible());
            QVERIFY(plik().contains("Przegrane=4\r\n"));
        }
        // Only a wait shows the busy cursor.
        QCOMPARE(bool(zajety), najkrocej > 0);
    }

    // A close whose write the system refuses says why, and the next close ends the game:
    // without writing when the write fails again, with it when the player has mended
    // the cause in between.
    void zamkniecieZawszeSieKonczy_data()
    {
        QTest::addColumn<QString>("przypadek");
        QTest::addColumn<QString>("przyczyna");
        QTest::addColumn<bool>("naprawione");
        QTest::newRow("read-only file") << "read-only file"
                                        << "Brak dostępu" << false;
        QTest::newRow("read-only folder") << "read-only folder"
                                          << "Brak dostępu" << false;
        QTest::newRow("full disk") << "full disk"
                                   << "Brak miejsca na urządzeniu" << false;
        QTest::newRow("full disk, space made") << "full disk"
                                               << "Brak miejsca na urządzeniu" << true;
        QTest::newRow("a file in the folder's place") << "file for folder"
                                                      << "To nie jest katalog" << false;
    }

    void zamkniecieZawszeSieKonczy()
    {
        if (!WDziecku()) {
            UruchomWDziecku();
            return;
        }
        QFETCH(QString, przypadek);
        QFETCH(QString, przyczyna);
        QFETCH(bool, naprawione);
        const bool root = ::geteuid() == 0;
        if (przypadek.startsWith(QLatin1String("read-only")) && root)
            QSKIP("root writes past permissions: the player's run checks this row");

        QString folder = katalog->path();
        if (przypadek == QLatin1String("full disk")) {
            // A small private tmpfs of the child's own, filled up after the start.
            folder = katalog->filePath(QStringLiteral("pelny"));
            QVERIFY(QDir().mkdir(folder));
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0)
                QSKIP("no private tmpfs for this user");
            UstawKatalogProgramu(folder);
        } else if (przypadek == QLatin1String("file for folder")) {
            folder = katalog->filePath(QStringLiteral("gra"));
            QVERIFY(QDir().mkdir(folder));
            UstawKatalogProgramu(folder);
        }
        const QString sciezka = folder + QStringLiteral("/Zebrulka.ini");
        const QByteArray tresc = "[Statystyki]\r\nPrzegrane=4\r\n[Ustawienia]\r\nPierwszyRaz=0\r\n";
        NadpiszPlik(sciezka, tresc);
        auto g = uruchom();
        g->show();
        QVERIFY(bledy.isEmpty());

        const QString wypelnienie = folder + QStringLiteral("/wypelnienie");
        if (przypadek == QLatin1String("read-only file")) {
            QVERIFY(QFile::setPermissions(sciezka, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        } else if (przypadek == QLatin1String("read-only folder")) {
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
        } else if (przypadek == QLatin1String("full disk")) {
            QFile f(wypelnienie);
            QVERIFY(f.open(QIODevice::WriteOnly));
            const QByteArray kawalek(1024, 'x');
            while (f.write(kawalek) == kawalek.size() && f.flush()) {
            }
        } else {
            // As XDG_CONFIG_HOME naming a file: the settings' folder is a regular file.
            QVERIFY(QDir(folder).removeRecursively());
            NadpiszPlik(folder, "not a folder");
        }

        g->close();
        QCOMPARE(bledy,
                 QStringList{QStringLiteral("Unable to write to %1: %2").arg(sciezka, przyczyna) + zamknijPonownie});
        QVERIFY(g->isVisible());

        if (naprawione)
            QVERIFY(QFile::remove(wypelnienie));
        g->close();
        QVERIFY(g->isHidden());
        QCOMPARE(bledy.size(), 1);
        const QByteArray po = ZawartoscPliku(sciezka);
        if (naprawione)
            QVERIFY2(po.contains("Przegrane=5\r\n"), po.constData());
        else if (przypadek != QLatin1String("file for folder"))
            QCOMPARE(po, tresc);
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        if (przypadek == QLatin1String("full disk"))
            ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
    }
};

QTEST_MAIN(TestZamykanie)
#include "tst_Zamykanie.moc"
