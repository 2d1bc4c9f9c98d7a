#pragma once

#include <QString>
#include <QWidget>

// Teaches Qt's accessibility what the game's home-made controls are: the stones
// (focusable buttons of the board, focused while the board's focus is on them,
// pressed while lifted), the board that holds them, the status bar and the
// captioned panels of the dialogs, whose texts a screen reader would otherwise
// never find. Safe to call more than once.
void WlaczDostepnosc();

// Tells a screen reader what a move did when no focused control can say it (a pair
// gone, a refused drop, an undo). Readers speak a notification as it appears, so
// every text shows it anew; it has no size and paints nothing.
class TOgloszenia : public QWidget
{
    Q_OBJECT

public:
    explicit TOgloszenia(QWidget *rodzic);

    void Oglos(const QString &tekst);
    // The text said last, empty before the first.
    const QString &Ostatnie() const { return m_tekst; }

private:
    QString m_tekst;
};

// A stone lifted or put back, for readers that follow a button's pressed state.
// Qt 6.4's AT-SPI bridge drops that change, so the board announces the move too.
void ZglosUniesienie(QWidget *kamien);
