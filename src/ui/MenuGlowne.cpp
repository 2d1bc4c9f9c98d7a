/*
 * Builds the main window's menu bar and its extra window shortcuts from constant tables, and lists
 * their captions. Utworz walks the three menus in table order and adds each item through
 * utworzPozycje. That function makes either a separator or an action with its check mark, keys and
 * handler wrapped in Obsluz, and stores the QMenu or QAction in the window member the table names.
 * Utworz then makes one QShortcut per entry of skrotyOkna. Napisy reads the same tables, so a
 * caption added to a table reaches both the bar and the list of texts.
 */
#include "ui/MenuGlowne.h"

#include "platform/Blad.h"
#include "ui/Glowny.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <span>

namespace {

// Brak leaves the item uncheckable; the other two make it checkable and set its starting state.
enum class TZnacznik { Brak, Wylaczony, Wlaczony };

// One item; one without a caption is a separator line. The window keeps an item
// it names a member for; any other is found by its object name.
struct TPozycjaMenu {
    // Null for separators and for items the window reaches only by object name.
    QAction *TGlowna::*pozycja;
    // May be null only for a separator, which then gets no object name.
    const char *nazwa;
    // A null Polish caption is what marks the entry as a separator.
    TTekst tytul;
    // Null connects nothing: such an item, checkable in these tables, only flips its check mark
    // when clicked.
    void (TGlowna::*obsluga)();
    TZnacznik znacznik = TZnacznik::Brak;
    // Up to two; unused slots stay default-constructed with key Qt::Key_unknown and are skipped.
    QKeyCombination skroty[2] = {};
};

// Entries appear in the menu in this order; Ponow1 answers to both of its two combinations.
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

// The check states here are only the starting ones.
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
    {nullptr, nullptr, {}, nullptr},
    {&TGlowna::Animacje, "Animacje", {"Animacje", "Animations"}, nullptr, TZnacznik::Wlaczony},
};

const TPozycjaMenu pomoc[] = {
    {&TGlowna::Statystyki1, "Statystyki1", {"Statystyki", "Statistics"}, &TGlowna::Statystyki1Click},
    {nullptr, "N4", {}, nullptr},
    {&TGlowna::Spistreci1, "Spistreci1", {"Spis treści", "Contents"}, &TGlowna::Spistreci1Click},
    {&TGlowna::Informacje1, "Informacje1", {"Informacje", "Informations"}, &TGlowna::Informacje1Click},
};

// Keys of the window beside the menu's, which the menus do not show: the ones
// players of other games press first, and the window's size. One either triggers an
// item of the menu, as a click on it, or runs a command of its own.
struct TSkrotOkna {
    // Object name of the QShortcut, also used to find it.
    const char *nazwa;
    // A second slot left empty holds Qt::Key_unknown and is dropped.
    QKeyCombination klawisze[2];
    // When set, the key acts through this item and obsluga is not read.
    QAction *TGlowna::*pozycja;
    void (TGlowna::*obsluga)() = nullptr;
};

const TSkrotOkna skrotyOkna[] = {
    {"SkrotNowa", {Qt::CTRL | Qt::Key_N, Qt::Key_F2}, &TGlowna::Nowa1},
    {"SkrotZakoncz", {Qt::CTRL | Qt::Key_Q}, &TGlowna::Zakoncz},
    {"SkrotSpisTresci", {Qt::Key_F1}, &TGlowna::Spistreci1},
    // Ctrl and = as well: the plus lies on it, under Shift, on many keyboards.
    {"SkrotPowieksz", {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}, nullptr, &TGlowna::Powieksz},
    {"SkrotPomniejsz", {Qt::CTRL | Qt::Key_Minus}, nullptr, &TGlowna::Pomniejsz},
    {"SkrotDomyslnyRozmiar", {Qt::CTRL | Qt::Key_0}, nullptr, &TGlowna::DomyslnyRozmiar},
};

