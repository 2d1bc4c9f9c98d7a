/*
 * Builds the dialog that congratulates a player on a new best time and asks for a name. It shows a
 * raised panel with the message between two cup pictures, a name field offering "Anonim" and an OK
 * button that accepts the dialog. The texts come in two languages from the napisy table, which
 * UstawJezyk applies. Each showing focuses the name field and selects its text.
 */
#include "ui/Rekordowy.h"

#include "platform/Blad.h"
#include "platform/Napisy.h"
#include "ui/Glowny.h"
#include "ui/Obrazki.h"
#include "ui/Zwycieski.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The first item of each entry is an object name set below ("Rekordowa" for the dialog, "PTekst"
// for the panel).
const TNapis napisy[] = {
    {"Rekordowa", {"Rekord", "Highscore"}},
    {"PTekst", {"Gratulacje. Pobiłeś rekord !", "Congratulations. Highscore !"}},
};

} // namespace

// The parent is wlasciciel when one is given, otherwise the main window.
TRekordowa::TRekordowa(TGlowna *glowna, QWidget *wlasciciel)
    : TDialog(wlasciciel ? wlasciciel : glowna, 250, 128, TRamka::bsDialog)
{
    setObjectName(QStringLiteral("Rekordowa"));
    setWindowTitle(QStringLiteral("Rekord"));

    // Made in tab order (a panel takes no focus; only the order of making places it).
    OK = Przycisk(this, "OK", QStringLiteral("OK"), QRect(87, 96, 75, 25));
    connect(OK, &QPushButton::clicked, this, [this] { Obsluz([&] { OKClick(); }); });

    PTekst = new TPanel(this);
    PTekst->setObjectName(QStringLiteral("PTekst"));
    PTekst->setGeometry(8, 8, 233, 49);
    PTekst->setCaption(QStringLiteral("Gratulacje. Pobiłeś rekord !"));
    PTekst->setColor(KolorPaneluGratulacji);
    PTekst->setBevelOuter(TPanel::TFazowanie::bvRaised);

    // One picture is loaded and given to both icons.
    const QPixmap puchar = Obrazki::Puchar();
    Ikonka1 = new TObrazek(PTekst);
    Ikonka1->setObjectName(QStringLiteral("Ikonka1"));
    Ikonka1->setGeometry(8, 7, 36, 36);
    Ikonka1->setPicture(puchar);
    Ikonka2 = new TObrazek(PTekst);
    Ikonka2->setObjectName(QStringLiteral("Ikonka2"));
    Ikonka2->setGeometry(184, 7, 36, 36);
    Ikonka2->setPicture(puchar);

    Imie = new QLineEdit(this);
    Imie->setObjectName(QStringLiteral("Imie"));
    Imie->setGeometry(8, 64, 233, 21);
    // Holds for typing and pasting alike.
    Imie->setMaxLength(NajdluzszeImie);
    Imie->setText(QStringLiteral("Anonim"));
}

void TRekordowa::FormCreate()
{
    UstawJezyk();
}

std::span<const TNapis> TRekordowa::Napisy()
{
    return napisy;
}

void TRekordowa::UstawJezyk()
{
    UstawNapisy(this, napisy);
}

void TRekordowa::FormShow()
{
    // The whole offered name is selected, so that typing replaces it.
    Imie->setFocus();
    Imie->selectAll();
}

void TRekordowa::OKClick()
{
    accept();
}

void TRekordowa::showEvent(QShowEvent *zdarzenie)
{
    // FormShow runs through Obsluz, as the OK click does, before the base class handles the event.
    Obsluz([&] { FormShow(); });
    TDialog::showEvent(zdarzenie);
}
