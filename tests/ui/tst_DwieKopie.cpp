#include "Pomocnicy.h"

#include "platform/Blad.h"
#include "platform/Jezyk.h"
#include "platform/KatalogProgramu.h"
#include "platform/Pomoc.h"
#include "storage/Kodowanie.h"
#include "storage/PlikUstawien.h"
#include "storage/Rekord.h"
#include "ui/Glowny.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

const char ZmiennaKopii[] = "ZEBRULKA_TEST_KOPIA";
const char ZmiennaKatalogu[] = "ZEBRULKA_TEST_KATALOG";

const QByteArray Poczatek = "[Statystyki]\r\nWszystkie=10\r\nWygrane=4\r\nPrzegrane=6\r\n"
                            "[Ustawienia]\r\nPierwszyRaz=0\r\nTylkoWygrywalne=0\r\n"
                            "[Rekord]\r\nImie="
                            + Zakoduj(KluczRekordu, "Stary") + "\r\nCzas=" + Zakoduj(KluczRekordu, "100")
                            + "\r\n"
                            // A player's notes, long enough that two closes overlap.
                            + "[Notatki]\r\n" + QByteArray(4 << 20, 'n') + "\r\n";

// What each copy plays and chooses. A: two more deals and a win in 50 s with every
// option the other way; B: three more deals, the last one left unfinished, 80 s.
struct TKopia {
    int noweRozdania;
    bool wygrana;
    int czas;
    const char *imie;
    bool opcje; // Dzwieki, PokazujCzas, PokazujTlo on; PokazujGodzine, TylkoWygrywalne off
    const char *sciezki;
};
const TKopia A{2, true, 50, "Ala", false, "/a/"};
const TKopia B{3, false, 80, "Bolek", true, "/b/"};

// The options and paths as one copy leaves them, as the file holds them.
QStringList opcjeKopii(const TKopia &k)
{
    const QString on = k.opcje ? QStringLiteral("1") : QStringLiteral("0");
    const QString off = k.opcje ? QStringLiteral("0") : QStringLiteral("1");
    return {QString::fromLatin1(k.sciezki) + QStringLiteral("Kamienie/"),
            on,
            QString::fromLatin1(k.sciezki) + QStringLiteral("tlo.bmp"),
            on,
            on,
            off,
            off};
}

QStringList opcjeWPliku(const TPlikUstawien &plik)
{
    const QString u = QStringLiteral("Ustawienia");
    const auto b = [&](const char *k, bool d) { return QString::number(plik.CzytajLogiczna(u, QLatin1String(k), d)); };
    const auto t = [&](const char *k) { return plik.CzytajTekst(u, QLatin1String(k), QString()); };
    return {t("Skora"),
            b("Dzwieki", true),
            t("Tlo"),
            b("PokazujTlo", true),
            b("PokazujCzas", true),
            b("PokazujGodzine", false),
            b("TylkoWygrywalne", false)};
}

// The child: one copy of the game on the folder it is given, closed when the parent
// says so.
int zagrajKopie(int argc, char **argv)
{
    QApplication aplikacja(argc, argv);
    const TKopia &k = qgetenv(ZmiennaKopii) == "A" ? A : B;
    UstawJezykTestowy(true);
    UstawPokazywanieBledow([](const QString &komunikat) {
        std::fprintf(stderr, "%s\n", qPrintable(komunikat));
        std::exit(2);
    });
    Pomoc::UstawPrzegladarke([](const QString &, int) {});
    UstawKatalogProgramu(qEnvironmentVariable(ZmiennaKatalogu));

    auto g = std::make_unique<TGlowna>();
    Obsluz([&] { g->FormCreate(); });
    for (int i = 0; i < k.noweRozdania; ++i)
        g->Nowa1->trigger();
    if (k.wygrana) { // as a win leaves it
        g->Wygrane = g->Wygrane + 1;
        g->GraZakonczona = true;
        g->RekordCzas = k.czas;
        g->RekordImie = QString::fromLatin1(k.imie);
    }
    g->Skora = QString::fromLatin1(k.sciezki) + QStringLiteral("Kamienie/");
    g->PlikTla = QString::fromLatin1(k.sciezki) + QStringLiteral("tlo.bmp");
    for (QAction *opcja : {g->Dzwieki, g->PokazujCzas, g->Tlo})
        opcja->setChecked(k.opcje);
    for (QAction *opcja : {g->PokazujGodzine, g->TylkoWygrywalne})
        opcja->setChecked(!k.opcje);
    if (!k.wygrana) { // a best time of its own, not as good as A's
        g->RekordCzas = k.czas;
        g->RekordImie = QString::fromLatin1(k.imie);
    }

    std::printf("gotowa\n");
    std::fflush(stdout);
    char wiersz[16];
    if (!std::fgets(wiersz, sizeof wiersz, stdin))
        return 3;
    // A refused close shows its error, and the child ends with it.
    g->close();
    return 0;
}

} // namespace

