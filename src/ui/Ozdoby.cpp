/*
 * Draws the board's effects on TNakladka overlays, each painted by a lambda that reads this
 * object's pictures and the current value of an animation. Drags come from the global tracker.
 * ruch moves a cached picture of the dragged stone and outlines an accepting target, and koniec
 * hides it or glides it back. m_przeciagany ties the two calls to one drag. PoZmianie compares
 * each new position with the last one seen to fade a removed pair or flip a turned stone. Zakoncz
 * stops and hides everything, since a stopped animation hides nothing by itself.
 */
#include "ui/Ozdoby.h"

#include "appearance/LumoTiledBitmap.h"
#include "controls/Przeciaganie.h"
#include "game/Kamien.h"
#include "ui/Glowny.h"
#include "ui/Plansza.h"

#include <QPainter>
#include <QPropertyAnimation>
#include <QVariantAnimation>

#include <vector>

namespace {

// The dragged stone lets the board show through a little, so it reads as lifted.
constexpr qreal NieprzezroczystoscObrazu = 0.75;

// Runs from 0 to 1 over czas milliseconds; the painters read the value as progress.
QVariantAnimation *animacja(QObject *rodzic, int czas)
{
    auto *a = new QVariantAnimation(rodzic);
    a->setStartValue(0.0);
    a->setEndValue(1.0);
    a->setDuration(czas);
    return a;
}

} // namespace

TOzdoby::TOzdoby(TPlansza *plansza, TGlowna *glowna)
    : QObject(plansza)
    , m_plansza(plansza)
    , m_glowna(glowna)
{
    // Draws the cached picture at the overlay's corner; ruch sizes the overlay to the stone.
    m_obraz = new TNakladka(plansza, [this](QPainter &p, const QRect &r) {
        p.setOpacity(NieprzezroczystoscObrazu);
        p.drawPixmap(r.topLeft(), m_obrazKamienia);
    });
    m_obraz->setObjectName(QStringLiteral("ObrazPrzeciagania"));
    // Moves the picture widget itself, from the drop point back to the stone.
    m_powrot = new QPropertyAnimation(m_obraz, "pos", this);
    m_powrot->setDuration(CzasPowrotu);
    m_powrot->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_powrot, &QAbstractAnimation::finished, m_obraz, &QWidget::hide);

    // Green, as a yes: never the hint's red nor the keyboard's blue.
    m_wskazanie = new TNakladka(plansza, [this](QPainter &p, const QRect &r) {
        // The thickness scales with the board; each pass draws a rectangle one pixel further in,
        // so a thickness of 3 gives three nested rectangles.
        const int grubosc = m_plansza->Rozmieszczenie().Piksele(2);
        p.setPen(QColor(20, 170, 60));
        for (int i = 0; i < grubosc; ++i)
            p.drawRect(r.adjusted(i, i, -1 - i, -1 - i));
    });
    m_wskazanie->setObjectName(QStringLiteral("WskazanieCelu"));

    m_zanikanie = animacja(this, CzasZanikania);
    // Two overlays, one per stone of the pair, share one animation.
    for (int i = 0; i < 2; ++i) {
        m_zanikajace[i] = new TNakladka(plansza, [this, i](QPainter &p, const QRect &r) {
            // Opacity goes from 1 to 0 as the animation runs.
            p.setOpacity(1.0 - m_zanikanie->currentValue().toReal());
            p.drawPixmap(r.topLeft(), m_obrazyZanikajacych[i]);
        });
        m_zanikajace[i]->setObjectName(QStringLiteral("Zanikajacy%1").arg(i + 1));
        // Each step repaints both overlays.
        connect(m_zanikanie, &QVariantAnimation::valueChanged, m_zanikajace[i], qOverload<>(&QWidget::update));
        connect(m_zanikanie, &QAbstractAnimation::finished, m_zanikajace[i], &QWidget::hide);
    }

    // The stone narrows to its edge showing its back, and widens again showing its face.
    m_obracanie = animacja(this, CzasObrotu);
    m_obracany = new TNakladka(plansza, [this](QPainter &p, const QRect &r) {
        p.drawPixmap(r.topLeft(), m_tloObracanego);
        // For a 32 px stone at x 0: t 0.25 shows the back 16 px wide from x 7.5 (centre 15 plus
        // 0.5, minus 8); t 0.5 shows nothing; t 0.75 shows the face 16 px wide.
        const qreal t = m_obracanie->currentValue().toReal();
        const bool tyl = t < 0.5;
        const qreal szerokosc = r.width() * (tyl ? 1 - 2 * t : 2 * t - 1);
        const QRectF cel(r.center().x() + 0.5 - szerokosc / 2, r.top(), szerokosc, r.height());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The whole picture, whatever its device pixel size, is scaled into the narrowed
        // rectangle.
        p.drawPixmap(cel, tyl ? m_tyl : m_przod, QRectF(QPointF(0, 0), QSizeF((tyl ? m_tyl : m_przod).size())));
    });
    m_obracany->setObjectName(QStringLiteral("Obracany"));
    connect(m_obracanie, &QVariantAnimation::valueChanged, m_obracany, qOverload<>(&QWidget::update));
    connect(m_obracanie, &QAbstractAnimation::finished, m_obracany, &QWidget::hide);

    // Every drag tracked anywhere arrives here; ruch and koniec ignore the ones that are not of
    // stones.
    connect(&TPrzeciaganie::Sledzenie(), &TSledzeniePrzeciagania::Ruch, this, &TOzdoby::ruch);
    connect(&TPrzeciaganie::Sledzenie(), &TSledzeniePrzeciagania::Koniec, this, &TOzdoby::koniec);
}

