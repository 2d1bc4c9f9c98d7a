// The tiled background control, the built-in sand tile and the loading of a
// background picture.
#include "ZestawyTestowe.h"

#include "appearance/LumoTiledBitmap.h"
#include "appearance/WbudowaneTlo.h"
#include "platform/Blad.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QTest>

using namespace ZestawyTestowe;

namespace {

// A picture whose every pixel tells where in the picture it lies.
QImage mapa(int w, int h)
{
    QImage obraz(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            obraz.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + (y / 256)));
    return obraz;
}

// Where the first pixel differs from the tiling of the picture, or an empty text.
QString rozniceOdKafelkow(const QImage &wynik, const QImage &kafel, const QRect &obszar)
{
    for (int y = obszar.top(); y <= obszar.bottom(); ++y)
        for (int x = obszar.left(); x <= obszar.right(); ++x)
            if (wynik.pixel(x, y) != kafel.pixel(x % kafel.width(), y % kafel.height()))
                return QStringLiteral("(%1, %2)").arg(x).arg(y);
    return {};
}

int odleglosc(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

} // namespace

class TestLumoTiledBitmap : public QObject
{
    Q_OBJECT

    QTemporaryDir tmp;

private slots:
    void initTestCase() { QVERIFY(tmp.isValid()); }

    void nowaKontrolka()
    {
        QWidget rodzic;
        auto *t = new TLumoTiledBitmap(&rodzic);
        QCOMPARE(t->size(), QSize(50, 50));
        QVERIFY(t->Bitmap().isNull());
        QVERIFY(!t->isHidden());
    }

    // 100 x 100 on 335 x 406: five rows of four, the fifth row showing its top 6
    // pixel rows and the fourth column its left 35 pixel columns.
    void kafelkowanie_data()
    {
        QTest::addColumn<QSize>("kafel");
        QTest::addColumn<QSize>("kontrolka");
        QTest::newRow("100 x 100 on the board") << QSize(100, 100) << QSize(335, 406);
        QTest::newRow("exactly the control's size") << QSize(335, 406) << QSize(335, 406);
        QTest::newRow("larger than the control") << QSize(500, 450) << QSize(335, 406);
        QTest::newRow("small and odd") << QSize(7, 9) << QSize(335, 406);
    }

    void kafelkowanie()
    {
        QFETCH(QSize, kafel);
        QFETCH(QSize, kontrolka);
        const QImage obraz = mapa(kafel.width(), kafel.height());
        TLumoTiledBitmap t;
        t.resize(kontrolka);
        t.setBitmap(QPixmap::fromImage(obraz));
        const QImage wynik = t.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(wynik.size(), kontrolka);
        const QString roznica = rozniceOdKafelkow(wynik, obraz, wynik.rect());
        QVERIFY2(roznica.isEmpty(), qPrintable(roznica));
    }

    // A repaint of part of the control draws that part just as a whole repaint would.
    void czesciowePrzemalowanie()
    {
        const QImage obraz = mapa(7, 9);
        TLumoTiledBitmap t;
        t.resize(335, 406);
        t.setBitmap(QPixmap::fromImage(obraz));
        QImage wynik(335, 406, QImage::Format_RGB32);
        wynik.fill(Qt::black);
        const QRect obszar(13, 17, 50, 41);
        t.render(&wynik, obszar.topLeft(), QRegion(obszar), QWidget::RenderFlags());
        const QString roznica = rozniceOdKafelkow(wynik, obraz, obszar);
        QVERIFY2(roznica.isEmpty(), qPrintable(roznica));
    }

