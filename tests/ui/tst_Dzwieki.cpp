/*
 * Tests the game's sound cues from the choice of file up to the players that sound them. The
 * game-level tests put a recording player into TGlowna::Odtwarzacz, so they compare the paths and
 * file names it was handed with what was expected. The player tests run a real QSoundEffect,
 * through TOdtwarzaczQt or through TOdtwarzaczZModulu, which loads a module from the program's
 * folder. Every error the program would show is caught into bledy, and each player test ends by
 * requiring it empty. init builds a fresh, unshown main window for each test and cleanup destroys
 * it, together with any dialogs parented to it.
 */
#include "Pomocnicy.h"

#include "platform/Blad.h"
#include "platform/Czcionka.h"
#include "platform/Jezyk.h"
#include "platform/KatalogProgramu.h"
#include "platform/Odtwarzacz.h"
#include "platform/OdtwarzaczQt.h"
#include "ui/Dzwiek.h"
#include "ui/Glowny.h"
#include "ui/Rekordowy.h"
#include "ui/Zwycieski.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWaveDecoder>

#include <memory>

namespace {

// The shipped sounds are read from the source tree's data folder, so these tests check the files
// as committed.
const QString ZrodloDzwiekow = QStringLiteral(ZEBRULKA_SOURCE_DIR "/data/Dzwieki/");

// Each entry of /proc/self/fd is a link to something this process holds open, so a path is open
// when any link's target equals it. The match is an exact string comparison, and the check only
// works where procfs exists.
bool plikOtwarty(const QString &sciezka)
{
    // System keeps links to things that are not plain files or folders in the listing, so no
    // descriptor is left out.
    const QFileInfoList deskryptory =
        QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &d : deskryptory)
        if (d.symLinkTarget() == sciezka)
            return true;
    return false;
}

} // namespace

class TestDzwieki : public QObject
{
    Q_OBJECT

    std::unique_ptr<TGlowna> g;
    // Records each cue instead of playing it: sciezki holds the full paths and pliki the bare file
    // names.
    TNagrywajacyOdtwarzacz dzwieki;
    // Messages sent to the error display; init clears them before each test.
    QStringList bledy;

private slots:
    // The error handler is set once for the whole run and appends to this object's list.
    void initTestCase()
    {
        UstawCzcionkeOkien();
        UstawJezykTestowy(true);
        UstawPokazywanieBledow([this](const QString &b) { bledy << b; });
    }

    // Assigning {} drops the previous test's recorded cues. The window is built directly and never
    // shown, then given the language and the recorder.
    void init()
    {
        bledy.clear();
        dzwieki = {};
        g = std::make_unique<TGlowna>();
        g->UstawJezyk();
        g->Odtwarzacz = &dzwieki;
    }

    void cleanup() { g.reset(); }

    // Each named cue maps to folder plus its file. Numbers outside the named cues record nothing
    // at all, and an empty folder leaves the bare file name.
    void sciezkaDzwieku_data()
    {
        QTest::addColumn<QString>("katalog");
        QTest::addColumn<int>("dzwiek");
        QTest::addColumn<QStringList>("sciezki");
        const QString k = QStringLiteral("/gra/Dzwieki/");
        QTest::newRow("dzDrag") << k << int(dzDrag) << QStringList{k + "drag.wav"};
        QTest::newRow("dzDrop") << k << int(dzDrop) << QStringList{k + "drop.wav"};
        QTest::newRow("dzClick") << k << int(dzClick) << QStringList{k + "click.wav"};
        QTest::newRow("dzHscore") << k << int(dzHscore) << QStringList{k + "hscore.wav"};
        QTest::newRow("dzWin") << k << int(dzWin) << QStringList{k + "win.wav"};
        QTest::newRow("dzError") << k << int(dzError) << QStringList{k + "error.wav"};
        QTest::newRow("dzEegg") << k << int(dzEegg) << QStringList{k + "eegg.wav"};
        QTest::newRow("-1") << k << -1 << QStringList{};
        QTest::newRow("7") << k << 7 << QStringList{};
        QTest::newRow("1000") << k << 1000 << QStringList{};
        QTest::newRow("folder not set yet: the bare name") << QString() << int(dzWin) << QStringList{"win.wav"};
    }

    void sciezkaDzwieku()
    {
        QFETCH(QString, katalog);
        QFETCH(int, dzwiek);
        QFETCH(QStringList, sciezki);
        g->KatalogDzwiekow = katalog;
        // The callers look at the menu's mark, not the method.
        g->Dzwieki->setChecked(false);
        g->OdtworzDzwiek(dzwiek);
        QCOMPARE(dzwieki.sciezki, sciezki);
    }

