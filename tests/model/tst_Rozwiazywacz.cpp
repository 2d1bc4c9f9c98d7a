#include "model/Gra.h"
#include "model/Piramida.h"
#include "model/Reguly.h"
#include "model/Rozwiazywacz.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <set>

namespace {

// "1=66 2=00z 3=55x": stone 1 face up with 6 over 6, stone 2 face down (z) with 0
// over 0, stone 3 removed (x) keeping its 5 over 5; stones not named are gone too.
TPozycja Plansza(const QString &opis)
{
    TPozycja p;
    for (const QString &kamien : opis.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList czesci = kamien.split(QLatin1Char('='));
        TStanKamienia &k = p[czesci[0].toInt()];
        k = {czesci[1][0].digitValue(), czesci[1][1].digitValue(), !czesci[1].endsWith(QLatin1Char('z')),
             !czesci[1].endsWith(QLatin1Char('x'))};
    }
    return p;
}

// "P4,5 O2 P1,2": pairs written lower number first, whichever stone is dragged.
QString Zapis(const std::vector<TRuch> &linia)
{
    QStringList w;
    for (const TRuch &r : linia) {
        if (r.rodzaj == TRuch::Odwroc)
            w << QStringLiteral("O%1").arg(r.kamien);
        else
            w << QStringLiteral("P%1,%2").arg(std::min(r.kamien, r.cel)).arg(std::max(r.kamien, r.cel));
    }
    return w.join(QLatin1Char(' '));
}

using Reguly::MoznaOdwrocic;

// The model's own rules, whichever stone is dragged.
bool MoznaZdjac(const TPozycja &p, int a, int b)
{
    return Reguly::MoznaPolozyc(p, a, b);
}

// Plays the line on the model; empty when every move was allowed and the board
// ends empty, otherwise what went wrong.
QString Rozegraj(const TPozycja &p, const std::vector<TRuch> &linia)
{
    TGra gra;
    gra.UstawPozycje(p);
    for (const TRuch &r : linia) {
        if (!gra.Wykonaj(r))
            return r.rodzaj == TRuch::Odwroc ? QStringLiteral("cannot turn %1").arg(r.kamien)
                                             : QStringLiteral("cannot pair %1 with %2").arg(r.kamien).arg(r.cel);
    }
    return Reguly::Wygrana(gra.Pozycja()) ? QString() : QStringLiteral("stones left");
}

// Every order of every move the game allows, without any memory of positions
// already seen: slow, but it assumes nothing about which moves may be skipped.
// Only turns made one right after another are taken in rising order of their
// stones: none of them changes which stones are on the board, so any order of
// such a run leads to the same board.
bool WszystkieKolejnosci(TPozycja &p, const std::vector<int> &numery, int zostalo, std::size_t odwracaneOd)
{
    if (zostalo == 0)
        return true;
    for (std::size_t i = odwracaneOd; i < numery.size(); ++i) {
        const int n = numery[i];
        if (MoznaOdwrocic(p, n)) {
            p[n].odkryty = true;
            const bool wygrana = WszystkieKolejnosci(p, numery, zostalo, i + 1);
            p[n].odkryty = false;
            if (wygrana)
                return true;
        }
    }
    for (std::size_t i = 0; i < numery.size(); ++i) {
        for (std::size_t j = i + 1; j < numery.size(); ++j) {
            const int a = numery[i];
            const int b = numery[j];
            if (MoznaZdjac(p, a, b)) {
                p[a].obecny = p[b].obecny = false;
                const bool wygrana = WszystkieKolejnosci(p, numery, zostalo - 2, 0);
                p[a].obecny = p[b].obecny = true;
                if (wygrana)
                    return true;
            }
        }
    }
    return false;
}

bool WygranaNaPewno(TPozycja p)
{
    std::vector<int> numery;
    for (int n = 1; n <= 28; ++n) {
        if (p[n].obecny)
            numery.push_back(n);
    }
    return WszystkieKolejnosci(p, numery, int(numery.size()), 0);
}

std::uint32_t Maska(const TPozycja &p, bool TStanKamienia::*pole)
{
    std::uint32_t m = 0;
    for (int n = 1; n <= 28; ++n)
        m |= std::uint32_t(p[n].obecny && p[n].*pole) << (n - 1);
    return m;
}

// Every board the game can reach from this one, and the sets of stones left on them.
void Osiagalne(TPozycja &p, std::set<std::pair<std::uint32_t, std::uint32_t>> &stany, std::set<std::uint32_t> &zbiory)
{
    if (!stany.emplace(Maska(p, &TStanKamienia::obecny), Maska(p, &TStanKamienia::odkryty)).second)
        return;
    zbiory.insert(Maska(p, &TStanKamienia::obecny));
    for (int n = 1; n <= 28; ++n) {
        if (MoznaOdwrocic(p, n)) {
            p[n].odkryty = true;
            Osiagalne(p, stany, zbiory);
            p[n].odkryty = false;
        }
    }
    for (int a = 1; a <= 28; ++a) {
        for (int b = a + 1; b <= 28; ++b) {
            if (MoznaZdjac(p, a, b)) {
                p[a].obecny = p[b].obecny = false;
                Osiagalne(p, stany, zbiory);
                p[a].obecny = p[b].obecny = true;
            }
        }
    }
}

// A few stones at random places, in pairs that make 12 so that the count of
// sums never settles the answer alone. Some lie face down although they could be
// turned, some face up although they could not (as a position given by hand may).
TPozycja LosowaMalaPlansza(std::mt19937 &los, int ile)
{
    auto zakres = [&los](int od, int do_) { return std::uniform_int_distribution<int>(od, do_)(los); };
    std::array<int, 28> miejsca;
    for (int n = 1; n <= 28; ++n)
        miejsca[n - 1] = n;
    // Half of them crowd the top five rows, where stones cover one another most.
    std::shuffle(miejsca.begin(), miejsca.begin() + (zakres(0, 1) ? 15 : 28), los);
    TPozycja p;
    for (int i = 0; i < ile; i += 2) {
        const int suma = zakres(0, 12);
        for (int s : {suma, 12 - suma}) {
            const int gora = zakres(std::max(0, s - 6), std::min(6, s));
            p[miejsca[i + (s == suma ? 0 : 1)]] = {gora, s - gora, false, true};
        }
    }
    for (int n = 1; n <= 28; ++n) {
        if (p[n].obecny)
            p[n].odkryty = MoznaOdwrocic(p, n) ? zakres(0, 1) == 1 : zakres(0, 9) == 0;
    }
    return p;
}

} // namespace

