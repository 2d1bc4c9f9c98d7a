#pragma once

#include "appearance/Skorowy.h"
#include "game/Kamien.h"
#include "model/Gra.h"
#include "model/Piramida.h"
#include "model/Rozwiazywacz.h"
#include "model/Wynik.h"
#include "platform/Napisy.h"
#include "ui/Dzwiek.h"
#include "ui/Plansza.h"

#include <QMainWindow>
#include <QPixmap>
#include <QString>

#include <array>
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
class TUstawieniaGlownej;
class TZwycieska;
class TRekordowa;
class TInformacyjna;

// The main window: the pyramid on its background, the status bar, the menu and the
// two clocks. Its stone handlers ask the game model and show its answer on the 28
// stones, with the sounds, counters and texts that go with it.
class TGlowna : public QMainWindow, public TOdbiorcaZestawu
{
    Q_OBJECT

    // Declared first: the score's public names below refer to it.
    TWynik m_wynik;

public:
    explicit TGlowna(QWidget *wlasciciel = nullptr);
    ~TGlowna() override;

    // The board and status bar below the menu bar: the client area.
    static constexpr int SzerokoscObszaru = 335;
    static constexpr int WysokoscPlanszy = 406;
    static constexpr int WysokoscPaska = 19;
    static constexpr int IdentyfikatorSkrotu = 58367;

    // Components, in the order they are created and drawn; the menu's items from
    // the table of MenuGlowne.cpp.
    TPlansza *Plansza = nullptr;
    TLumoTiledBitmap *PowieloneTlo = nullptr;
    TPasekStanu *Stan = nullptr;
    TListaObrazkow *Gorne = nullptr;
    TListaObrazkow *Dolne = nullptr;
    QMenu *Gra1 = nullptr;
    QAction *Nowa1 = nullptr;
    QAction *Ukryj1 = nullptr;
    QAction *Zakoncz = nullptr;
    QAction *Podpowiedz1 = nullptr;
    QAction *Cofnij1 = nullptr;
    QAction *Ponow1 = nullptr;
    QAction *OdNowa1 = nullptr;
    QAction *Rozdanie1 = nullptr;
    QMenu *Widok1 = nullptr;
    QAction *Dzwieki = nullptr;
    QAction *PokazujCzas = nullptr;
    QAction *PokazujGodzine = nullptr;
    QAction *Tlo = nullptr;
    QAction *Wybierzto1 = nullptr;
    QAction *Zestawkamieni1 = nullptr;
    QAction *TylkoWygrywalne = nullptr;
    QAction *ZapamietajGre = nullptr;
    QAction *Animacje = nullptr;
    QMenu *Pomoc1 = nullptr;
    QAction *Statystyki1 = nullptr;
    QAction *Spistreci1 = nullptr;
    QAction *Informacje1 = nullptr;
    QTimer *MierzenieCzasu = nullptr;
    TDialogPliku *DialogTla = nullptr;
    QTimer *MierzenieGodzin = nullptr;

    // Stone n (1 to 28); each is also found by its name, "Kamien" and n.
    TKamien *Kamien(int n) const;
    // The number of a stone of this board, 0 for anything else.
    int NumerKamienia(const QObject *o) const;

    // The moves by stone number, as the mouse and the keyboard both make them, each
    // with its cue. Odwroc turns stone n; Podnies tells whether stone n may be lifted
    // and gives the lift's cue; MoznaPolozyc is the accept test of a drop of a on b;
    // Poloz removes the pair, then looks for a win; Odloz is a lift that ends nowhere.
    bool Odwroc(int n);
    bool Podnies(int n);
    bool MoznaPolozyc(int a, int b) const;
    bool Poloz(int a, int b);
    void Odloz();

    // The stone handlers, shared by all 28 stones: the mouse's way to the moves above.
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
    // A close the system asks for (a logout, a shutdown, a signal): the close's write,
    // with no box that would wait for a player, then the end of the program, written
    // or not. Once only.
    void ZamknijNaZadanieSystemu();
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
    // The window a step larger or smaller (100 % to 300 % of the default board, as far
    // as the screen allows), or back to its default size.
    void Powieksz();
    void Pomniejsz();
    void DomyslnyRozmiar();