void TOzdoby::Wlacz(bool wlaczone)
{
    // Turning off first clears whatever still shows.
    if (!wlaczone)
        Zakoncz();
    m_wlaczone = wlaczone;
}

bool TOzdoby::widac() const
{
    // Off, a hidden board or a minimized window means nothing starts.
    return m_wlaczone && m_plansza->isVisible() && !m_plansza->window()->isMinimized();
}

bool TOzdoby::Trwa() const
{
    return m_powrot->state() == QAbstractAnimation::Running || m_zanikanie->state() == QAbstractAnimation::Running
           || m_obracanie->state() == QAbstractAnimation::Running;
}

void TOzdoby::Zakoncz()
{
    // Stopping emits no finished(): what each would hide at its end is hidden here.
    m_powrot->stop();
    m_zanikanie->stop();
    m_obracanie->stop();
    m_obraz->hide();
    m_wskazanie->hide();
    // The next drag then rebuilds its picture and grip.
    m_przeciagany = nullptr;
    for (QWidget *z : m_zanikajace)
        z->hide();
    m_obracany->hide();
}

// A transparent picture at the board's pixel ratio. gora below 0 draws the stone as it is;
// otherwise the two given values are drawn as its halves.
QPixmap TOzdoby::obrazKamienia(const TKamien *k, int gora, int dol) const
{
    const qreal dpr = m_plansza->devicePixelRatioF();
    QPixmap obraz(k->size() * dpr);
    obraz.setDevicePixelRatio(dpr);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    if (gora < 0)
        k->Rysuj(p);
    else
        k->RysujPolowki(p, gora, dol);
    return obraz;
}

void TOzdoby::ruch(QWidget *zrodlo, QPoint start, QPoint globalnie, QWidget *cel, bool zgoda)
{
    const TKamien *k = m_glowna->Kamien(m_glowna->NumerKamienia(zrodlo));
    // A source that is no stone, or effects that cannot be seen, draw nothing.
    if (!k || !widac())
        return;
    // Only the first move of a drag stops a glide still running and caches the picture and grip.
    if (m_przeciagany != zrodlo) {
        m_powrot->stop();
        m_przeciagany = zrodlo;
        m_obrazKamienia = obrazKamienia(k);
        // Where the pointer took the stone, so the picture keeps that point under the pointer.
        m_chwyt = k->mapFromGlobal(start);
        m_obraz->resize(k->size());
    }
    m_obraz->move(m_plansza->mapFromGlobal(globalnie) - m_chwyt);
    m_obraz->raise();
    m_obraz->show();
    const TKamien *c = m_glowna->Kamien(m_glowna->NumerKamienia(cel));
    // The outline shows only over a stone that would take the drop.
    if (c && zgoda) {
        const int o = m_plansza->Rozmieszczenie().Piksele(2);
        m_wskazanie->setGeometry(c->geometry().adjusted(-o, -o, o, o));
        m_wskazanie->raise();
        // Raised again so the dragged picture stays above the outline.
        m_obraz->raise();
        m_wskazanie->show();
    } else {
        m_wskazanie->hide();
    }
}

