#pragma once

#include "appearance/Skorowy.h"
#include "game/Kamien.h"
#include "game/Piramida.h"
#include "model/Gra.h"
#include "model/Rozwiazywacz.h"
#include "platform/Napisy.h"
#include "ui/Dzwiek.h"
#include "ui/Plansza.h"
#include "ui/ZapamietanaGra.h"

#include <QMainWindow>
#include <QSet>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QTimer;
class TDialogPliku;
class TFormatCzasu;
class TLumoTiledBitmap;
class TOdtwarzacz;
class TPlikUstawien;
class TZmianyUstawien;
class TPasekStanu;
class TSkrotGlobalny;
class TStatystyczna;
class TZwycieska;
class TRekordowa;
class TInformacyjna;

// The main window: the pyramid on its background, the status bar, the menu and the
// two clocks. Its stone handlers ask the game model and show its answer on the 28
// stones, with the sounds, counters and texts that go with it.
class TGlowna : public QMainWindow, public TOdbiorcaZestawu
{
    Q_OBJECT

public:
    explicit TGlowna(QWidget *wlasciciel = nullptr);
    ~TGlowna() override;

    // The board and status bar below the menu bar: the client area.
    static constexpr int SzerokoscObszaru = 335;
    static constexpr int WysokoscPlanszy = 406;
    static constexpr int WysokoscPaska = 19;
    static constexpr int IdentyfikatorSkrotu = 58367;

    // Components, in the order they are created and drawn.
    TPlansza *Plansza = nullptr;
    TLumoTiledBitmap *PowieloneTlo = nullptr;
    TPasekStanu *Stan = nullptr;
    TListaObrazkow *Gorne = nullptr;
    TListaObrazkow *Dolne = nullptr;
    QMenu *Gra1 = nullptr;
    QAction *Nowa1 = nullptr;
    QAction *N3 = nullptr;
    QAction *Ukryj1 = nullptr;
    QAction *Zakoncz = nullptr;
    QAction *N5 = nullptr;
    QAction *Podpowiedz1 = nullptr;
    QAction *N7 = nullptr;
    QAction *Cofnij1 = nullptr;
    QAction *Ponow1 = nullptr;
    QAction *OdNowa1 = nullptr;
    QAction *Rozdanie1 = nullptr;
    QMenu *Widok1 = nullptr;
    QAction *Dzwieki = nullptr;
    QAction *PokazujCzas = nullptr;
    QAction *PokazujGodzine = nullptr;
    QAction *N1 = nullptr;
    QAction *Tlo = nullptr;
    QAction *Wybierzto1 = nullptr;
    QAction *N2 = nullptr;
    QAction *Zestawkamieni1 = nullptr;
    QAction *N6 = nullptr;
    QAction *TylkoWygrywalne = nullptr;
    QAction *ZapamietajGre = nullptr;
    QMenu *Pomoc1 = nullptr;
    QAction *Statystyki1 = nullptr;
    QAction *N4 = nullptr;
    QAction *Spistreci1 = nullptr;
    QAction *Informacje1 = nullptr;
    QTimer *MierzenieCzasu = nullptr;
    TDialogPliku *DialogTla = nullptr;
    QTimer *MierzenieGodzin = nullptr;

    // Stone n (1 to 28); each is also found by its name, "Kamien" and n.
    TKamien *Kamien(int n) const;
    // The number of a stone of this board, 0 for anything else.
    int NumerKamienia(const QObject *o) const;

