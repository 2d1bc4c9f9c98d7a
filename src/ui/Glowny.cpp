/*
 * Builds the main window and carries the player's actions from the stones through the game model
 * to the screen. The constructor creates the board, the stones with their neighbour links, the
 * menu and the timers. The stone handlers turn a sender into a stone number and call Odwroc,
 * Podnies, Poloz or Odloz, which ask m_gra and, on success, redraw what changed, refresh the
 * commands, play a cue and emit a signal. A deal goes through rozdaj, which restarts the game
 * clock; a win, hiding and the global key stop and restart that same clock.
 */
#include "ui/Glowny.h"

#include "appearance/LumoTiledBitmap.h"
#include "appearance/WbudowaneTlo.h"
#include "controls/PasekStanu.h"
#include "game/Polozenie.h"
#include "game/WbudowaneObrazki.h"
#include "model/Reguly.h"
#include "platform/Blad.h"
#include "platform/DialogPliku.h"
#include "platform/FormatCzasu.h"
#include "platform/KatalogProgramu.h"
#include "platform/Odtwarzacz.h"
#include "platform/SkrotGlobalny.h"
#include "storage/BlokadaUstawien.h"
#include "storage/PlikUstawien.h"
#include "ui/Dostepnosc.h"
#include "ui/MenuGlowne.h"
#include "ui/Ozdoby.h"
#include "ui/UstawieniaGlownej.h"

#include <QApplication>
#include <QTime>
#include <QTimer>

#include <algorithm>

