#include "ui/Informacyjny.h"

#include "platform/Blad.h"
#include "platform/Czcionka.h"
#include "platform/Napisy.h"
#include "platform/Pomoc.h"
#include "ui/Autor.h"
#include "ui/Dzwiek.h"
#include "ui/Glowny.h"
#include "ui/LumoURLLabel.h"
#include "ui/Obrazki.h"

#include <QLabel>
#include <QPushButton>

namespace {

const TTekst licencja{
    "Zebrulka jest programem darmowym. Możesz go swobodnie kopiować i przekazywać innym, "
    "o ile nie pobierasz za to opłat i nie zmieniasz jego plików. Program dostarczany jest "
    "bez żadnej gwarancji. Więcej mówi pomoc pod przyciskiem „Licencja”.",
    "Zebrulka is freeware. You may copy it and pass it on freely, as long as you charge "
    "nothing for it and leave its files unchanged. It comes without any warranty. "
    "The License button opens the help on it.",
};

// The English notice is shorter: it sits lower, nearer the middle of its panel.
constexpr TPoJezyku<int> goraLicencji{6, 14};

const TNapis napisy[] = {
    {"Informacyjna", {"Informacje", "Informations"}},
    {"Copyrights", {Autor::LiniaAutora, Autor::LiniaAutoraAngielska}},
    {"Mail", {"Napisz do mnie", "Write me"}},
    {"Strona", {"Odwiedź moją stronę", "Visit my website"}},
    {"Strona", {Autor::StronaAutora, Autor::StronaProgramu}, "URL"},
    {"PokazLicencje", {"Licencja", "License"}},
};

// A link's hint is its address as people write it, without the scheme.
QString bezSchematu(const QString &adres)
{
    const int koniec = adres.indexOf(QLatin1String("://"));
    return koniec < 0 ? adres : adres.mid(koniec + 3);
}

TLumoURLLabel *odnosnik(QWidget *rodzic, const char *nazwa, const QString &tekst)
{
    auto *o = new TLumoURLLabel(rodzic);
    o->setObjectName(QLatin1String(nazwa));
    o->setText(tekst);
    o->setCursor(Qt::PointingHandCursor);
    QFont czcionka = CzcionkaOkien();
    czcionka.setUnderline(true);
    o->setFont(czcionka);
    o->setFontColor(QColor(0, 0, 255));
    o->setOutColor(QColor(0, 0, 255));
    o->setOverColor(QColor(128, 0, 0));
    return o;
}

TPanel *panel(QWidget *rodzic, const char *nazwa, const QRect &miejsce, TPanel::TFazowanie zewnetrzne,
              TPanel::TFazowanie wewnetrzne)
{
    auto *p = new TPanel(rodzic);
    p->setObjectName(QLatin1String(nazwa));
    p->setGeometry(miejsce);
    p->setBevelOuter(zewnetrzne);
    p->setBevelInner(wewnetrzne);
    return p;
}

TObrazek *kamien(TPanel *ramka, const char *nazwa, const QPixmap &obraz)
{
    auto *k = new TObrazek(ramka);
    k->setObjectName(QLatin1String(nazwa));
    k->setGeometry(4, 4, 32, 32);
    k->setPicture(obraz);
    k->setTransparent(true);
    return k;
}

} // namespace

