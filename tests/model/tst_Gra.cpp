/*
 * Tests the game model without any window. Each rule in Reguly is checked on a hand-made board.
 * The same board is then passed to TGra through UstawPozycje, and the matching move must succeed
 * or fail exactly when the rule allows it. Afterwards the whole position and the recorded move
 * list are compared with an expected copy patched by hand. Further tests pin deal numbers to fixed
 * layouts and track undo, redo and start-over against a fresh replay of the moves still in force.
 * They also parse saved games from text and write them back unchanged.
 */
#include "Pozycje.h"
#include "model/Gra.h"
#include "model/Piramida.h"
#include "model/Reguly.h"
#include "model/Rozwiazywacz.h"
#include "model/ZapisRuchow.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

// The rules, the moves and the deal of the game model, with no window anywhere.

namespace {

// "23 25 06 ...": each stone's top and bottom, stone 1 first.
QString Zapis(const TUklad &pary)
{
    // A stone with 0 over 6 prints as "06", so two deals compare as plain strings and a failure
    // shows both layouts in full.
    QStringList w;
    for (const Piramida::Para &p : pary)
        w << QStringLiteral("%1%2").arg(p.gora).arg(p.dol);
    return w.join(QLatin1Char(' '));
}

} // namespace

// A private slot whose name ends in _data supplies the rows for the slot of the same name, which
// reads each column with QFETCH in the order the columns were added.
class TestGra : public QObject
{
    Q_OBJECT

private slots:
    // A stone turns once every upper neighbour is gone, or once both lower ones are. Removing one
    // neighbour on each side frees nothing. Stones already face up, stones off the board and
    // numbers outside 1 to 28 are refused.
    void odwracanie_data()
    {
        QTest::addColumn<int>("kamien");
        QTest::addColumn<QList<int>>("zdjete");
        QTest::addColumn<bool>("mozna");
        QTest::newRow("2 once the apex is gone") << 2 << QList<int>{1} << true;
        QTest::newRow("4 once 2 is gone: its only upper neighbour") << 4 << QList<int>{2} << true;
        QTest::newRow("5 with both upper neighbours gone") << 5 << QList<int>{2, 3} << true;
        QTest::newRow("16 with both lower neighbours gone") << 16 << QList<int>{22, 23} << true;
        QTest::newRow("5: one upper and one lower gone") << 5 << QList<int>{2, 9} << false;
        QTest::newRow("13: one gone on each side") << 13 << QList<int>{8, 19} << false;
        QTest::newRow("13: nothing gone") << 13 << QList<int>{} << false;
        QTest::newRow("the apex lies face up already") << 1 << QList<int>{} << false;
        QTest::newRow("a bottom stone lies face up already") << 25 << QList<int>{} << false;
        QTest::newRow("a stone off the board") << 2 << QList<int>{1, 2} << false;
        QTest::newRow("no stone 0") << 0 << QList<int>{} << false;
        QTest::newRow("no stone 29") << 29 << QList<int>{} << false;
    }

    void odwracanie()
    {
        QFETCH(int, kamien);
        QFETCH(QList<int>, zdjete);
        QFETCH(bool, mozna);
        // Stones listed as removed lie face up, as they would after a real pair, so the
        // whole-board comparison below fails only on what the move changed.
        TPozycja p = BezKamieni(zdjete);
        QCOMPARE(Reguly::MoznaOdwrocic(p, kamien), mozna);

        TGra gra;
        gra.UstawPozycje(p);
        // TGra must agree with the bare rule, so any check the game adds or leaves out shows as a
        // mismatch here.
        QCOMPARE(gra.Odwroc(kamien), mozna);
        if (mozna)
            p[kamien].odkryty = true;
        QVERIFY(gra.Pozycja() == p);
        // Turns carry 0 as their target. A refused turn must leave the move list empty.
        QCOMPARE(gra.Ruchy(), (mozna ? std::vector<TRuch>{{TRuch::Odwroc, kamien, 0}} : std::vector<TRuch>{}));
    }

