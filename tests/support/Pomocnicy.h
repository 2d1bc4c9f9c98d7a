#pragma once

#include "platform/Odtwarzacz.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>

class QWidget;

class TGlowna;
class TKamien;
struct TPozycja;

// Remembers which sound files the game asked for, by file name, in order.
class TNagrywajacyOdtwarzacz : public TOdtwarzacz
{
public:
    void Odtworz(const QString &sciezka) override;
    QStringList pliki;
    QStringList sciezki;
};

// A main window as the game tests play on it: texts in the test's language, cues
// recorded (from "/gra/Dzwieki/"), the best time at its default, the first game
// dealt and nothing recorded yet.
// The windows as a test wants them: the game's font, every error box's message kept in
// bledy instead of shown, and no help window.
void PrzygotujOkna(QStringList &bledy);

std::unique_ptr<TGlowna> RozdanaGlowna(TNagrywajacyOdtwarzacz &dzwieki);

// A main window started as the program starts one: FormCreate against the settings
// file of the program folder set for the test, its errors to the error box, cues recorded.
std::unique_ptr<TGlowna> UruchomionaGlowna(TNagrywajacyOdtwarzacz &dzwieki);

// A whole file written, or read (empty when there is none).
void NadpiszPlik(const QString &sciezka, const QByteArray &tresc);
QByteArray ZawartoscPliku(const QString &sciezka);

// Gives a stone of a main window numbers and a state in one line, in the game
// and on the board.
void Ustaw(TKamien *k, int gora, int dol, bool odkryty = true, bool widoczny = true);

// Takes a stone off the board as a pair takes it: face up, numbers kept.
void Zdejmij(TKamien *k);

// Takes every stone but the listed ones off the board and counts them in
// LiczbaKamieni, as if the others had been paired away.
void ZostawTylko(TGlowna &g, std::initializer_list<int> numery);

// Where the window's game or its 28 stones differ from the position ("stone 5"),
// empty when the window shows exactly that position.
QString Roznice(const TGlowna &g, const TPozycja &p);

// Closes the next modal window that opens (victory, name entry, message box),
// pressing its OK or close button, after an optional action on it.
void ZamknijNastepneOkno(std::function<void(QWidget *)> zanim = {});

// For a step that may hang: the test function runs again, with its current row, in a
// child process of this test program, and fails when the child fails or has not ended
// within limitMs (the child is then killed), so a hang cannot hang the test run. In the
// child WDziecku() is true, and the test does the risky step there.
bool WDziecku();
void UruchomWDziecku(int limitMs = 20000);

// The rows of a column "rodzaj": the things a path may name that are no regular file (a
// FIFO, links to the character devices /dev/zero and /dev/null, a folder).
void WierszeNiezwyklychPlikow();
// Makes the thing of that row at sciezka.
bool UtworzNiezwyklyPlik(const QString &rodzaj, const QString &sciezka);

// The rows of a column "polecenie": the menu items that replace the position (a new
// deal, a deal by number, undo, redo, restart), by object name.
void WierszePolecenZmianyPozycji();
// Triggers that item of the window, once it is enabled; the deal-number dialog is
// accepted with the number it offers.
void WykonajPolecenie(TGlowna &g, const QString &polecenie);
