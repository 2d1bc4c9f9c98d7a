#pragma once

#include "controls/Kontrolki.h"
#include "platform/Napisy.h"

class QLineEdit;
class QPushButton;
class TGlowna;

// Asks for the name of the player who has just set a new best time; the main
// window's PodajImie drives it.
class TRekordowa : public TDialog
{
    Q_OBJECT

public:
    // Without an owner the dialog belongs to glowna, centred on it and gone with it.
    explicit TRekordowa(TGlowna *glowna, QWidget *wlasciciel = nullptr);

    static constexpr int NajdluzszeImie = 30;

    TPanel *PTekst = nullptr;
    TObrazek *Ikonka1 = nullptr;
    TObrazek *Ikonka2 = nullptr;
    QLineEdit *Imie = nullptr;
    QPushButton *OK = nullptr;

    void FormCreate();
    void FormShow();
    void OKClick();
    void UstawJezyk();
    // The dialog's texts in both languages.
    static std::span<const TNapis> Napisy();

protected:
    void showEvent(QShowEvent *zdarzenie) override;
};
