#include "appearance/Skorowy.h"

#include "appearance/Zestaw.h"
#include "controls/Kontrolki.h"
#include "game/WbudowaneObrazki.h"
#include "platform/Blad.h"
#include "platform/KatalogProgramu.h"
#include "platform/Napisy.h"
#include "storage/PlikUstawien.h"
#include "storage/Ustawienia.h"

#include <QCheckBox>
#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace {

// Folder names in the order of the system's locale, letter case aside.
const QCollator &porzadekNazw()
{
    static const QCollator porzadek = [] {
        QCollator c(QLocale::system());
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return porzadek;
}

// An item of the list, which keeps itself sorted by that order. It knows the
// folder its set lies in: a player's own set may share its name with one that
// came with the game, and then comes first.
class TPozycjaKatalogu : public QListWidgetItem
{
public:
    TPozycjaKatalogu(const QString &nazwa, QString katalog, int pierwszenstwo, bool wbudowany = false)
        : QListWidgetItem(nazwa)
        , Katalog(std::move(katalog))
        , Pierwszenstwo(pierwszenstwo)
        , Wbudowany(wbudowany)
    {
    }
    bool operator<(const QListWidgetItem &inna) const override
    {
        // The game's own stones come after every folder, so the first folder is still
        // the one chosen when the dialog opens.
        const bool innaWbudowana = static_cast<const TPozycjaKatalogu &>(inna).Wbudowany;
        if (Wbudowany || innaWbudowana)
            return !Wbudowany && innaWbudowana;
        const int wynik = porzadekNazw().compare(text(), inna.text());
        if (wynik != 0)
            return wynik < 0;
        return Pierwszenstwo < static_cast<const TPozycjaKatalogu &>(inna).Pierwszenstwo;
    }

    const QString Katalog;
    const int Pierwszenstwo;
    // The stones drawn by the game itself, which no folder holds.
    const bool Wbudowany;
};

// Items 13 pixels high, whatever the font would ask for.
class TWysokoscWiersza : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &opcje, const QModelIndex &indeks) const override
    {
        QSize rozmiar = QStyledItemDelegate::sizeHint(opcje, indeks);
        rozmiar.setHeight(13);
        return rozmiar;
    }
};

constexpr int PrawaKrawedzOpisu = 151;

const TNapis napisy[] = {
    {"Skorowa", {"Zestawy kamieni", "Blocks set"}},
    {"GKatalog", {" Zestaw kamieni ", " Blocks set "}},
    {"LadujTlo", {"Wczytaj powiązane tło", "Load background"}},
    {"GPodglad", {" Podgląd ", " Preview "}},
    {"GInformacje", {" Informacje ", " Informations "}},
    {"LNazwa", {"Nazwa:", "Name:"}},
    {"LAutor", {"Autor:", "Author:"}},
    {"Anuluj", {"Anuluj", "Cancel"}},
};

// The entry of the game's own stones.
const TTekst standardowy{"Standardowy", "Standard"};

// The section of a set's Info.ini written for the player's language.
const TTekst sekcjaJezyka{"PL", "ENG"};