    // Stone 22 dragged onto stone 23 of a dealt board, each given numbers and a state.
    void upuszczenie_data()
    {
        QTest::addColumn<int>("zrodlo");
        QTest::addColumn<int>("cel");
        // The string fields are decoded in order: "66ux" becomes top 6, bottom 6, face up and off
        // the board.
        QTest::addColumn<QString>("kamienie"); // 22 then 23: top, bottom, u(p)/d(own), x when gone
        QTest::addColumn<bool>("przyjete");
        QTest::newRow("6|6 on 0|0") << 22 << 23 << "66u 00u" << true;
        // A drop is taken when all four numbers sum to 12: 6+6+0+0 in the row above, 5+1+2+4 here.
        // In the rows below, 6+6+0+1 gives 13 and 5+1+2+3 gives 11.
        QTest::newRow("5|1 on 2|4: the sum of four numbers") << 22 << 23 << "51u 24u" << true;
        QTest::newRow("6|6 on 0|1") << 22 << 23 << "66u 01u" << false;
        QTest::newRow("eleven is not twelve") << 22 << 23 << "51u 23u" << false;
        QTest::newRow("target face down") << 22 << 23 << "66u 00d" << false;
        QTest::newRow("target off the board") << 22 << 23 << "66u 00ux" << false;
        QTest::newRow("dragged stone face down") << 22 << 23 << "66d 00u" << false;
        QTest::newRow("dragged stone off the board") << 22 << 23 << "66ux 00u" << false;
        // The four numbers here do make 12 (3+3+3+3), so only the same-stone check can refuse it.
        QTest::newRow("3|3 onto itself") << 22 << 22 << "33u 00u" << false;
        QTest::newRow("dragged thing no stone") << 0 << 23 << "66u 00u" << false;
        QTest::newRow("target no stone") << 22 << 29 << "66u 00u" << false;
    }

    void upuszczenie()
    {
        QFETCH(int, zrodlo);
        QFETCH(int, cel);
        QFETCH(QString, kamienie);
        QFETCH(bool, przyjete);
        TPozycja p = TPozycja::PoRozdaniu(Piramida::PoczatkoweWartosci);
        const QStringList opis = kamienie.split(QLatin1Char(' '));
        // Only stones 22 and 23 are rewritten; the rest of the dealt board stays as PoRozdaniu
        // laid it out.
        for (int i = 0; i < 2; ++i)
            p[22 + i] = {opis[i][0].digitValue(), opis[i][1].digitValue(), opis[i][2] == QLatin1Char('u'),
                         !opis[i].endsWith(QLatin1Char('x'))};
        QCOMPARE(Reguly::MoznaPolozyc(p, zrodlo, cel), przyjete);

        // The removal: both stones go, nothing else changes; a refused drop changes nothing.
        TGra gra;
        gra.UstawPozycje(p);
        // An accepted pair clears both stones and leaves their faces as they were. A refused one
        // changes nothing, and the == check below covers both cases.
        QCOMPARE(gra.Zdejmij(zrodlo, cel), przyjete);
        if (przyjete) {
            p[zrodlo].obecny = false;
            p[cel].obecny = false;
        }
        QVERIFY(gra.Pozycja() == p);
        // A full deal has 28 stones, so an accepted pair leaves 26. A refused drop keeps whatever
        // count the row's board had, which is 27 when one stone was already marked x.
        QCOMPARE(gra.Pozycja().Zostalo(), przyjete ? 26 : p.Zostalo());
        QCOMPARE(gra.Ruchy(), (przyjete ? std::vector<TRuch>{{TRuch::Para, zrodlo, cel}} : std::vector<TRuch>{}));
    }

    void podniesienie_data()
    {
        QTest::addColumn<bool>("odkryty");
        QTest::addColumn<bool>("obecny");
        QTest::addColumn<bool>("mozna");
        QTest::newRow("face up on the board") << true << true << true;
        QTest::newRow("face down") << false << true << false;
        QTest::newRow("off the board") << true << false << false;
    }

    void podniesienie()
    {
        QFETCH(bool, odkryty);
        QFETCH(bool, obecny);
        QFETCH(bool, mozna);
        TPozycja p = TPozycja::PoRozdaniu(Piramida::PoczatkoweWartosci);
        p[22].odkryty = odkryty;
        p[22].obecny = obecny;
        // Only a face-up stone still on the board may be picked up.
        QCOMPARE(Reguly::MoznaPodniesc(p, 22), mozna);
    }