    // The steps of Powieksz and Pomniejsz, as factors of the default board.
    static constexpr qreal StopnieRozmiaru[] = {1.0, 1.25, 1.5, 2.0, 2.5, 3.0};
    // The board and status bar below the menu bar as the window has them; when it is
    // maximised, as they will be once it is restored.
    QSize RozmiarObszaru() const;
    // Makes the area below the menu bar that size, no smaller than the default and no
    // larger than the screen holds.
    void UstawRozmiarObszaru(const QSize &rozmiar);
    static QSize DomyslnyObszar() { return {SzerokoscObszaru, WysokoscPlanszy + WysokoscPaska}; }

    void NowaGra();
    // Deals the game of that number, as a player chose it.
    void RozdajNumer(std::uint32_t numer);
    void SprawdzWygrana();
    void WczytajZestaw(const QString &katalog);
    // The stored background taken at the start: the path is kept, the picture loaded
    // when the file is there, then the mark and the visibility follow pokaz. A choice
    // of the player's is taken only once its picture has loaded (pokazTlo).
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
    // Puts the rings shown around the given stones where the stones lie now.
    void UlozZnaczniki(const QList<int> &numery);

    // Raises Blad, in the player's language, for a path the settings file could never
    // keep (one holding a line break): refused where it is chosen, it cannot stop a close.
    void OdrzucNiezapisywalnaSciezke(const QString &sciezka) const;

    // The clock text of the present moment.
    QString TekstZegara() const;

    // The score as the model keeps it, under the names the dialogs read.
    const TWynik &Wynik() const { return m_wynik; }
    qint32 &Wygrane = m_wynik.Wygrane;
    qint32 &Przegrane = m_wynik.Przegrane;
    qint32 &Wszystkie = m_wynik.Wszystkie;
    qint32 &RekordCzas = m_wynik.RekordCzas;
    qint32 &Sekundy = m_wynik.Sekundy;
    bool &GraZakonczona = m_wynik.GraZakonczona;
    // The stones left, as the status bar shows them.
    qint32 LiczbaKamieni = 0;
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

signals:
    // What happened on the board, for what shows it or follows it: a stone turned, a
    // pair taken off, or the position laid out anew (a deal, undo, redo, the deal from
    // the start, a kept game resumed).
    void Odwrocono(int n);
    void ZdjetoPare(int a, int b);
    void PozycjaZmieniona();

protected:
    void closeEvent(QCloseEvent *zdarzenie) override;
    void changeEvent(QEvent *zdarzenie) override;
    void showEvent(QShowEvent *zdarzenie) override;

private:
    void utworzPlansze();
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
    // A background the player chose, read with its file named in any error; nothing
    // for a path that is no file, which keeps the picture in use.
    std::optional<QPixmap> wczytajWybraneTlo(const QString &plik) const;
    // Takes a background's path, its picture when one was read, and the visibility.
    void pokazTlo(const QString &plik, const std::optional<QPixmap> &obraz, bool pokaz);
    // Before a command replaces the position: a stone lifted by the keyboard is put
    // back, as a drag that ends without a drop, and the hint goes.
    void opuscPozycje();
    int wysokoscMenu(int szerokosc) const;
    // The largest area below the menu bar that the screen holds.
    QSize najwiekszyObszar() const;
    // The area of the board enlarged f times, with the status bar below it.
    QSize obszarStopnia(qreal f) const;

    TFormatCzasu *m_formatCzasu = nullptr;
    // Hiding fell back to minimising: restoring the window brings the game back.
    bool m_zminimalizowanyZamiastUkrycia = false;
    bool m_wysrodkowany = false;

    TGra m_gra;
    std::array<TKamien *, Piramida::IleKamieni> m_kamienie{};
    std::unique_ptr<TRozwiazywacz> m_rozwiazywacz;
    QList<QWidget *> m_znaczniki;
    QTimer *m_gasnieZnacznikow = nullptr;
    std::unique_ptr<TUstawieniaGlownej> m_ustawienia;
    // A close refused its write once: the next one ends the run whatever its write does.
    bool m_zamkniecieOdrzucone = false;
    // The system's close has run: nothing is written again.
    bool m_zamknietyPrzezSystem = false;
};