    // With the best time at 999, 40 s is a new record, while 999 only equals it and gives none.
    // With sounds off, only the dialogs and the name remain.
    void zwyciestwoIRekordWKolejnosci_data()
    {
        QTest::addColumn<bool>("dzwiekiWlaczone");
        QTest::addColumn<int>("sekundy");
        QTest::addColumn<QStringList>("przebieg");
        QTest::newRow("nowy rekord") << true << 40 << QStringList{"drop.wav",   "win.wav",   "Zwycieska",
                                                                  "hscore.wav", "Rekordowa", "imię Zosia"};
        QTest::newRow("bez rekordu") << true << 999 << QStringList{"drop.wav", "win.wav", "Zwycieska"};
        QTest::newRow("nowy rekord, dźwięki wyłączone")
            << false << 40 << QStringList{"Zwycieska", "Rekordowa", "imię Zosia"};
    }

    // The last pair goes: the win sound, then the victory dialog; after it, a new
    // best time plays its sound and then asks for the name.
    void zwyciestwoIRekordWKolejnosci()
    {
        QFETCH(bool, dzwiekiWlaczone);
        QFETCH(int, sekundy);
        QFETCH(QStringList, przebieg);
        // The dialogs are parented to the window, so cleanup's reset deletes them too.
        auto *z = new TZwycieska(g.get());
        auto *r = new TRekordowa(g.get());
        z->FormCreate();
        r->FormCreate();
        g->Zwycieska = z;
        g->Rekordowa = r;
        g->Dzwieki->setChecked(dzwiekiWlaczone);
        g->RekordCzas = 999;
        g->Sekundy = sekundy;
        // Only stones 1 and 28 stay on the board, with these faces, so the drop below removes the
        // last pair and ends the game.
        ZostawTylko(*g, {1, 28});
        Ustaw(g->Kamien(1), 2, 4);
        Ustaw(g->Kamien(28), 3, 3);

        QStringList zdarzenia;
        int zapisane = 0;
        // Appends only the file names recorded since the last call. This keeps each dialog's name
        // after exactly the sounds that came before it.
        auto dopisz = [&] {
            zdarzenia << dzwieki.pliki.mid(zapisane);
            zapisane = int(dzwieki.pliki.size());
        };
        // The dialogs are modal and run inside the drop call, so only a timer can answer them.
        // Every 5 ms it logs the sounds so far and the visible modal window's name, types the name
        // into the record dialog, and presses OK.
        QTimer straznik;
        straznik.setInterval(5);
        connect(&straznik, &QTimer::timeout, this, [&] {
            QWidget *okno = QApplication::activeModalWidget();
            if (!okno || !okno->isVisible())
                return;
            dopisz();
            zdarzenia << okno->objectName();
            if (okno == r)
                QTest::keyClicks(r->Imie, QStringLiteral("Zosia"));
            QTest::mouseClick(okno->findChild<QPushButton *>(QStringLiteral("OK")), Qt::LeftButton);
        });
        straznik.start();
        // Returns only after the timer has closed every dialog the win opened.
        g->Kamien1DragDrop(g->Kamien(1), g->Kamien(28), 0, 0);
        straznik.stop();
        // Picks up any sound played after the last dialog closed.
        dopisz();
        // The name counts as an event only if the record dialog's input reached the window.
        if (g->RekordImie == QLatin1String("Zosia"))
            zdarzenia << QStringLiteral("imię Zosia");
        QCOMPARE(zdarzenia, przebieg);
        QVERIFY(g->GraZakonczona);
    }

    // The system player, on whatever sound output this machine has (often none).

    void brakujacyPlikJestCichy_data()
    {
        QTest::addColumn<QString>("sciezka");
        QTest::newRow("no file") << QStringLiteral("brak.wav");
        QTest::newRow("no folder") << QStringLiteral("nie/ma/Dzwieki/drag.wav");
        QTest::newRow("a folder, not a file") << QString();
    }

