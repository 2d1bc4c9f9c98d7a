// Shows the game's windows one after another on a real X display and has ImageMagick's
// import copy each from the screen into a PNG: the board with the built-in stones and
// with every shipped set, the board enlarged to 200 % and 300 % and in the middle of a
// drag, the three menus opened, and the five dialogs. Run through
// tools/zrzuty.sh, which picks the language (the locale) and the scale for each run.
//
//   zrzuty <portable folder> <output folder>

#include "appearance/Skorowy.h"
#include "model/Piramida.h"
#include "model/Pozycja.h"
#include "platform/Czcionka.h"
#include "platform/KatalogProgramu.h"
#include "platform/Pomoc.h"
#include "platform/Styl.h"
#include "storage/PlikUstawien.h"
#include "ui/Glowny.h"
#include "ui/Informacyjny.h"
#include "ui/Obrazki.h"
#include "ui/Okna.h"
#include "ui/Rekordowy.h"
#include "ui/Statystyczny.h"
#include "ui/Zwycieski.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <memory>

namespace {

QString g_wyjscie;
int g_bledy = 0;

void czekaj(int ms)
{
    QElapsedTimer zegar;
    zegar.start();
    while (zegar.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

// Waits until the window is mapped and painted, within a bounded time.
bool pokazany(QWidget *w)
{
    QElapsedTimer zegar;
    zegar.start();
    while (zegar.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        if (w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed()) {
            // Repaints and the flush to the X server.
            czekaj(300);
            return true;
        }
        QThread::msleep(5);
    }
    std::fprintf(stderr, "zrzuty: %s did not appear\n", qPrintable(w->objectName()));
    ++g_bledy;
    return false;
}

// Copies a rectangle of the screen, given in Qt's logical pixels, from the X server.
void zrzut(const QRect &logiczny, const QString &nazwa)
{
    const qreal skala = qApp->devicePixelRatio();
    const QRect r(qRound(logiczny.x() * skala), qRound(logiczny.y() * skala), qRound(logiczny.width() * skala),
                  qRound(logiczny.height() * skala));
    const QString plik = g_wyjscie + QLatin1Char('/') + nazwa + QStringLiteral(".png");
    const QString obszar = QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    const int wynik =
        QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                     QStringLiteral("-crop"), obszar, QStringLiteral("+repage"), plik});
    if (wynik != 0) {
        std::fprintf(stderr, "zrzuty: import failed for %s\n", qPrintable(plik));
        ++g_bledy;
        return;
    }
    std::printf("%s\n", qPrintable(plik));
}

void zrzutOkna(QWidget *okno, const QString &nazwa)
{
    okno->show();
    okno->raise();
    okno->activateWindow();
    if (pokazany(okno))
        zrzut(okno->frameGeometry(), nazwa);
}

// The same pyramid in every picture: the stones of the design, dealt face up where a
// deal turns them, or all face up to show every picture of a set.
void rozloz(TGlowna *glowna, bool wszystkieOdkryte)
{
    for (int n = 1; n <= Piramida::IleKamieni; ++n) {
        TKamien *k = glowna->Kamien(n);
        k->setWartoscGora(Piramida::PoczatkoweWartosci[n - 1].gora);
        k->setWartoscDol(Piramida::PoczatkoweWartosci[n - 1].dol);
        k->setOdwroconyLiczbami(wszystkieOdkryte);
    }
    for (int n : Piramida::OdkrytePoRozdaniu)
        glowna->Kamien(n)->setOdwroconyLiczbami(true);
}

std::unique_ptr<TGlowna> uruchom(const QString &katalog, const QString &zestaw)
{
    QFile::remove(katalog + QStringLiteral("Zebrulka.ini"));
    TPlikUstawien(katalog + QStringLiteral("Zebrulka.ini")).Zmien([&](TZmianyUstawien &ini) {
        const QString ustawienia = QStringLiteral("Ustawienia");
        const QString statystyki = QStringLiteral("Statystyki");
        ini.PiszLogiczna(ustawienia, QStringLiteral("PierwszyRaz"), false);
        ini.PiszLogiczna(ustawienia, QStringLiteral("PokazujGodzine"), true);
        if (!zestaw.isEmpty()) {
            ini.PiszTekst(ustawienia, QStringLiteral("Skora"), katalog + QStringLiteral("Kamienie/") + zestaw + u'/');
            ini.PiszTekst(ustawienia, QStringLiteral("Tlo"), katalog + QStringLiteral("Tla/") + zestaw + ".bmp");
        }
        ini.PiszLiczbe(statystyki, QStringLiteral("Wszystkie"), 1234);
        ini.PiszLiczbe(statystyki, QStringLiteral("Wygrane"), 567);
        ini.PiszLiczbe(statystyki, QStringLiteral("Przegrane"), 666);
    });

    std::unique_ptr<TGlowna> glowna(UtworzOkna());
    glowna->Odtwarzacz = nullptr;
    // Panel 1 stays at "0 s." in every picture.
    glowna->MierzenieCzasu->stop();
    return glowna;
}

void xdotool(const QStringList &polecenie)
{
    if (QProcess::execute(QStringLiteral("xdotool"), polecenie) != 0) {
        std::fprintf(stderr, "zrzuty: xdotool %s failed\n", qPrintable(polecenie.join(u' ')));
        ++g_bledy;
    }
}

// The window made as large as the board f times enlarged, as Ctrl+Plus makes it.
void powieksz(TGlowna *glowna, qreal f)
{
    glowna->UstawRozmiarObszaru(QSize(qRound(TGlowna::SzerokoscObszaru * f), qRound(TGlowna::WysokoscPlanszy * f))
                                + QSize(0, TGlowna::WysokoscPaska));
    czekaj(400);
}

// The board of the design at 100 %, 200 % and 300 %, then at 200 % a stone dragged with
// the real pointer and held over one it would pair with. Only at the screen's own
// scale: the pictures are of the board's scale, not the screen's.
void powiekszenia(TGlowna *glowna, const QString &nazwa)
{
    if (qApp->devicePixelRatio() != 1)
        return;
    const TPozycja rozdana = glowna->Pozycja();
    TPozycja p = TPozycja::PoRozdaniu(Piramida::PoczatkoweWartosci);
    // 22 (2|6) and 24 (1|3) make 12: the one lifted, the other outlined beneath it.
    std::swap(p[24], p[7]);
    p[24].odkryty = true;
    p[7].odkryty = false;
    glowna->UstawPozycje(p);
    for (const int procent : {100, 200, 300}) {
        powieksz(glowna, procent / 100.0);
        zrzut(glowna->frameGeometry(), QStringLiteral("plansza-%1-%2").arg(nazwa).arg(procent));
    }
    powieksz(glowna, 2);
    const auto srodek = [&](int n) { return glowna->Kamien(n)->mapToGlobal(glowna->Kamien(n)->rect().center()); };
    const QPoint z = srodek(22);
    // Off the middle of the stone below, so that both show.
    const QPoint dokad = srodek(24) + QPoint(14, 12);
    xdotool({QStringLiteral("mousemove"), QString::number(z.x()), QString::number(z.y())});
    czekaj(100);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    czekaj(100);
    const int kroki = 12;
    for (int i = 1; i <= kroki; ++i) {
        const QPoint t = z + (dokad - z) * i / kroki;
        xdotool({QStringLiteral("mousemove"), QString::number(t.x()), QString::number(t.y())});
        czekaj(30);
    }
    czekaj(300);
    zrzut(glowna->frameGeometry(), QStringLiteral("plansza-%1-przeciaganie").arg(nazwa));
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    czekaj(400);
    powieksz(glowna, 1);
    // The game as dealt again, under the stones the other pictures lay out.
    glowna->UstawPozycje(rozdana);
    czekaj(300);
}

void menu(TGlowna *glowna, QMenu *m, const QString &nazwa)
{
    glowna->menuBar()->setActiveAction(m->menuAction());
    if (pokazany(m))
        zrzut(glowna->frameGeometry().united(m->frameGeometry()), nazwa);
    m->hide();
    glowna->menuBar()->setActiveAction(nullptr);
    czekaj(100);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication aplikacja(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zebrulka"));
    QApplication::setStyle(new TStyl);
    QApplication::setWindowIcon(Obrazki::IkonaAplikacji());
    UstawCzcionkeOkien();
    if (argc != 3) {
        std::fprintf(stderr, "usage: zrzuty <portable folder> <output folder>\n");
        return 2;
    }
    const QString przenosny = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    g_wyjscie = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(g_wyjscie);

    // A folder of our own beside the staged data, so that no settings file is left behind.
    QTemporaryDir tymczasowy;
    const QString katalog = tymczasowy.path() + QLatin1Char('/');
    for (const char *rzecz : {"Kamienie", "Tla", "Dzwieki", "Pomoc.html", "Help.html"})
        QFile::link(przenosny + QLatin1Char('/') + QLatin1String(rzecz), katalog + QLatin1String(rzecz));
    UstawKatalogProgramu(katalog);
    // No help window comes up in the pictures.
    Pomoc::UstawPrzegladarke([](const QString &, int) {});

    const QList<QPair<QString, QString>> zestawy{{QStringLiteral("wbudowany"), QString()},
                                                 {QStringLiteral("drewno"), QStringLiteral("Drewno")},
                                                 {QStringLiteral("marmur"), QStringLiteral("Marmur")},
                                                 {QStringLiteral("kontrast"), QStringLiteral("Kontrast")}};
    for (const auto &[nazwa, zestaw] : zestawy) {
        const std::unique_ptr<TGlowna> glowna = uruchom(katalog, zestaw);
        rozloz(glowna.get(), false);
        zrzutOkna(glowna.get(), QStringLiteral("plansza-") + nazwa);
        rozloz(glowna.get(), true);
        czekaj(100);
        zrzut(glowna->frameGeometry(), QStringLiteral("plansza-") + nazwa + QStringLiteral("-odkryte"));
        if (zestaw.isEmpty() || zestaw == QStringLiteral("Drewno"))
            powiekszenia(glowna.get(), nazwa);
        if (!zestaw.isEmpty())
            continue;

        rozloz(glowna.get(), false);
        menu(glowna.get(), glowna->Gra1, QStringLiteral("menu-gra"));
        menu(glowna.get(), glowna->Widok1, QStringLiteral("menu-opcje"));
        menu(glowna.get(), glowna->Pomoc1, QStringLiteral("menu-pomoc"));

        zrzutOkna(glowna->Statystyczna, QStringLiteral("statystyki"));
        glowna->Statystyczna->hide();
        // The longest name the record dialog takes.
        glowna->RekordImie = QStringLiteral("Grzegorz Brzęczyszczykiewicz");
        zrzutOkna(glowna->Statystyczna, QStringLiteral("statystyki-dlugie-imie"));
        glowna->Statystyczna->hide();

        zrzutOkna(glowna->Skorowa, QStringLiteral("zestawy"));
        for (int n = 1; n < glowna->Skorowa->Katalogi->count(); ++n) {
            glowna->Skorowa->Katalogi->setCurrentRow(n);
            czekaj(200);
            zrzut(glowna->Skorowa->frameGeometry(),
                  QStringLiteral("zestawy-") + glowna->Skorowa->Katalogi->item(n)->text().toLower());
        }
        glowna->Skorowa->hide();

        zrzutOkna(glowna->Zwycieska, QStringLiteral("wygrana"));
        glowna->Zwycieska->hide();

        glowna->Rekordowa->Imie->setText(glowna->DomyslneImie);
        zrzutOkna(glowna->Rekordowa, QStringLiteral("rekord"));
        glowna->Rekordowa->hide();

        zrzutOkna(glowna->Informacyjna, QStringLiteral("informacje"));
        glowna->Informacyjna->hide();
    }
    return g_bledy == 0 ? 0 : 1;
}
