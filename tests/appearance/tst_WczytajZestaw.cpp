// The main window loading a stone set: what the stones show afterwards, and that
// they are repainted only after a load that succeeded.
#include "ZestawyTestowe.h"

#include "appearance/LumoTiledBitmap.h"
#include "game/Kamien.h"
#include "platform/Blad.h"
#include "platform/Czcionka.h"
#include "platform/Jezyk.h"
#include "platform/KatalogProgramu.h"
#include "ui/Glowny.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace ZestawyTestowe;

namespace {

// Counts the paint events of the 28 stones.
class TLicznikMalowania : public QObject
{
public:
    // Watches stones 1 to 28.
    explicit TLicznikMalowania(TGlowna &g)
    {
        for (int n = 1; n <= 28; ++n)
            g.Kamien(n)->installEventFilter(this);
    }
    // A set, so several paints of one stone count once.
    QSet<QObject *> pomalowane;

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::Paint)
            pomalowane.insert(obiekt);
        // Returning false lets the paint go ahead after it is counted.
        return false;
    }
};

// Copies each picture into a QImage, so two lists can be compared pixel by pixel.
QList<QImage> obrazki(const TListaObrazkow &lista)
{
    QList<QImage> w;
    for (int n = 0; n < lista.Liczba(); ++n)
        w << lista.Obrazek(n).toImage();
    return w;
}

} // namespace

class TestWczytajZestaw : public QObject
{
    Q_OBJECT

    QTemporaryDir tmp;
    std::unique_ptr<TGlowna> g;

    // The trailing slash matters, because the expected message at 421 appends "d5.bmp" straight to
    // the folder.
    QString katalog(const QString &nazwa) const
    {
        return tmp.path() + QStringLiteral("/Kamienie/") + nazwa + QLatin1Char('/');
    }

    // Lets every pending paint happen, then starts counting afresh.
    void uspokoj()
    {
        // Processes events, waits, and processes again, so that paints queued before a counter is
        // installed do not get counted.
        QCoreApplication::processEvents();
        QTest::qWait(20);
        QCoreApplication::processEvents();
    }