// A preview shows its picture pixel for pixel, as the stones on the board do: on a
// 2x screen each pixel becomes a square of four. Left to the label, the picture
// would be smoothed and the stones would look blurred.
QPixmap obrazPodgladu(const QImage &obraz, qreal skala)
{
    if (skala == 1)
        return QPixmap::fromImage(obraz);
    QPixmap powiekszony =
        QPixmap::fromImage(obraz.scaled(obraz.size() * skala, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    powiekszony.setDevicePixelRatio(skala);
    return powiekszony;
}

QLabel *etykieta(QWidget *rodzic, const char *nazwa, const QString &tekst, int x, int y)
{
    auto *e = new QLabel(tekst, rodzic);
    e->setObjectName(QLatin1String(nazwa));
    e->move(x, y);
    e->adjustSize();
    return e;
}

QGroupBox *ramka(QWidget *rodzic, const char *nazwa, const QString &tytul, const QRect &miejsce)
{
    auto *r = new TGrupa(tytul, rodzic);
    r->setObjectName(QLatin1String(nazwa));
    r->setGeometry(miejsce);
    return r;
}

} // namespace

TSkorowa::TSkorowa(TOdbiorcaZestawu *odbiorca, QWidget *wlasciciel)
    : QDialog(wlasciciel, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_odbiorca(odbiorca)
{
    setObjectName(QStringLiteral("Skorowa"));
    setWindowTitle(QStringLiteral("Zestawy kamieni"));
    setFixedSize(346, 263);
    setModal(true);

    OK = Przycisk(this, "OK", QStringLiteral("OK"), QRect(63, 232, 75, 25));

    GKatalog = ramka(this, "GKatalog", QStringLiteral(" Zestaw kamieni "), QRect(8, 8, 161, 129));
    Katalogi = new QListWidget(GKatalog);
    Katalogi->setObjectName(QStringLiteral("Katalogi"));
    Katalogi->setGeometry(8, 16, 145, 81);
    Katalogi->setItemDelegate(new TWysokoscWiersza(Katalogi));
    Katalogi->setUniformItemSizes(true);
    Katalogi->setSortingEnabled(true);
    Katalogi->setSelectionMode(QAbstractItemView::SingleSelection);

    utworzInformacje();
    utworzPodglad();

    LadujTlo = new QCheckBox(QStringLiteral("Wczytaj powiązane tło"), GKatalog);
    LadujTlo->setObjectName(QStringLiteral("LadujTlo"));
    LadujTlo->setGeometry(8, 104, 129, 17);
    LadujTlo->setChecked(true);

    Anuluj = Przycisk(this, "Anuluj", QStringLiteral("Anuluj"), QRect(208, 232, 75, 25));

    // OK, the list and its check box, the description, Anuluj.
    setTabOrder(OK, Katalogi);
    setTabOrder(Katalogi, LadujTlo);
    setTabOrder(LadujTlo, Opis);
    setTabOrder(Opis, Anuluj);

    connect(OK, &QPushButton::clicked, this, [this] { Obsluz([&] { OKClick(); }); });
    connect(Anuluj, &QPushButton::clicked, this, [this] { Obsluz([&] { AnulujClick(); }); });
    connect(Katalogi, &QListWidget::currentRowChanged, this, [this] { Obsluz([&] { KatalogiClick(); }); });
}

void TSkorowa::utworzInformacje()
{
    GInformacje = ramka(this, "GInformacje", QStringLiteral(" Informacje "), QRect(176, 8, 161, 209));
    LAutor = etykieta(GInformacje, "LAutor", QStringLiteral("Autor:"), 10, 48);
    LNazwa = etykieta(GInformacje, "LNazwa", QStringLiteral("Nazwa:"), 10, 24);
    Opis = new QPlainTextEdit(GInformacje);
    Opis->setObjectName(QStringLiteral("Opis"));
    Opis->setGeometry(8, 72, 145, 129);
    Opis->setReadOnly(true);
    Opis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Opis->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Opis->setTabChangesFocus(true);
    Opis->setFocusPolicy(Qt::StrongFocus);
    Autor = etykieta(GInformacje, "Autor", QString(), 0, 48);
    ustawOpisowaEtykiete(Autor, QStringLiteral("Autor"));
    Nazwa = etykieta(GInformacje, "Nazwa", QString(), 0, 24);
    ustawOpisowaEtykiete(Nazwa, QStringLiteral("Nazwa"));
}

void TSkorowa::utworzPodglad()
{
    GPodglad = ramka(this, "GPodglad", QStringLiteral(" Podgląd "), QRect(8, 144, 161, 73));
    const std::array<int, 4> lewe{7, 45, 83, 121};
    for (int n = 0; n < 4; ++n) {
        auto *obraz = new QLabel(GPodglad);
        obraz->setObjectName(QStringLiteral("Podglad%1").arg(n + 1));
        obraz->setGeometry(lewe[n], 17, 30, 48);
        obraz->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_podglad[n] = QImage(30, 48, QImage::Format_RGB32);
        m_podglad[n].fill(Qt::white);
        obraz->setPixmap(obrazPodgladu(m_podglad[n], obraz->devicePixelRatioF()));
    }
    Podglad1 = podglad(0);
    Podglad2 = podglad(1);
    Podglad3 = podglad(2);
    Podglad4 = podglad(3);
}

QLabel *TSkorowa::podglad(int n) const
{
    return GPodglad->findChild<QLabel *>(QStringLiteral("Podglad%1").arg(n + 1));
}

void TSkorowa::ustawOpisowaEtykiete(QLabel *etykieta, const QString &tekst)
{
    // Sized to its text, with its right edge kept where the design put it.
    etykieta->setText(tekst);
    etykieta->adjustSize();
    etykieta->move(PrawaKrawedzOpisu - etykieta->width(), etykieta->y());
}

QString TSkorowa::wybranaNazwa() const
{
    const int wiersz = Katalogi->currentRow();
    if (wiersz < 0 || wiersz >= Katalogi->count())
        throw Blad(QStringLiteral("List index out of bounds (%1)").arg(wiersz));
    return Katalogi->item(wiersz)->text();
}

bool TSkorowa::wybranyWbudowany() const
{
    wybranaNazwa();
    return static_cast<const TPozycjaKatalogu *>(Katalogi->currentItem())->Wbudowany;
}

QString TSkorowa::wybranyKatalog() const
{
    const QString nazwa = wybranaNazwa();
    if (wybranyWbudowany())
        return QString();
    return static_cast<const TPozycjaKatalogu *>(Katalogi->currentItem())->Katalog + nazwa + QLatin1Char('/');
}

void TSkorowa::showEvent(QShowEvent *zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    if (zdarzenie->spontaneous())
        return;
    if (m_odbiorca) {
        QRect miejsce = frameGeometry();
        miejsce.moveCenter(m_odbiorca->Okno()->frameGeometry().center());
        move(miejsce.topLeft());
    }
    Obsluz([&] { FormShow(); });
}

void TSkorowa::keyPressEvent(QKeyEvent *zdarzenie)
{
    // Escape is no cancel here: only the two buttons close the dialog.
    if (zdarzenie->key() == Qt::Key_Escape) {
        zdarzenie->accept();
        return;
    }
    QDialog::keyPressEvent(zdarzenie);
}

void TSkorowa::done(int wynik)
{
    Obsluz([&] { FormClose(); });
    QDialog::done(wynik);
}

void TSkorowa::FormCreate()
{
    UstawJezyk();
    LadujTlo->setChecked(Ustawienia::Czytaj(TPlikUstawien(SciezkaUstawien()), Ustawienia::LadujTlo));
}

void TSkorowa::FormShow()
{
    {
        // Filling the list is no choice of the player's: the one KatalogiClick comes below.
        const QSignalBlocker cisza(Katalogi);
        Katalogi->clear();
        // Folders only; hidden ones (a leading ".") and "." and ".." are left out, and so
        // is a name the settings file could not keep.
        const QStringList katalogi = KatalogiWygladu();
        for (int i = 0; i < katalogi.size(); ++i) {
            const QDir kamienie(katalogi[i] + QStringLiteral("Kamienie"));
            for (const QString &nazwa : kamienie.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                if (TPlikUstawien::MoznaZapisac(nazwa))
                    Katalogi->addItem(new TPozycjaKatalogu(nazwa, kamienie.path() + QLatin1Char('/'), i));
            }
        }
        Katalogi->addItem(new TPozycjaKatalogu(Tekst(standardowy), QString(), 0, true));
        Katalogi->setCurrentRow(0);
    }
    KatalogiClick();
}

void TSkorowa::KatalogiClick()
{
    if (wybranyWbudowany()) {
        pokazWbudowane();
        return;
    }
    const QString katalog = wybranyKatalog();

    const TPlikUstawien info(katalog + QStringLiteral("Info.ini"));
    ustawOpisowaEtykiete(Nazwa, info.CzytajTekst(SekcjaJezyka, QStringLiteral("Nazwa"), QString()));
    ustawOpisowaEtykiete(Autor, info.CzytajTekst(SekcjaJezyka, QStringLiteral("Autor"), QString()));
    QString opis = info.CzytajTekst(SekcjaJezyka, QStringLiteral("Opis"), QString());
    Opis->setPlainText(opis.replace(QLatin1Char('|'), QLatin1Char('\n')));

    // The stones 1 over 2, 3 over 4, 5 over 6 and a back, each half drawn at its own
    // size over what the preview showed before.
    const std::array<const char *, 8> pliki{"g1.bmp", "d2.bmp", "g3.bmp", "d4.bmp",
                                            "g5.bmp", "d6.bmp", "g7.bmp", "d7.bmp"};
    for (int i = 0; i < 8; ++i) {
        const QImage polowka = Zestaw::WczytajBitmape(katalog + QLatin1String(pliki[i]));
        QImage &obraz = m_podglad[i / 2];
        {
            QPainter p(&obraz);
            p.drawImage(0, i % 2 == 0 ? 0 : 24, polowka);
        }
        QLabel *etykieta = podglad(i / 2);
        etykieta->setPixmap(obrazPodgladu(obraz, etykieta->devicePixelRatioF()));
    }
}

void TSkorowa::pokazWbudowane()
{
    ustawOpisowaEtykiete(Nazwa, Tekst(standardowy));
    ustawOpisowaEtykiete(Autor, QString());
    Opis->setPlainText(QString());
    // The same four stones as of a set: 1 over 2, 3 over 4, 5 over 6 and a back.
    const std::array<int, 8> polowki{1, 2, 3, 4, 5, 6, 7, 7};
    for (int i = 0; i < 8; ++i) {
        QImage &obraz = m_podglad[i / 2];
        {
            QPainter p(&obraz);
            p.drawImage(0, i % 2 == 0 ? 0 : 24, WbudowaneObrazki::Polowka(polowki[i], i % 2 == 0, 1.0).toImage());
        }
        QLabel *etykieta = podglad(i / 2);
        etykieta->setPixmap(obrazPodgladu(obraz, etykieta->devicePixelRatioF()));
    }
}

void TSkorowa::OKClick()
{
    const QString nazwa = wybranaNazwa();
    TWyborZestawu wybor{wybranyKatalog(), QString()};
    // The player's own matching picture before the one that came with the game.
    if (LadujTlo->isChecked() && !wybranyWbudowany()) {
        for (const QString &katalog : KatalogiWygladu()) {
            const QString tlo = katalog + QStringLiteral("Tla/") + nazwa + QStringLiteral(".bmp");
            if (QFileInfo(tlo).isFile()) {
                wybor.Tlo = tlo;
                break;
            }
        }
    }
    m_odbiorca->PrzyjmijZestaw(wybor);
    accept();
}

void TSkorowa::AnulujClick()
{
    reject();
}

void TSkorowa::FormClose()
{
    TPlikUstawien ustawienia(SciezkaUstawien());
    Ustawienia::Pisz(ustawienia, Ustawienia::LadujTlo, LadujTlo->isChecked());
}

std::span<const TNapis> TSkorowa::Napisy()
{
    return napisy;
}

void TSkorowa::UstawJezyk()
{
    UstawNapisy(this, napisy);
    SekcjaJezyka = Tekst(sekcjaJezyka);
}
