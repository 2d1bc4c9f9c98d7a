/*
 * Tests TKamien, a 30 x 48 widget that paints an upper and a lower picture taken from two
 * TListaObrazkow, and the list's own size check. A single shown window parents every stone. Two
 * lists of eight flat-coloured pictures are filled once and shared by all tests, so each rendered
 * pixel tells which picture was drawn. Repaints are counted with an event filter on the stone, and
 * pictures are read back with grab or render. Further tests check the defaults and that links to
 * neighbours and lists are dropped once their targets are destroyed.
 */
#include "game/Kamien.h"
#include "platform/Blad.h"

#include <QPainter>
#include <QTest>

// Picture n of a list is one flat colour, so a render tells which picture was drawn.
static QColor kolor(bool gorna, int n)
{
    // Upper pictures vary in red and lower ones in green, by 20 per index, so all sixteen colours
    // differ.
    return gorna ? QColor(10 + n * 20, 200, 30) : QColor(30, 10 + n * 20, 200);
}

static void wypelnij(TListaObrazkow &lista, bool gorna)
{
    for (int n = 0; n <= 7; ++n) {
        QPixmap p(30, 24);
        p.fill(kolor(gorna, n));
        lista.Dodaj(p);
    }
}

class LicznikMalowania : public QObject
{
public:
    int ile = 0;
    // Counts paint events reaching the stone and returns false, so the stone still paints.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++ile;
        return false;
    }
};

class TestKamien : public QObject
{
    Q_OBJECT

    QWidget okno;
    TListaObrazkow gorne, dolne;

    QImage wyglad(TKamien &k) { return k.grab().toImage(); }

private slots:
    void initTestCase()
    {
        wypelnij(gorne, true);
        wypelnij(dolne, false);
        okno.resize(100, 100);
        // Paint events arrive only once the window is shown and exposed.
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
    }

    void nowyKamien()
    {
        TKamien k(&okno);
        // A new stone is 30 x 48, two 30 x 24 pictures stacked, face up with 1 over 2, with no
        // links and no lists.
        QCOMPARE(k.size(), QSize(30, 48));
        QVERIFY(k.Visible());
        QVERIFY(k.OdwroconyLiczbami());
        QCOMPARE(k.WartoscGora(), 1);
        QCOMPARE(k.WartoscDol(), 2);
        QVERIFY(!k.DolnyLewy() && !k.DolnyPrawy() && !k.GornyLewy() && !k.GornyPrawy());
        QVERIFY(!k.GorneObrazki() && !k.DolneObrazki());
    }

    void kazdyZapisOdmalowuje_data()
    {
        QTest::addColumn<int>("wlasciwosc");
        QTest::newRow("WartoscGora, ta sama wartość") << 0;
        QTest::newRow("WartoscDol, ta sama wartość") << 1;
        QTest::newRow("OdwroconyLiczbami, ta sama wartość") << 2;
    }

    void kazdyZapisOdmalowuje()
    {
        QFETCH(int, wlasciwosc);
        TKamien k(&okno);
        k.setGorneObrazki(&gorne);
        k.setDolneObrazki(&dolne);
        LicznikMalowania licznik;
        k.installEventFilter(&licznik);
        // Waits for the first paint after the lists are set, then counts from zero: writing a
        // property with the value it already holds must still bring exactly one paint.
        QTRY_VERIFY(licznik.ile > 0);
        licznik.ile = 0;
        switch (wlasciwosc) {
        case 0:
            k.setWartoscGora(k.WartoscGora());
            break;
        case 1:
            k.setWartoscDol(k.WartoscDol());
            break;
        default:
            k.setOdwroconyLiczbami(k.OdwroconyLiczbami());
            break;
        }
        QTRY_COMPARE(licznik.ile, 1);
    }

    void lacznikNieOdmalowuje()
    {
        TKamien k(&okno);
        TKamien sasiad(&okno);
        LicznikMalowania licznik;
        k.installEventFilter(&licznik);
        // qWait lets paints already queued go by before counting; setting a link or a picture list
        // must queue none.
        QTest::qWait(20);
        licznik.ile = 0;
        k.setDolnyLewy(&sasiad);
        k.setGorneObrazki(&gorne);
        QTest::qWait(20);
        QCOMPARE(licznik.ile, 0);
    }

    void rysujeObrazkiWartosci_data()
    {
        QTest::addColumn<bool>("odkryty");
        QTest::addColumn<int>("gora");
        QTest::addColumn<int>("dol");
        QTest::addColumn<int>("obrazekGorny");
        QTest::addColumn<int>("obrazekDolny");
        // Face up, each half shows the picture for its own value; face down, both halves show
        // picture 7 whatever the values.
        QTest::newRow("odkryty 6 nad 0") << true << 6 << 0 << 6 << 0;
        QTest::newRow("odkryty 3 nad 5") << true << 3 << 5 << 3 << 5;
        QTest::newRow("zakryty: plecy, liczby bez znaczenia") << false << 6 << 0 << 7 << 7;
    }