TGlowna::TGlowna(QWidget *wlasciciel)
    : QMainWindow(wlasciciel)
{
    setObjectName(QStringLiteral("Glowna"));
    setWindowTitle(QStringLiteral("Zebrulka"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

    WlaczDostepnosc();
    // A write that waits for another copy of the game says so with the cursor.
    TBlokadaUstawien::UstawOczekiwanie([](bool czeka) {
        if (czeka)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    });
    utworzPlansze();
    utworzMenu();

    // The game clock is created stopped. Only rozdaj, WMHotKey and a restore after a fallback
    // minimise start it, and a win or hiding stops it.
    MierzenieCzasu = new QTimer(this);
    MierzenieCzasu->setObjectName(QStringLiteral("MierzenieCzasu"));
    MierzenieCzasu->setInterval(1000);
    connect(MierzenieCzasu, &QTimer::timeout, this, [this] { Obsluz([&] { MierzenieCzasuTimer(); }); });

    // Its initial folder is set at start-up, from the executable folder.
    DialogTla = new TDialogPliku(this);
    DialogTla->setObjectName(QStringLiteral("DialogTla"));
    DialogTla->setDomyslneRozszerzenie(QStringLiteral("bmp"));
    DialogTla->setFiltr(QStringLiteral("Bitmapy (*.bmp)| *.bmp"));

    // The time-of-day text is redrawn every 30 s, so what the status bar shows can be up to 30
    // seconds old.
    MierzenieGodzin = new QTimer(this);
    MierzenieGodzin->setObjectName(QStringLiteral("MierzenieGodzin"));
    MierzenieGodzin->setInterval(30000);
    connect(MierzenieGodzin, &QTimer::timeout, this, [this] { Obsluz([&] { MierzenieGodzinTimer(); }); });
    MierzenieGodzin->start();

    // The time pattern stays as the regional settings were when the program started.
    m_formatCzasu = new TFormatCzasu(QLocale::system());

    // The key is registered only when the window hides; WMHotKey ignores any identifier but
    // IdentyfikatorSkrotu.
    Skrot = new TSkrotGlobalny(this);
    connect(Skrot, &TSkrotGlobalny::Nacisniety, this, [this] { Obsluz([&] { WMHotKey(IdentyfikatorSkrotu); }); });

    Odtwarzacz = &OdtwarzaczSystemowy();

    // The pictures that follow the hand are the option's; off, the board is drawn as
    // it always was.
    connect(Animacje, &QAction::toggled, this, [this](bool wlaczone) { Plansza->Ozdoby().Wlacz(wlaczone); });

    // The default size is the smallest: the board at its own pixels.
    resize(DomyslnyObszar() + QSize(0, wysokoscMenu(DomyslnyObszar().width())));
    // Keyboard input goes to the board from the start.
    Plansza->setFocus();
}

TGlowna::~TGlowna()
{
    // m_formatCzasu was made without a parent, so it is deleted by hand; the widgets and timers
    // here were all given a parent.
    delete m_formatCzasu;
}

// The board and all that lies on it: the background, the stones, the hint's rings
// and the status bar.
void TGlowna::utworzPlansze()
{
    Plansza = new TPlansza(this);
    Plansza->setObjectName(QStringLiteral("Plansza"));
    Plansza->setAccessibleName(QStringLiteral("Plansza"));
    // The window can never shrink the board below its default pixels.
    Plansza->setMinimumSize(DomyslnyObszar());
    setCentralWidget(Plansza);

    PowieloneTlo = new TLumoTiledBitmap(Plansza);
    PowieloneTlo->setObjectName(QStringLiteral("PowieloneTlo"));
    // The background covers the board only, 335 × 406; the status bar sits below it at y 406, 19
    // high, for a total of 425, the height of DomyslnyObszar.
    PowieloneTlo->setGeometry(0, 0, SzerokoscObszaru, WysokoscPlanszy);
    PowieloneTlo->setBitmap(WbudowaneTlo());

    Gorne = new TListaObrazkow(this);
    Gorne->setObjectName(QStringLiteral("Gorne"));
    Dolne = new TListaObrazkow(this);
    Dolne->setObjectName(QStringLiteral("Dolne"));
    WbudowaneObrazki::Wypelnij(*Gorne, *Dolne, qApp->devicePixelRatio());

    utworzKamienie();
    utworzZnaczniki();

    // Text segments are addressed by index: 0 is the stone count, 1 the game time, 2 the time of
    // day.
    Stan = new TPasekStanu({112, 112, 112}, Plansza);
    Stan->setObjectName(QStringLiteral("Stan"));
    Stan->setGeometry(0, WysokoscPlanszy, SzerokoscObszaru, WysokoscPaska);
}

void TGlowna::utworzKamienie()
{
    // Stones are numbered from 1, and stone n is kept at m_kamienie[n - 1].
    for (int n = 1; n <= Piramida::IleKamieni; ++n) {
        auto *k = new TKamien(Plansza);
        m_kamienie[n - 1] = k;
        k->setObjectName(QStringLiteral("Kamien%1").arg(n));
        const Piramida::Punkt polozenie = Piramida::Polozenie(n);
        k->move(polozenie.x, polozenie.y);
        k->setGorneObrazki(Gorne);
        k->setDolneObrazki(Dolne);
        // All stones share one set of handlers; each passes itself as the sender, and
        // NumerKamienia turns it back into a number.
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
    // The neighbours are linked in a second pass, because a stone's neighbours may not exist yet
    // during the first. A neighbour number of 0 means there is none, which gives nullptr.
    for (int n = 1; n <= Piramida::IleKamieni; ++n) {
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
    MenuGlowne::Utworz(*this);
    m_ustawienia = std::make_unique<TUstawieniaGlownej>(*this);
    odswiezPolecenia();
}

TKamien *TGlowna::Kamien(int n) const
{
    // Out of range gives nullptr, e.g. Kamien(0) or Kamien(IleKamieni + 1).
    return n >= 1 && n <= Piramida::IleKamieni ? m_kamienie[n - 1] : nullptr;
}

int TGlowna::NumerKamienia(const QObject *o) const
{
    // Linear search; the third slot gives 3. After utworzKamienie no slot is null, so a null or
    // foreign object gives 0.
    const auto k = std::find(m_kamienie.begin(), m_kamienie.end(), o);
    return k == m_kamienie.end() ? 0 : int(k - m_kamienie.begin()) + 1;
}

// Stone n shows what the game says of it.
void TGlowna::pokazKamien(int n)
{
    // n must lie between 1 and IleKamieni: unlike Kamien, nothing here checks it.
    const TStanKamienia &s = m_gra.Pozycja()[n];
    TKamien *k = m_kamienie[n - 1];
    k->setWartoscGora(s.gora);
    k->setWartoscDol(s.dol);
    k->setOdwroconyLiczbami(s.odkryty);
    // A stone that has been removed is hidden rather than destroyed, so undo can show it again.
    k->setVisible(s.obecny);
}

void TGlowna::UstawPozycje(const TPozycja &pozycja)
{
    m_gra.UstawPozycje(pozycja);
    pokazGre();
}

void TGlowna::pokazGre()
{
    for (int n = 1; n <= Piramida::IleKamieni; ++n)
        pokazKamien(n);
    pokazStan();
    emit PozycjaZmieniona();
}

void TGlowna::pokazStan()
{
    // The count is kept in LiczbaKamieni and shown in segment 0.
    LiczbaKamieni = m_gra.Pozycja().Zostalo();
    Stan->UstawTekst(0, NapisKamienie + QString::number(LiczbaKamieni));
    odswiezPolecenia();
    Plansza->Odswiez();
}

void TGlowna::odswiezPolecenia()
{
    // A won game is over: nothing is taken back from it.
    const bool wGrze = !TWynik::Wygrana(m_gra);
    // All three are off once the game is won. OdNowa1 also needs a move to undo, since restarting
    // a game with no moves would change nothing.
    Cofnij1->setEnabled(wGrze && m_gra.MoznaCofnac());
    Ponow1->setEnabled(wGrze && m_gra.MoznaPonowic());
    OdNowa1->setEnabled(wGrze && m_gra.MoznaCofnac());
}

void TGlowna::zagraj(int dzwiek)
{
    // The Dzwieki mark gates every game cue; OdtworzDzwiek itself does not check it.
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
    // Put back any keyboard lift and clear the hint before m_gra is replaced, while they still
    // refer to the old position.
    opuscPozycje();
    m_gra.Rozdaj(numer, tylkoWygrywalne);
    pokazGre();
    Plansza->PoRozdaniu();

    // Segment 1 restarts at "0 s." when the time is shown, and is blanked otherwise.
    Stan->UstawTekst(1, PokazujCzas->isChecked() ? NapisCzas + QStringLiteral("0 s.") : QString());
    Stan->UstawTekst(2, PokazujGodzine->isChecked() ? TekstZegara() : QString());
    m_wynik.Rozdano();
    m_ustawienia->Rozdano();
    // QTimer::start also restarts a running timer, so the first tick comes one second after the
    // deal.
    MierzenieCzasu->start();
}

bool TGlowna::Odwroc(int n)
{
    // A refused turn changes nothing and plays no cue.
    if (!m_gra.Odwroc(n))
        return false;
    pokazKamien(n);
    // The stone count stays as it is, but the turn can change what undo, redo and restart allow.
    odswiezPolecenia();
    Plansza->Odswiez();
    zagraj(dzClick);
    emit Odwrocono(n);
    return true;
}

bool TGlowna::Podnies(int n)
{
    // Only the test and the cue happen here; the caller starts the drag itself.
    if (!Reguly::MoznaPodniesc(m_gra.Pozycja(), n))
        return false;
    zagraj(dzDrag);
    return true;
}

bool TGlowna::MoznaPolozyc(int a, int b) const
{
    return Reguly::MoznaPolozyc(m_gra.Pozycja(), a, b);
}

bool TGlowna::Poloz(int a, int b)
{
    // A refused pair changes nothing and plays no cue; Kamien1DragDrop ignores this result.
    if (!m_gra.Zdejmij(a, b))
        return false;
    pokazKamien(a);
    pokazKamien(b);
    // pokazStan refreshes the count, the commands and the board after both stones are redrawn.
    pokazStan();
    zagraj(dzDrop);
    emit ZdjetoPare(a, b);
    // Listeners hear of the pair before any win handling runs.
    SprawdzWygrana();
    return true;
}

void TGlowna::Odloz()
{
    zagraj(dzError);
}

void TGlowna::Kamien1Click(QObject *Sender)
{
    Odwroc(NumerKamienia(Sender));
}

void TGlowna::Kamien1MouseDown(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int)
{
    const int n = NumerKamienia(Sender);
    // The rule is checked here to decide whether a drag starts at all. BeginDrag comes before
    // Podnies plays the lift cue.
    if (Button == Qt::LeftButton && Reguly::MoznaPodniesc(m_gra.Pozycja(), n)) {
        Kamien(n)->BeginDrag();
        Podnies(n);
    }
}

void TGlowna::Kamien1DragOver(QObject *Sender, QObject *Source, int, int, TStanPrzeciagania, bool &Accept)
{
    Accept = MoznaPolozyc(NumerKamienia(Source), NumerKamienia(Sender));
}

void TGlowna::Kamien1DragDrop(QObject *Sender, QObject *Source, int, int)
{
    Poloz(NumerKamienia(Source), NumerKamienia(Sender));
}

void TGlowna::Kamien1EndDrag(QObject *, QObject *Target, int, int)
{
    // A null target means the drag ended where no drop was accepted, so the error cue plays.
    if (!Target)
        Odloz();
}

void TGlowna::SprawdzWygrana()
{
    const TWynik::TZwyciestwo z = m_wynik.Sprawdz(m_gra);
    if (!z.wygrana)
        return;
    // Until the player gives a name, the new best time is the one the name box offers:
    // a close by the system while a box waits stores it so, never under the name of
    // the holder it beat.
    if (z.rekord) {
        RekordImie = DomyslneImie;
        m_ustawienia->NowyRekord();
    }
    // The clock stops first, so the time recorded is the time at the winning move.
    MierzenieCzasu->stop();
    zagraj(dzWin);
    pokazZwyciestwo();
    if (z.rekord) {
        zagraj(dzHscore);
        // The name the player gives replaces the default set above.
        RekordImie = PodajImie(DomyslneImie);
    }
}

void TGlowna::MierzenieCzasuTimer()
{
    m_wynik.Tyknij();
    // pokazCzas reads the count through Sekundy, which refers to m_wynik.Sekundy, so it shows what
    // Tyknij left there.
    pokazCzas();
}

void TGlowna::pokazCzas()
{
    // With 42 seconds and the mark on, this gives NapisCzas followed by "42 s."; with the mark
    // off, segment 1 is emptied.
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

// Nothing to do here: zagraj reads the mark at each cue.
void TGlowna::DzwiekiClick() {}

// While the clock runs, the next tick's pokazCzas reads the mark, so the time appears or clears
// within a second.
void TGlowna::PokazujCzasClick() {}

void TGlowna::PokazujGodzineClick()
{
    // The time of day appears or clears at once, without waiting up to 30 seconds for
    // MierzenieGodzin.
    Stan->UstawTekst(2, PokazujGodzine->isChecked() ? TekstZegara() : QString());
}

void TGlowna::MierzenieGodzinTimer()
{
    Stan->UstawTekst(2, PokazujGodzine->isChecked() ? TekstZegara() : QString());
}

QString TGlowna::TekstZegara() const
{
    // The pattern is the one taken from the locale at start-up.
    return m_formatCzasu->Tekst(QTime::currentTime());
}

void TGlowna::Ukryj1Click()
{
    // The key is registered before hiding, because its result decides between hiding and
    // minimising; the clock pauses either way.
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
    // The key is released while the window is visible, and registered again on the next hide.
    Skrot->Wyrejestruj();
    MierzenieCzasu->start();
    show();
    raise();
    activateWindow();
}

void TGlowna::changeEvent(QEvent *zdarzenie)
{
    QMainWindow::changeEvent(zdarzenie);
    // Only a restore after a fallback minimise restarts the clock. Clearing the flag stops later
    // minimise-and-restore cycles from restarting it, and an ordinary minimise does not pause the
    // game.
    if (zdarzenie->type() == QEvent::WindowStateChange && m_zminimalizowanyZamiastUkrycia
        && !(windowState() & Qt::WindowMinimized)) {
        m_zminimalizowanyZamiastUkrycia = false;
        MierzenieCzasu->start();
    }
}

void TGlowna::OdtworzDzwiek(int dzwiek)
{
    const QString plik = PlikDzwieku(dzwiek);
    // A number that is no cue, or a missing player, leaves the call silent.
    if (plik.isEmpty() || !Odtwarzacz)
        return;
    // The folder and file name are joined with no separator added between them.
    Odtwarzacz->Odtworz(KatalogDzwiekow + plik);
}
