/*
 * Provides helpers shared by the game tests. These include a sound player that records instead of
 * playing, and main windows either dealt directly or started through FormCreate. They also set
 * stones or keep only some, report where a window differs from a position, and close the next
 * modal window by polling on timers. UruchomWDziecku reruns the current test function and row in a
 * child process, with WDziecku telling the child apart, and there are data rows for unusual files
 * and for the menu items that replace the position.
 */
#include "Pomocnicy.h"

#include "game/Kamien.h"
#include "platform/Blad.h"
#include "platform/Czcionka.h"
#include "platform/Pomoc.h"
#include "ui/Glowny.h"
#include "ui/Numerowy.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>

#include <sys/stat.h>

void TNagrywajacyOdtwarzacz::Odtworz(const QString &sciezka)
{
    // Each call appends both the full path and the bare file name, so the two lists stay parallel
    // and in call order.
    sciezki << sciezka;
    pliki << QFileInfo(sciezka).fileName();
}

void PrzygotujOkna(QStringList &bledy)
{
    UstawCzcionkeOkien();
    // The lambda holds bledy by reference, so the caller's list must outlive every error that can
    // still be shown.
    UstawPokazywanieBledow([&bledy](const QString &komunikat) { bledy << komunikat; });
    Pomoc::UstawPrzegladarke([](const QString &, int) {});
}

std::unique_ptr<TGlowna> RozdanaGlowna(TNagrywajacyOdtwarzacz &dzwieki)
{
    auto g = std::make_unique<TGlowna>();
    // The recorder is attached and the sound folder set before UstawJezyk and NowaGra, so any cue
    // they play is recorded rather than played.
    g->Odtwarzacz = &dzwieki;
    g->KatalogDzwiekow = QStringLiteral("/gra/Dzwieki/");
    g->UstawJezyk();
    g->RekordCzas = 999;
    g->GraZakonczona = true;
    g->NowaGra();
    // Clears whatever the deal itself recorded, so a test sees only the cues of its own actions.
    dzwieki = {};
    return g;
}

std::unique_ptr<TGlowna> UruchomionaGlowna(TNagrywajacyOdtwarzacz &dzwieki)
{
    auto g = std::make_unique<TGlowna>();
    // The recorder is attached before FormCreate, so start-up cues are recorded too.
    g->Odtwarzacz = &dzwieki;
    Obsluz([&] { g->FormCreate(); });
    return g;
}

void NadpiszPlik(const QString &sciezka, const QByteArray &tresc)
{
    QFile f(sciezka);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(tresc), tresc.size());
}

