#pragma once

#include "controls/Przeciaganie.h"

#include <QColor>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

class QPushButton;

// The common ground of the game's small dialogs: the window font, a fixed client
// area, and the keyboard of a dialog without a default button (Enter presses only
// the button that has the focus; elsewhere it does nothing).
class TDialog : public QDialog
{
    Q_OBJECT

public:
    enum class TRamka {
        // A title bar without buttons and without a system menu.
        bsSingle,
        // A title bar with its close button and the system menu.
        bsDialog,
    };

    TDialog(QWidget *wlasciciel, int szerokosc, int wysokosc, TRamka ramka);

protected:
    // A caption label at its place; its width follows the text.
    QLabel *etykieta(QWidget *rodzic, const char *nazwa, const QString &tekst, int lewo, int gora);

    void keyPressEvent(QKeyEvent *zdarzenie) override;
};

// A push button at its place; none of them becomes the window's default.
QPushButton *Przycisk(QWidget *rodzic, const char *nazwa, const QString &tekst, const QRect &miejsce);

// Sets a label's text; the width follows it and the right edge stays at prawaKrawedz.
void UstawTekstDoPrawej(QLabel *etykieta, const QString &tekst, int prawaKrawedz);

// A group box drawn as the windows were laid out for: the frame's top line runs
// through the middle of the caption, which sits on the face at the left. Qt's own
// styles put the caption above the frame, whose top line then cuts through the
// controls placed near the top of the box.
class TGrupa : public QGroupBox
{
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *) override;
};

// A panel with an optional caption, centred, and up to two one-pixel bevels around
// its face. Children are placed relative to the panel's outer corner.
class TPanel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

public:
    enum class TFazowanie { bvNone, bvLowered, bvRaised };

    explicit TPanel(QWidget *rodzic = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    TFazowanie BevelOuter() const { return m_zewnetrzne; }
    TFazowanie BevelInner() const { return m_wewnetrzne; }
    void setBevelOuter(TFazowanie f);
    void setBevelInner(TFazowanie f);
    // The face; the system's button face until set.
    QColor Color() const;
    void setColor(const QColor &kolor);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_caption;
    TFazowanie m_zewnetrzne = TFazowanie::bvRaised;
    TFazowanie m_wewnetrzne = TFazowanie::bvNone;
    QColor m_kolor;
};

// A picture control. It can also take part in a drag between controls of its window,
// as the stones do: it reports presses and answers the accept test and the drop
// through its handlers.
class TObrazek : public QWidget, public TZdarzeniaMyszy
{
    Q_OBJECT

public:
    explicit TObrazek(QWidget *rodzic = nullptr);

    QPixmap Picture() const { return m_obraz; }
    void setPicture(const QPixmap &obraz);
    // Drawn transparent: the pixels of the colour of the picture's bottom-left
    // pixel let the parent show through.
    bool Transparent() const { return m_przezroczysty; }
    void setTransparent(bool przezroczysty);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *zdarzenie) override;

private:
    void przygotuj();

    QPixmap m_obraz;
    QPixmap m_rysowany;
    bool m_przezroczysty = false;
};
