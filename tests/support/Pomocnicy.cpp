#include "Pomocnicy.h"

#include "game/Kamien.h"
#include "ui/Glowny.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>

void TNagrywajacyOdtwarzacz::Odtworz(const QString &sciezka)
{
    sciezki << sciezka;
    pliki << QFileInfo(sciezka).fileName();
}

std::unique_ptr<TGlowna> RozdanaGlowna(TNagrywajacyOdtwarzacz &dzwieki)
{
    auto g = std::make_unique<TGlowna>();
    g->Odtwarzacz = &dzwieki;
    g->KatalogDzwiekow = QStringLiteral("/gra/Dzwieki/");
    g->UstawJezyk();
    g->RekordCzas = 999;
    g->GraZakonczona = true;
    g->NowaGra();
    dzwieki = {};
    return g;
}

void Ustaw(TKamien *k, int gora, int dol, bool odkryty, bool widoczny)
{
    auto *g = qobject_cast<TGlowna *>(k->window());
    TPozycja p = g->Pozycja();
    p[g->NumerKamienia(k)] = {gora, dol, odkryty, widoczny};
    g->UstawPozycje(p);
}

void Zdejmij(TKamien *k)
{
    Ustaw(k, k->WartoscGora(), k->WartoscDol(), true, false);
}

void ZostawTylko(TGlowna &g, std::initializer_list<int> numery)
{
    TPozycja p = g.Pozycja();
    for (int n = 1; n <= 28; ++n)
        p[n] = {p[n].gora, p[n].dol, true, std::find(numery.begin(), numery.end(), n) != numery.end()};
    g.UstawPozycje(p);
}

QString Roznice(const TGlowna &g, const TPozycja &p)
{
    if (!(g.Pozycja() == p))
        return QStringLiteral("the game");
    for (int n = 1; n <= 28; ++n) {
        const TKamien *k = g.Kamien(n);
        if (k->WartoscGora() != p[n].gora || k->WartoscDol() != p[n].dol || k->OdwroconyLiczbami() != p[n].odkryty
            || k->Visible() != p[n].obecny)
            return QStringLiteral("stone %1").arg(n);
    }
    return {};
}

void ZamknijNastepneOkno(std::function<void(QWidget *)> zanim)
{
    auto proba = std::make_shared<std::function<void()>>();
    *proba = [proba, zanim] {
        QWidget *okno = QApplication::activeModalWidget();
        if (!okno) {
            QTimer::singleShot(10, *proba);
            return;
        }
        if (zanim)
            zanim(okno);
        okno->close();
    };
    QTimer::singleShot(0, *proba);
}
