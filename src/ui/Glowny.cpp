#include "ui/Glowny.h"

#include "appearance/LumoTiledBitmap.h"
#include "appearance/WbudowaneTlo.h"
#include "game/Piramida.h"
#include "game/Reguly.h"
#include "game/WbudowaneObrazki.h"
#include "platform/Blad.h"
#include "platform/FormatCzasu.h"
#include "platform/Jezyk.h"
#include "platform/KatalogProgramu.h"
#include "platform/Odtwarzacz.h"
#include "platform/PasekStanu.h"
#include "platform/Pomoc.h"
#include "platform/SkrotGlobalny.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QTime>
#include <QTimer>

#include <random>

namespace {

// Binds a menu item to its handler; the handler's errors end up in the error box.
template <typename Metoda>
void polacz(QAction *pozycja, TGlowna *okno, Metoda metoda)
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

TGlowna::TGlowna(QWidget *wlasciciel) : QMainWindow(wlasciciel)
{
    setObjectName(QStringLiteral("Glowna"));
    setWindowTitle(QStringLiteral("Zebrulka"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    Plansza = new QWidget(this);
    Plansza->setObjectName(QStringLiteral("Plansza"));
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

    Stan = new TPasekStanu({112, 112, 112}, Plansza);
    Stan->setObjectName(QStringLiteral("Stan"));
    Stan->setGeometry(0, WysokoscPlanszy, SzerokoscObszaru, WysokoscPaska);

    utworzMenu();

    MierzenieCzasu = new QTimer(this);
    MierzenieCzasu->setObjectName(QStringLiteral("MierzenieCzasu"));
    MierzenieCzasu->setInterval(1000);
    connect(MierzenieCzasu, &QTimer::timeout, this, [this] { Obsluz([&] { MierzenieCzasuTimer(); }); });

    MierzenieGodzin = new QTimer(this);
    MierzenieGodzin->setObjectName(QStringLiteral("MierzenieGodzin"));
    MierzenieGodzin->setInterval(30000);
    connect(MierzenieGodzin, &QTimer::timeout, this, [this] { Obsluz([&] { MierzenieGodzinTimer(); }); });
    MierzenieGodzin->start();

    // The time pattern stays as the regional settings were when the program started.
    m_formatCzasu = new TFormatCzasu(QLocale::system());

    Skrot = new TSkrotGlobalny(this);
    connect(Skrot, &TSkrotGlobalny::Nacisniety, this,
            [this] { Obsluz([&] { WMHotKey(IdentyfikatorSkrotu); }); });

    Odtwarzacz = &OdtwarzaczSystemowy();

    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TGlowna::~TGlowna()
{
    delete m_formatCzasu;
}

void TGlowna::utworzKamienie()
{
    for (int n = 1; n <= Piramida::LiczbaKamieni; ++n) {
        auto *k = new TKamien(Plansza);
        k->setObjectName(QStringLiteral("Kamien%1").arg(n));
        k->move(Piramida::Polozenie(n));
        k->setOdwroconyLiczbami(false);
        k->setWartoscGora(Piramida::PoczatkoweWartosci[n - 1].gora);
        k->setWartoscDol(Piramida::PoczatkoweWartosci[n - 1].dol);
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

    Pomoc1 = pasek->addMenu(QStringLiteral("Pomoc"));
    Pomoc1->setObjectName(QStringLiteral("Pomoc1"));
    Statystyki1 = pozycjaMenu(Pomoc1, "Statystyki1", QStringLiteral("Statystyki"));
    N4 = separator(Pomoc1, "N4");
    Spistreci1 = pozycjaMenu(Pomoc1, "Spistreci1", QStringLiteral("Spis treści"));
    Informacje1 = pozycjaMenu(Pomoc1, "Informacje1", QStringLiteral("Informacje"));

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
}

TKamien *TGlowna::Kamien(int n) const
{
    return Plansza->findChild<TKamien *>(QStringLiteral("Kamien%1").arg(n), Qt::FindDirectChildrenOnly);
}

void TGlowna::zagraj(int dzwiek)
{
    if (Dzwieki->isChecked())
        OdtworzDzwiek(dzwiek);
}

// --- The game ------------------------------------------------------------------

void TGlowna::NowaGra()
{
    LiczbaKamieni = Piramida::LiczbaKamieni;
    for (int n = 1; n <= Piramida::LiczbaKamieni; ++n) {
        TKamien *k = Kamien(n);
        k->setOdwroconyLiczbami(false);
        k->setVisible(true);
    }

    std::mt19937 los(std::uint32_t(QTime::currentTime().msecsSinceStartOfDay()));
    std::uniform_int_distribution<int> numer(1, Piramida::LiczbaKamieni);
    for (int i = 0; i < 100; ++i) {
        const int a = numer(los);
        const int b = numer(los);
        TKamien *ka = Kamien(a);
        TKamien *kb = Kamien(b);
        const qint32 gora = ka->WartoscGora();
        const qint32 dol = ka->WartoscDol();
        ka->setWartoscGora(kb->WartoscGora());
        ka->setWartoscDol(kb->WartoscDol());
        kb->setWartoscGora(gora);
        kb->setWartoscDol(dol);
    }

    for (int n : Piramida::OdkrytePoRozdaniu)
        Kamien(n)->setOdwroconyLiczbami(true);

    Stan->UstawTekst(0, NapisKamienie + QString::number(Piramida::LiczbaKamieni));
    Stan->UstawTekst(1, PokazujCzas->isChecked() ? NapisCzas + QStringLiteral("0 s.") : QString());
    Stan->UstawTekst(2, PokazujGodzine->isChecked() ? TekstZegara() : QString());
    Wszystkie += 1;
    if (!GraZakonczona)
        Przegrane += 1;
    GraZakonczona = false;
    MierzenieCzasu->start();
    Sekundy = 0;
}

void TGlowna::Kamien1Click(QObject *Sender)
{
    auto *k = qobject_cast<TKamien *>(Sender);
    if (!k || k->OdwroconyLiczbami())
        return;
    if (Reguly::MoznaOdwrocic(*k)) {
        k->setOdwroconyLiczbami(true);
        zagraj(dzClick);
    }
}

void TGlowna::Kamien1MouseDown(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int)
{
    auto *k = qobject_cast<TKamien *>(Sender);
    if (k && k->OdwroconyLiczbami() && k->Visible() && Button == Qt::LeftButton) {
        k->BeginDrag();
        zagraj(dzDrag);
    }
}

void TGlowna::Kamien1DragOver(QObject *Sender, QObject *Source, int, int, TStanPrzeciagania, bool &Accept)
{
    auto *cel = qobject_cast<TKamien *>(Sender);
    auto *zrodlo = qobject_cast<TKamien *>(Source);
    Accept = zrodlo && cel && cel->Visible() && Reguly::DajaDwanascie(*zrodlo, *cel) && cel != zrodlo
             && cel->OdwroconyLiczbami();
}

void TGlowna::Kamien1DragDrop(QObject *Sender, QObject *Source, int, int)
{
    auto *cel = qobject_cast<TKamien *>(Sender);
    auto *zrodlo = qobject_cast<TKamien *>(Source);
    if (!cel || !zrodlo)
        return;
    zrodlo->setVisible(false);
    cel->setVisible(false);
    LiczbaKamieni -= 2;
    Stan->UstawTekst(0, NapisKamienie + QString::number(LiczbaKamieni));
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
    Wygrane += 1;
    zagraj(dzWin);
    pokazZwyciestwo();
    GraZakonczona = true;
    if (Sekundy < RekordCzas) {
        RekordCzas = Sekundy;
        zagraj(dzHscore);
        RekordImie = PodajImie(DomyslneImie);
    }
}

void TGlowna::MierzenieCzasuTimer()
{
    Sekundy += 1;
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

void TGlowna::OdtworzDzwiek(int dzwiek)
{
    const QString plik = PlikDzwieku(dzwiek);
    if (plik.isEmpty() || !Odtwarzacz)
        return;
    Odtwarzacz->Odtworz(KatalogDzwiekow + plik);
}

// --- Start-up and shut-down -------------------------------------------------------

void TGlowna::FormCreate()
{
    UstawJezyk();
    KatalogDzwiekow = KatalogProgramu() + QStringLiteral("Dzwieki/");
    GraZakonczona = true;
    NowaGra();
}

void TGlowna::FormClose()
{
    if (!GraZakonczona)
        Przegrane += 1;
}

void TGlowna::closeEvent(QCloseEvent *zdarzenie)
{
    // A failed shut-down (a refused write) keeps the window open.
    if (Obsluz([&] { FormClose(); }))
        zdarzenie->accept();
    else
        zdarzenie->ignore();
}

void TGlowna::UstawJezyk()
{
    if (JezykPolski()) {
        NapisKamienie = QStringLiteral("Kamienie: ");
        NapisCzas = QStringLiteral("Czas: ");
        DomyslneImie = QStringLiteral("Anonim");
        PlikPomocy = KatalogProgramu() + QStringLiteral("Pomoc.html");
        return;
    }
    Gra1->setTitle(QStringLiteral("Game"));
    Nowa1->setText(QStringLiteral("New"));
    Ukryj1->setText(QStringLiteral("Hide"));
    Zakoncz->setText(QStringLiteral("Quit"));
    Widok1->setTitle(QStringLiteral("Options"));
    Dzwieki->setText(QStringLiteral("Sounds"));
    PokazujCzas->setText(QStringLiteral("Time"));
    PokazujGodzine->setText(QStringLiteral("Hour"));
    Tlo->setText(QStringLiteral("Background"));
    Wybierzto1->setText(QStringLiteral("Select background"));
    Zestawkamieni1->setText(QStringLiteral("Select blocks set"));
    Pomoc1->setTitle(QStringLiteral("Help"));
    Statystyki1->setText(QStringLiteral("Statistics"));
    Spistreci1->setText(QStringLiteral("Contents"));
    Informacje1->setText(QStringLiteral("Informations"));
    NapisKamienie = QStringLiteral("Blocks: ");
    NapisCzas = QStringLiteral("Time: ");
    DomyslneImie = QStringLiteral("Anonym");
    PlikPomocy = KatalogProgramu() + QStringLiteral("Help.html");
}

// --- Commands of other windows, wired as they arrive --------------------------------

void TGlowna::TloClick()
{
    PowieloneTlo->setVisible(Tlo->isChecked());
}

void TGlowna::Wybierzto1Click() {}
void TGlowna::Zestawkamieni1Click() {}
void TGlowna::Statystyki1Click() {}
void TGlowna::Informacje1Click() {}
void TGlowna::Spistreci1Click()
{
    Pomoc::PokazSpis(PlikPomocy);
}
void TGlowna::WczytajZestaw(const QString &) {}

void TGlowna::pokazZwyciestwo() {}

QString TGlowna::PodajImie(const QString &domyslne)
{
    return domyslne;
}