QByteArray ZawartoscPliku(const QString &sciezka)
{
    QFile f(sciezka);
    // A missing or unreadable file reads as empty, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Ustaw(TKamien *k, int gora, int dol, bool odkryty, bool widoczny)
{
    auto *g = qobject_cast<TGlowna *>(k->window());
    // The whole position is copied, one entry is changed and the result is set back, so the game
    // and the board change together. The entry is found by NumerKamienia.
    TPozycja p = g->Pozycja();
    p[g->NumerKamienia(k)] = {gora, dol, odkryty, widoczny};
    g->UstawPozycje(p);
}

void Zdejmij(TKamien *k)
{
    Ustaw(k, k->WartoscGora(), k->WartoscDol(), true, false);
}

void ZostawTylko(TGlowna &g, std::initializer_list<int> numery)
{
    TPozycja p = g.Pozycja();
    // Stones are numbered 1 to 28. Every stone is turned face up, and only the listed numbers stay
    // visible; a number listed twice does no harm.
    for (int n = 1; n <= 28; ++n)
        p[n] = {p[n].gora, p[n].dol, true, std::find(numery.begin(), numery.end(), n) != numery.end()};
    g.UstawPozycje(p);
}

QString Roznice(const TGlowna &g, const TPozycja &p)
{
    // A difference in the game itself is reported before any single stone is checked.
    if (!(g.Pozycja() == p))
        return QStringLiteral("the game");
    for (int n = 1; n <= 28; ++n) {
        const TKamien *k = g.Kamien(n);
        if (k->WartoscGora() != p[n].gora || k->WartoscDol() != p[n].dol || k->OdwroconyLiczbami() != p[n].odkryty
            || k->Visible() != p[n].obecny)
            return QStringLiteral("stone %1").arg(n);
    }
    return {};
}

void ZamknijNastepneOkno(std::function<void(QWidget *)> zanim)
{
    // Gives up after a while: a dialog that never came must not be taken for a later
    // test's.
    auto proba = std::make_shared<std::function<void()>>();
    // 1000 tries 10 ms apart give up after about 10 s. The shared pointers let each shot post the
    // same closure again with one shared countdown.
    auto zostalo = std::make_shared<int>(1000);
    *proba = [proba, zostalo, zanim] {
        QWidget *okno = QApplication::activeModalWidget();
        if (!okno) {
            if (--*zostalo > 0)
                QTimer::singleShot(10, *proba);
            return;
        }
        if (zanim)
            zanim(okno);
        // The optional action runs first, for example accepting a dialog, and close comes after
        // it.
        okno->close();
    };
    QTimer::singleShot(0, *proba);
}

namespace {
const char ZmiennaDziecka[] = "ZEBRULKA_TEST_W_DZIECKU";
}

bool WDziecku()
{
    return qEnvironmentVariableIsSet(ZmiennaDziecka);
}

void UruchomWDziecku(int limitMs)
{
    QString funkcja = QString::fromLatin1(QTest::currentTestFunction());
    // "function:tag" is the command-line form in which QTest runs only that function with only
    // that row.
    if (QTest::currentDataTag())
        funkcja += QLatin1Char(':') + QString::fromUtf8(QTest::currentDataTag());
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QLatin1String(ZmiennaDziecka), QStringLiteral("1"));
    QProcess dziecko;
    dziecko.setProcessEnvironment(srodowisko);
    // Merging the channels keeps stderr in the output that failures and the log show.
    dziecko.setProcessChannelMode(QProcess::MergedChannels);
    dziecko.start(QCoreApplication::applicationFilePath(), {funkcja});
    QVERIFY2(dziecko.waitForStarted(), qPrintable(dziecko.errorString()));
    const bool skonczone = dziecko.waitForFinished(limitMs);
    // A child that runs past the limit is killed and waited for before its output is read.
    if (!skonczone) {
        dziecko.kill();
        dziecko.waitForFinished();
    }
    const QByteArray wyjscie = dziecko.readAll();
    QVERIFY2(skonczone, ("the child hung:\n" + wyjscie).constData());
    QVERIFY2(dziecko.exitStatus() == QProcess::NormalExit && dziecko.exitCode() == 0, wyjscie.constData());
    // What the child measured shows in the parent's log.
    for (const QString &wiersz : QString::fromUtf8(wyjscie).split(QLatin1Char('\n'))) {
        // Strips everything up to the first ") ", which removes the child's prefix from each QINFO
        // line.
        if (wiersz.startsWith(QLatin1String("QINFO")))
            qInfo().noquote() << wiersz.section(QLatin1String(") "), 1);
    }
}

void WierszeNiezwyklychPlikow()
{
    QTest::addColumn<QString>("rodzaj");
    QTest::newRow("fifo") << QStringLiteral("fifo");
    QTest::newRow("link to /dev/zero") << QStringLiteral("/dev/zero");
    QTest::newRow("link to /dev/null") << QStringLiteral("/dev/null");
    QTest::newRow("folder") << QStringLiteral("folder");
}

bool UtworzNiezwyklyPlik(const QString &rodzaj, const QString &sciezka)
{
    if (rodzaj == QStringLiteral("fifo"))
        return ::mkfifo(QFile::encodeName(sciezka).constData(), 0600) == 0;
    if (rodzaj == QStringLiteral("folder"))
        return QDir().mkdir(sciezka);
    // Any other kind is the target of a symbolic link made at sciezka.
    return QFile::link(rodzaj, sciezka);
}

void WierszePolecenZmianyPozycji()
{
    QTest::addColumn<QString>("polecenie");
    QTest::newRow("new deal") << QStringLiteral("Nowa1");
    QTest::newRow("deal number") << QStringLiteral("Rozdanie1");
    QTest::newRow("undo") << QStringLiteral("Cofnij1");
    QTest::newRow("redo") << QStringLiteral("Ponow1");
    QTest::newRow("restart") << QStringLiteral("OdNowa1");
}

void WykonajPolecenie(TGlowna &g, const QString &polecenie)
{
    QAction *a = g.findChild<QAction *>(polecenie);
    QVERIFY(a && a->isEnabled());
    // The closer is queued before the trigger so that it is already pending when the deal-number
    // dialog opens; it checks that the window is a TNumerowa and accepts it.
    if (a == g.Rozdanie1)
        ZamknijNastepneOkno([](QWidget *okno) {
            QVERIFY(qobject_cast<TNumerowa *>(okno));
            static_cast<TNumerowa *>(okno)->accept();
        });
    a->trigger();
}