TInformacyjna::TInformacyjna(TGlowna *glowna, QWidget *wlasciciel)
    : TDialog(wlasciciel ? wlasciciel : glowna, 281, 255, TRamka::bsSingle)
    , m_glowna(glowna)
{
    using F = TPanel::TFazowanie;
    setObjectName(QStringLiteral("Informacyjna"));
    setWindowTitle(QStringLiteral("Informacje"));
    // Made in tab order: panels take no focus, and only the order of making places them.

    Nazwa = new QLabel(QStringLiteral("Zebrulka 1.00"), this);
    Nazwa->setObjectName(QStringLiteral("Nazwa"));
    Nazwa->setFont(CzcionkaOkien(23));
    Nazwa->move(60, 6);
    Nazwa->resize(Nazwa->sizeHint().width(), 29);

    Copyrights = etykieta(this, "Copyrights", QString::fromUtf8(Autor::LiniaAutora), 58, 36);

    Ramka1 = panel(this, "Ramka1", QRect(8, 8, 41, 41), F::bvRaised, F::bvLowered);
    Ikona1 = kamien(Ramka1, "Ikona1", Obrazki::KamienJedenSzesc());
    Ikona1->OnMouseDown = [this](QObject *s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
        Ikona1MouseDown(s, b, m, x, y);
    };

    PLicencja = panel(this, "PLicencja", QRect(8, 56, 265, 105), F::bvLowered, F::bvRaised);
    Licencja = new QLabel(PLicencja);
    Licencja->setObjectName(QStringLiteral("Licencja"));
    Licencja->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Licencja->setWordWrap(true);
    Licencja->setTextFormat(Qt::RichText);
    ustawLicencje(QStringLiteral("Zebrulka jest programem darmowym."), 6);

    PKontakt = panel(this, "PKontakt", QRect(8, 169, 265, 41), F::bvLowered, F::bvRaised);
    const QString poczta = QLatin1String(Autor::AdresPoczty);
    Mail = odnosnik(PKontakt, "Mail", QStringLiteral("Napisz do mnie"));
    Mail->setURL(QStringLiteral("mailto:") + poczta);
    Mail->setToolTip(poczta);
    Mail->setGeometry(15, 14, Mail->sizeHint().width(), 13);
    Strona = odnosnik(PKontakt, "Strona", QString());
    Strona->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Strona->setGeometry(0, 14, 0, 13);
    UstawTekstDoPrawej(Strona, QStringLiteral("Odwiedź moją stronę"), PrawaKrawedzStrony);
    Strona->setURL(QLatin1String(Autor::StronaAutora));
    Strona->setToolTip(bezSchematu(Strona->URL()));

    OK = Przycisk(this, "OK", QStringLiteral("OK"), QRect(8, 224, 75, 25));
    connect(OK, &QPushButton::clicked, this, [this] { Obsluz([&] { OKClick(); }); });
    PokazLicencje = Przycisk(this, "PokazLicencje", QStringLiteral("Licencja"), QRect(199, 224, 75, 25));
    connect(PokazLicencje, &QPushButton::clicked, this, [this] { Obsluz([&] { PokazLicencjeClick(); }); });

    Ramka2 = panel(this, "Ramka2", QRect(232, 8, 41, 41), F::bvRaised, F::bvLowered);
    Ikonka2 = kamien(Ramka2, "Ikonka2", Obrazki::KamienPustyPiec());
    Ikonka2->OnDragOver = [this](QObject *s, QObject *z, int x, int y, TStanPrzeciagania st, bool &a) {
        Ikonka2DragOver(s, z, x, y, st, a);
    };
    Ikonka2->OnDragDrop = [this](QObject *s, QObject *z, int x, int y) { Ikonka2DragDrop(s, z, x, y); };
}

void TInformacyjna::ustawLicencje(const QString &tekst, int gora)
{
    // Lines are 13 pixels apart, as the layout was drawn for: the font's own
    // spacing is tighter and crowds the accents of the capitals. The label reaches
    // down to the panel's bevel and the text hangs from its top, so nothing has to
    // be laid out before the dialog is first shown.
    Licencja->setText(QStringLiteral("<div style=\"line-height:13px\">%1</div>").arg(tekst.toHtmlEscaped()));
    Licencja->setGeometry(4, gora, 250, PLicencja->height() - 2 - gora);
}

void TInformacyjna::FormCreate()
{
    UstawJezyk();
}

std::span<const TNapis> TInformacyjna::Napisy()
{
    return napisy;
}

void TInformacyjna::UstawJezyk()
{
    UstawNapisy(this, napisy);
    Strona->setToolTip(bezSchematu(Strona->URL()));
    // The notice is rich text at a top of its own, so it is no row of the table.
    ustawLicencje(Tekst(licencja), PoJezyku(goraLicencji));
}

void TInformacyjna::OKClick()
{
    accept();
}

void TInformacyjna::PokazLicencjeClick()
{
    // The help opens beside the dialog, which stays.
    if (m_glowna)
        Pomoc::PokazTemat(m_glowna->PlikPomocy, Pomoc::TematLicencji);
}

void TInformacyjna::Ikona1MouseDown(QObject *, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int)
{
    if (Button == Qt::LeftButton)
        Ikona1->BeginDrag();
}

void TInformacyjna::Ikonka2DragOver(QObject *, QObject *Source, int, int, TStanPrzeciagania, bool &Accept)
{
    Accept = qobject_cast<TObrazek *>(Source) != nullptr;
}

void TInformacyjna::Ikonka2DragDrop(QObject *, QObject *, int, int)
{
    // Plays whether or not sounds are on: it is the dialog's secret, not a game event.
    if (m_glowna)
        m_glowna->OdtworzDzwiek(dzEegg);
}
