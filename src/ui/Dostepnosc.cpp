/*
 * Gives Qt accessibility interfaces to the game's own widgets. WlaczDostepnosc installs a factory
 * that wraps each widget, chosen by class name, in a QAccessibleWidget subclass that reads the
 * widget's live state on every query. TOgloszenia and ZglosUniesienie send events to readers on
 * their own.
 */
#include "ui/Dostepnosc.h"

#include "controls/Kontrolki.h"
#include "controls/PasekStanu.h"
#include "game/Kamien.h"
#include "ui/Plansza.h"

#include <QAccessibleWidget>
#include <QStringList>

namespace {

TPlansza *planszaKamienia(const QWidget *kamien)
{
    // A stone whose parent is not a board gives null, and the state below then never reports it as
    // focused or pressed.
    return qobject_cast<TPlansza *>(kamien->parentWidget());
}

class TDostepnyKamien : public QAccessibleWidget
{
public:
    explicit TDostepnyKamien(TKamien *k)
        : QAccessibleWidget(k, QAccessible::Button)
    {
    }

    QAccessible::State state() const override
    {
        auto *k = static_cast<TKamien *>(widget());
        QAccessible::State s = QAccessibleWidget::state();
        const TPlansza *plansza = planszaKamienia(k);
        // Focus lives on the board: a stone counts as focused only while the board holds Qt focus
        // and names this stone as its focused one.
        s.focusable = k->Visible();
        s.focused = k->Visible() && plansza && plansza->hasFocus() && plansza->KamienNaFokusie() == k;
        s.pressed = plansza && plansza->KamienPodniesiony() == k;
        return s;
    }
};

class TDostepnaPlansza : public QAccessibleWidget
{
public:
    explicit TDostepnaPlansza(TPlansza *p)
        : QAccessibleWidget(p, QAccessible::Pane)
    {
    }

    QAccessibleInterface *focusChild() const override
    {
        auto *p = static_cast<TPlansza *>(widget());
        // While the board lacks focus, the default answer stands. With focus, the focused stone's
        // interface is returned, or none when no stone is focused.
        if (!p->hasFocus())
            return QAccessibleWidget::focusChild();
        const TKamien *k = p->KamienNaFokusie();
        return k ? QAccessible::queryAccessibleInterface(const_cast<TKamien *>(k)) : nullptr;
    }
};

class TDostepnyPasek : public QAccessibleWidget
{
public:
    explicit TDostepnyPasek(TPasekStanu *p)
        : QAccessibleWidget(p, QAccessible::StatusBar)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        auto *p = static_cast<TPasekStanu *>(widget());
        QStringList teksty;
        // Empty panels are skipped, so the name has no stray separators; the texts "Time 0:12", ""
        // and "Pairs 3" read as "Time 0:12, Pairs 3".
        for (int i = 0; i < p->LiczbaPaneli(); ++i)
            if (!p->Tekst(i).isEmpty())
                teksty << p->Tekst(i);
        return teksty.join(QStringLiteral(", "));
    }
};

class TDostepnyPanel : public QAccessibleWidget
{
public:
    explicit TDostepnyPanel(TPanel *p)
        : QAccessibleWidget(p, QAccessible::Pane)
    {
    }

    QAccessible::Role role() const override
    {
        // A panel with a caption reads as static text named by that caption; a panel without one
        // stays a plain pane.
        return static_cast<TPanel *>(widget())->Caption().isEmpty() ? QAccessible::Pane : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        const QString caption = static_cast<TPanel *>(widget())->Caption();
        if (t == QAccessible::Name && !caption.isEmpty())
            return caption;
        return QAccessibleWidget::text(t);
    }
};

class TDostepneOgloszenia : public QAccessibleWidget
{
public:
    explicit TDostepneOgloszenia(TOgloszenia *o)
        : QAccessibleWidget(o, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        return static_cast<TOgloszenia *>(widget())->Ostatnie();
    }
};

QAccessibleInterface *fabryka(const QString &klasa, QObject *obiekt)
{
    // Qt passes each class name of the object's hierarchy in turn. A name matched here fixes the
    // cast, and null lets Qt try the next name.
    if (klasa == QLatin1String("TKamien"))
        return new TDostepnyKamien(static_cast<TKamien *>(obiekt));
    if (klasa == QLatin1String("TPlansza"))
        return new TDostepnaPlansza(static_cast<TPlansza *>(obiekt));
    if (klasa == QLatin1String("TPasekStanu"))
        return new TDostepnyPasek(static_cast<TPasekStanu *>(obiekt));
    if (klasa == QLatin1String("TPanel"))
        return new TDostepnyPanel(static_cast<TPanel *>(obiekt));
    if (klasa == QLatin1String("TOgloszenia"))
        return new TDostepneOgloszenia(static_cast<TOgloszenia *>(obiekt));
    return nullptr;
}

} // namespace

void WlaczDostepnosc()
{
    // The static's initializer runs only once, so repeated calls install the factory a single
    // time.
    static const bool wlaczona = [] {
        QAccessible::installFactory(fabryka);
        return true;
    }();
    (void)wlaczona;
}

TOgloszenia::TOgloszenia(QWidget *rodzic)
    : QWidget(rodzic)
{
    setObjectName(QStringLiteral("Ogloszenia"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void TOgloszenia::Oglos(const QString &tekst)
{
    m_tekst = tekst;
    // The reader may keep the old name; this makes it ask again.
    QAccessibleEvent nazwa(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nazwa);
    // Hiding and showing again makes the widget appear anew, which is when readers speak a
    // notification, even when the text is repeated.
    hide();
    show();
}

void ZglosUniesienie(QWidget *kamien)
{
    QAccessible::State zmiana;
    zmiana.pressed = true;
    QAccessibleStateChangeEvent zdarzenie(kamien, zmiana);
    QAccessible::updateAccessibility(&zdarzenie);
}
