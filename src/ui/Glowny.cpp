#include "ui/Glowny.h"

#include "appearance/LumoTiledBitmap.h"
#include "appearance/Skorowy.h"
#include "appearance/WbudowaneTlo.h"
#include "appearance/Zestaw.h"
#include "controls/PasekStanu.h"
#include "game/Piramida.h"
#include "game/WbudowaneObrazki.h"
#include "model/Reguly.h"
#include "model/Rozwiazywacz.h"
#include "platform/Blad.h"
#include "platform/DialogPliku.h"
#include "platform/FormatCzasu.h"
#include "platform/KatalogProgramu.h"
#include "platform/Napisy.h"
#include "platform/Odtwarzacz.h"
#include "platform/Pomoc.h"
#include "platform/SkrotGlobalny.h"
#include "storage/Kodowanie.h"
#include "storage/Konwersja.h"
#include "storage/PlikUstawien.h"
#include "storage/Rekord.h"
#include "storage/Ustawienia.h"
#include "ui/Dostepnosc.h"
#include "ui/Informacyjny.h"
#include "ui/Numerowy.h"
#include "ui/Rekordowy.h"
#include "ui/Statystyczny.h"
#include "ui/Zwycieski.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// Binds a menu item to its handler; the handler's errors end up in the error box.
template <typename Metoda> void polacz(QAction *pozycja, TGlowna *okno, Metoda metoda)
{
    QObject::connect(pozycja, &QAction::triggered, okno, [okno, metoda] { Obsluz([&] { (okno->*metoda)(); }); });
}

QAction *pozycjaMenu(QMenu *menu, const char *nazwa, const QString &tytul)
{
    QAction *a = menu->addAction(tytul);
    a->setObjectName(QLatin1String(nazwa));
    return a;
}

QAction *separator(QMenu *menu, const char *nazwa)
{
    QAction *a = menu->addSeparator();
    a->setObjectName(QLatin1String(nazwa));
    return a;
}

QAction *opcja(QMenu *menu, const char *nazwa, const QString &tytul, bool zaznaczona)
{
    QAction *a = pozycjaMenu(menu, nazwa, tytul);
    a->setCheckable(true);
    a->setChecked(zaznaczona);
    return a;
}

} // namespace

TGlowna::TGlowna(QWidget *wlasciciel)
    : QMainWindow(wlasciciel)
{
    setObjectName(QStringLiteral("Glowna"));
    setWindowTitle(QStringLiteral("Zebrulka"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    WlaczDostepnosc();
    Plansza = new TPlansza(this);
    Plansza->setObjectName(QStringLiteral("Plansza"));
    Plansza->setAccessibleName(QStringLiteral("Plansza"));
    Plansza->setFixedSize(SzerokoscObszaru, WysokoscPlanszy + WysokoscPaska);
    setCentralWidget(Plansza);

    PowieloneTlo = new TLumoTiledBitmap(Plansza);
    PowieloneTlo->setObjectName(QStringLiteral("PowieloneTlo"));
    PowieloneTlo->setGeometry(0, 0, SzerokoscObszaru, WysokoscPlanszy);
    PowieloneTlo->setBitmap(WbudowaneTlo());

    Gorne = new TListaObrazkow(this);
    Gorne->setObjectName(QStringLiteral("Gorne"));
    Dolne = new TListaObrazkow(this);
    Dolne->setObjectName(QStringLiteral("Dolne"));
    WbudowaneObrazki::Wypelnij(*Gorne, *Dolne, qApp->devicePixelRatio());

    utworzKamienie();
    utworzZnaczniki();

    Stan = new TPasekStanu({112, 112, 112}, Plansza);
    Stan->setObjectName(QStringLiteral("Stan"));
    Stan->setGeometry(0, WysokoscPlanszy, SzerokoscObszaru, WysokoscPaska);

    utworzMenu();

    MierzenieCzasu = new QTimer(this);
    MierzenieCzasu->setObjectName(QStringLiteral("MierzenieCzasu"));
    MierzenieCzasu->setInterval(1000);
    connect(MierzenieCzasu, &QTimer::timeout, this, [this] { Obsluz([&] { MierzenieCzasuTimer(); }); });

    // Its initial folder is set at start-up, from the executable folder.
    DialogTla = new TDialogPliku(this);
    DialogTla->setObjectName(QStringLiteral("DialogTla"));
    DialogTla->setDomyslneRozszerzenie(QStringLiteral("bmp"));
    DialogTla->setFiltr(QStringLiteral("Bitmapy (*.bmp)| *.bmp"));

    MierzenieGodzin = new QTimer(this);
    MierzenieGodzin->setObjectName(QStringLiteral("MierzenieGodzin"));
    MierzenieGodzin->setInterval(30000);
    connect(MierzenieGodzin, &QTimer::timeout, this, [this] { Obsluz([&] { MierzenieGodzinTimer(); }); });
    MierzenieGodzin->start();

    // The time pattern stays as the regional settings were when the program started.
    m_formatCzasu = new TFormatCzasu(QLocale::system());

    Skrot = new TSkrotGlobalny(this);
    connect(Skrot, &TSkrotGlobalny::Nacisniety, this, [this] { Obsluz([&] { WMHotKey(IdentyfikatorSkrotu); }); });

    Odtwarzacz = &OdtwarzaczSystemowy();

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    Plansza->setFocus();
}

TGlowna::~TGlowna()
{
    delete m_formatCzasu;
}

void TGlowna::utworzKamienie()
{
    for (int n = 1; n <= Piramida::LiczbaKamieni; ++n) {
        auto *k = new TKamien(Plansza);
        m_kamienie[n - 1] = k;
        k->setObjectName(QStringLiteral("Kamien%1").arg(n));
        const Piramida::Punkt polozenie = Piramida::Polozenie(n);
        k->move(polozenie.x, polozenie.y);
        k->setGorneObrazki(Gorne);
        k->setDolneObrazki(Dolne);
        k->OnClick = [this](QObject *s) { Kamien1Click(s); };
        k->OnMouseDown = [this](QObject *s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
            Kamien1MouseDown(s, b, m, x, y);
        };
        k->OnDragOver = [this](QObject *s, QObject *z, int x, int y, TStanPrzeciagania st, bool &a) {
            Kamien1DragOver(s, z, x, y, st, a);
        };
        k->OnDragDrop = [this](QObject *s, QObject *z, int x, int y) { Kamien1DragDrop(s, z, x, y); };
        k->OnEndDrag = [this](QObject *s, QObject *c, int x, int y) { Kamien1EndDrag(s, c, x, y); };
        pokazKamien(n);
    }
    for (int n = 1; n <= Piramida::LiczbaKamieni; ++n) {
        const Piramida::Sasiedzi s = Piramida::SasiedziKamienia(n);
        TKamien *k = Kamien(n);
        k->setGornyLewy(s.gornyLewy ? Kamien(s.gornyLewy) : nullptr);
        k->setGornyPrawy(s.gornyPrawy ? Kamien(s.gornyPrawy) : nullptr);
        k->setDolnyLewy(s.dolnyLewy ? Kamien(s.dolnyLewy) : nullptr);
        k->setDolnyPrawy(s.dolnyPrawy ? Kamien(s.dolnyPrawy) : nullptr);
    }
}

void TGlowna::utworzZnaczniki()
{
    m_rozwiazywacz = std::make_unique<TRozwiazywacz>();
    for (int i = 0; i < 2; ++i)
        // A ring around a stone that the hint points at.
        m_znaczniki << new TNakladka(Plansza, [this](QPainter &p, const QRect &r) {
            const qreal s = Plansza->Rozmieszczenie().skala;
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(220, 30, 30), 3 * s));
            p.drawRoundedRect(QRectF(r).adjusted(1.5 * s, 1.5 * s, -1.5 * s, -1.5 * s), 4 * s, 4 * s);
        });
    m_gasnieZnacznikow = new QTimer(this);
    m_gasnieZnacznikow->setSingleShot(true);
    m_gasnieZnacznikow->setInterval(1500);
    connect(m_gasnieZnacznikow, &QTimer::timeout, this, [this] { zgasPodpowiedz(); });
}