// Two copies of the game started from one folder, closed in turn and at the same
// moment: the games of both are counted, the better best time is kept, and the options
// are one copy's, never a mix.
class TestDwieKopie : public QObject
{
    Q_OBJECT

    std::unique_ptr<QProcess> uruchomKopie(const QString &katalog, const char *ktora)
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QLatin1String(ZmiennaKopii), QLatin1String(ktora));
        srodowisko.insert(QLatin1String(ZmiennaKatalogu), katalog);
        p->setProcessEnvironment(srodowisko);
        p->start(QCoreApplication::applicationFilePath(), {});
        return p;
    }

    static bool gotowa(QProcess &p)
    {
        while (!p.canReadLine()) {
            if (!p.waitForReadyRead(30000))
                return false;
        }
        return p.readLine() == "gotowa\n";
    }

    static bool zakonczona(QProcess &p)
    {
        if (p.state() != QProcess::NotRunning && !p.waitForFinished(30000))
            return false;
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

private slots:
    void poKoleiINaraz_data()
    {
        QTest::addColumn<bool>("naraz");
        QTest::addColumn<int>("proby");
        QTest::newRow("in turn, A first") << false << 1;
        QTest::newRow("at the same moment") << true << 10;
    }

    void poKoleiINaraz()
    {
        QFETCH(bool, naraz);
        QFETCH(int, proby);
        int ostatniaA = 0;
        for (int proba = 0; proba < proby; ++proba) {
            QTemporaryDir katalog;
            QVERIFY(katalog.isValid());
            const QString ini = katalog.filePath(QStringLiteral("Zebrulka.ini"));
            {
                QFile f(ini);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(Poczatek);
            }
            auto a = uruchomKopie(katalog.path(), "A");
            auto b = uruchomKopie(katalog.path(), "B");
            QVERIFY2(gotowa(*a), a->readAllStandardError().constData());
            QVERIFY2(gotowa(*b), b->readAllStandardError().constData());
            if (naraz) {
                // QProcess writes only while waiting: both lines go out before either wait.
                a->write("zamknij\n");
                b->write("zamknij\n");
                QVERIFY(a->waitForBytesWritten() && b->waitForBytesWritten());
            } else {
                a->write("zamknij\n");
                QVERIFY2(zakonczona(*a), a->readAllStandardError().constData());
                b->write("zamknij\n");
            }
            QVERIFY2(zakonczona(*a), a->readAllStandardError().constData());
            QVERIFY2(zakonczona(*b), b->readAllStandardError().constData());

            // Each copy's start deal and its new ones are games; A won one, B lost every
            // one, its unfinished last included.
            const TPlikUstawien plik(ini);
            const auto liczba = [&](const char *k) { return plik.CzytajLiczbe("Statystyki", QLatin1String(k), 0); };
            const auto rekord = [&](const char *k) {
                return Odkoduj(KluczRekordu, plik.CzytajTekst("Rekord", QLatin1String(k), QString()).toLatin1());
            };
            QCOMPARE(liczba("Wszystkie"), 10 + (1 + A.noweRozdania) + (1 + B.noweRozdania));
            QCOMPARE(liczba("Wygrane"), 4 + 1);
            QCOMPARE(liczba("Przegrane"), 6 + A.noweRozdania + (1 + B.noweRozdania));
            QCOMPARE(rekord("Imie"), QByteArray(A.imie));
            QCOMPARE(rekord("Czas"), QByteArray::number(A.czas));

            const QStringList opcje = opcjeWPliku(plik);
            QVERIFY2(opcje == opcjeKopii(A) || opcje == opcjeKopii(B), qPrintable(opcje.join(u' ')));
            if (!naraz)
                QCOMPARE(opcje, opcjeKopii(B)); // the last to close
            ostatniaA += opcje == opcjeKopii(A);
            QVERIFY(!QFileInfo::exists(ini + QStringLiteral(".lock")));
        }
        if (naraz)
            qInfo("A closed last in %d of %d tries", ostatniaA, proby);
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(ZmiennaKopii))
        return zagrajKopie(argc, argv);
    QApplication aplikacja(argc, argv);
    TestDwieKopie test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DwieKopie.moc"
