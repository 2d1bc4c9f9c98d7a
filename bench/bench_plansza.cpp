// The cost of drawing the board and of a deal, on Qt's offscreen platform at the scale
// given by --skala (1 or 2, as QT_SCALE_FACTOR would set it):
//  - a full repaint of the board, the background and all 28 stones, drawn by
//    QWidget::render into an image of the screen's device pixel ratio, and the
//    background alone repainted in the shown window;
//  - NowaGra alone, and NowaGra with the frame that shows it in the shown window;
//  - a full repaint of the board enlarged 1, 2 and 3 times with its window, and one
//    step of a resize by the pointer: a new size to the frame that shows it.
// Each with the built-in stones and tile, and with a stone set and background read
// from BMP files (1x pictures, which a 2x screen has to scale).
#include "Statystyka.h"

#include "appearance/LumoTiledBitmap.h"
#include "platform/Blad.h"
#include "platform/Czcionka.h"
#include "platform/KatalogProgramu.h"
#include "ui/Glowny.h"
#include "ui/Okna.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLayout>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>

namespace {

constexpr int Rozgrzewka = 50;

// Counts the paint events of the board's own controls, to be sure a repaint below
// really drew all of them and not a cached picture.
class LicznikMalowania : public QObject
{
public:
    int liczba = 0;
    bool eventFilter(QObject *, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::Paint)
            ++liczba;
        return false;
    }
};

double mikrosekundy(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

// All threads: Qt hands the rows of a large fill to its own thread pool.
double czasProcesora()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

// Each round by the clock on the wall and by the CPU time of the process: on a busy
// machine the first also counts the time other programs had the cores, the second not.
struct Pomiar {
    Rozklad sciana;
    Rozklad procesor;
};

// Times `mierzone` n times; `przed` runs untimed before each, to start every round
// from the same state.
Pomiar mierz(int n, const std::function<void()> &przed, const std::function<void()> &mierzone)
{
    std::vector<double> sciana, procesor;
    sciana.reserve(n);
    procesor.reserve(n);
    for (int i = 0; i < Rozgrzewka + n; ++i) {
        przed();
        const double c0 = czasProcesora();
        const auto t0 = std::chrono::steady_clock::now();
        mierzone();
        const auto t1 = std::chrono::steady_clock::now();
        const double c1 = czasProcesora();
        if (i >= Rozgrzewka) {
            sciana.push_back(mikrosekundy(t1 - t0));
            procesor.push_back(c1 - c0);
        }
    }
    return {Policz(sciana), Policz(procesor)};
}

void wypisz(const char *co, const Pomiar &p)
{
    std::printf("  %-34s min %8.1f  median %8.1f  max %9.1f us;  CPU time median %8.1f us  (n=%d)\n", co, p.sciana.min,
                p.sciana.mediana, p.sciana.max, p.procesor.mediana, p.sciana.liczba);
}

// The offscreen platform warns about what it cannot do; none of that matters here.
void bezSzumu(QtMsgType typ, const QMessageLogContext &, const QString &tekst)
{
    if (typ == QtWarningMsg
        && (tekst.contains(QLatin1String("propagateSizeHints")) || tekst.contains(QLatin1String("XDG_RUNTIME_DIR"))))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(tekst));
}

void wymagaj(bool warunek, const char *co)
{
    if (!warunek) {
        std::fprintf(stderr, "bench_plansza: %s\n", co);
        std::exit(1);
    }
}

} // namespace