void TGlowna::zgasPodpowiedz()
{
    m_gasnieZnacznikow->stop();
    for (QWidget *z : m_znaczniki)
        z->hide();
    Plansza->Podpowiedz({});
}

void TGlowna::opuscPozycje()
{
    Plansza->Odloz();
    zgasPodpowiedz();
}

void TGlowna::utworzMenu()
{
    QMenuBar *pasek = menuBar();
    pasek->setObjectName(QStringLiteral("MenuGlowne"));

    Gra1 = pasek->addMenu(QStringLiteral("Gra"));
    Gra1->setObjectName(QStringLiteral("Gra1"));
    Nowa1 = pozycjaMenu(Gra1, "Nowa1", QStringLiteral("Nowa"));
    N3 = separator(Gra1, "N3");
    Ukryj1 = pozycjaMenu(Gra1, "Ukryj1", QStringLiteral("Ukryj"));
    Zakoncz = pozycjaMenu(Gra1, "Zakoncz", QStringLiteral("Zakończ"));
    N5 = separator(Gra1, "N5");
    Podpowiedz1 = pozycjaMenu(Gra1, "Podpowiedz1", QStringLiteral("Podpowiedź"));
    Podpowiedz1->setShortcut(Qt::Key_H);
    N7 = separator(Gra1, "N7");
    Cofnij1 = pozycjaMenu(Gra1, "Cofnij1", QStringLiteral("Cofnij"));
    Cofnij1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Ponow1 = pozycjaMenu(Gra1, "Ponow1", QStringLiteral("Ponów"));
    Ponow1->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    OdNowa1 = pozycjaMenu(Gra1, "OdNowa1", QStringLiteral("Od nowa"));
    OdNowa1->setShortcut(Qt::Key_F5);
    Rozdanie1 = pozycjaMenu(Gra1, "Rozdanie1", QStringLiteral("Rozdanie nr…"));
    Rozdanie1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));

    Widok1 = pasek->addMenu(QStringLiteral("Opcje"));
    Widok1->setObjectName(QStringLiteral("Widok1"));
    Dzwieki = opcja(Widok1, "Dzwieki", QStringLiteral("Dźwięki"), true);
    PokazujCzas = opcja(Widok1, "PokazujCzas", QStringLiteral("Czas"), true);
    PokazujGodzine = opcja(Widok1, "PokazujGodzine", QStringLiteral("Godzina"), false);
    N1 = separator(Widok1, "N1");
    Tlo = opcja(Widok1, "Tlo", QStringLiteral("Tło"), true);
    Wybierzto1 = pozycjaMenu(Widok1, "Wybierzto1", QStringLiteral("Wybierz tło"));
    N2 = separator(Widok1, "N2");
    Zestawkamieni1 = pozycjaMenu(Widok1, "Zestawkamieni1", QStringLiteral("Wybierz zestaw kamieni"));
    N6 = separator(Widok1, "N6");
    TylkoWygrywalne = opcja(Widok1, "TylkoWygrywalne", QStringLiteral("Tylko wygrywalne rozdania"), false);
    ZapamietajGre = opcja(Widok1, "ZapamietajGre", QStringLiteral("Zapamiętaj grę przy wyjściu"), false);

    Pomoc1 = pasek->addMenu(QStringLiteral("Pomoc"));
    Pomoc1->setObjectName(QStringLiteral("Pomoc1"));
    Statystyki1 = pozycjaMenu(Pomoc1, "Statystyki1", QStringLiteral("Statystyki"));
    N4 = separator(Pomoc1, "N4");
    Spistreci1 = pozycjaMenu(Pomoc1, "Spistreci1", QStringLiteral("Spis treści"));
    Informacje1 = pozycjaMenu(Pomoc1, "Informacje1", QStringLiteral("Informacje"));

    for (QAction *o : {Dzwieki, PokazujCzas, PokazujGodzine, Tlo})
        connect(o, &QAction::toggled, this, [this, o] { m_wczytane.opcje << o; });

    polacz(Nowa1, this, &TGlowna::Nowa1Click);
    polacz(Ukryj1, this, &TGlowna::Ukryj1Click);
    polacz(Zakoncz, this, &TGlowna::ZakonczClick);
    polacz(Dzwieki, this, &TGlowna::DzwiekiClick);
    polacz(PokazujCzas, this, &TGlowna::PokazujCzasClick);
    polacz(PokazujGodzine, this, &TGlowna::PokazujGodzineClick);
    polacz(Tlo, this, &TGlowna::TloClick);
    polacz(Wybierzto1, this, &TGlowna::Wybierzto1Click);
    polacz(Zestawkamieni1, this, &TGlowna::Zestawkamieni1Click);
    polacz(Statystyki1, this, &TGlowna::Statystyki1Click);
    polacz(Spistreci1, this, &TGlowna::Spistreci1Click);
    polacz(Informacje1, this, &TGlowna::Informacje1Click);
    polacz(Podpowiedz1, this, &TGlowna::Podpowiedz1Click);
    polacz(Cofnij1, this, &TGlowna::Cofnij1Click);
    polacz(Ponow1, this, &TGlowna::Ponow1Click);
    polacz(OdNowa1, this, &TGlowna::OdNowa1Click);
    polacz(Rozdanie1, this, &TGlowna::Rozdanie1Click);
    // Only a player who has used an option gets it written to the file.
    connect(TylkoWygrywalne, &QAction::toggled, this, [this] { m_zapiszTylkoWygrywalne = true; });
    connect(ZapamietajGre, &QAction::toggled, this, [this] { m_zapiszZapamietajGre = true; });
    odswiezPolecenia();
}

