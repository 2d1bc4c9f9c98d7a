/*
 * Builds the statistics dialog and fills it each time it opens. The constructor places two group
 * boxes, their labels and the OK button at fixed pixel positions, with placeholder values.
 * showEvent then runs FormShow, which copies the counters, the record holder and the best time
 * from the main window. FormShow also narrows the name label to fit before the time. When the name
 * is cut, TEtykietaImienia paints it with an ellipsis while text() still holds the whole name.
 * UstawJezyk applies the two-language napisy table.
 */
#include "ui/Statystyczny.h"

#include "platform/Blad.h"
#include "platform/Napisy.h"
#include "ui/Glowny.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// The holder's name, shortened with an ellipsis where the whole of it would run
// under the time beside it; the label's text stays the name as stored.
class TEtykietaImienia : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    // When the name fits, QLabel paints it as usual. Otherwise the cut text is drawn by hand in
    // the label's foreground colour and alignment, on one line.
    void paintEvent(QPaintEvent *zdarzenie) override
    {
        const QString widoczny = fontMetrics().elidedText(text(), Qt::ElideRight, width());
        if (widoczny == text()) {
            QLabel::paintEvent(zdarzenie);
            return;
        }
        QPainter p(this);
        p.setPen(palette().color(foregroundRole()));
        p.drawText(rect(), int(alignment()) | Qt::TextSingleLine, widoczny);
    }
};

// Room kept between the name and the time.
constexpr int OdstepImienia = 6;

// Each row's first field matches an object name set in the constructor.
const TNapis napisy[] = {
    {"Statystyczna", {"Statystyki", "Statistics"}},
    {"GLiczbaGier", {" Liczba gier ", " Games "}},
    {"LWszystkie", {"Ogółem:", "All:"}},
    {"LWygrane", {"Wygranych:", "Won:"}},
    {"LPrzegrane", {"Przegranych:", "Lost:"}},
    {"GRekord", {" Rekord ", " Highscore "}},
};

} // namespace

// The base dialog gets the fixed size 177 by 208 and a single border.
TStatystyczna::TStatystyczna(TGlowna *glowna, QWidget *wlasciciel)
    : TDialog(wlasciciel ? wlasciciel : glowna, 177, 208, TRamka::bsSingle)
    , m_glowna(glowna)
{
    setObjectName(QStringLiteral("Statystyczna"));
    setWindowTitle(QStringLiteral("Statystyki"));

    // Controls are made in their tab order: the group boxes take no focus, and
    // only the order of making gives them their place.
    GLiczbaGier = new TGrupa(QStringLiteral(" Liczba gier "), this);
    GLiczbaGier->setObjectName(QStringLiteral("GLiczbaGier"));
    GLiczbaGier->setGeometry(8, 8, 161, 97);
    LWszystkie = etykieta(GLiczbaGier, "LWszystkie", QStringLiteral("Ogółem:"), 12, 24);
    LWygrane = etykieta(GLiczbaGier, "LWygrane", QStringLiteral("Wygranych:"), 12, 48);
    LPrzegrane = etykieta(GLiczbaGier, "LPrzegrane", QStringLiteral("Przegranych:"), 12, 72);
    Wszystkie = etykieta(GLiczbaGier, "Wszystkie", QString(), 0, 24);
    Wygrane = etykieta(GLiczbaGier, "Wygrane", QString(), 0, 48);
    Przegrane = etykieta(GLiczbaGier, "Przegrane", QString(), 0, 72);
    for (QLabel *wartosc : {Wszystkie, Wygrane, Przegrane}) {
        wartosc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The "0" placeholder gives each value label a place ending at PrawaKrawedzWartosci before
        // FormShow writes the real count.
        UstawTekstDoPrawej(wartosc, QStringLiteral("0"), PrawaKrawedzWartosci);
    }

    OK = Przycisk(this, "OK", QStringLiteral("OK"), QRect(51, 176, 75, 25));
    connect(OK, &QPushButton::clicked, this, [this] { Obsluz([&] { OKClick(); }); });

    GRekord = new TGrupa(QStringLiteral(" Rekord "), this);
    GRekord->setObjectName(QStringLiteral("GRekord"));
    GRekord->setGeometry(8, 112, 161, 49);
    LImie = new TEtykietaImienia(QStringLiteral("Imię"), GRekord);
    LImie->setObjectName(QStringLiteral("LImie"));
    // The placeholder text "Imię" sets the first width; FormShow narrows it once the real name is
    // known.
    LImie->setGeometry(12, 24, LImie->sizeHint().width(), 13);
    LCzas = etykieta(GRekord, "LCzas", QString(), 0, 24);
    LCzas->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    UstawTekstDoPrawej(LCzas, QStringLiteral("999 s."), PrawaKrawedzWartosci);
}

void TStatystyczna::FormCreate()
{
    UstawJezyk();
}

std::span<const TNapis> TStatystyczna::Napisy()
{
    return napisy;
}

void TStatystyczna::UstawJezyk()
{
    UstawNapisy(this, napisy);
}

void TStatystyczna::FormShow()
{
    // With no main window, the placeholders stay.
    if (!m_glowna)
        return;
    UstawTekstDoPrawej(Wszystkie, QString::number(m_glowna->Wszystkie), PrawaKrawedzWartosci);
    UstawTekstDoPrawej(Wygrane, QString::number(m_glowna->Wygrane), PrawaKrawedzWartosci);
    UstawTekstDoPrawej(Przegrane, QString::number(m_glowna->Przegrane), PrawaKrawedzWartosci);
    LImie->setText(m_glowna->RekordImie);
    UstawTekstDoPrawej(LCzas, QString::number(m_glowna->RekordCzas) + QStringLiteral(" s."), PrawaKrawedzWartosci);
    // A long name ends short of the time; the whole of it shows as the label's hint.
    const int miejsce = LCzas->x() - OdstepImienia - LImie->x();
    // Example: if the time starts at x 100 and the name at x 12, then miejsce is 100 - 6 - 12 =
    // 82. A name needing 120 pixels is cut to 82 and gets the whole name as its tooltip.
    const int szerokosc = LImie->sizeHint().width();
    LImie->resize(qMin(szerokosc, miejsce), LImie->height());
    LImie->setToolTip(szerokosc > miejsce ? m_glowna->RekordImie : QString());
}

void TStatystyczna::OKClick()
{
    accept();
}

void TStatystyczna::showEvent(QShowEvent *zdarzenie)
{
    // Filling comes before the base showEvent, so the dialog first appears with the current
    // values.
    Obsluz([&] { FormShow(); });
    TDialog::showEvent(zdarzenie);
}