    void wygrana_data()
    {
        QTest::addColumn<QList<int>>("zostaja");
        QTest::addColumn<bool>("wygrana");
        QTest::newRow("a fresh deal") << QList<int>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                                    15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}
                                      << false;
        QTest::newRow("one pair left") << QList<int>{1, 28} << false;
        QTest::newRow("one stone left") << QList<int>{13} << false;
        // Only the empty board wins. A single stone or an unmatched pair left over does not.
        QTest::newRow("none left") << QList<int>{} << true;
    }

    void wygrana()
    {
        QFETCH(QList<int>, zostaja);
        QFETCH(bool, wygrana);
        QList<int> zdjete;
        // The rows list the stones that stay, and BezKamieni wants those that go, so the
        // complement is built here.
        for (int n = 1; n <= 28; ++n)
            if (!zostaja.contains(n))
                zdjete << n;
        const TPozycja p = BezKamieni(zdjete);
        // Zostalo must count exactly the stones kept, whatever their faces.
        QCOMPARE(p.Zostalo(), int(zostaja.size()));
        QCOMPARE(Reguly::Wygrana(p), wygrana);
    }

    // Each row lists the stones left as {number, top, bottom, face up}.
    void bezRuchu_data()
    {
        QTest::addColumn<QList<QList<int>>>("zostaja");
        QTest::addColumn<bool>("bezRuchu");
        // No stone here is face down, and 1+1+2+2 is 6, not 12, so there is neither a turn nor a
        // pair.
        QTest::newRow("none: two faces that make 8") << QList<QList<int>>{{22, 1, 1, 1}, {23, 2, 2, 1}} << true;
        // Stone 16 has both lower neighbours, 22 and 23, gone, so it can be turned: a move
        // remains.
        QTest::newRow("one turn left") << QList<QList<int>>{{16, 3, 3, 0}, {28, 1, 1, 1}} << false;
        QTest::newRow("one pair left") << QList<QList<int>>{{1, 6, 6, 1}, {28, 0, 0, 1}} << false;
        // 0+0+6+6 would make 12, but 16 is face down. Its only upper neighbour, 11, is still
        // there, and of its lower neighbours 22 is still there, so it cannot turn.
        QTest::newRow("a partner face down and blocked")
            << QList<QList<int>>{{11, 0, 0, 1}, {16, 6, 6, 0}, {22, 1, 1, 1}} << true;
        QTest::newRow("only blocked stones") << QList<QList<int>>{{11, 1, 1, 1}, {16, 3, 3, 0}, {22, 2, 2, 1}} << true;
        // An empty board is a win, not a dead end, so BezRuchu reports false.
        QTest::newRow("none left") << QList<QList<int>>{} << false;
    }

    void bezRuchu()
    {
        QFETCH(QList<QList<int>>, zostaja);
        QFETCH(bool, bezRuchu);
        QList<int> zdjete;
        for (int n = 1; n <= 28; ++n)
            zdjete << n;
        // Every stone is removed first, then only the listed ones are put back as {top, bottom,
        // face up, present}.
        TPozycja p = BezKamieni(zdjete);
        for (const QList<int> &k : zostaja)
            p[k[0]] = {k[1], k[2], k[3] != 0, true};
        QCOMPARE(Reguly::BezRuchu(p), bezRuchu);
    }

    // Stone 2 lies face down under the apex, free to turn from below: the apex
    // waits for it, and the last pair wins. Moves are kept in the order made.
    void ostatniaParaWygrywa()
    {
        QList<int> zdjete;
        for (int n = 3; n <= 28; ++n)
            zdjete << n;
        TPozycja p = BezKamieni(zdjete);
        // Stones 4 and 5 under stone 2 are gone, so stone 2 can be turned at once. The apex with
        // 6|6 and stone 2 with 0|0 then make 12.
        p[1] = {6, 6, true, true};
        p[2] = {0, 0, false, true};
        TGra gra;
        gra.UstawPozycje(p);
        // The pair is refused while stone 2 lies face down.
        QVERIFY(!gra.Zdejmij(1, 2));
        QVERIFY(gra.Odwroc(2));
        QVERIFY(!Reguly::Wygrana(gra.Pozycja()));
        QVERIFY(gra.Zdejmij(1, 2));
        QVERIFY(Reguly::Wygrana(gra.Pozycja()));
        QCOMPARE(gra.Ruchy(), (std::vector<TRuch>{{TRuch::Odwroc, 2, 0}, {TRuch::Para, 1, 2}}));
        // Setting a position starts a fresh history, so the two moves made above are dropped.
        gra.UstawPozycje(p);
        QVERIFY(gra.Ruchy().empty());
    }

    // Numbers pinned to the stones they lay out, so that a change of the shuffle
    // shows here: a number must name the same deal on every machine and build.
    void rozdanieZNumeru_data()
    {
        QTest::addColumn<uint>("numer");
        QTest::addColumn<bool>("tylkoWygrywalne");
        // rozdany is the deal actually laid out. With the winnable-only flag it moves forward from
        // numer to the first winnable deal: 0 goes to 6, 10 to 26, 4294967291 to 4294967293, and
        // 4294967295 wraps past the top to 0 and lands on 6.
        QTest::addColumn<uint>("rozdany");
        QTest::addColumn<QString>("uklad");
        QTest::newRow("0") << 0u << false << 0u
                           << "04 23 14 22 45 06 34 50 03 44 13 55 12 42 20 63 46 53 26 33 10 11 66 00 65 16 25 51";
        QTest::newRow("1") << 1u << false << 1u
                           << "12 51 10 03 04 55 50 23 22 34 25 13 20 44 26 42 06 11 33 65 63 66 00 46 53 14 45 16";
        QTest::newRow("noon") << 43200000u << false << 43200000u
                              << "22 53 11 34 12 04 65 66 00 51 20 45 25 03 26 10 46 06 14 23 16 13 63 55 42 50 33 44";
        QTest::newRow("2^32 - 1")
            << 4294967295u << false << 4294967295u
            << "12 00 63 13 06 25 23 16 11 26 03 44 50 65 53 04 66 42 55 14 22 45 10 34 46 33 51 20";
        // Winnable only: 0 to 5 cannot be won, 6 can.
        QTest::newRow("0, winnable only")
            << 0u << true << 6u
            << "33 04 44 16 12 20 50 06 23 34 66 13 53 11 63 46 22 55 42 25 45 10 03 14 65 00 26 51";
        QTest::newRow("10, winnable only")
            << 10u << true << 26u
            << "65 51 16 13 63 20 45 22 66 33 12 44 03 42 46 25 55 53 11 00 26 04 34 23 10 50 14 06";
        QTest::newRow("2^32 - 5, winnable only")
            << 4294967291u << true << 4294967293u
            << "63 20 45 11 22 10 25 06 66 42 26 44 51 33 14 23 03 55 53 46 00 65 16 50 12 04 34 13";
        QTest::newRow("past the largest number back to 0")
            << 4294967295u << true << 6u
            << "33 04 44 16 12 20 50 06 23 34 66 13 53 11 63 46 22 55 42 25 45 10 03 14 65 00 26 51";
    }

    void rozdanieZNumeru()
    {
        QFETCH(uint, numer);
        QFETCH(bool, tylkoWygrywalne);
        QFETCH(uint, rozdany);
        QFETCH(QString, uklad);
        TRozwiazywacz rozwiazywacz;
        TGra gra;
        // Before the first deal the stones hold the starting table, all face down.
        QCOMPARE(Zapis(gra.Pozycja().Uklad()), Zapis(Piramida::PoczatkoweWartosci));
        // Before any deal the game already accepts moves, and the turn made here must not survive
        // Rozdaj.
        QVERIFY(gra.Odwroc(1)); // nothing above the apex
        // A solver is passed only when winnable deals are asked for. Without one the number is
        // dealt as given.
        QCOMPARE(gra.Rozdaj(numer, tylkoWygrywalne ? &rozwiazywacz : nullptr), rozdany);
        QCOMPARE(gra.Numer(), rozdany);
        QCOMPARE(Zapis(gra.Pozycja().Uklad()), uklad);
        // The dealt board must match PoRozdaniu of its own layout: apex and bottom row face up,
        // everything else face down, every stone present.
        QVERIFY(gra.Pozycja() == TPozycja::PoRozdaniu(gra.Pozycja().Uklad()));
        QVERIFY(gra.Ruchy().empty());
        QVERIFY(!gra.Wspomagana());
        // Never from the game before: the number dealt alone gives the same stones,
        // winnable when it was chosen for that.
        TGra znowu;
        // A second game with no solver and only the returned number must lay out the same stones,
        // so a deal depends on its number alone.
        znowu.Rozdaj(rozdany);
        QVERIFY(znowu.Pozycja() == gra.Pozycja());
        if (tylkoWygrywalne)
            QVERIFY(rozwiazywacz.Rozwiaz(znowu.Pozycja()).wygrana);
    }

    // Shuffling only moves stones around. Sorting the (top, bottom) pairs of both tables shows the
    // same 28 pairs, each still the same way up.
    void rozdajeTylkoPrzekladaPary()
    {
        std::mt19937 los(5);
        const TUklad pary = Potasuj(los, Piramida::PoczatkoweWartosci);
        auto klucz = [](const TUklad &u) {
            std::vector<std::pair<int, int>> w;
            for (const Piramida::Para &p : u)
                w.emplace_back(p.gora, p.dol);
            std::sort(w.begin(), w.end());
            return w;
        };
        QCOMPARE(klucz(pary), klucz(Piramida::PoczatkoweWartosci));
        // 200 draws were taken from the generator, no more and no fewer.
        std::mt19937 wzor(5);
        wzor.discard(200);
        QCOMPARE(los(), wzor());
    }

    // Every stone number comes up, and only those: the rejection of the generator's
    // top values must not cut any off or let 0 or 29 through.
    void losujKamienWZakresie()
    {
        // There are 5600 draws, about 200 per stone. The 120 to 280 band allows normal spread but
        // not a stone that never comes up or one drawn twice as often.
        std::mt19937 los(2024);
        std::array<int, 30> ile{};
        for (int i = 0; i < 28 * 200; ++i)
            ++ile[std::size_t(LosujKamien(los))];
        QCOMPARE(ile[0], 0);
        QCOMPARE(ile[29], 0);
        for (int n = 1; n <= 28; ++n)
            QVERIFY2(ile[std::size_t(n)] > 120 && ile[std::size_t(n)] < 280, qPrintable(QString::number(n)));
    }

    // Steps on deal 6 (winnable): "o2" turns stone 2, "p22-25" drops 22 on 25, "<"
    // undoes, ">" redoes, "!" starts over. After every step the board must be the
    // deal with exactly the moves not taken back played on it.
    void cofanieIPonawianie_data()
    {
        // Each case runs on a fresh game of deal 6, and its steps are checked one by one in the
        // test below.
        QTest::addColumn<QString>("kroki");
        QTest::newRow("a pair comes back") << "p22-25 <";
        QTest::newRow("a turned stone lies face down again") << "p22-25 p1-28 o2 <";
        QTest::newRow("back to the deal and forward again")
            << "p22-25 p1-28 o2 o3 p2-3 o4 p24-4 o6 o18 < < < < < < < < < > > > > > > > > >";
        QTest::newRow("nothing before the deal") << "< p22-25 < < >";
        QTest::newRow("nothing to redo at the end") << "p22-25 >";
        QTest::newRow("a new move clears the redo") << "p22-25 p1-28 < < p22-25 > p1-28";
        // A refused move must leave the redo list intact, so the last step still redoes the pair
        // undone before it.
        QTest::newRow("a refused move keeps the redo") << "p22-25 p1-28 < o9 >";
        QTest::newRow("starting over is the deal") << "p22-25 p1-28 o2 o3 p2-3 ! > > > > > >";
        QTest::newRow("starting over twice") << "p22-25 o2 ! ! > p1-28 >";
    }

    void cofanieIPonawianie()
    {
        QFETCH(QString, kroki);
        TGra gra;
        gra.Rozdaj(6);
        const TPozycja rozdanie = gra.Pozycja();
        // zrobione and cofniete mirror the game's history: the moves in force, and a stack of
        // undone moves whose top is redone first.
        std::vector<TRuch> zrobione;
        std::vector<TRuch> cofniete;
        bool wspomagana = false;
        for (const QString &krok : kroki.split(QLatin1Char(' '))) {
            bool udany = false;
            if (krok == QLatin1String("<")) {
                udany = gra.Cofnij();
                // Undo works exactly when some move is in force.
                QCOMPARE(udany, !zrobione.empty());
                if (udany)
                    cofniete.push_back(zrobione.back()), zrobione.pop_back(), wspomagana = true;
            } else if (krok == QLatin1String(">")) {
                udany = gra.Ponow();
                QCOMPARE(udany, !cofniete.empty());
                if (udany)
                    zrobione.push_back(cofniete.back()), cofniete.pop_back();
            } else if (krok == QLatin1String("!")) {
                // Starting over counts as assistance only if moves had been made. The moves in
                // force go onto the redo stack in reverse, so the first move made is the first
                // redone.
                wspomagana = wspomagana || !zrobione.empty();
                gra.OdNowa();
                QVERIFY(gra.Pozycja() == rozdanie);
                while (!zrobione.empty())
                    cofniete.push_back(zrobione.back()), zrobione.pop_back();
            } else {
                // "p22-25" splits into {"22", "25"}. For "o2" there is no second part, so value(1)
                // is an empty string and toInt gives 0 as the target.
                const QStringList k = krok.mid(1).split(QLatin1Char('-'));
                const TRuch ruch{krok[0] == QLatin1Char('o') ? TRuch::Odwroc : TRuch::Para, k[0].toInt(),
                                 k.value(1).toInt()};
                udany = gra.Wykonaj(ruch);
                // Only a successful new move clears the redo stack.
                if (udany)
                    zrobione.push_back(ruch), cofniete.clear();
            }
            TGra wzor;
            // The reference game replays the mirrored moves on deal 6 from scratch. Its board must
            // match the game's board after every step, whatever mix of undo, redo and start-over
            // led there.
            QVERIFY(wzor.Odtworz(6, zrobione));
            QVERIFY2(gra.Pozycja() == wzor.Pozycja(), qPrintable(krok));
            QVERIFY(gra.Ruchy() == zrobione);
            QCOMPARE(gra.MoznaCofnac(), !zrobione.empty());
            QCOMPARE(gra.MoznaPonowic(), !cofniete.empty());
            QCOMPARE(gra.Wspomagana(), wspomagana);
            // Stones off the board lie face up, and their count is even.
            for (int n = 1; n <= 28; ++n)
                QVERIFY(gra.Pozycja()[n].obecny || gra.Pozycja()[n].odkryty);
            QCOMPARE(gra.Pozycja().Zostalo() % 2, 0);
        }
        // A new deal clears the assisted flag and both histories.
        gra.Rozdaj(7);
        QVERIFY(!gra.Wspomagana());
        QVERIFY(!gra.MoznaCofnac() && !gra.MoznaPonowic());
    }

    // A kept game is a deal number and a line of moves; anything that does not
    // replay on that deal under the rules is refused whole.
    void zapisanaGra_data()
    {
        QTest::addColumn<QString>("numer");
        QTest::addColumn<QString>("ruchy");
        QTest::addColumn<bool>("przyjeta");
        QTest::newRow("five moves") << "6"
                                    << "5:22-25,1-28,2,3,2-3" << true;
        QTest::newRow("no move yet") << "6"
                                     << "0:" << true;
        QTest::newRow("the largest number") << "4294967295"
                                            << "0:" << true;
        // Both pairs are legal from the deal in either order, so the swapped line replays.
        QTest::newRow("independent pairs swapped") << "6"
                                                   << "2:1-28,22-25" << true;
        // The count says 5 but only four moves follow, so the line is refused.
        QTest::newRow("cut after a move") << "6"
                                          << "5:22-25,1-28,2,3" << false;
        QTest::newRow("cut inside a move") << "6"
                                           << "5:22-25,1-28,2,3,2-" << false;
        QTest::newRow("cut after a comma") << "6"
                                           << "2:22-25," << false;
        QTest::newRow("no count") << "6"
                                  << "22-25,1-28" << false;
        QTest::newRow("empty") << "6"
                               << "" << false;
        QTest::newRow("a turn before its stone is free") << "6"
                                                         << "5:2,22-25,1-28,3,2-3" << false;
        QTest::newRow("a pair before its stone is turned") << "6"
                                                           << "5:22-25,1-28,2-3,2,3" << false;
        QTest::newRow("a pair that misses 12") << "6"
                                               << "1:22-23" << false;
        QTest::newRow("the same pair twice") << "6"
                                             << "2:22-25,22-25" << false;
        QTest::newRow("no stone 29") << "6"
                                     << "1:29" << false;
        QTest::newRow("no stone 0") << "6"
                                    << "1:0" << false;
        QTest::newRow("a sign") << "6"
                                << "1:+2" << false;
        QTest::newRow("a blank") << "6"
                                 << "2:22-25, 1-28" << false;
        QTest::newRow("moves of another deal") << "7"
                                               << "5:22-25,1-28,2,3,2-3" << false;
        // The deal number must be plain decimal within the 32-bit unsigned range: no sign, no
        // prefix, not empty.
        QTest::newRow("a negative number") << "-1"
                                           << "0:" << false;
        QTest::newRow("a number out of range") << "4294967296"
                                               << "0:" << false;
        QTest::newRow("no number") << ""
                                   << "0:" << false;
        QTest::newRow("a hexadecimal number") << "0x6"
                                              << "0:" << false;
    }

    void zapisanaGra()
    {
        QFETCH(QString, numer);
        QFETCH(QString, ruchy);
        QFETCH(bool, przyjeta);
        const auto n = OdczytajNumer(numer.toStdString());
        const auto r = OdczytajRuchy(ruchy.toStdString());
        TGra gra;
        // The game starts on another deal. A refused load must leave that deal in place.
        gra.Rozdaj(1234);
        const TGra przed = gra;
        // Odtworz runs only when both the number and the moves parse.
        const bool odtworzona = n && r && gra.Odtworz(*n, *r);
        QCOMPARE(odtworzona, przyjeta);
        if (!przyjeta) {
            QVERIFY(gra.Pozycja() == przed.Pozycja());
            QCOMPARE(gra.Numer(), 1234u);
            return;
        }
        QCOMPARE(gra.Numer(), *n);
        QVERIFY(gra.Ruchy() == *r);
        // An accepted line, written out again, must reproduce the input exactly, so the text form
        // round-trips.
        QCOMPARE(QString::fromStdString(ZapisRuchow(gra.Ruchy())), ruchy);
        // Loading a saved game does not count as assistance.
        QVERIFY(!gra.Wspomagana());
    }

    // The longest game there is fits well within the 2047 characters a value keeps.
    void calaGraWZapisie()
    {
        TRozwiazywacz rozwiazywacz;
        TGra gra;
        gra.Rozdaj(6);
        const TRozwiazanie r = rozwiazywacz.Rozwiaz(gra.Pozycja());
        QVERIFY(r.wygrana);
        // Every move of the solver's line must be accepted by the game, and the line must end in a
        // win.
        for (const TRuch &ruch : r.linia)
            QVERIFY(gra.Wykonaj(ruch));
        QVERIFY(Reguly::Wygrana(gra.Pozycja()));
        const std::string zapis = ZapisRuchow(gra.Ruchy());
        QVERIFY(zapis.size() < 300);
        // The written line must parse back into the same moves.
        QCOMPARE(OdczytajRuchy(zapis), std::optional(gra.Ruchy()));
    }

    void poRozdaniuOdkryteWierzcholekIDolnyRzad()
    {
        const TPozycja p = TPozycja::PoRozdaniu(Piramida::PoczatkoweWartosci);
        for (int n = 1; n <= 28; ++n) {
            QVERIFY(p[n].obecny);
            // Only the apex and stones 22 to 28 start face up. Stone n takes entry n-1 of the
            // starting table, the same way up.
            QCOMPARE(p[n].odkryty, n == 1 || n >= 22);
            QCOMPARE(p[n].gora, Piramida::PoczatkoweWartosci[n - 1].gora);
            QCOMPARE(p[n].dol, Piramida::PoczatkoweWartosci[n - 1].dol);
        }
    }
};

// Runs the tests under a core application with no GUI.
QTEST_GUILESS_MAIN(TestGra)
#include "tst_Gra.moc"