class TestRozwiazywacz : public QObject
{
    Q_OBJECT

    TRozwiazywacz rozwiazywacz;

private slots:
    void znanePozycje_data()
    {
        QTest::addColumn<QString>("plansza");
        QTest::addColumn<bool>("wygrana");
        QTest::addColumn<QString>("linia");
        QTest::newRow("empty board: already won") << "" << true << "";
        QTest::newRow("apex pairs with a bottom stone") << "1=66 28=00" << true << "P1,28";
        QTest::newRow("two sixes pair") << "22=33 27=15" << true << "P22,27";
        QTest::newRow("eleven is not twelve") << "1=65 28=00" << false << "";
        QTest::newRow("odd stone out") << "22=33 23=24 24=15" << false << "";
        QTest::newRow("partner gone from the board") << "1=66 28=00x" << false << "";
        // Stone 2 lies face down with nothing below it: free to turn, then it pairs.
        QTest::newRow("turn first, then pair") << "1=66 2=00z" << true << "O2 P1,2";
        // Stone 2 waits for the pair below it; the apex has no other partner.
        QTest::newRow("turned once the pair below is gone") << "1=66 2=00z 4=11 5=55" << true << "P4,5 O2 P1,2";
        // Stones 2 and 3 lie face down until the apex or stone 5 is gone; the apex's
        // only partner is stone 2, stone 5's only partner is stone 3.
        QTest::newRow("blocked by stones face down") << "1=66 2=00z 3=55z 5=11" << false << "";
        // As above with two stones of six: only pairing each with itself would free them.
        QTest::newRow("a stone never pairs with itself") << "1=33 2=24z 3=55z 5=11" << false << "";
        // The same board with stone 2 already face up comes apart.
        QTest::newRow("the same with one stone face up") << "1=66 2=00 3=55z 5=11" << true << "P1,2 O3 P3,5";
        // Pairing stone 4 with stone 5 leaves stones 3 and 6 face down, each waiting
        // for the other's only partner to go; pairing 10 with 5 instead turns 6.
        QTest::newRow("the first pair to hand loses")
            << "1=10 3=66z 4=00 5=66 6=56z 10=00" << true << "P5,10 O6 P1,6 O3 P3,4";
    }

