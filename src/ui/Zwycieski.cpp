/*
 * Builds the victory dialog: a raised cream panel with the congratulation text and the medal
 * picture at each side, and an OK button that accepts the dialog. The constructor sets the Polish
 * texts; FormCreate then applies the table of both languages through UstawJezyk.
 */
#include "ui/Zwycieski.h"

#include "platform/Blad.h"
#include "platform/Napisy.h"
#include "ui/Glowny.h"
#include "ui/Obrazki.h"

#include <QPushButton>

namespace {

// Keyed by the object names given in the constructor, Zwycieska for the window title and PTekst
// for the panel caption, each with its Polish text first, then the English.
const TNapis napisy[] = {
    {"Zwycieska", {"Wygrana", "Victory"}},
    {"PTekst", {"Gratulacje. Zwyciężyłeś !", "Congratulations. You win !"}},
};

} // namespace

TZwycieska::TZwycieska(TGlowna *glowna, QWidget *wlasciciel)
    : TDialog(wlasciciel ? wlasciciel : glowna, 250, 112, TRamka::bsDialog)
{
    setObjectName(QStringLiteral("Zwycieska"));
    setWindowTitle(QStringLiteral("Wygrana"));

    // Made in tab order (a panel takes no focus; only the order of making places it).
    OK = Przycisk(this, "OK", QStringLiteral("OK"), QRect(87, 80, 75, 25));
    connect(OK, &QPushButton::clicked, this, [this] { Obsluz([&] { OKClick(); }); });

    PTekst = new TPanel(this);
    PTekst->setObjectName(QStringLiteral("PTekst"));
    PTekst->setGeometry(8, 8, 233, 57);
    PTekst->setCaption(QStringLiteral("Gratulacje. Zwyciężyłeś !"));
    PTekst->setColor(KolorPaneluGratulacji);
    PTekst->setBevelOuter(TPanel::TFazowanie::bvRaised);

    const QPixmap medal = Obrazki::Medal();
    // Both medals are children of the panel, so their places are within it: 8 and 184 pixels from
    // its left edge and 11 down, each 36 x 36 inside the 233 x 57 panel.
    Ikonka1 = new TObrazek(PTekst);
    Ikonka1->setObjectName(QStringLiteral("Ikonka1"));
    Ikonka1->setGeometry(8, 11, 36, 36);
    Ikonka1->setPicture(medal);
    Ikonka2 = new TObrazek(PTekst);
    Ikonka2->setObjectName(QStringLiteral("Ikonka2"));
    Ikonka2->setGeometry(184, 11, 36, 36);
    Ikonka2->setPicture(medal);
}

void TZwycieska::FormCreate()
{
    UstawJezyk();
}

std::span<const TNapis> TZwycieska::Napisy()
{
    return napisy;
}

void TZwycieska::UstawJezyk()
{
    UstawNapisy(this, napisy);
}

void TZwycieska::OKClick()
{
    accept();
}