    // win.wav is played first so the effect has something to stop. Either playing or a non-Null
    // status is accepted, since the machine may have no sound output. The empty row makes the path
    // the temporary folder itself.
    void brakujacyPlikJestCichy()
    {
        QFETCH(QString, sciezka);
        QTemporaryDir katalog;
        TOdtwarzaczQt odtwarzacz;
        odtwarzacz.Odtworz(ZrodloDzwiekow + QStringLiteral("win.wav"));
        QVERIFY(odtwarzacz.Efekt()->isPlaying() || odtwarzacz.Efekt()->status() != QSoundEffect::Null);
        odtwarzacz.Odtworz(katalog.filePath(sciezka));
        // The cue before it stops, and nothing takes its place.
        QVERIFY(odtwarzacz.Efekt()->source().isEmpty());
        QVERIFY(!odtwarzacz.Efekt()->isPlaying());
        // The checks are repeated after a pause, so a cue started late would still be caught.
        QTest::qWait(50);
        QVERIFY(!odtwarzacz.Efekt()->isPlaying());
        QVERIFY(bledy.isEmpty());
    }

    // QTRY_COMPARE polls because the effect loads asynchronously. A file that starts with RIFF but
    // holds no sound must give Error, which shows the same path is not served from an earlier
    // load.
    void plikCzytanyPrzyKazdymOdtworzeniu()
    {
        QTemporaryDir katalog;
        const QString sciezka = katalog.filePath(QStringLiteral("click.wav"));
        QVERIFY(QFile::copy(ZrodloDzwiekow + QStringLiteral("click.wav"), sciezka));
        TOdtwarzaczQt odtwarzacz;

        odtwarzacz.Odtworz(sciezka);
        QTRY_COMPARE(odtwarzacz.Efekt()->status(), QSoundEffect::Ready);
        // Read whole and closed: nothing of the program holds the file.
        QVERIFY(!plikOtwarty(sciezka));

        // The same path again, but the file has changed: it is read anew.
        {
            QFile plik(sciezka);
            QVERIFY(plik.open(QIODevice::WriteOnly | QIODevice::Truncate));
            plik.write("RIFF, but not a sound at all");
        }
        odtwarzacz.Odtworz(sciezka);
        QTRY_COMPARE(odtwarzacz.Efekt()->status(), QSoundEffect::Error);

        // QFile::copy does not overwrite an existing file, so the broken file is removed first.
        QVERIFY(QFile::remove(sciezka));
        QVERIFY(QFile::copy(ZrodloDzwiekow + QStringLiteral("click.wav"), sciezka));
        odtwarzacz.Odtworz(sciezka);
        QTRY_COMPARE(odtwarzacz.Efekt()->status(), QSoundEffect::Ready);
        QVERIFY(!plikOtwarty(sciezka));
        QVERIFY(bledy.isEmpty());
    }

    // Cycling through the seven files forty times ends on i = 39, and 39 % 7 = 4 gives win.wav,
    // the source expected at the end. Sound effects are counted among qApp's descendants before,
    // during and after the player's life.
    void jedenEfektINieWstrzymujeGry()
    {
        const QStringList pliki{"drag.wav", "drop.wav", "click.wav", "hscore.wav", "win.wav", "error.wav", "eegg.wav"};
        const int przed = int(qApp->findChildren<QSoundEffect *>().size());
        QElapsedTimer czas;
        czas.start();
        {
            TOdtwarzaczQt odtwarzacz;
            for (int i = 0; i < 40; ++i)
                odtwarzacz.Odtworz(ZrodloDzwiekow + pliki[i % pliki.size()]);
            // 40 cues in a burst, the first making the effect: far below a game's tick.
            QVERIFY2(czas.elapsed() < 1500, qPrintable(QString::number(czas.elapsed())));
            // One effect for all cues: a new one cuts the old one off.
            QCOMPARE(int(qApp->findChildren<QSoundEffect *>().size()), przed + 1);
            QCOMPARE(odtwarzacz.Efekt()->source(), QUrl::fromLocalFile(ZrodloDzwiekow + pliki[39 % pliki.size()]));
            // Lets the last cue run for a moment before the player is destroyed under it.
            QTest::qWait(100);
        }
        QCOMPARE(int(qApp->findChildren<QSoundEffect *>().size()), przed);
        QVERIFY(bledy.isEmpty());
    }

    // The game's player is a module beside the executable, loaded at the first cue.

