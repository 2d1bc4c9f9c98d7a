#pragma once

#include "controls/Kontrolki.h"
#include "controls/Przeciaganie.h"
#include "platform/Napisy.h"

class QLabel;
class QPushButton;
class TGlowna;
class TLumoURLLabel;

// About the game: its name and version, the author, the terms of distribution,
// links to the maker, the licence topic of the help, and a sound hidden in the
// two stone pictures (drag the left one onto the right one).
class TInformacyjna : public TDialog
{
    Q_OBJECT

public:
    // Without an owner the dialog belongs to glowna, centred on it and gone with it.
    explicit TInformacyjna(TGlowna *glowna, QWidget *wlasciciel = nullptr);

    QLabel *Nazwa = nullptr;
    QLabel *Copyrights = nullptr;
    TPanel *Ramka1 = nullptr;
    TObrazek *Ikona1 = nullptr;
    TPanel *PLicencja = nullptr;
    QLabel *Licencja = nullptr;
    TPanel *PKontakt = nullptr;
    TLumoURLLabel *Mail = nullptr;
    TLumoURLLabel *Strona = nullptr;
    QPushButton *OK = nullptr;
    QPushButton *PokazLicencje = nullptr;
    TPanel *Ramka2 = nullptr;
    TObrazek *Ikonka2 = nullptr;

    // The web link ends at this edge of its panel.
    static constexpr int PrawaKrawedzStrony = 250;

    void FormCreate();
    void OKClick();
    void PokazLicencjeClick();
    void Ikona1MouseDown(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Ikonka2DragOver(QObject *Sender, QObject *Source, int X, int Y, TStanPrzeciagania State, bool &Accept);
    void Ikonka2DragDrop(QObject *Sender, QObject *Source, int X, int Y);
    void UstawJezyk();
    // The dialog's texts in both languages.
    static std::span<const TNapis> Napisy();

private:
    void ustawLicencje(const QString &tekst, int gora);

    TGlowna *m_glowna;
};