void TOzdoby::koniec(QWidget *zrodlo, bool upuszczenie)
{
    // Ends of other drags, or of one already cleared by Zakoncz, are ignored.
    if (!m_przeciagany || m_przeciagany != zrodlo)
        return;
    m_przeciagany = nullptr;
    m_wskazanie->hide();
    // A pair taken fades where it lay; a stone refused goes back where it came from.
    if (upuszczenie || !widac()) {
        m_obraz->hide();
        return;
    }
    // From where the picture is now back to the source stone's position.
    m_powrot->setStartValue(m_obraz->pos());
    m_powrot->setEndValue(zrodlo->pos());
    m_powrot->start();
}

void TOzdoby::PoZmianie(const TPozycja &pozycja)
{
    std::vector<int> zdjete;
    std::vector<int> odwrocone;
    // Stones are numbered 1 to IleKamieni.
    for (int n = 1; n <= Piramida::IleKamieni; ++n) {
        const TStanKamienia &bylo = m_poprzednia[n];
        const TStanKamienia &jest = pozycja[n];
        // Removed: present before, absent now. Turned: present both times, face down before and
        // face up now.
        if (bylo.obecny && !jest.obecny)
            zdjete.push_back(n);
        else if (bylo.obecny && jest.obecny && !bylo.odkryty && jest.odkryty)
            odwrocone.push_back(n);
    }
    // An unchanged position leaves running effects alone and starts none.
    const bool zmiana = !(m_poprzednia == pozycja);
    m_poprzednia = pozycja;
    if (!zmiana)
        return;
    // Any change finishes running effects first.
    Zakoncz();
    if (!widac())
        return;
    // Only clean cases animate. Two removed with none turned fades; one turned with none removed
    // flips. Two removed plus one turned does neither.
    const bool para = zdjete.size() == 2 && odwrocone.empty();
    const bool obrot = odwrocone.size() == 1 && zdjete.empty();
    if (para) {
        for (int i = 0; i < 2; ++i) {
            const TKamien *k = m_glowna->Kamien(zdjete[i]);
            m_obrazyZanikajacych[i] = obrazKamienia(k);
            m_zanikajace[i]->setGeometry(k->geometry());
            m_zanikajace[i]->raise();
            m_zanikajace[i]->show();
        }
        m_zanikanie->start();
    } else if (obrot) {
        const TKamien *k = m_glowna->Kamien(odwrocone.front());
        // The back picture comes from the halves 7 and 7; the face from the stone as drawn now.
        m_tyl = obrazKamienia(k, 7, 7);
        m_przod = obrazKamienia(k);
        // The board under the stone, so that its face does not show around the narrowing back.
        const QRect miejsce = k->geometry();
        // The board's background is grabbed when its widget shows; otherwise the window colour
        // fills the place.
        if (m_glowna->PowieloneTlo && m_glowna->PowieloneTlo->isVisible()) {
            m_tloObracanego = m_glowna->PowieloneTlo->grab(miejsce);
        } else {
            m_tloObracanego = QPixmap(miejsce.size() * m_plansza->devicePixelRatioF());
            m_tloObracanego.setDevicePixelRatio(m_plansza->devicePixelRatioF());
            m_tloObracanego.fill(m_plansza->palette().color(QPalette::Window));
        }
        m_obracany->setGeometry(miejsce);
        m_obracany->raise();
        m_obracany->show();
        m_obracanie->start();
    }
}
