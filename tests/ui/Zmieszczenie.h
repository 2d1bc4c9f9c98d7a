#pragma once

#include "controls/Kontrolki.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <cstdlib>

// What is cut off or covered in a window: a control reaching outside its parent,
// a text wider or taller than its control, a panel caption under a picture, or
// two labels on top of each other. Empty when everything can be read.
inline QStringList PrzycieteTeksty(QWidget *okno)
{
    QStringList bledy;
    const auto opis = [](QWidget *w) {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    };
    const QList<QWidget *> kontrolki = okno->findChildren<QWidget *>();
    for (QWidget *w : kontrolki) {
        if (!w->isVisibleTo(okno) || w->isWindow())
            continue;
        if (!w->parentWidget()->rect().contains(w->geometry()))
            bledy << opis(w) + QStringLiteral(" sticks out of its parent");
        const QFontMetrics fm(w->font());
        if (auto *l = qobject_cast<QLabel *>(w)) {
            if (l->text().isEmpty())
                continue;
            if (l->wordWrap()) {
                if (l->heightForWidth(l->width()) > l->height())
                    bledy << opis(w) + QStringLiteral(": wrapped text taller than the label");
            } else if (fm.horizontalAdvance(l->text()) > l->width() || fm.height() > l->height()) {
                bledy << opis(w) + QStringLiteral(": text larger than the label");
            }
            for (QWidget *inny : kontrolki)
                if (inny != w && qobject_cast<QLabel *>(inny) && inny->parentWidget() == w->parentWidget()
                    && inny->isVisibleTo(okno) && inny->geometry().intersects(w->geometry()))
                    bledy << opis(w) + QStringLiteral(" overlaps ") + opis(inny);
        } else if (auto *p = qobject_cast<QPushButton *>(w)) {
            if (fm.horizontalAdvance(p->text()) + 8 > p->width())
                bledy << opis(w) + QStringLiteral(": caption wider than the button");
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            if (fm.horizontalAdvance(g->title()) + 16 > g->width())
                bledy << opis(w) + QStringLiteral(": title wider than the group box");
        } else if (auto *panel = qobject_cast<TPanel *>(w)) {
            if (panel->Caption().isEmpty())
                continue;
            // The caption is centred; its ink, as drawn, must stay clear of the
            // pictures on the panel.
            const int szerokosc = fm.horizontalAdvance(panel->Caption());
            if (szerokosc + 4 > panel->width())
                bledy << opis(w) + QStringLiteral(": caption wider than the panel");
            const QList<QWidget *> dzieci = panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            for (QWidget *d : dzieci)
                d->setVisible(false);
            const QImage obraz = panel->grab().toImage();
            for (QWidget *d : dzieci)
                d->setVisible(true);
            QRect tusz;
            const int tlo = qGray(panel->Color().rgb());
            for (int y = 2; y < obraz.height() - 2; ++y)
                for (int x = 2; x < obraz.width() - 2; ++x)
                    if (std::abs(qGray(obraz.pixel(x, y)) - tlo) > 80)
                        tusz |= QRect(x, y, 1, 1);
            if (tusz.isEmpty())
                bledy << opis(w) + QStringLiteral(": caption not drawn");
            for (QWidget *dziecko : dzieci)
                if (dziecko->isVisibleTo(okno) && dziecko->geometry().intersects(tusz))
                    bledy << opis(w) + QStringLiteral(": caption under ") + opis(dziecko);
        }
    }
    return bledy;
}

// The window's own controls (not their children) in the order Tab visits them.
inline QWidgetList KolejnoscTabulacji(QWidget *okno)
{
    QWidgetList kolejnosc;
    for (QWidget *w = okno->nextInFocusChain(); w != okno; w = w->nextInFocusChain())
        if (w->parentWidget() == okno)
            kolejnosc << w;
    return kolejnosc;
}