    // Returns the message of a thrown Blad, or an empty string when the load succeeds.
    QString wczytaj(const QString &folder)
    {
        try {
            g->WczytajZestaw(folder);
        } catch (const Blad &b) {
            return b.komunikat();
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(tmp.isValid());
        UstawCzcionkeOkien();
        UstawJezykTestowy(true);
        UstawKatalogProgramu(tmp.path());
        QVERIFY(ZapiszZestaw(katalog(QStringLiteral("Pelny"))));
        QVERIFY(ZapiszZestaw(katalog(QStringLiteral("BezD5")), 5));
        // BezD5 is written and then loses d5.bmp, so loading it fails at that file.
        QVERIFY(QFile::remove(katalog(QStringLiteral("BezD5")) + QStringLiteral("d5.bmp")));
    }

    void init()
    {
        g = std::make_unique<TGlowna>();
        // The window is shown and exposed so the stones really get paint events.
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
    }

    void cleanup() { g.reset(); }

    void pustaSciezkaNicNieZmienia()
    {
        const QList<QImage> gorne = obrazki(*g->Gorne);
        const QList<QImage> dolne = obrazki(*g->Dolne);
        uspokoj();
        TLicznikMalowania licznik(*g);
        QCOMPARE(wczytaj(QString()), QString());
        uspokoj();
        QVERIFY(licznik.pomalowane.isEmpty());
        QCOMPARE(obrazki(*g->Gorne), gorne);
        QCOMPARE(obrazki(*g->Dolne), dolne);
    }

    // Face-up and face-down stones alike show the new pictures, at once.
    void kamiennePokazujaNowyZestaw()
    {
        // Top value is n%7 and bottom is 3n%7; every third stone is face-down. For example, n=4 is
        // face-up with top 4 and bottom 5.
        for (int n = 1; n <= 28; ++n) {
            TKamien *k = g->Kamien(n);
            k->setWartoscGora(n % 7);
            k->setWartoscDol((n * 3) % 7);
            k->setOdwroconyLiczbami(n % 3 != 0);
        }
        uspokoj();
        TLicznikMalowania licznik(*g);
        QCOMPARE(wczytaj(katalog(QStringLiteral("Pelny"))), QString());
        uspokoj();
        QCOMPARE(licznik.pomalowane.size(), 28);

        const QImage plansza = g->Plansza->grab().toImage();
        for (int n = 1; n <= 28; ++n) {
            const TKamien *k = g->Kamien(n);
            // Face-down stones are expected to show picture 7 on both halves.
            const int gora = k->OdwroconyLiczbami() ? k->WartoscGora() : 7;
            const int dol = k->OdwroconyLiczbami() ? k->WartoscDol() : 7;
            // One point inside the upper half and one inside the lower half of each stone.
            QCOMPARE(plansza.pixelColor(k->pos() + QPoint(15, 12)), KolorGornej(gora));
            QCOMPARE(plansza.pixelColor(k->pos() + QPoint(15, 36)), KolorDolnej(dol));
        }
    }

    void bezD5NicSieNieOdswieza()
    {
        uspokoj();
        TLicznikMalowania licznik(*g);
        const QString folder = katalog(QStringLiteral("BezD5"));
        QCOMPARE(wczytaj(folder), QStringLiteral("Cannot open file ") + folder + QStringLiteral("d5.bmp"));
        uspokoj();
        QVERIFY(licznik.pomalowane.isEmpty());
        // No stone was repainted, yet the lists already hold what was read before the failure:
        // eight upper pictures and only five lower ones.
        QCOMPARE(g->Gorne->Liczba(), 8);
        QCOMPARE(g->Gorne->Obrazek(6).toImage().pixelColor(3, 3), KolorGornej(6, 5));
        QCOMPARE(g->Dolne->Liczba(), 5);
        QCOMPARE(g->Dolne->Obrazek(4).toImage().pixelColor(3, 3), KolorDolnej(4, 5));
    }

    // After a load that failed part-way, a half whose picture is missing shows what
    // lies beneath the stone: the background, or the window's own colour.
    void brakujacaPolowkaPokazujeTo_data()
    {
        QTest::addColumn<bool>("tlo");
        QTest::newRow("tło widoczne") << true;
        QTest::newRow("tło ukryte") << false;
    }

    void brakujacaPolowkaPokazujeTo()
    {
        QFETCH(bool, tlo);
        g->PowieloneTlo->setVisible(tlo);
        // The load fails part-way, leaving lower pictures 0 to 4 only.
        QVERIFY(!wczytaj(katalog(QStringLiteral("BezD5"))).isEmpty());
        // Stone 25 is face-up with a lower value of 6, and stone 12 is face-down with a lower
        // value of 7; neither has a loaded lower picture.
        TKamien *odkryty = g->Kamien(25);
        odkryty->setWartoscGora(2);
        odkryty->setWartoscDol(6);
        odkryty->setOdwroconyLiczbami(true);
        TKamien *zakryty = g->Kamien(12);
        zakryty->setOdwroconyLiczbami(false);
        uspokoj();
        const QImage plansza = g->Plansza->grab().toImage().convertToFormat(QImage::Format_RGB32);

        // Hiding both stones and grabbing the board again shows what lies under them.
        for (TKamien *k : {odkryty, zakryty})
            k->hide();
        uspokoj();
        const QImage bezKamieni = g->Plansza->grab().toImage().convertToFormat(QImage::Format_RGB32);

        // The lower half is the 30×24 area starting 24 pixels below the stone's top.
        const QRect dolOdkrytego(odkryty->pos() + QPoint(0, 24), QSize(30, 24));
        const QRect dolZakrytego(zakryty->pos() + QPoint(0, 24), QSize(30, 24));
        // Identical pixels with and without the stone mean the missing half draws nothing over
        // what lies beneath.
        QCOMPARE(plansza.copy(dolOdkrytego), bezKamieni.copy(dolOdkrytego));
        QCOMPARE(plansza.copy(dolZakrytego), bezKamieni.copy(dolZakrytego));
        // The halves that were loaded are still drawn.
        QCOMPARE(plansza.pixelColor(odkryty->pos() + QPoint(15, 12)), KolorGornej(2, 5));
        // The face-down stone's upper half still uses picture 7 from the partly loaded set.
        QCOMPARE(plansza.pixelColor(zakryty->pos() + QPoint(15, 12)), KolorGornej(7, 5));
    }
};

QTEST_MAIN(TestWczytajZestaw)
#include "tst_WczytajZestaw.moc"