    void rysujeObrazkiWartosci()
    {
        QFETCH(bool, odkryty);
        QFETCH(int, gora);
        QFETCH(int, dol);
        QFETCH(int, obrazekGorny);
        QFETCH(int, obrazekDolny);
        TKamien k(&okno);
        k.setGorneObrazki(&gorne);
        k.setDolneObrazki(&dolne);
        k.setWartoscGora(gora);
        k.setWartoscDol(dol);
        k.setOdwroconyLiczbami(odkryty);
        const QImage obraz = wyglad(k);
        // Checking the centres (15, 12) and (15, 36) and the corners (0, 0) and (29, 47) shows
        // each picture fills its whole half.
        QCOMPARE(obraz.pixelColor(15, 12), kolor(true, obrazekGorny));
        QCOMPARE(obraz.pixelColor(15, 36), kolor(false, obrazekDolny));
        QCOMPARE(obraz.pixelColor(0, 0), kolor(true, obrazekGorny));
        QCOMPARE(obraz.pixelColor(29, 47), kolor(false, obrazekDolny));
    }

    void bezListyNicNieRysuje_data()
    {
        QTest::addColumn<bool>("zGornymi");
        QTest::addColumn<bool>("odkryty");
        QTest::newRow("bez dolnych, odkryty") << true << true;
        QTest::newRow("bez górnych, zakryty") << false << false;
    }

    void bezListyNicNieRysuje()
    {
        QFETCH(bool, zGornymi);
        QFETCH(bool, odkryty);
        TKamien k(&okno);
        if (zGornymi)
            k.setGorneObrazki(&gorne);
        else
            k.setDolneObrazki(&dolne);
        k.setOdwroconyLiczbami(odkryty);
        // render draws over a magenta canvas; with one list missing, neither half may be painted,
        // face up or face down.
        QPixmap plotno(30, 48);
        plotno.fill(Qt::magenta);
        k.render(&plotno, QPoint(), QRegion(), QWidget::RenderFlags());
        const QImage obraz = plotno.toImage();
        QCOMPARE(obraz.pixelColor(15, 12), QColor(Qt::magenta));
        QCOMPARE(obraz.pixelColor(15, 36), QColor(Qt::magenta));
    }

    // A stone's links never point at something that is gone.
    void zniszczonySasiadZnikaZLacznikow()
    {
        TKamien k(&okno);
        auto *sasiad = new TKamien(&okno);
        auto *inny = new TKamien(&okno);
        auto *lista = new TListaObrazkow;
        k.setDolnyLewy(sasiad);
        k.setGornyPrawy(sasiad);
        k.setDolnyPrawy(inny);
        k.setGorneObrazki(lista);
        k.setDolneObrazki(lista);
        // Deleting sasiad must clear both links to it while the link to inny stays; deleting the
        // list must clear both list pointers.
        delete sasiad;
        delete lista;
        QVERIFY(!k.DolnyLewy());
        QVERIFY(!k.GornyPrawy());
        QCOMPARE(k.DolnyPrawy(), inny);
        QVERIFY(!k.GorneObrazki());
        QVERIFY(!k.DolneObrazki());
        wyglad(k); // paints nothing rather than touching a freed list
        delete inny;
    }

    void listaOdrzucaZaMalyObrazek_data()
    {
        QTest::addColumn<QSize>("rozmiar");
        QTest::addColumn<bool>("przyjety");
        // Pictures must be at least 30 x 24. Larger ones are accepted and kept as their top-left
        // 30 x 24; smaller or empty ones are refused with "Invalid image size" and the list stays
        // empty.
        QTest::newRow("30 x 24") << QSize(30, 24) << true;
        QTest::newRow("większy: lewy górny róg") << QSize(40, 30) << true;
        QTest::newRow("za wąski") << QSize(29, 24) << false;
        QTest::newRow("za niski") << QSize(30, 23) << false;
        QTest::newRow("pusty") << QSize(0, 0) << false;
    }

    void listaOdrzucaZaMalyObrazek()
    {
        QFETCH(QSize, rozmiar);
        QFETCH(bool, przyjety);
        TListaObrazkow lista;
        QPixmap p(rozmiar);
        // An empty pixmap is left unfilled.
        if (!rozmiar.isEmpty())
            p.fill(Qt::red);
        QString komunikat;
        try {
            lista.Dodaj(p);
        } catch (const Blad &b) {
            komunikat = b.komunikat();
        }
        QCOMPARE(lista.Liczba(), przyjety ? 1 : 0);
        QCOMPARE(komunikat, przyjety ? QString() : QStringLiteral("Invalid image size"));
        if (przyjety)
            QCOMPARE(lista.Obrazek(0).deviceIndependentSize().toSize(), QSize(30, 24));
    }
};

QTEST_MAIN(TestKamien)
#include "tst_Kamien.moc"