    void modulZKataloguProgramu()
    {
        // Points the program folder at the built portable layout, where the module lies. It is set
        // back to empty at the end so that later tests do not load the module.
        UstawKatalogProgramu(QStringLiteral(ZEBRULKA_PORTABLE_DIR));
        const int przed = int(qApp->findChildren<QSoundEffect *>().size());
        {
            TOdtwarzaczZModulu odtwarzacz;
            // Nothing is loaded until the first cue asks for it.
            QVERIFY(!odtwarzacz.Zaladowany());
            odtwarzacz.Odtworz(ZrodloDzwiekow + QStringLiteral("click.wav"));
            QVERIFY(odtwarzacz.Zaladowany());
            const auto efekty = qApp->findChildren<QSoundEffect *>();
            QCOMPARE(int(efekty.size()), przed + 1);
            QCOMPARE(efekty.last()->source(), QUrl::fromLocalFile(ZrodloDzwiekow + QStringLiteral("click.wav")));
        }
        // The module's player goes with its owner, effect and all.
        QCOMPARE(int(qApp->findChildren<QSoundEffect *>().size()), przed);
        UstawKatalogProgramu(QString());
        QVERIFY(bledy.isEmpty());
    }

    // Three folders with no usable player: no module file, a text file under the module's name,
    // and a real shared library that lacks the player. The last row is skipped where that library
    // is not installed.
    void bezModuluCisza_data()
    {
        QTest::addColumn<QString>("zawartosc");
        QTest::newRow("no module") << QString();
        QTest::newRow("not a library") << QStringLiteral("text");
        QTest::newRow("a library without the player") << QStringLiteral("/usr/lib/x86_64-linux-gnu/libz.so.1");
    }

    void bezModuluCisza()
    {
        QFETCH(QString, zawartosc);
        QTemporaryDir katalog;
        const QString modul = katalog.filePath(QStringLiteral("libzebrulka_dzwiek.so"));
        if (zawartosc == QLatin1String("text")) {
            QFile plik(modul);
            QVERIFY(plik.open(QIODevice::WriteOnly));
            plik.write("not an ELF file at all");
        } else if (!zawartosc.isEmpty()) {
            if (!QFileInfo::exists(zawartosc))
                QSKIP("no libz here");
            QVERIFY(QFile::copy(zawartosc, modul));
        }
        UstawKatalogProgramu(katalog.path());
        TOdtwarzaczZModulu odtwarzacz;
        // Two cues in a row, so a second attempt after the failed load must also stay silent and
        // unloaded without showing an error.
        odtwarzacz.Odtworz(ZrodloDzwiekow + QStringLiteral("click.wav"));
        odtwarzacz.Odtworz(ZrodloDzwiekow + QStringLiteral("drop.wav"));
        QVERIFY(!odtwarzacz.Zaladowany());
        UstawKatalogProgramu(QString());
        QVERIFY(bledy.isEmpty());
    }

    // Limits in milliseconds: the win and high-score fanfares may run up to 2000 ms, and every
    // other cue up to 600 ms.
    void plikiDzwiekow_data()
    {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<int>("najdluzejMs");
        QTest::newRow("drag") << "drag.wav" << 600;
        QTest::newRow("drop") << "drop.wav" << 600;
        QTest::newRow("click") << "click.wav" << 600;
        QTest::newRow("hscore") << "hscore.wav" << 2000;
        QTest::newRow("win") << "win.wav" << 2000;
        QTest::newRow("error") << "error.wav" << 600;
        QTest::newRow("eegg") << "eegg.wav" << 600;
    }

    // The files the game ships: short 16-bit PCM that the player can read.
    void plikiDzwiekow()
    {
        QFETCH(QString, plik);
        QFETCH(int, najdluzejMs);
        QFile f(ZrodloDzwiekow + plik);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QWaveDecoder dekoder(&f);
        QVERIFY(dekoder.open(QIODevice::ReadOnly));
        QVERIFY(dekoder.audioFormat().isValid());
        QCOMPARE(dekoder.audioFormat().sampleFormat(), QAudioFormat::Int16);
        // Longer than 20 ms, so the file is not empty or nearly so.
        QVERIFY(dekoder.duration() > 20);
        QVERIFY2(dekoder.duration() <= najdluzejMs, qPrintable(QString::number(dekoder.duration())));
    }

    // Hashes all seven files into a set. A size of 7 means no two cues share the same bytes.
    void plikiDzwiekowSaRozne()
    {
        QSet<QByteArray> skroty;
        const QStringList pliki{"drag.wav", "drop.wav", "click.wav", "hscore.wav", "win.wav", "error.wav", "eegg.wav"};
        for (const QString &p : pliki) {
            QFile f(ZrodloDzwiekow + p);
            QVERIFY(f.open(QIODevice::ReadOnly));
            skroty.insert(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1));
        }
        QCOMPARE(int(skroty.size()), 7);
    }
};

QTEST_MAIN(TestDzwieki)
#include "tst_Dzwieki.moc"
