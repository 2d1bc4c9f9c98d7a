#include "ui/MenuGlowne.h"

#include "platform/Blad.h"
#include "ui/Glowny.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <span>

namespace {

enum class TZnacznik { Brak, Wylaczony, Wlaczony };

// One item; one without a caption is a separator line. The window keeps an item
// it names a member for; any other is found by its object name.
struct TPozycjaMenu {
    QAction *TGlowna::*pozycja;
    const char *nazwa;
    TTekst tytul;
    void (TGlowna::*obsluga)();
    TZnacznik znacznik = TZnacznik::Brak;
    QKeyCombination skroty[2] = {};
};

const TPozycjaMenu gra[] = {
    {&TGlowna::Nowa1, "Nowa1", {"Nowa", "New"}, &TGlowna::Nowa1Click},
    {nullptr, "N3", {}, nullptr},
    {&TGlowna::Ukryj1, "Ukryj1", {"Ukryj", "Hide"}, &TGlowna::Ukryj1Click},
    {&TGlowna::Zakoncz, "Zakoncz", {"Zakończ", "Quit"}, &TGlowna::ZakonczClick},
    {nullptr, nullptr, {}, nullptr},
    {&TGlowna::Podpowiedz1,
     "Podpowiedz1",
     {"Podpowiedź", "Hint"},
     &TGlowna::Podpowiedz1Click,
     TZnacznik::Brak,
     {Qt::Key_H}},
    {nullptr, nullptr, {}, nullptr},
    {&TGlowna::Cofnij1, "Cofnij1", {"Cofnij", "Undo"}, &TGlowna::Cofnij1Click, TZnacznik::Brak, {Qt::CTRL | Qt::Key_Z}},
    {&TGlowna::Ponow1,
     "Ponow1",
     {"Ponów", "Redo"},
     &TGlowna::Ponow1Click,
     TZnacznik::Brak,
     {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}},
    {&TGlowna::OdNowa1, "OdNowa1", {"Od nowa", "Restart deal"}, &TGlowna::OdNowa1Click, TZnacznik::Brak, {Qt::Key_F5}},
    {&TGlowna::Rozdanie1,
     "Rozdanie1",
     {"Rozdanie nr…", "Deal number…"},
     &TGlowna::Rozdanie1Click,
     TZnacznik::Brak,
     {Qt::CTRL | Qt::Key_D}},
};

const TPozycjaMenu opcje[] = {
    {&TGlowna::Dzwieki, "Dzwieki", {"Dźwięki", "Sounds"}, &TGlowna::DzwiekiClick, TZnacznik::Wlaczony},
    {&TGlowna::PokazujCzas, "PokazujCzas", {"Czas", "Time"}, &TGlowna::PokazujCzasClick, TZnacznik::Wlaczony},
    {&TGlowna::PokazujGodzine,
     "PokazujGodzine",
     {"Godzina", "Hour"},
     &TGlowna::PokazujGodzineClick,
     TZnacznik::Wylaczony},
    {nullptr, "N1", {}, nullptr},
    {&TGlowna::Tlo, "Tlo", {"Tło", "Background"}, &TGlowna::TloClick, TZnacznik::Wlaczony},
    {&TGlowna::Wybierzto1, "Wybierzto1", {"Wybierz tło", "Select background"}, &TGlowna::Wybierzto1Click},
    {nullptr, "N2", {}, nullptr},
    {&TGlowna::Zestawkamieni1,
     "Zestawkamieni1",
     {"Wybierz zestaw kamieni", "Select blocks set"},
     &TGlowna::Zestawkamieni1Click},
    {nullptr, nullptr, {}, nullptr},
    {&TGlowna::TylkoWygrywalne,
     "TylkoWygrywalne",
     {"Tylko wygrywalne rozdania", "Winnable deals only"},
     nullptr,
     TZnacznik::Wylaczony},
    {&TGlowna::ZapamietajGre,
     "ZapamietajGre",
     {"Zapamiętaj grę przy wyjściu", "Keep the game on exit"},
     nullptr,
     TZnacznik::Wylaczony},
};

const TPozycjaMenu pomoc[] = {
    {&TGlowna::Statystyki1, "Statystyki1", {"Statystyki", "Statistics"}, &TGlowna::Statystyki1Click},
    {nullptr, "N4", {}, nullptr},
    {&TGlowna::Spistreci1, "Spistreci1", {"Spis treści", "Contents"}, &TGlowna::Spistreci1Click},
    {&TGlowna::Informacje1, "Informacje1", {"Informacje", "Informations"}, &TGlowna::Informacje1Click},
};

struct TMenu {
    QMenu *TGlowna::*menu;
    const char *nazwa;
    TTekst tytul;
    std::span<const TPozycjaMenu> pozycje;
};

const TMenu menu[] = {
    {&TGlowna::Gra1, "Gra1", {"Gra", "Game"}, gra},
    {&TGlowna::Widok1, "Widok1", {"Opcje", "Options"}, opcje},
    {&TGlowna::Pomoc1, "Pomoc1", {"Pomoc", "Help"}, pomoc},
};

QAction *utworzPozycje(TGlowna &okno, QMenu *m, const TPozycjaMenu &p)
{
    if (!p.tytul.polski) {
        QAction *a = m->addSeparator();
        if (p.nazwa)
            a->setObjectName(QLatin1String(p.nazwa));
        return a;
    }
    QAction *a = m->addAction(QString::fromUtf8(p.tytul.polski));
    a->setObjectName(QLatin1String(p.nazwa));
    if (p.znacznik != TZnacznik::Brak) {
        a->setCheckable(true);
        a->setChecked(p.znacznik == TZnacznik::Wlaczony);
    }
    QList<QKeySequence> skroty;
    for (const QKeyCombination &s : p.skroty)
        if (s.key() != Qt::Key_unknown)
            skroty << QKeySequence(s);
    if (!skroty.isEmpty())
        a->setShortcuts(skroty);
    // The handler's errors end up in the error box.
    if (const auto obsluga = p.obsluga)
        QObject::connect(a, &QAction::triggered, &okno, [&okno, obsluga] { Obsluz([&] { (okno.*obsluga)(); }); });
    if (p.pozycja)
        okno.*p.pozycja = a;
    return a;
}

} // namespace

namespace MenuGlowne {

void Utworz(TGlowna &okno)
{
    QMenuBar *pasek = okno.menuBar();
    pasek->setObjectName(QStringLiteral("MenuGlowne"));
    for (const TMenu &m : menu) {
        QMenu *q = pasek->addMenu(QString::fromUtf8(m.tytul.polski));
        q->setObjectName(QLatin1String(m.nazwa));
        okno.*m.menu = q;
        for (const TPozycjaMenu &p : m.pozycje)
            utworzPozycje(okno, q, p);
    }
}

std::vector<TNapis> Napisy()
{
    std::vector<TNapis> napisy;
    for (const TMenu &m : menu) {
        napisy.push_back({m.nazwa, m.tytul});
        for (const TPozycjaMenu &p : m.pozycje)
            if (p.tytul.polski)
                napisy.push_back({p.nazwa, p.tytul});
    }
    return napisy;
}

} // namespace MenuGlowne
