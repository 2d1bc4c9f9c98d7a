#include "Pomocnicy.h"

#include "model/Gra.h"
#include "model/Reguly.h"
#include "platform/Blad.h"
#include "platform/Jezyk.h"
#include "platform/PasekStanu.h"
#include "platform/Przeciaganie.h"
#include "ui/Glowny.h"

#include <QTest>

#include <memory>
#include <random>

// Games of a few hundred seeded deals played through the main window's stone
// handlers, as clicks and drops reach them: moves the rules allow, and clicks and
// drops anywhere else. After each, the window has answered as the model alone
// answers, and its stones, count and status text show the model's position, so a
// lost deal is played to its end as much as a won one.
class TestGlownyJakModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<TGlowna> g;
    TNagrywajacyOdtwarzacz dzwieki;
    QStringList bledy;

    // Clicks stone n; true when the window turned it.
    bool kliknij(int n)
    {
        const bool przed = g->Kamien(n)->OdwroconyLiczbami();
        dzwieki = {};
        g->Kamien1Click(g->Kamien(n));
        const bool odwrocony = !przed && g->Kamien(n)->OdwroconyLiczbami();
        return odwrocony && dzwieki.pliki == QStringList{"click.wav"};
    }

    // Drops stone a on stone b as the drag machinery does; true when the pair went.
    bool upusc(int a, int b)
    {
        TKamien *zrodlo = g->Kamien(a);
        TKamien *cel = g->Kamien(b);
        dzwieki = {};
        bool zgoda = false;
        g->Kamien1DragOver(cel, zrodlo, 0, 0, TStanPrzeciagania::dsDragMove, zgoda);
        if (zgoda)
            g->Kamien1DragDrop(cel, zrodlo, 0, 0);
        g->Kamien1EndDrag(zrodlo, zgoda ? cel : nullptr, 0, 0);
        const QStringList oczekiwane = zgoda ? QStringList{"drop.wav"} : QStringList{"error.wav"};
        return zgoda && dzwieki.pliki.mid(0, 1) == oczekiwane;
    }

private slots:
    void initTestCase()
    {
        UstawJezykTestowy(true);
        UstawPokazywanieBledow([this](const QString &k) { bledy << k; });
    }

    void init()
    {
        g = RozdanaGlowna(dzwieki);
        bledy.clear();
    }

    void cleanup()
    {
        TPrzeciaganie::Anuluj();
        g.reset();
        QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(QLatin1Char('\n'))));
    }

    void gryZgodneZModelem()
    {
        std::mt19937 los(31337);
        int ruchy = 0;
        int odmowy = 0;
        int wygrane = 0;
        for (std::uint32_t rozdanie = 0; rozdanie < 300; ++rozdanie) {
            TGra wzor;
            wzor.Rozdaj(rozdanie, wzor.Pozycja().Uklad());
            g->UstawPozycje(wzor.Pozycja());
            g->GraZakonczona = false;
            for (int krok = 0;; ++krok) {
                const QByteArray gdzie = "deal " + QByteArray::number(rozdanie) + " step " + QByteArray::number(krok);
                std::vector<TRuch> dozwolone;
                for (int a = 1; a <= 28; ++a) {
                    if (Reguly::MoznaOdwrocic(wzor.Pozycja(), a))
                        dozwolone.push_back({TRuch::Odwroc, a, 0});
                    for (int b = 1; b <= 28; ++b)
                        if (Reguly::MoznaPolozyc(wzor.Pozycja(), a, b))
                            dozwolone.push_back({TRuch::Para, a, b});
                }
                if (dozwolone.empty())
                    break;
                // Mostly a move the rules allow, now and then a click or a drop on
                // any stone at all.
                TRuch ruch;
                if (std::uniform_int_distribution<int>(0, 3)(los) > 0) {
                    ruch = dozwolone[std::uniform_int_distribution<std::size_t>(0, dozwolone.size() - 1)(los)];
                } else {
                    std::uniform_int_distribution<int> kamien(1, 28);
                    ruch = {kamien(los) % 2 ? TRuch::Odwroc : TRuch::Para, kamien(los), kamien(los)};
                }
                const bool wModelu = wzor.Wykonaj(ruch);
                const bool wOknie = ruch.rodzaj == TRuch::Odwroc ? kliknij(ruch.kamien) : upusc(ruch.kamien, ruch.cel);
                QVERIFY2(wOknie == wModelu, gdzie);
                ruchy += wModelu;
                odmowy += !wModelu;
                QVERIFY2(Roznice(*g, wzor.Pozycja()).isEmpty(), gdzie + ' ' + Roznice(*g, wzor.Pozycja()).toLatin1());
                QVERIFY2(g->LiczbaKamieni == wzor.Pozycja().Zostalo(), gdzie);
            }
            if (Reguly::Wygrana(wzor.Pozycja())) {
                ++wygrane;
                QVERIFY(g->GraZakonczona);
                QCOMPARE(g->Stan->Tekst(0), QStringLiteral("Kamienie: 0"));
            }
        }
        // Both kinds of answer, and a few games played out to the win.
        QVERIFY2(ruchy > 2000 && odmowy > 500 && wygrane > 10,
                 qPrintable(QStringLiteral("%1 moves, %2 refused, %3 won").arg(ruchy).arg(odmowy).arg(wygrane)));
    }
};

QTEST_MAIN(TestGlownyJakModel)
#include "tst_GlownyJakModel.moc"
