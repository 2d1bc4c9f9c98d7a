#include "ui/Glowny.h"

#include "appearance/LumoTiledBitmap.h"
#include "appearance/Zestaw.h"
#include "game/WbudowaneObrazki.h"
#include "platform/Blad.h"
#include "platform/DialogPliku.h"
#include "platform/KatalogProgramu.h"
#include "platform/Pomoc.h"
#include "storage/PlikUstawien.h"
#include "ui/Informacyjny.h"
#include "ui/MenuGlowne.h"
#include "ui/Rekordowy.h"
#include "ui/Statystyczny.h"
#include "ui/Zwycieski.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>

// The main window's look and the windows it opens: its texts in the game's language,
// the background, the stone set, the dialogs and the help.

namespace {

// What a screen reader says of the board, then the picture-file dialog's one filter
// entry; the menu's captions come first, from its table.
const TNapis napisy[] = {
    {"Plansza", {"Plansza", "Board"}, "accessibleName"},
    {"DialogTla", {"Bitmapy (*.bmp)| *.bmp", "Bitmaps (*.bmp)| *.bmp"}, "Filtr"},
};

// What the status bar, the record and the help are built from.
const TTekst napisKamienie{"Kamienie: ", "Blocks: "};
const TTekst napisCzas{"Czas: ", "Time: "};
const TTekst domyslneImie{"Anonim", "Anonym"};
const TTekst plikPomocy{"Pomoc.html", "Help.html"};

const TTekst sciezkaZLamaniemWiersza{
    "Ścieżka „%1” zawiera znak końca wiersza, więc nie da się jej zapisać w ustawieniach. "
    "Wybierz inną albo zmień jej nazwę.",
    "The path \"%1\" holds a line break, so it cannot be kept in the settings. Choose another one or rename it."};

} // namespace

std::span<const TNapis> TGlowna::Napisy()
{
    static const std::vector<TNapis> wszystkie = [] {
        std::vector<TNapis> n = MenuGlowne::Napisy();
        n.insert(n.end(), std::begin(napisy), std::end(napisy));
        return n;
    }();
    return wszystkie;
}

void TGlowna::UstawJezyk()
{
    UstawNapisy(this, Napisy());
    NapisKamienie = Tekst(napisKamienie);
    NapisCzas = Tekst(napisCzas);
    DomyslneImie = Tekst(domyslneImie);
    PlikPomocy = KatalogDanych() + Tekst(plikPomocy);
    // The notice of no move left speaks the new language too.
    Plansza->Odswiez();
}

void TGlowna::OdrzucNiezapisywalnaSciezke(const QString &sciezka) const
{
    if (TPlikUstawien::MoznaZapisac(sciezka))
        return;
    throw Blad(Tekst(sciezkaZLamaniemWiersza).arg(sciezka));
}

void TGlowna::TloClick()
{
    PowieloneTlo->setVisible(Tlo->isChecked());
}

void TGlowna::Wybierzto1Click()
{
    if (!DialogTla->Wykonaj())
        return;
    const QString plik = DialogTla->NazwaPliku();
    OdrzucNiezapisywalnaSciezke(plik);
    // A picture that does not load is not taken: the one in use stays, and so does its path.
    pokazTlo(plik, wczytajWybraneTlo(plik), true);
}

void TGlowna::UstawTlo(const QString &plik, bool pokaz)
{
    // A file gone since keeps the picture shown so far; a bad one raises here,
    // before the mark and the visibility change.
    std::optional<QPixmap> obraz;
    if (!plik.isEmpty() && QFileInfo(plik).isFile())
        obraz = WczytajObrazTla(plik);
    pokazTlo(plik, obraz, pokaz);
}

std::optional<QPixmap> TGlowna::wczytajWybraneTlo(const QString &plik) const
{
    if (!QFileInfo(plik).isFile())
        return std::nullopt;
    return QPixmap::fromImage(Zestaw::WczytajWybranaBitmape(plik));
}

void TGlowna::pokazTlo(const QString &plik, const std::optional<QPixmap> &obraz, bool pokaz)
{
    PlikTla = plik;
    if (obraz)
        PowieloneTlo->setBitmap(*obraz);
    Tlo->setChecked(pokaz);
    PowieloneTlo->setVisible(pokaz);
    PowieloneTlo->update();
}

void TGlowna::Zestawkamieni1Click()
{
    if (Skorowa)
        Skorowa->exec();
}

void TGlowna::Statystyki1Click()
{
    if (Statystyczna)
        Statystyczna->exec();
}

void TGlowna::Informacje1Click()
{
    if (Informacyjna)
        Informacyjna->exec();
}

void TGlowna::Spistreci1Click()
{
    Pomoc::PokazSpis(PlikPomocy);
}

void TGlowna::WczytajZestaw(const QString &katalog)
{
    // No set stored: the built-in pictures, which a set chosen before may have replaced.
    if (katalog.isEmpty()) {
        if (Gorne->RysowaneKodem() && Dolne->RysowaneKodem())
            return;
        WbudowaneObrazki::Wypelnij(*Gorne, *Dolne, qApp->devicePixelRatio());
    } else {
        Zestaw::WczytajObrazki(katalog, *Gorne, *Dolne);
    }
    // A stone does not notice by itself that its lists changed.
    for (int n = 1; n <= Piramida::IleKamieni; ++n)
        Kamien(n)->update();
}

void TGlowna::PrzyjmijZestaw(const TWyborZestawu &wybor)
{
    OdrzucNiezapisywalnaSciezke(wybor.Katalog);
    // Every picture loads before anything changes: a set or a background that fails
    // leaves the ones in use, on the board and for the settings file.
    const std::optional<QPixmap> tlo = wybor.Tlo.isEmpty() ? std::nullopt : wczytajWybraneTlo(wybor.Tlo);
    if (wybor.Katalog.isEmpty()) {
        WczytajZestaw(wybor.Katalog);
    } else {
        Zestaw::WczytajWybraneObrazki(wybor.Katalog, *Gorne, *Dolne);
        for (int n = 1; n <= Piramida::IleKamieni; ++n)
            Kamien(n)->update();
    }
    Skora = wybor.Katalog;
    if (!wybor.Tlo.isEmpty())
        pokazTlo(wybor.Tlo, tlo, true);
}

void TGlowna::pokazZwyciestwo()
{
    if (Zwycieska)
        Zwycieska->exec();
}

QString TGlowna::PodajImie(const QString &domyslne)
{
    if (!Rekordowa)
        return domyslne;
    // Never the previous holder's name: the default is offered, selected whole.
    Rekordowa->Imie->setText(domyslne);
    Rekordowa->exec();
    // The close button keeps what the box holds, as OK does.
    const QString imie = Rekordowa->Imie->text();
    return imie.isEmpty() ? domyslne : imie;
}