TKamien *TGlowna::Kamien(int n) const
{
    return n >= 1 && n <= Piramida::LiczbaKamieni ? m_kamienie[n - 1] : nullptr;
}

int TGlowna::NumerKamienia(const QObject *o) const
{
    const auto k = std::find(m_kamienie.begin(), m_kamienie.end(), o);
    return k == m_kamienie.end() ? 0 : int(k - m_kamienie.begin()) + 1;
}

// Stone n shows what the game says of it.
void TGlowna::pokazKamien(int n)
{
    const TStanKamienia &s = m_gra.Pozycja()[n];
    TKamien *k = m_kamienie[n - 1];
    k->setWartoscGora(s.gora);
    k->setWartoscDol(s.dol);
    k->setOdwroconyLiczbami(s.odkryty);
    k->setVisible(s.obecny);
}

void TGlowna::UstawPozycje(const TPozycja &pozycja)
{
    m_gra.UstawPozycje(pozycja);
    pokazGre();
}

void TGlowna::pokazGre()
{
    for (int n = 1; n <= Piramida::LiczbaKamieni; ++n)
        pokazKamien(n);
    pokazStan();
}

void TGlowna::pokazStan()
{
    LiczbaKamieni = m_gra.Pozycja().Zostalo();
    Stan->UstawTekst(0, NapisKamienie + QString::number(LiczbaKamieni));
    odswiezPolecenia();
    Plansza->Odswiez();
}

void TGlowna::odswiezPolecenia()
{
    // A won game is over: nothing is taken back from it.
    const bool wGrze = !Reguly::Wygrana(m_gra.Pozycja());
    Cofnij1->setEnabled(wGrze && m_gra.MoznaCofnac());
    Ponow1->setEnabled(wGrze && m_gra.MoznaPonowic());
    OdNowa1->setEnabled(wGrze && m_gra.MoznaCofnac());
}

void TGlowna::zagraj(int dzwiek)
{
    if (Dzwieki->isChecked())
        OdtworzDzwiek(dzwiek);
}

// --- The game ------------------------------------------------------------------

void TGlowna::NowaGra()
{
    // The clock picks the number.
    rozdaj(std::uint32_t(QTime::currentTime().msecsSinceStartOfDay()),
           TylkoWygrywalne->isChecked() ? m_rozwiazywacz.get() : nullptr);
}

