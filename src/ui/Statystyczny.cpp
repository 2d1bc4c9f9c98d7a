#include "ui/Statystyczny.h"

#include "platform/Blad.h"
#include "platform/Jezyk.h"
#include "ui/Glowny.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TStatystyczna::TStatystyczna(TGlowna *glowna, QWidget *wlasciciel)
    : TDialog(wlasciciel ? wlasciciel : glowna, 177, 208, TRamka::bsSingle)
    , m_glowna(glowna)
{
    setObjectName(QStringLiteral("Statystyczna"));
    setWindowTitle(QStringLiteral("Statystyki"));

    // Controls are made in their tab order: the group boxes take no focus, and
    // only the order of making gives them their place.
    GLiczbaGier = new QGroupBox(QStringLiteral(" Liczba gier "), this);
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
        UstawTekstDoPrawej(wartosc, QStringLiteral("0"), PrawaKrawedzWartosci);
    }

    OK = przycisk(this, "OK", QStringLiteral("OK"), QRect(51, 176, 75, 25));
    connect(OK, &QPushButton::clicked, this, [this] { Obsluz([&] { OKClick(); }); });

    GRekord = new QGroupBox(QStringLiteral(" Rekord "), this);
    GRekord->setObjectName(QStringLiteral("GRekord"));
    GRekord->setGeometry(8, 112, 161, 49);
    LImie = etykieta(GRekord, "LImie", QStringLiteral("Imię"), 12, 24);
    LCzas = etykieta(GRekord, "LCzas", QString(), 0, 24);
    LCzas->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    UstawTekstDoPrawej(LCzas, QStringLiteral("999 s."), PrawaKrawedzWartosci);
}

void TStatystyczna::FormCreate()
{
    UstawJezyk();
}

void TStatystyczna::UstawJezyk()
{
    if (JezykPolski())
        return;
    setWindowTitle(QStringLiteral("Statistics"));
    GLiczbaGier->setTitle(QStringLiteral(" Games "));
    LWszystkie->setText(QStringLiteral("All:"));
    LWygrane->setText(QStringLiteral("Won:"));
    LPrzegrane->setText(QStringLiteral("Lost:"));
    GRekord->setTitle(QStringLiteral(" Highscore "));
    for (QLabel *e : {LWszystkie, LWygrane, LPrzegrane})
        e->resize(e->sizeHint().width(), e->height());
}

void TStatystyczna::FormShow()
{
    if (!m_glowna)
        return;
    UstawTekstDoPrawej(Wszystkie, QString::number(m_glowna->Wszystkie), PrawaKrawedzWartosci);
    UstawTekstDoPrawej(Wygrane, QString::number(m_glowna->Wygrane), PrawaKrawedzWartosci);
    UstawTekstDoPrawej(Przegrane, QString::number(m_glowna->Przegrane), PrawaKrawedzWartosci);
    LImie->setText(m_glowna->RekordImie);
    LImie->resize(LImie->sizeHint().width(), LImie->height());
    UstawTekstDoPrawej(LCzas, QString::number(m_glowna->RekordCzas) + QStringLiteral(" s."), PrawaKrawedzWartosci);
}

void TStatystyczna::OKClick()
{
    accept();
}

void TStatystyczna::showEvent(QShowEvent *zdarzenie)
{
    Obsluz([&] { FormShow(); });
    TDialog::showEvent(zdarzenie);
}
