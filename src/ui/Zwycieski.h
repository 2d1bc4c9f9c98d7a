#pragma once

#include "controls/Kontrolki.h"
#include "platform/Napisy.h"

class QPushButton;
class TGlowna;

// Announces a won game; the main window shows it modally.
class TZwycieska : public TDialog
{
    Q_OBJECT

public:
    // Without an owner the dialog belongs to glowna, centred on it and gone with it.
    explicit TZwycieska(TGlowna *glowna, QWidget *wlasciciel = nullptr);

    TPanel *PTekst = nullptr;
    TObrazek *Ikonka1 = nullptr;
    TObrazek *Ikonka2 = nullptr;
    QPushButton *OK = nullptr;

    void FormCreate();
    void OKClick();
    void UstawJezyk();
    // The dialog's texts in both languages.
    static std::span<const TNapis> Napisy();
};

// The cream of the panels of the victory and record dialogs.
inline const QColor KolorPaneluGratulacji(0xFF, 0xF7, 0xDE);