void TGlowna::RozdajNumer(std::uint32_t numer)
{
    // Exactly the deal asked for, winnable or not: that is what a number is shared for.
    rozdaj(numer, nullptr);
    m_gra.OznaczWspomagana();
}

void TGlowna::rozdaj(std::uint32_t numer, TRozwiazywacz *tylkoWygrywalne)
{
    opuscPozycje();
    m_gra.Rozdaj(numer, tylkoWygrywalne);
    pokazGre();
    Plansza->PoRozdaniu();

    Stan->UstawTekst(1, PokazujCzas->isChecked() ? NapisCzas + QStringLiteral("0 s.") : QString());
    Stan->UstawTekst(2, PokazujGodzine->isChecked() ? TekstZegara() : QString());
    Wszystkie = Reguly::JedenWiecej(Wszystkie);
    if (!GraZakonczona)
        Przegrane = Reguly::JedenWiecej(Przegrane);
    GraZakonczona = false;
    m_graOddana = false;
    MierzenieCzasu->start();
    Sekundy = 0;
}

void TGlowna::Kamien1Click(QObject *Sender)
{
    const int n = NumerKamienia(Sender);
    if (m_gra.Odwroc(n)) {
        pokazKamien(n);
        odswiezPolecenia();
        Plansza->Odswiez();
        zagraj(dzClick);
    }
}

void TGlowna::Kamien1MouseDown(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int)
{
    const int n = NumerKamienia(Sender);
    if (Button == Qt::LeftButton && Reguly::MoznaPodniesc(m_gra.Pozycja(), n)) {
        Kamien(n)->BeginDrag();
        zagraj(dzDrag);
    }
}

void TGlowna::Kamien1DragOver(QObject *Sender, QObject *Source, int, int, TStanPrzeciagania, bool &Accept)
{
    Accept = Reguly::MoznaPolozyc(m_gra.Pozycja(), NumerKamienia(Source), NumerKamienia(Sender));
}

void TGlowna::Kamien1DragDrop(QObject *Sender, QObject *Source, int, int)
{
    const int cel = NumerKamienia(Sender);
    const int zrodlo = NumerKamienia(Source);
    if (!m_gra.Zdejmij(zrodlo, cel))
        return;
    pokazKamien(zrodlo);
    pokazKamien(cel);
    pokazStan();
    zagraj(dzDrop);
    SprawdzWygrana();
}

void TGlowna::Kamien1EndDrag(QObject *, QObject *Target, int, int)
{
    if (!Target)
        zagraj(dzError);
}

void TGlowna::SprawdzWygrana()
{
    if (LiczbaKamieni != 0)
        return;
    MierzenieCzasu->stop();
    Wygrane = Reguly::JedenWiecej(Wygrane);
    zagraj(dzWin);
    pokazZwyciestwo();
    GraZakonczona = true;
    // A win with help counts, but is no record.
    if (!m_gra.Wspomagana() && Sekundy < RekordCzas) {
        RekordCzas = Sekundy;
        m_wczytane.rekord = true;
        zagraj(dzHscore);
        RekordImie = PodajImie(DomyslneImie);
    }
}

void TGlowna::MierzenieCzasuTimer()
{
    Sekundy = Reguly::JedenWiecej(Sekundy);
    pokazCzas();
}

void TGlowna::pokazCzas()
{
    Stan->UstawTekst(1, PokazujCzas->isChecked() ? NapisCzas + QString::number(Sekundy) + QStringLiteral(" s.")
                                                 : QString());
}

// --- Commands ------------------------------------------------------------------

void TGlowna::Nowa1Click()
{
    NowaGra();
}

void TGlowna::ZakonczClick()
{
    close();
}

void TGlowna::DzwiekiClick() {}

void TGlowna::PokazujCzasClick() {}

void TGlowna::PokazujGodzineClick()
{
    Stan->UstawTekst(2, PokazujGodzine->isChecked() ? TekstZegara() : QString());
}

void TGlowna::MierzenieGodzinTimer()
{
    Stan->UstawTekst(2, PokazujGodzine->isChecked() ? TekstZegara() : QString());
}

QString TGlowna::TekstZegara() const
{
    return m_formatCzasu->Tekst(QTime::currentTime());
}

void TGlowna::Ukryj1Click()
{
    const bool skrotGotowy = Skrot->Zarejestruj();
    MierzenieCzasu->stop();
    if (skrotGotowy) {
        hide();
    } else {
        // Without the key nothing could bring a hidden window back: minimise it,
        // so that restoring it from the taskbar resumes the game.
        m_zminimalizowanyZamiastUkrycia = true;
        showMinimized();
    }
}

void TGlowna::WMHotKey(int identyfikator)
{
    if (identyfikator != IdentyfikatorSkrotu)
        return;
    Skrot->Wyrejestruj();
    MierzenieCzasu->start();
    show();
    raise();
    activateWindow();
}

void TGlowna::changeEvent(QEvent *zdarzenie)
{
    QMainWindow::changeEvent(zdarzenie);
    if (zdarzenie->type() == QEvent::WindowStateChange && m_zminimalizowanyZamiastUkrycia
        && !(windowState() & Qt::WindowMinimized)) {
        m_zminimalizowanyZamiastUkrycia = false;
        MierzenieCzasu->start();
    }
}