// Makes one shortcut owned by the window, so it lives and dies with it.
void utworzSkrot(TGlowna &okno, const TSkrotOkna &s)
{
    auto *skrot = new QShortcut(&okno);
    skrot->setObjectName(QLatin1String(s.nazwa));
    QList<QKeySequence> klawisze;
    for (const QKeyCombination &k : s.klawisze)
        if (k.key() != Qt::Key_unknown)
            klawisze << QKeySequence(k);
    skrot->setKeys(klawisze);
    // Keys that stand for an item trigger it; the rest run their own command.
    if (s.pozycja) {
        // The lambda keeps the member pointer, not the action, so it reads the window's member at
        // each press.
        QAction *TGlowna::*pozycja = s.pozycja;
        QObject::connect(skrot, &QShortcut::activated, &okno, [&okno, pozycja] {
            // A disabled item's key does nothing, just as its click would.
            if ((okno.*pozycja)->isEnabled())
                (okno.*pozycja)->trigger();
        });
    } else {
        const auto obsluga = s.obsluga;
        // Run through Obsluz, so an error in the command is shown instead of escaping the event
        // loop.
        QObject::connect(skrot, &QShortcut::activated, &okno, [&okno, obsluga] { Obsluz([&] { (okno.*obsluga)(); }); });
    }
}

// A top-level menu: the window member that gets it, its object name, caption and items.
struct TMenu {
    QMenu *TGlowna::*menu;
    const char *nazwa;
    TTekst tytul;
    std::span<const TPozycjaMenu> pozycje;
};

// Left to right on the bar in this order.
const TMenu menu[] = {
    {&TGlowna::Gra1, "Gra1", {"Gra", "Game"}, gra},
    {&TGlowna::Widok1, "Widok1", {"Opcje", "Options"}, opcje},
    {&TGlowna::Pomoc1, "Pomoc1", {"Pomoc", "Help"}, pomoc},
};

// Returns the new action; Utworz does not use it.
QAction *utworzPozycje(TGlowna &okno, QMenu *m, const TPozycjaMenu &p)
{
    if (!p.tytul.polski) {
        QAction *a = m->addSeparator();
        if (p.nazwa)
            a->setObjectName(QLatin1String(p.nazwa));
        return a;
    }
    // The caption starts Polish; the English one is set later through Napisy's list.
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
    // Only items with at least one real key get shortcuts, so the others keep none.
    if (!skroty.isEmpty())
        a->setShortcuts(skroty);
    // The handler's errors end up in the error box.
    if (const auto obsluga = p.obsluga)
        QObject::connect(a, &QAction::triggered, &okno, [&okno, obsluga] { Obsluz([&] { (okno.*obsluga)(); }); });
    // Stored after the action is fully set up, so the window never holds a half-built item.
    if (p.pozycja)
        okno.*p.pozycja = a;
    return a;
}

} // namespace

namespace MenuGlowne {

void Utworz(TGlowna &okno)
{
    // Names the bar, which then appears in Napisy's list as the parent of the menus.
    QMenuBar *pasek = okno.menuBar();
    pasek->setObjectName(QStringLiteral("MenuGlowne"));
    for (const TMenu &m : menu) {
        QMenu *q = pasek->addMenu(QString::fromUtf8(m.tytul.polski));
        q->setObjectName(QLatin1String(m.nazwa));
        // The window gets each menu before its items are added.
        okno.*m.menu = q;
        for (const TPozycjaMenu &p : m.pozycje)
            utworzPozycje(okno, q, p);
    }
    // Made after the menus; their lambdas read the item members only when pressed.
    for (const TSkrotOkna &s : skrotyOkna)
        utworzSkrot(okno, s);
}

// Each menu's caption comes before its items, and separators are left out. For gra that gives Gra1
// followed by its eight captioned items: nine entries, with N3 and the unnamed separators skipped.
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
