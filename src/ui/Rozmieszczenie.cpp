#include "ui/Rozmieszczenie.h"

#include "controls/ListaObrazkow.h"
#include "game/Polozenie.h"

#include <algorithm>

TRozmieszczenie TRozmieszczenie::Dopasuj(const QSize &obszar)
{
    // An area not laid out yet has no size; the stones keep their own until it has.
    if (obszar.isEmpty())
        return {};
    TRozmieszczenie r;
    r.skala = std::min(qreal(obszar.width()) / Domyslny.width(), qreal(obszar.height()) / Domyslny.height());
    r.poczatek = QPoint((obszar.width() - r.Piksele(Domyslny.width())) / 2,
                        (obszar.height() - r.Piksele(Domyslny.height())) / 2);
    return r;
}

QRect TRozmieszczenie::Kamien(int n) const
{
    const Piramida::Punkt p = Piramida::Polozenie(n);
    return {poczatek + QPoint(Piksele(p.x), Piksele(p.y)),
            QSize(Piksele(TListaObrazkow::Szerokosc), 2 * Piksele(TListaObrazkow::Wysokosc))};
}