    // Without a picture the control draws nothing: what lies below shows.
    void pustyObrazNicNieRysuje()
    {
        QWidget rodzic;
        rodzic.resize(120, 120);
        rodzic.setAutoFillBackground(true);
        QPalette paleta = rodzic.palette();
        paleta.setColor(QPalette::Window, Qt::magenta);
        rodzic.setPalette(paleta);
        auto *t = new TLumoTiledBitmap(&rodzic);
        t->setGeometry(0, 0, 120, 120);
        t->setBitmap(QPixmap::fromImage(mapa(10, 10)));
        t->setBitmap(QPixmap());
        const QImage wynik = rodzic.grab().toImage();
        QCOMPARE(wynik.pixelColor(0, 0), QColor(Qt::magenta));
        QCOMPARE(wynik.pixelColor(119, 119), QColor(Qt::magenta));
    }

    void wbudowanyKafel()
    {
        const QImage kafel = WbudowaneTloObraz();
        QCOMPARE(kafel.size(), QSize(100, 100));
        QCOMPARE(kafel.format(), QImage::Format_Indexed8);
        QVERIFY(kafel.colorCount() <= 256);
        // The same tile on every run, and on every build: players know it.
        QCOMPARE(WbudowaneTloObraz(), kafel);
        QCryptographicHash skrot(QCryptographicHash::Md5);
        for (int y = 0; y < kafel.height(); ++y)
            skrot.addData(QByteArrayView(reinterpret_cast<const char *>(kafel.constScanLine(y)), kafel.width()));
        for (const QRgb kolor : kafel.colorTable())
            skrot.addData(QByteArrayView(reinterpret_cast<const char *>(&kolor), sizeof kolor));
        QCOMPARE(skrot.result().toHex(), QByteArray("abf25b2137316a502088e2c07d3d25f3"));
        QCOMPARE(WbudowaneTlo().size(), QSize(100, 100));

        // Most pixels near sand colour.
        const QRgb piasek = qRgb(231, 203, 135);
        int blisko = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                blisko += odleglosc(kafel.pixel(x, y), piasek) <= 45;
        QVERIFY2(blisko > 7000, qPrintable(QString::number(blisko)));

        // Seamless: across the tile's edges neighbours differ no more than inside it.
        double wewnatrz = 0, naKrawedzi = 0;
        for (int i = 0; i < 100; ++i) {
            wewnatrz +=
                odleglosc(kafel.pixel(49, i), kafel.pixel(50, i)) + odleglosc(kafel.pixel(i, 49), kafel.pixel(i, 50));
            naKrawedzi +=
                odleglosc(kafel.pixel(99, i), kafel.pixel(0, i)) + odleglosc(kafel.pixel(i, 99), kafel.pixel(i, 0));
        }
        QVERIFY2(naKrawedzi < wewnatrz * 1.5, qPrintable(QStringLiteral("%1 %2").arg(naKrawedzi).arg(wewnatrz)));
    }

    void obrazTlaZPliku()
    {
        const QString dobry = tmp.filePath(QStringLiteral("dobry.bmp"));
        QVERIFY(ZapiszObraz(dobry, QSize(64, 48), QColor(10, 120, 30)));
        const QPixmap obraz = WczytajObrazTla(dobry);
        QCOMPARE(obraz.size(), QSize(64, 48));
        QCOMPARE(obraz.toImage().pixelColor(63, 47), QColor(10, 120, 30));

        // Zero bytes: an empty picture, and no error.
        const QString pusty = tmp.filePath(QStringLiteral("pusty.bmp"));
        QVERIFY(ZapiszPlik(pusty, QByteArray()));
        QVERIFY(WczytajObrazTla(pusty).isNull());

        const QString tekst = tmp.filePath(QStringLiteral("tekst.bmp"));
        QVERIFY(ZapiszPlik(tekst, QByteArray("To nie jest obrazek, tylko tekst.")));
        QString komunikat;
        try {
            WczytajObrazTla(tekst);
        } catch (const Blad &b) {
            komunikat = b.komunikat();
        }
        QCOMPARE(komunikat, QStringLiteral("Bitmap image is not valid"));
    }
};

QTEST_MAIN(TestLumoTiledBitmap)
#include "tst_LumoTiledBitmap.moc"
