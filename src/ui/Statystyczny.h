#pragma once

#include "controls/Kontrolki.h"
#include "platform/Napisy.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TGlowna;

// The statistics: games dealt, won and lost, and the best time with its holder,
// as the main window holds them at the moment the dialog opens.
class TStatystyczna : public TDialog
{
    Q_OBJECT

public:
    // Without an owner the dialog belongs to glowna, centred on it and gone with it.
    explicit TStatystyczna(TGlowna *glowna, QWidget *wlasciciel = nullptr);

    QGroupBox *GLiczbaGier = nullptr;
    QLabel *LWszystkie = nullptr;
    QLabel *LWygrane = nullptr;
    QLabel *LPrzegrane = nullptr;
    QLabel *Wszystkie = nullptr;
    QLabel *Wygrane = nullptr;
    QLabel *Przegrane = nullptr;
    QGroupBox *GRekord = nullptr;
    QLabel *LImie = nullptr;
    QLabel *LCzas = nullptr;
    QPushButton *OK = nullptr;

    // The value labels end at this edge of their group boxes.
    static constexpr int PrawaKrawedzWartosci = 148;

    void FormCreate();
    void FormShow();
    void OKClick();
    void UstawJezyk();
    // The dialog's texts in both languages.
    static std::span<const TNapis> Napisy();

protected:
    void showEvent(QShowEvent *zdarzenie) override;

private:
    TGlowna *m_glowna;
};
