#include "Pomocnicy.h"

#include "game/Kamien.h"
#include "ui/Glowny.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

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
    k->setWartoscGora(gora);
    k->setWartoscDol(dol);
    k->setOdwroconyLiczbami(odkryty);
    k->setVisible(widoczny);
}

void ZostawTylko(TGlowna &g, std::initializer_list<int> numery)
{
    for (int n = 1; n <= 28; ++n)
        Ustaw(g.Kamien(n), g.Kamien(n)->WartoscGora(), g.Kamien(n)->WartoscDol(), true, false);
    for (int n : numery)
        g.Kamien(n)->setVisible(true);
    g.LiczbaKamieni = int(numery.size());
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