void TGlowna::showEvent(QShowEvent *zdarzenie)
{
    if (!m_wysrodkowany) {
        m_wysrodkowany = true;
        if (const QScreen *ekran = screen()) {
            QRect ramka = frameGeometry();
            ramka.moveCenter(ekran->availableGeometry().center());
            move(ramka.topLeft());
        }
    }
    QMainWindow::showEvent(zdarzenie);
}

void TGlowna::OdtworzDzwiek(int dzwiek)
{
    const QString plik = PlikDzwieku(dzwiek);
    if (plik.isEmpty() || !Odtwarzacz)
        return;
    Odtwarzacz->Odtworz(KatalogDzwiekow + plik);
}

// --- Start-up and shut-down -------------------------------------------------------

namespace {
QString odkoduj(const QString &zapis)
{
    return TekstZBajtow(Odkoduj(KluczRekordu, BajtyTekstu(zapis)));
}

// One byte per character where the old code page allows, as the old files hold a name.
QString zakoduj(const QString &tekst)
{
    return QString::fromLatin1(Zakoduj(KluczRekordu, BajtyJednobajtowe(tekst)));
}

// What this run added to a counter, on top of what the file holds now: another copy of
// the game may have closed since this one read it. Stops at the ends, as the counters do.
qint32 polaczone(qint32 wPliku, qint32 teraz, qint32 naStarcie)
{
    const qint64 suma = qint64(wPliku) + (qint64(teraz) - naStarcie);
    return qint32(std::clamp<qint64>(suma, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}
} // namespace

void TGlowna::FormCreate()
{
    using namespace Ustawienia;
    UstawJezyk();
    TPlikUstawien ini(SciezkaUstawien());

    Wszystkie = Czytaj(ini, Ustawienia::Wszystkie);
    Wygrane = Czytaj(ini, Ustawienia::Wygrane);
    Przegrane = Czytaj(ini, Ustawienia::Przegrane);
    m_wczytane.statystyki = true;
    m_wczytane.wszystkie = Wszystkie;
    m_wczytane.wygrane = Wygrane;
    m_wczytane.przegrane = Przegrane;

    Skora = Czytaj(ini, Ustawienia::Skora);
    m_wczytane.skora = true;
    WczytajZestaw(Skora);

    Dzwieki->setChecked(Czytaj(ini, Ustawienia::Dzwieki));
    m_wczytane.opcje << Dzwieki;

    m_wczytane.tlo = true;
    // Loaded even when hidden, so that showing it later needs no file.
    UstawTlo(Czytaj(ini, Ustawienia::Tlo), Czytaj(ini, Ustawienia::PokazujTlo));
    m_wczytane.opcje << Tlo;

    PokazujCzas->setChecked(Czytaj(ini, Ustawienia::PokazujCzas));
    m_wczytane.opcje << PokazujCzas;
    PokazujGodzine->setChecked(Czytaj(ini, Ustawienia::PokazujGodzine));
    m_wczytane.opcje << PokazujGodzine;
    // Absent from files that never had it: then it is off and stays unwritten.
    if (const std::optional<bool> tylkoWygrywalne = CzytajJesliJest(ini, Ustawienia::TylkoWygrywalne)) {
        TylkoWygrywalne->setChecked(*tylkoWygrywalne);
        m_zapiszTylkoWygrywalne = true;
    }
    wczytajZapamietanaGre(ini);

    const QString imie = Czytaj(ini, Imie);
    const QString czas = Czytaj(ini, Czas);

    if (Czytaj(ini, PierwszyRaz)) {
        Pomoc::PokazTemat(PlikPomocy, Pomoc::TematLicencji);
        Pisz(ini, PierwszyRaz, false);
    }

    m_wczytane.imie = imie;
    m_wczytane.czas = czas;
    RekordImie = imie.isEmpty() ? DomyslneImie : odkoduj(imie);
    RekordCzas = czas.isEmpty() ? 999 : StrToInt(odkoduj(czas));
    m_wczytane.rekord = true;

    KatalogDzwiekow = KatalogDanych() + QStringLiteral("Dzwieki/");
    // The player's own pictures once there are any, else the ones that came with the game.
    const QString tlaGracza = KatalogGracza() + QStringLiteral("Tla/");
    DialogTla->setKatalogPoczatkowy(QDir(tlaGracza).isEmpty() ? KatalogDanych() + QStringLiteral("Tla/") : tlaGracza);
    GraZakonczona = true;
    m_wczytane.gra = true;
    if (m_zapamietana && !wezZapamietanaGre(ini))
        m_zapamietana.reset();
    if (!m_zapamietana) {
        NowaGra();
        return;
    }
    // The kept game goes on where it stopped: it was counted when it was dealt.
    m_gra = m_zapamietana->gra;
    pokazGre();
    Sekundy = m_zapamietana->sekundy;
    m_zapamietana.reset();
    pokazCzas();
    MierzenieGodzinTimer();
    GraZakonczona = false;
    MierzenieCzasu->start();
}

bool TGlowna::zachowajGre() const
{
    return ZapamietajGre->isChecked() && !GraZakonczona;
}

void TGlowna::wczytajZapamietanaGre(const TPlikUstawien &ini)
{
    // Absent from files that never had it: then it is off and stays unwritten.
    if (const std::optional<bool> zapamietuj = ZapamietanaGra::CzytajOpcje(ini)) {
        ZapamietajGre->setChecked(*zapamietuj);
        m_zapiszZapamietajGre = true;
    }
    m_wczytane.trescGry = ZapamietanaGra::Tresc(ini);
    if (ZapamietajGre->isChecked())
        m_zapamietana = ZapamietanaGra::Czytaj(ini);
}

// The kept game leaves the file as this run resumes it, so that no other copy resumes
// it too; false when another copy has taken it first.
bool TGlowna::wezZapamietanaGre(TPlikUstawien &ini)
{
    bool wolna = false;
    try {
        ini.Zmien([&](TZmianyUstawien &zmiany) {
            wolna = ZapamietanaGra::Tresc(zmiany) == m_wczytane.trescGry;
            if (wolna)
                ZapamietanaGra::Usun(zmiany);
        });
    } catch (const Blad &) {
        // A file that takes no writes: the game goes on all the same, still in the file,
        // and the close, which owns the file's errors, replaces it as this run's.
        return true;
    }
    // Taken by this run or by another: the file holds no game of this run's now.
    m_wczytane.trescGry = {};
    return wolna;
}

void TGlowna::zapiszZapamietanaGre(TZmianyUstawien &ini, bool swoja, bool zachowaj)
{
    if (m_zapiszZapamietajGre)
        ZapamietanaGra::PiszOpcje(ini, ZapamietajGre->isChecked());
    if (!swoja)
        return;
    // A file without the section stays untouched.
    if (zachowaj)
        ZapamietanaGra::Pisz(ini, m_gra, Sekundy);
    else
        ZapamietanaGra::Usun(ini);
}

void TGlowna::FormClose()
{
    using namespace Ustawienia;
    qint32 wszystkie = Wszystkie;
    qint32 wygrane = Wygrane;
    qint32 zapisanePrzegrane = Przegrane;
    QString imie = RekordImie;
    qint32 czas = RekordCzas;
    ZapamietanaGra::TTresc gra;
    bool zachowana = false;

    // One change of the file under its lock: another copy of the game closing at the
    // same moment waits, and then adds its games to these.
    TPlikUstawien(SciezkaUstawien()).Zmien([&](TZmianyUstawien &ini) {
        // Another copy may have kept its game since this run saw the section: that one
        // stays, and this run's game, with nowhere to be kept, is lost like any other.
        const bool swoja = m_wczytane.gra && ZapamietanaGra::Tresc(ini) == m_wczytane.trescGry;
        zachowana = swoja && zachowajGre();
        // The loss joins the counters only once the write has gone through: a close
        // that fails leaves the game running, and the next close books it once.
        // A game kept for the next start is not lost, nor one kept before and taken
        // from the file since.
        const bool wzieta = m_graOddana && !swoja;
        const qint32 przegrane = GraZakonczona || zachowana || wzieta ? Przegrane : Reguly::JedenWiecej(Przegrane);
        zapisanePrzegrane = przegrane;
        // What start-up never read stays as the file has it, unless the player has set
        // it since: a start that stopped part-way must not wipe the stored values.
        if (m_wczytane.statystyki) {
            wszystkie = polaczone(Czytaj(ini, Ustawienia::Wszystkie), Wszystkie, m_wczytane.wszystkie);
            wygrane = polaczone(Czytaj(ini, Ustawienia::Wygrane), Wygrane, m_wczytane.wygrane);
            zapisanePrzegrane = polaczone(Czytaj(ini, Ustawienia::Przegrane), przegrane, m_wczytane.przegrane);
            Pisz(ini, Ustawienia::Wszystkie, wszystkie);
            Pisz(ini, Ustawienia::Wygrane, wygrane);
            Pisz(ini, Ustawienia::Przegrane, zapisanePrzegrane);
        }
        // The options are this run's alone. A path that cannot be stored keeps the
        // file's old one and stops nothing else.
        if ((m_wczytane.skora || !Skora.isEmpty()) && TPlikUstawien::MoznaZapisac(Skora))
            Pisz(ini, Ustawienia::Skora, Skora);
        if (m_wczytane.opcje.contains(Dzwieki))
            Pisz(ini, Ustawienia::Dzwieki, Dzwieki->isChecked());
        if ((m_wczytane.tlo || !PlikTla.isEmpty()) && TPlikUstawien::MoznaZapisac(PlikTla))
            Pisz(ini, Ustawienia::Tlo, PlikTla);
        if (m_wczytane.opcje.contains(Tlo))
            Pisz(ini, Ustawienia::PokazujTlo, Tlo->isChecked());
        if (m_wczytane.opcje.contains(PokazujCzas))
            Pisz(ini, Ustawienia::PokazujCzas, PokazujCzas->isChecked());
        if (m_wczytane.opcje.contains(PokazujGodzine))
            Pisz(ini, Ustawienia::PokazujGodzine, PokazujGodzine->isChecked());
        if (m_zapiszTylkoWygrywalne)
            Pisz(ini, Ustawienia::TylkoWygrywalne, TylkoWygrywalne->isChecked());
        if (m_wczytane.rekord) {
            // Another copy's best time, stored since this run read the file, stays unless
            // this run's beats it; one that no longer reads as a number is beaten by any.
            const QString imieWPliku = Czytaj(ini, Imie);
            const QString czasWPliku = Czytaj(ini, Czas);
            const bool inny = imieWPliku != m_wczytane.imie || czasWPliku != m_wczytane.czas;
            const std::optional<qint32> staryCzas = czasWPliku.isEmpty() ? 999 : KonwersjaScisla(odkoduj(czasWPliku));
            if (inny && staryCzas && *staryCzas <= RekordCzas) {
                czas = *staryCzas;
                imie = imieWPliku.isEmpty() ? DomyslneImie : odkoduj(imieWPliku);
            }
            Pisz(ini, Imie, zakoduj(imie));
            Pisz(ini, Czas, zakoduj(QString::number(czas)));
        }
        zapiszZapamietanaGre(ini, swoja, zachowana);
        gra = ZapamietanaGra::Tresc(ini);
    });
    m_wczytane.trescGry = gra;
    Wszystkie = m_wczytane.wszystkie = wszystkie;
    Wygrane = m_wczytane.wygrane = wygrane;
    Przegrane = m_wczytane.przegrane = zapisanePrzegrane;
    RekordImie = imie;
    RekordCzas = czas;
    if (m_wczytane.rekord) {
        m_wczytane.imie = zakoduj(imie);
        m_wczytane.czas = zakoduj(QString::number(czas));
    }
    // A kept game is not over: a later close keeps it again, with no loss.
    m_graOddana = zachowana;
    if (!zachowana)
        GraZakonczona = true;
}

void TGlowna::closeEvent(QCloseEvent *zdarzenie)
{
    // A failed shut-down (a refused write) keeps the window open.
    if (Obsluz([&] { FormClose(); }))
        zdarzenie->accept();
    else
        zdarzenie->ignore();
}

namespace {

// The menu in its order, what a screen reader says of the board, then the
// picture-file dialog's one filter entry.
const TNapis napisy[] = {
    {"Gra1", {"Gra", "Game"}},
    {"Nowa1", {"Nowa", "New"}},
    {"Ukryj1", {"Ukryj", "Hide"}},
    {"Zakoncz", {"Zakończ", "Quit"}},
    {"Podpowiedz1", {"Podpowiedź", "Hint"}},
    {"Cofnij1", {"Cofnij", "Undo"}},
    {"Ponow1", {"Ponów", "Redo"}},
    {"OdNowa1", {"Od nowa", "Restart deal"}},
    {"Rozdanie1", {"Rozdanie nr…", "Deal number…"}},
    {"Widok1", {"Opcje", "Options"}},
    {"Dzwieki", {"Dźwięki", "Sounds"}},
    {"PokazujCzas", {"Czas", "Time"}},
    {"PokazujGodzine", {"Godzina", "Hour"}},
    {"Tlo", {"Tło", "Background"}},
    {"Wybierzto1", {"Wybierz tło", "Select background"}},
    {"Zestawkamieni1", {"Wybierz zestaw kamieni", "Select blocks set"}},
    {"TylkoWygrywalne", {"Tylko wygrywalne rozdania", "Winnable deals only"}},
    {"ZapamietajGre", {"Zapamiętaj grę przy wyjściu", "Keep the game on exit"}},
    {"Pomoc1", {"Pomoc", "Help"}},
    {"Statystyki1", {"Statystyki", "Statistics"}},
    {"Spistreci1", {"Spis treści", "Contents"}},
    {"Informacje1", {"Informacje", "Informations"}},
    {"Plansza", {"Plansza", "Board"}, "accessibleName"},
    {"DialogTla", {"Bitmapy (*.bmp)| *.bmp", "Bitmaps (*.bmp)| *.bmp"}, "Filtr"},
};

// What the status bar, the record and the help are built from.
const TTekst napisKamienie{"Kamienie: ", "Blocks: "};
const TTekst napisCzas{"Czas: ", "Time: "};
const TTekst domyslneImie{"Anonim", "Anonym"};
const TTekst plikPomocy{"Pomoc.html", "Help.html"};

const TTekst sciezkaZLamaniemWiersza{
    "Ścieżka „%1” zawiera znak końca wiersza, więc nie da się jej zapisać w ustawieniach. "
    "Wybierz inną albo zmień jej nazwę.",
    "The path \"%1\" holds a line break, so it cannot be kept in the settings. Choose another one or rename it."};

const TTekst grySieNieWygra{"Tej gry nie da się już wygrać.", "This game can no longer be won."};

// For a screen reader: the stones change under its focus without a word otherwise.
const TTekst cofnietoRuch{"Cofnięto ruch.", "Move taken back."};
const TTekst ponowionoRuch{"Ponowiono ruch.", "Move played again."};
const TTekst rozdanieOdNowa{"Rozdanie od nowa.", "Deal started over."};

} // namespace

std::span<const TNapis> TGlowna::Napisy()
{
    return napisy;
}

void TGlowna::UstawJezyk()
{
    UstawNapisy(this, napisy);
    NapisKamienie = Tekst(napisKamienie);
    NapisCzas = Tekst(napisCzas);
    DomyslneImie = Tekst(domyslneImie);
    PlikPomocy = KatalogDanych() + Tekst(plikPomocy);
}

void TGlowna::OdrzucNiezapisywalnaSciezke(const QString &sciezka) const
{
    if (TPlikUstawien::MoznaZapisac(sciezka))
        return;
    throw Blad(Tekst(sciezkaZLamaniemWiersza).arg(sciezka));
}

// --- Commands of other windows, wired as they arrive --------------------------------

void TGlowna::TloClick()
{
    PowieloneTlo->setVisible(Tlo->isChecked());
}

void TGlowna::Wybierzto1Click()
{
    if (!DialogTla->Wykonaj())
        return;
    OdrzucNiezapisywalnaSciezke(DialogTla->NazwaPliku());
    UstawTlo(DialogTla->NazwaPliku());
}

void TGlowna::UstawTlo(const QString &plik, bool pokaz)
{
    PlikTla = plik;
    // A file gone since keeps the picture shown so far; a bad one raises here,
    // before the mark and the visibility change.
    if (!PlikTla.isEmpty() && QFileInfo(PlikTla).isFile())
        PowieloneTlo->setBitmap(WczytajObrazTla(PlikTla));
    Tlo->setChecked(pokaz);
    PowieloneTlo->setVisible(pokaz);
    PowieloneTlo->update();
}

void TGlowna::Zestawkamieni1Click()
{
    if (Skorowa)
        Skorowa->exec();
}

void TGlowna::Statystyki1Click()
{
    if (Statystyczna)
        Statystyczna->exec();
}
void TGlowna::Informacje1Click()
{
    if (Informacyjna)
        Informacyjna->exec();
}
// --- Hint ------------------------------------------------------------------------------

void TGlowna::Podpowiedz1Click()
{
    if (Reguly::Wygrana(m_gra.Pozycja()))
        return;
    m_gra.OznaczWspomagana();
    const TRozwiazanie rozwiazanie = m_rozwiazywacz->Rozwiaz(m_gra.Pozycja());
    if (!rozwiazanie.wygrana || rozwiazanie.linia.empty()) {
        QMessageBox::information(this, QStringLiteral("Zebrulka"), Tekst(grySieNieWygra));
        return;
    }
    const TRuch &ruch = rozwiazanie.linia.front();
    OznaczKamienie(ruch.rodzaj == TRuch::Para ? QList<int>{ruch.kamien, ruch.cel} : QList<int>{ruch.kamien});
}

// --- Undo, restart, numbered deals -------------------------------------------------------

void TGlowna::Cofnij1Click()
{
    if (Reguly::Wygrana(m_gra.Pozycja()) || !m_gra.MoznaCofnac())
        return;
    opuscPozycje();
    m_gra.Cofnij();
    pokazGre();
    Plansza->Ogloszenia().Oglos(Tekst(cofnietoRuch));
}

void TGlowna::Ponow1Click()
{
    if (Reguly::Wygrana(m_gra.Pozycja()) || !m_gra.MoznaPonowic())
        return;
    opuscPozycje();
    if (!m_gra.Ponow())
        return;
    pokazGre();
    Plansza->Ogloszenia().Oglos(Tekst(ponowionoRuch));
    // The pair played again may be the last one.
    SprawdzWygrana();
}

void TGlowna::OdNowa1Click()
{
    if (Reguly::Wygrana(m_gra.Pozycja()))
        return;
    opuscPozycje();
    m_gra.OdNowa();
    pokazGre();
    Plansza->Ogloszenia().Oglos(Tekst(rozdanieOdNowa));
}

void TGlowna::Rozdanie1Click()
{
    TNumerowa okno(m_gra.Numer(), this);
    if (okno.exec() == QDialog::Accepted)
        RozdajNumer(okno.Wybrany());
}

void TGlowna::OznaczKamienie(const QList<int> &numery)
{
    for (int i = 0; i < m_znaczniki.size(); ++i) {
        QWidget *znacznik = m_znaczniki[i];
        if (i < numery.size()) {
            const int o = Plansza->Rozmieszczenie().Piksele(3);
            znacznik->setGeometry(Kamien(numery[i])->geometry().adjusted(-o, -o, o, o));
            znacznik->raise();
            znacznik->show();
        } else {
            znacznik->hide();
        }
    }
    m_gasnieZnacznikow->start();
    // Rings are not enough for a player who cannot see them: the focus goes to the
    // stone, whose description tells the move.
    Plansza->Podpowiedz(numery);
}

void TGlowna::Spistreci1Click()
{
    Pomoc::PokazSpis(PlikPomocy);
}
void TGlowna::WczytajZestaw(const QString &katalog)
{
    // No set stored: the built-in pictures, which a set chosen before may have replaced.
    if (katalog.isEmpty()) {
        if (Gorne->RysowaneKodem() && Dolne->RysowaneKodem())
            return;
        WbudowaneObrazki::Wypelnij(*Gorne, *Dolne, qApp->devicePixelRatio());
    } else {
        Zestaw::WczytajObrazki(katalog, *Gorne, *Dolne);
    }
    // A stone does not notice by itself that its lists changed.
    for (int n = 1; n <= Piramida::LiczbaKamieni; ++n)
        Kamien(n)->update();
}

void TGlowna::PrzyjmijZestaw(const TWyborZestawu &wybor)
{
    OdrzucNiezapisywalnaSciezke(wybor.Katalog);
    Skora = wybor.Katalog;
    WczytajZestaw(Skora);
    if (!wybor.Tlo.isEmpty())
        UstawTlo(wybor.Tlo);
}

void TGlowna::pokazZwyciestwo()
{
    if (Zwycieska)
        Zwycieska->exec();
}

QString TGlowna::PodajImie(const QString &domyslne)
{
    if (!Rekordowa)
        return domyslne;
    // Never the previous holder's name: the default is offered, selected whole.
    Rekordowa->Imie->setText(domyslne);
    Rekordowa->exec();
    // The close button keeps what the box holds, as OK does.
    const QString imie = Rekordowa->Imie->text();
    return imie.isEmpty() ? domyslne : imie;
}