    void znanePozycje()
    {
        QFETCH(QString, plansza);
        QFETCH(bool, wygrana);
        QFETCH(QString, linia);
        const TPozycja p = Plansza(plansza);
        const TRozwiazanie r = rozwiazywacz.Rozwiaz(p);
        QCOMPARE(r.wygrana, wygrana);
        QCOMPARE(Zapis(r.linia), linia);
        QCOMPARE(WygranaNaPewno(p), wygrana);
    }

    void rozdanieGraneRegulami()
    {
        std::mt19937 los(2024);
        TUklad pary = Piramida::PoczatkoweWartosci;
        int wygrane = 0;
        for (int i = 0; i < 300; ++i) {
            pary = Potasuj(los, pary);
            const TPozycja p = TPozycja::PoRozdaniu(pary);
            const TRozwiazanie r = rozwiazywacz.Rozwiaz(p);
            if (!r.wygrana) {
                QVERIFY(r.linia.empty());
                continue;
            }
            ++wygrane;
            QCOMPARE(Rozegraj(p, r.linia), QString());
            // 14 pairs, and a turn only for the 20 stones that started face down.
            const auto pary =
                std::count_if(r.linia.begin(), r.linia.end(), [](const TRuch &m) { return m.rodzaj == TRuch::Para; });
            QCOMPARE(pary, 14);
            QVERIFY(r.linia.size() <= 14 + 20);
        }
        // About a quarter of all deals can be won: both answers must have come up.
        QVERIFY2(wygrane > 30 && wygrane < 150, qPrintable(QString::number(wygrane)));
    }

    void zablokowanePotwierdzonePrzezPelnePrzeszukanie()
    {
        std::mt19937 los(7);
        int zablokowane = 0;
        int wygrane = 0;
        for (int i = 0; i < 300; ++i) {
            const TPozycja p = LosowaMalaPlansza(los, 8 + 2 * (i % 3));
            const TRozwiazanie r = rozwiazywacz.Rozwiaz(p);
            QCOMPARE(r.wygrana, WygranaNaPewno(p));
            // No set of stones left is searched twice: never more than the game can reach.
            std::set<std::pair<std::uint32_t, std::uint32_t>> stany;
            std::set<std::uint32_t> zbiory;
            TPozycja kopia = p;
            Osiagalne(kopia, stany, zbiory);
            QVERIFY2(r.przeszukane <= zbiory.size(), qPrintable(QString::number(r.przeszukane)));
            if (r.wygrana) {
                ++wygrane;
                QCOMPARE(Rozegraj(p, r.linia), QString());
            } else {
                ++zablokowane;
            }
        }
        QVERIFY2(zablokowane >= 30 && wygrane >= 30,
                 qPrintable(QStringLiteral("%1 blocked, %2 won").arg(zablokowane).arg(wygrane)));
    }

    // One solver serves many positions: what it learnt about one must not decide
    // the next, whether that was a win or a loss.
    void pamiecNieMieszaPozycji()
    {
        std::mt19937 los(99);
        TUklad pary = Piramida::PoczatkoweWartosci;
        for (int i = 0; i < 200; ++i) {
            const TPozycja p = i % 2 ? LosowaMalaPlansza(los, 12) : TPozycja::PoRozdaniu(pary = Potasuj(los, pary));
            const TRozwiazanie wspolny = rozwiazywacz.Rozwiaz(p);
            const TRozwiazanie swiezy = TRozwiazywacz().Rozwiaz(p);
            QCOMPARE(wspolny.wygrana, swiezy.wygrana);
            QCOMPARE(wspolny.przeszukane, swiezy.przeszukane);
            QCOMPARE(Zapis(wspolny.linia), Zapis(swiezy.linia));
        }
    }
};

QTEST_GUILESS_MAIN(TestRozwiazywacz)
#include "tst_Rozwiazywacz.moc"