int main(int argc, char **argv)
{
    double skala = 1;
    int powtorzenia = 2000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--skala"))
            skala = std::atof(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--powtorzenia"))
            powtorzenia = std::atoi(argv[i + 1]);
    }
    wymagaj(skala >= 1 && powtorzenia > 0, "usage: bench_plansza [--skala 1|2] [--powtorzenia N]");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(skala));
    qInstallMessageHandler(bezSzumu);

    QApplication aplikacja(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zebrulka"));
    UstawCzcionkeOkien();
    UstawPokazywanieBledow([](const QString &komunikat) {
        std::fprintf(stderr, "bench_plansza: the game reported: %s\n", qPrintable(komunikat));
        std::exit(1);
    });

    // A folder of its own with a settings file that opens no help window; the stone
    // set and background come straight from the staged portable folder.
    QTemporaryDir katalog;
    wymagaj(katalog.isValid(), "no temporary folder");
    {
        QFile ini(katalog.filePath(QStringLiteral("Zebrulka.ini")));
        wymagaj(ini.open(QIODevice::WriteOnly), "cannot write Zebrulka.ini");
        ini.write("[Ustawienia]\r\nPierwszyRaz=0\r\n");
    }
    UstawKatalogProgramu(katalog.path() + QLatin1Char('/'));

    const std::unique_ptr<TGlowna> glowna(UtworzOkna());
    glowna->show();
    QElapsedTimer czekanie;
    czekanie.start();
    while (!(glowna->windowHandle() && glowna->windowHandle()->isExposed()) && czekanie.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    wymagaj(glowna->windowHandle() && glowna->windowHandle()->isExposed(), "the main window was never exposed");
    wymagaj(qFuzzyCompare(glowna->devicePixelRatio(), skala), "the window is not at the requested scale");

    LicznikMalowania licznik;
    glowna->PowieloneTlo->installEventFilter(&licznik);
    for (int n = 1; n <= 28; ++n)
        glowna->Kamien(n)->installEventFilter(&licznik);

    const QRect plansza(0, 0, TGlowna::SzerokoscObszaru, TGlowna::WysokoscPlanszy);
    QImage obraz(plansza.size() * skala, QImage::Format_RGB32);
    obraz.setDevicePixelRatio(skala);

    const auto oproznij = [] { QApplication::processEvents(); };
    // What the event loop does with the updates a change asks for: one sync of the
    // window's backing store.
    const auto synchronizuj = [&] {
        QEvent zadanie(QEvent::UpdateRequest);
        QApplication::sendEvent(glowna.get(), &zadanie);
    };

    std::printf("Board at scale %g (%d x %d device pixels), %d rounds each, in microseconds:\n", skala, obraz.width(),
                obraz.height(), powtorzenia);

    const auto zestaw = [&](const char *nazwa) {
        std::printf(" %s\n", nazwa);
        glowna->NowaGra();
        synchronizuj();
        oproznij();

        // Qt keeps the window's picture and never redraws an opaque stone that did not
        // change, so drawing everything anew is QWidget::render of the board.
        licznik.liczba = 0;
        const Pomiar calosc =
            mierz(powtorzenia, oproznij, [&] { glowna->Plansza->render(&obraz, QPoint(), QRegion(plansza)); });
        wymagaj(licznik.liczba >= (Rozgrzewka + powtorzenia) * 29, "a full repaint skipped part of the board");
        wypisz("full repaint (background, 28 stones)", calosc);

        // The background alone, around the stones: showing it again, a new picture.
        licznik.liczba = 0;
        const Pomiar tlo = mierz(powtorzenia, oproznij, [&] { glowna->PowieloneTlo->repaint(); });
        wymagaj(licznik.liczba >= Rozgrzewka + powtorzenia, "the background was not repainted");
        wypisz("background on screen (repaint())", tlo);

        const Pomiar rozdanie = mierz(
            powtorzenia,
            [&] {
                synchronizuj();
                oproznij();
            },
            [&] { glowna->NowaGra(); });
        wypisz("deal (NowaGra)", rozdanie);

        // A deal and the frame that shows it: every stone is drawn again.
        licznik.liczba = 0;
        const Pomiar rozdanieNaEkranie = mierz(powtorzenia, oproznij, [&] {
            glowna->NowaGra();
            synchronizuj();
        });
        wymagaj(licznik.liczba >= (Rozgrzewka + powtorzenia) * 28, "a deal did not repaint every stone");
        wypisz("deal and its frame on screen", rozdanieNaEkranie);
        // The board enlarged with its window: each step of a resize is a size never
        // seen before, so the stones and the tile are made again for it.
        const auto powieksz = [&](int w, int h) {
            glowna->resize(glowna->size() - glowna->Plansza->size() + QSize(w, h + TGlowna::WysokoscPaska));
            glowna->layout()->activate();
        };
        double powiekszonaMediana = 0;
        for (const int razy : {1, 2, 3}) {
            const QSize rozmiar(TGlowna::SzerokoscObszaru * razy, TGlowna::WysokoscPlanszy * razy);
            powieksz(rozmiar.width(), rozmiar.height());
            synchronizuj();
            oproznij();
            QImage duzy(rozmiar * skala, QImage::Format_RGB32);
            duzy.setDevicePixelRatio(skala);
            licznik.liczba = 0;
            const Pomiar p = mierz(powtorzenia, oproznij, [&] {
                glowna->Plansza->render(&duzy, QPoint(), QRegion(QRect(QPoint(), rozmiar)));
            });
            wymagaj(licznik.liczba >= (Rozgrzewka + powtorzenia) * 29, "an enlarged repaint skipped part of the board");
            const QByteArray co = QByteArray("full repaint, board at ") + QByteArray::number(razy) + "x";
            wypisz(co.constData(), p);
            powiekszonaMediana = p.sciana.mediana;
        }
        int krok = 0;
        const Pomiar zmiana = mierz(std::min(powtorzenia, 300), oproznij, [&] {
            ++krok;
            const int w = 2 * TGlowna::SzerokoscObszaru + krok % 200;
            powieksz(w, w * TGlowna::WysokoscPlanszy / TGlowna::SzerokoscObszaru);
            synchronizuj();
        });
        wypisz("resize step (new size to its frame)", zmiana);
        powieksz(TGlowna::SzerokoscObszaru, TGlowna::WysokoscPlanszy);
        synchronizuj();
        oproznij();
        std::printf("  repaint at 3x under 2 ms: %s; a resize step under 16 ms: %s (wall-clock medians)\n",
                    Ocena(powiekszonaMediana < 2000), Ocena(zmiana.sciana.mediana < 16000));
        if (skala >= 2)
            std::printf(
                "  full repaint under 2 ms at scale 2: %s by the wall-clock median, %s by the CPU-time median\n",
                Ocena(calosc.sciana.mediana < 2000), Ocena(calosc.procesor.mediana < 2000));
    };

    zestaw("built-in stones and background tile");

    const QString przenosny = QStringLiteral(ZEBRULKA_PORTABLE_DIR "/");
    glowna->Skora = przenosny + QStringLiteral("Kamienie/Drewno/");
    glowna->WczytajZestaw(glowna->Skora);
    glowna->PowieloneTlo->setBitmap(WczytajObrazTla(przenosny + QStringLiteral("Tla/Drewno.bmp")));
    zestaw("stone set Drewno with Tla/Drewno.bmp (pictures read from BMP files)");
    return 0;
}