    // The stone handlers, shared by all 28 stones.
    void Kamien1Click(QObject *Sender);
    void Kamien1MouseDown(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Kamien1DragOver(QObject *Sender, QObject *Source, int X, int Y, TStanPrzeciagania State, bool &Accept);
    void Kamien1DragDrop(QObject *Sender, QObject *Source, int X, int Y);
    void Kamien1EndDrag(QObject *Sender, QObject *Target, int X, int Y);

    // Commands. A check-mark item has already turned its mark over when its
    // handler runs, as a menu click does.
    void Nowa1Click();
    void ZakonczClick();
    void FormCreate();
    void Statystyki1Click();
    void FormClose();
    void Zestawkamieni1Click();
    void DzwiekiClick();
    void MierzenieCzasuTimer();
    void TloClick();
    void Wybierzto1Click();
    void Ukryj1Click();
    void WMHotKey(int identyfikator);
    void PokazujCzasClick();
    void Informacje1Click();
    void MierzenieGodzinTimer();
    void PokazujGodzineClick();
    void Spistreci1Click();
    // Points at one move that keeps the game winnable, or says none is left.
    void Podpowiedz1Click();
    // Take back the last move, or play it again; neither moves the clock.
    void Cofnij1Click();
    void Ponow1Click();
    // The same deal again with every move taken back: no game is booked.
    void OdNowa1Click();
    // Asks for a deal number and deals it, as Nowa deals.
    void Rozdanie1Click();

    void NowaGra();
    // Deals the game of that number, as a player chose it.
    void RozdajNumer(std::uint32_t numer);
    void SprawdzWygrana();
    void WczytajZestaw(const QString &katalog);
    // The one way a background picture is taken, by the background command, the
    // stone-set dialog and the start: the path is kept, the picture loaded when the
    // file is there, then the mark and the visibility follow pokaz.
    void UstawTlo(const QString &plik, bool pokaz = true);
    void PrzyjmijZestaw(const TWyborZestawu &wybor) override;
    const QWidget *Okno() const override { return this; }
    void OdtworzDzwiek(int dzwiek);
    QString PodajImie(const QString &domyslne);
    void UstawJezyk();
    // The window's texts in both languages.
    static std::span<const TNapis> Napisy();

    // The game the stones show.
    const TGra &Gra() const { return m_gra; }
    const TPozycja &Pozycja() const { return m_gra.Pozycja(); }
    // Lays a position out on the stones, with no moves behind it, and counts them.
    void UstawPozycje(const TPozycja &pozycja);
    // Rings the given stones for a moment.
    void OznaczKamienie(const QList<int> &numery);

    // Raises Blad, in the player's language, for a path the settings file could never
    // keep (one holding a line break): refused where it is chosen, it cannot stop a close.
    void OdrzucNiezapisywalnaSciezke(const QString &sciezka) const;

    // The clock text of the present moment.
    QString TekstZegara() const;

    // The game state; the dialogs read and write it directly.
    qint32 LiczbaKamieni = 0;
    qint32 Wygrane = 0;
    qint32 Przegrane = 0;
    qint32 Wszystkie = 0;
    qint32 RekordCzas = 0;
    qint32 Sekundy = 0;
    // True until the first deal: a game that was never dealt is never booked as lost.
    bool GraZakonczona = true;
    QString Skora;
    QString KatalogDzwiekow;
    QString PlikTla;
    QString RekordImie;
    QString NapisCzas;
    QString NapisKamienie;
    QString DomyslneImie;

    // The help file every help command opens, chosen with the language.
    QString PlikPomocy;

    // The dialogs, created after this window; absent until then.
    TStatystyczna *Statystyczna = nullptr;
    TSkorowa *Skorowa = nullptr;
    TZwycieska *Zwycieska = nullptr;
    TRekordowa *Rekordowa = nullptr;
    TInformacyjna *Informacyjna = nullptr;

    // Where cues go; tests put a recorder here.
    TOdtwarzacz *Odtwarzacz = nullptr;

    TSkrotGlobalny *Skrot = nullptr;

protected:
    void closeEvent(QCloseEvent *zdarzenie) override;
    void changeEvent(QEvent *zdarzenie) override;
    void showEvent(QShowEvent *zdarzenie) override;

private:
    // The keyboard plays through the same handlers and cues as the mouse.
    friend class TPlansza;

    void utworzMenu();
    void utworzKamienie();
    void zagraj(int dzwiek);
    void pokazZwyciestwo();
    void utworzZnaczniki();
    void pokazKamien(int n);
    void rozdaj(std::uint32_t numer, TRozwiazywacz *tylkoWygrywalne);
    // Every stone and the stone count as the game has them, and the commands that
    // follow from it.
    void pokazGre();
    void pokazStan();
    void pokazCzas();
    void odswiezPolecenia();
    // The hint's rings and words go: they were about a position now gone.
    void zgasPodpowiedz();
    // Before a command replaces the position: a stone lifted by the keyboard is put
    // back, as a drag that ends without a drop, and the hint goes.
    void opuscPozycje();
    // The kept game and its option: read once at start-up, written once at shut-down.
    void wczytajZapamietanaGre(const TPlikUstawien &ini);
    // swoja: the section is still as this run saw it, so this run may replace it.
    void zapiszZapamietanaGre(TZmianyUstawien &ini, bool swoja, bool zachowaj);
    bool zachowajGre() const;
    bool wezZapamietanaGre(TPlikUstawien &ini);

    TFormatCzasu *m_formatCzasu = nullptr;
    // Hiding fell back to minimising: restoring the window brings the game back.
    bool m_zminimalizowanyZamiastUkrycia = false;
    bool m_wysrodkowany = false;

    TGra m_gra;
    std::array<TKamien *, Piramida::LiczbaKamieni> m_kamienie{};
    std::unique_ptr<TRozwiazywacz> m_rozwiazywacz;
    QList<QWidget *> m_znaczniki;
    QTimer *m_gasnieZnacznikow = nullptr;
    bool m_zapiszTylkoWygrywalne = false;
    bool m_zapiszZapamietajGre = false;
    std::optional<TZapamietanaGra> m_zapamietana;
    // The last close kept this run's game: from then on the file has it, and a copy
    // that resumes it from there books it, not this run.
    bool m_graOddana = false;
    // A close refused its write once: the next one ends the run whatever its write does.
    bool m_zamkniecieOdrzucone = false;

    // Which stored values this run has read (or the player has set since): only
    // those are written back at shut-down.
    struct {
        bool statystyki = false;
        // The counters as the file held them: what this run adds is the difference.
        qint32 wszystkie = 0;
        qint32 wygrane = 0;
        qint32 przegrane = 0;
        // The best-time entries as the file held them, still scrambled.
        QString imie;
        QString czas;
        bool skora = false;
        bool tlo = false;
        bool rekord = false;
        // The kept game's section as this run last saw it: read at the start, or
        // written by this run's close. Another copy's since is not this run's to touch,
        // nor is any while the start stopped before its game.
        bool gra = false;
        ZapamietanaGra::TTresc trescGry;
        QSet<const QAction *> opcje;
    } m_wczytane;
};
