// The bitmap reader and the loading of a stone set's sixteen pictures into the two
// picture lists.
#include "ZestawyTestowe.h"

#include "appearance/Zestaw.h"
#include "controls/ListaObrazkow.h"
#include "platform/Blad.h"

#include <QBuffer>
#include <QDataStream>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace ZestawyTestowe;

namespace {

// --- A BMP writer of our own, for the depths and layouts Qt's writer never makes ---

constexpr int W = 30;
// W and H are the size of every fixture picture, and roznica checks the reader's result against
// exactly this size.
constexpr int H = 24;
// Each channel of both colours is 0 or 248, and 248 has its three low bits clear, so 5-bit and
// 6-bit channels shift it out and back without loss.
const QRgb KolorA = qRgb(0, 0, 248);
const QRgb KolorB = qRgb(248, 248, 0);

// The reference picture: two colours in a pattern that is neither symmetric nor
// periodic along the rows, so that a flip, a shift or a wrong padding shows. Both
// colours survive every depth exactly (5-bit channels included).
bool drugi(int x, int y)
{
    // Worked example: (0, 0) gives 0 % 7 = 0 < 3, so KolorB; (1, 0) gives 3 % 7 = 3, so KolorA.
    return (x * 3 + y * y + x * y) % 7 < 3;
}

QRgb wzor(int x, int y)
{
    return drugi(x, y) ? KolorB : KolorA;
}

// One BMP variant to write: bits per pixel, the compression code stored in the header, the info
// header's size, and whether rows run top-down (stored as a negative height).
struct Format {
    int bity;
    quint32 kompresja; // 0 none, 1 RLE8, 2 RLE4, 3 bit fields
    int rozmiarInfo;   // 12, 40, 108 or 124
    bool odGory;
};

// Appends little-endian integers and raw bytes to an in-memory array. Each method returns the
// writer so calls chain, and wynik() hands back what has been written so far.
class Zapis
{
public:
    Zapis()
        : m_s(&m_bajty, QIODevice::WriteOnly)
    {
        // BMP fields are little-endian, and QDataStream defaults to big-endian.
        m_s.setByteOrder(QDataStream::LittleEndian);
    }
    Zapis &u8(quint8 v)
    {
        m_s << v;
        return *this;
    }
    Zapis &u16(quint16 v)
    {
        m_s << v;
        return *this;
    }
    Zapis &u32(quint32 v)
    {
        m_s << v;
        return *this;
    }
    Zapis &i32(qint32 v)
    {
        m_s << v;
        return *this;
    }
    Zapis &bajty(const QByteArray &b)
    {
        m_s.writeRawData(b.constData(), int(b.size()));
        return *this;
    }
    QByteArray wynik() const { return m_bajty; }

private:
    QByteArray m_bajty;
    QDataStream m_s;
};

// Palette indices that are neither 0 nor 1, so that the colour table is really used.
int indeks(const Format &f, bool b)
{
    // One-bit pictures have only indices 0 and 1, so that depth uses them; the wider depths pick
    // indices well inside their tables.
    switch (f.bity) {
    case 1:
        return b ? 1 : 0;
    case 4:
        return b ? 10 : 5;
    default:
        return b ? 200 : 37;
    }
}

QByteArray paleta(const Format &f)
{
    // The table always has 2^bity entries. For 8 bits with a 40-byte header that puts the pixels
    // at 14 + 40 + 256 * 4 = 1078, the offset the hand-made RLE headers below use. Filler entries
    // get distinct colours, so a wrong index shows as a wrong colour.
    const int ile = 1 << f.bity;
    Zapis z;
    for (int i = 0; i < ile; ++i) {
        QRgb c = qRgb(i, 255 - i, (i * 7) & 0xFF);
        if (i == indeks(f, false))
            c = KolorA;
        else if (i == indeks(f, true))
            c = KolorB;
        // Entries are stored blue, green, red. The 12-byte OS/2 header takes three bytes per
        // entry; the others take a fourth, zero byte.
        z.u8(quint8(qBlue(c))).u8(quint8(qGreen(c))).u8(quint8(qRed(c)));
        if (f.rozmiarInfo != 12)
            z.u8(0);
    }
    return z.wynik();
}

// Builds one stored row for the uncompressed formats, padded to a multiple of four bytes. 30
// pixels take 4 bytes at 1 bit, 15 padded to 16 at 4 bits, 30 padded to 32 at 8 bits, 60 at 16
// bits, 90 padded to 92 at 24 bits and 120 at 32 bits.
QByteArray wiersz(const Format &f, int y)
{
    Zapis z;
    if (f.bity == 1 || f.bity == 4) {
        // Pixels are packed high bits first. At 4 bits the shift is 4 for the first pixel of a
        // byte and 0 for the second; at 1 bit it runs from 7 down to 0. Pixels past W in the last
        // byte are written as index 0.
        const int naBajt = 8 / f.bity;
        for (int x0 = 0; x0 < W; x0 += naBajt) {
            quint8 b = 0;
            for (int i = 0; i < naBajt; ++i) {
                const int x = x0 + i;
                const int v = x < W ? indeks(f, drugi(x, y)) : 0;
                b |= quint8(v << (8 - f.bity * (i + 1)));
            }
            z.u8(b);
        }
    } else {
        for (int x = 0; x < W; ++x) {
            const QRgb c = wzor(x, y);
            if (f.bity == 8) {
                z.u8(quint8(indeks(f, drugi(x, y))));
            } else if (f.bity == 16 && f.kompresja == 0) {
                // Without bit fields, 16 bits are 5-5-5 with the top bit unused: KolorB (248, 248,
                // 0) becomes (31 << 10) | (31 << 5) = 0x7FE0.
                z.u16(quint16(((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3)));
            } else if (f.bity == 16) {
                // With bit fields, bitmapa writes 5-6-5 masks, so green keeps six bits: 248 >> 2 =
                // 62.
                z.u16(quint16(((qRed(c) >> 3) << 11) | ((qGreen(c) >> 2) << 5) | (qBlue(c) >> 3)));
            } else {
                // 24-bit and 32-bit pixels are stored blue, green, red.
                z.u8(quint8(qBlue(c))).u8(quint8(qGreen(c))).u8(quint8(qRed(c)));
                if (f.bity == 32)
                    z.u8(0); // no alpha: a file that says it has one must still come out opaque
            }
        }
    }
    QByteArray b = z.wynik();
    while (b.size() % 4)
        b.append('\0');
    return b;
}

// RLE: the first four pixels of each row written out (absolute mode), the rest as runs.
QByteArray rle(const Format &f)
{
    Zapis z;
    // Rows go out bottom row first, as in a bottom-up file. Each row opens with escape 0 and count
    // 4, which is absolute mode for four pixels. That is four bytes at 8 bits and two at 4 bits,
    // both even, so no pad byte is needed.
    for (int y = H - 1; y >= 0; --y) {
        z.u8(0).u8(4);
        if (f.bity == 8) {
            for (int x = 0; x < 4; ++x)
                z.u8(quint8(indeks(f, drugi(x, y))));
        } else {
            z.u8(quint8(indeks(f, drugi(0, y)) << 4 | indeks(f, drugi(1, y))));
            z.u8(quint8(indeks(f, drugi(2, y)) << 4 | indeks(f, drugi(3, y))));
        }
        int x = 4;
        while (x < W) {
            // A run covers the pixels of x's colour from x onward. At most 26 pixels remain after
            // the first four, so the count fits in a byte. At 4 bits the colour byte repeats the
            // index in both nibbles.
            int dl = 1;
            while (x + dl < W && drugi(x + dl, y) == drugi(x, y))
                ++dl;
            const int v = indeks(f, drugi(x, y));
            z.u8(quint8(dl)).u8(quint8(f.bity == 8 ? v : (v << 4 | v)));
            x += dl;
        }
        // 0, 0 ends a row; 0, 1 after the last row ends the bitmap.
        z.u8(0).u8(0);
    }
    z.u8(0).u8(1);
    return z.wynik();
}

// Pixels given by the caller are taken as they are.
QByteArray bitmapa(const Format &f, QByteArray piksele = {})
{
    // An empty piksele means the pixels are generated: RLE streams for compressions 1 and 2,
    // otherwise rows in file order, which for a bottom-up file begins with picture row H - 1.
    if (!piksele.isEmpty()) {
    } else if (f.kompresja == 1 || f.kompresja == 2) {
        piksele = rle(f);
    } else {
        for (int i = 0; i < H; ++i)
            piksele += wiersz(f, f.odGory ? i : H - 1 - i);
    }

    QByteArray tablica;
    // Only depths up to 8 get a palette.
    if (f.bity <= 8)
        tablica = paleta(f);

    Zapis info;
    info.u32(quint32(f.rozmiarInfo));
    // The 12-byte OS/2 header holds only 16-bit width, height, planes and depth.
    if (f.rozmiarInfo == 12) {
        info.u16(W).u16(H).u16(1).u16(quint16(f.bity));
    } else {
        // A top-down picture is stored with a negative height. The size field after the
        // compression holds the real pixel byte count.
        info.i32(W).i32(f.odGory ? -H : H).u16(1).u16(quint16(f.bity));
        info.u32(f.kompresja).u32(quint32(piksele.size())).i32(2835).i32(2835).u32(0).u32(0);
        const bool polaBitowe = f.kompresja == 3;
        quint32 r = 0, g = 0, b = 0, a = 0;
        // The masks are 5-6-5 at 16 bits, or 8 bits per channel plus an alpha mask at 32 bits;
        // without bit fields they stay 0.
        if (polaBitowe && f.bity == 16) {
            r = 0xF800, g = 0x07E0, b = 0x001F;
        } else if (polaBitowe) {
            r = 0x00FF0000, g = 0x0000FF00, b = 0x000000FF, a = 0xFF000000;
        }
        // Headers of 108 and 124 bytes carry the masks themselves, followed by fields written as
        // constants and zeros. A 40-byte header with bit fields takes its three masks right after
        // it, where a palette would go, so they count toward the pixel offset.
        if (f.rozmiarInfo >= 108) {
            info.u32(r).u32(g).u32(b).u32(a).u32(0x73524742);
            for (int i = 0; i < 12; ++i)
                info.u32(0);
            if (f.rozmiarInfo == 124)
                info.u32(4).u32(0).u32(0).u32(0);
        } else if (polaBitowe) {
            tablica = Zapis().u32(r).u32(g).u32(b).wynik();
        }
    }
    const QByteArray naglowek = info.wynik();
    // Pixels start after the 14-byte file header, the info header and the table. For
    // dobraBitmapa24 that is 14 + 40 = 54, and the whole file is 54 + 24 * 92 = 2262 bytes.
    const quint32 przesuniecie = quint32(14 + naglowek.size() + tablica.size());
    Zapis plik;
    // The file header holds the signature, the total size, two reserved zeros and the pixel
    // offset.
    plik.bajty("BM").u32(quint32(przesuniecie + piksele.size())).u16(0).u16(0).u32(przesuniecie);
    return plik.bajty(naglowek).bajty(tablica).bajty(piksele).wynik();
}

// A header of 40 bytes with chosen fields, followed by nothing or some pixels.
QByteArray naglowek(qint32 szer, qint32 wys, quint16 bity, quint32 kompresja = 0, quint32 kolory = 0,
                    quint32 przesuniecie = 54, quint16 plaszczyzny = 1, quint32 rozmiarInfo = 40)
{
    // Writes a 14-byte file header with total size 0, then 40 bytes of info header whatever
    // rozmiarInfo claims. kolory fills the palette-size field; the image size and resolution
    // fields stay 0.
    Zapis z;
    z.bajty("BM").u32(0).u16(0).u16(0).u32(przesuniecie);
    z.u32(rozmiarInfo).i32(szer).i32(wys).u16(plaszczyzny).u16(bity).u32(kompresja).u32(0).i32(0).i32(0);
    z.u32(kolory).u32(0);
    return z.wynik();
}

QByteArray dobraBitmapa24()
{
    // 24 bits, no compression, 40-byte header, bottom-up: the plainest file, which several
    // zlePliki rows cut short.
    return bitmapa({24, 0, 40, false});
}

} // namespace

// The reader tests run against files written into a temporary folder that lasts as long as the
// test object. Most tests reuse one file name, so each data row's write replaces the last.
class TestZestaw : public QObject
{
    Q_OBJECT

    QTemporaryDir tmp;

    // qFatal stops the whole run if a fixture cannot be written, since every later check would
    // then be measuring a missing file.
    QString plik(const QString &nazwa, const QByteArray &bajty)
    {
        const QString sciezka = tmp.filePath(nazwa);
        if (!ZapiszPlik(sciezka, bajty))
            qFatal("cannot write fixture %s", qPrintable(sciezka));
        return sciezka;
    }

    // Returns the reader's error message, or a text no message equals, so that QCOMPARE prints
    // whatever was thrown.
    static QString blad(const QString &sciezka)
    {
        try {
            Zestaw::WczytajBitmape(sciezka);
        } catch (const Blad &b) {
            return b.komunikat();
        }
        return QStringLiteral("(no error)");
    }

    // What the reader makes of the file against the picture expected: empty when
    // they agree, else the error or the first pixel that differs.
    template <typename F> static QString roznica(const QString &sciezka, F &&oczekiwany)
    {
        QImage obraz;
        try {
            obraz = Zestaw::WczytajBitmape(sciezka);
        } catch (const Blad &b) {
            return b.komunikat();
        }
        if (obraz.size() != QSize(W, H))
            return QStringLiteral("size %1 x %2").arg(obraz.width()).arg(obraz.height());
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // The expected colour is ORed with an opaque alpha, so a pixel that came out
                // transparent counts as different. Pixels are compared row by row from the top
                // left, and only the first difference is reported.
                const QRgb o = oczekiwany(x, y) | 0xFF000000u;
                if (obraz.pixel(x, y) != o)
                    return QStringLiteral("pixel (%1, %2) is %3, expected %4")
                        .arg(x)
                        .arg(y)
                        .arg(obraz.pixel(x, y), 8, 16)
                        .arg(o, 8, 16);
            }
        return {};
    }

    // Does what blad does, but for any call, such as loading a whole set.
    template <typename F> static QString bladZ(F &&f)
    {
        try {
            f();
        } catch (const Blad &b) {
            return b.komunikat();
        }
        return QStringLiteral("(no error)");
    }

private slots:
    // Every fixture goes into tmp, so no test can run without it.
    void initTestCase() { QVERIFY(tmp.isValid()); }

    // --- Reading one picture ---------------------------------------------------------

    void kazdaGlebiaDajeTeSamePiksele_data()
    {
        // Each row is one depth, compression, header size and row order, with compression codes as
        // listed in Format, and every row must decode to the same picture.
        QTest::addColumn<int>("bity");
        QTest::addColumn<int>("kompresja");
        QTest::addColumn<int>("rozmiarInfo");
        QTest::addColumn<bool>("odGory");
        QTest::newRow("1 bit") << 1 << 0 << 40 << false;
        QTest::newRow("1 bit, top-down") << 1 << 0 << 40 << true;
        QTest::newRow("4 bit") << 4 << 0 << 40 << false;
        QTest::newRow("4 bit, top-down") << 4 << 0 << 40 << true;
        QTest::newRow("4 bit RLE") << 4 << 2 << 40 << false;
        QTest::newRow("8 bit") << 8 << 0 << 40 << false;
        QTest::newRow("8 bit, top-down") << 8 << 0 << 40 << true;
        QTest::newRow("8 bit RLE") << 8 << 1 << 40 << false;
        QTest::newRow("8 bit, OS/2 header") << 8 << 0 << 12 << false;
        QTest::newRow("16 bit 5-5-5") << 16 << 0 << 40 << false;
        QTest::newRow("16 bit 5-6-5 bit fields") << 16 << 3 << 40 << false;
        QTest::newRow("24 bit") << 24 << 0 << 40 << false;
        QTest::newRow("24 bit, top-down") << 24 << 0 << 40 << true;
        QTest::newRow("24 bit, OS/2 header") << 24 << 0 << 12 << false;
        QTest::newRow("24 bit, v5 header") << 24 << 0 << 124 << false;
        QTest::newRow("32 bit") << 32 << 0 << 40 << false;
        QTest::newRow("32 bit, v4 header with an alpha mask") << 32 << 3 << 108 << false;
    }

    void kazdaGlebiaDajeTeSamePiksele()
    {
        QFETCH(int, bity);
        QFETCH(int, kompresja);
        QFETCH(int, rozmiarInfo);
        QFETCH(bool, odGory);
        // The name says nothing: the contents decide.
        const QString sciezka =
            plik(QStringLiteral("glebia.bmp"), bitmapa({bity, quint32(kompresja), rozmiarInfo, odGory}));
        // wzor itself is the expected picture, so every variant is held to the same pixels.
        const QString r = roznica(sciezka, wzor);
        QVERIFY2(r.isEmpty(), qPrintable(r));
    }

    void zerowyPlikToPustyObraz()
    {
        const QString sciezka = plik(QStringLiteral("pusty.bmp"), QByteArray());
        // Starting from a 1 x 1 image means a null result can only come from the reader: an empty
        // file must give a null image, not an error.
        QImage obraz(1, 1, QImage::Format_RGB32);
        try {
            obraz = Zestaw::WczytajBitmape(sciezka);
        } catch (const Blad &b) {
            QFAIL(qPrintable(b.komunikat()));
        }
        QVERIFY(obraz.isNull());
    }

    void brakujacyPlikNazywaPelnaSciezke()
    {
        // The folder "nie ma" is never created, so opening fails, and the message must carry the
        // whole path, not just the file name.
        const QString sciezka = tmp.filePath(QStringLiteral("nie ma/g0.bmp"));
        QCOMPARE(blad(sciezka), QStringLiteral("Cannot open file ") + sciezka);
    }

    // A folder, or a pipe that nobody writes to, must neither hang nor pass for a file.
    void tylkoZwyklyPlik()
    {
        const QString katalog = tmp.filePath(QStringLiteral("katalog.bmp"));
        QVERIFY(QDir().mkpath(katalog));
        QCOMPARE(blad(katalog), QStringLiteral("Cannot open file ") + katalog);

        const QString potok = tmp.filePath(QStringLiteral("potok.bmp"));
        // mkfifo is POSIX. Opening a FIFO for reading can wait for a writer, so the elapsed time
        // checks that the reader refuses it rather than blocking.
        QCOMPARE(::mkfifo(QFile::encodeName(potok).constData(), 0600), 0);
        QElapsedTimer zegar;
        zegar.start();
        QCOMPARE(blad(potok), QStringLiteral("Cannot open file ") + potok);
        QVERIFY(zegar.elapsed() < 1000);
    }

    void zlePliki_data()
    {
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<QString>("komunikat");
        // Files too short for what their header promises are expected to end in a read error;
        // files whose header makes no sense end in "not valid".
        const QString krotki = QStringLiteral("Stream read error");
        const QString niewazny = QStringLiteral("Bitmap image is not valid");
        const QByteArray dobra = dobraBitmapa24();

        // Anything under the 14-byte file header is a read error, as with the 13 bytes of text.
        // The 35-byte text row is long enough to be read and is rejected for its content.
        QTest::newRow("1 byte") << QByteArray("B") << krotki;
        QTest::newRow("5 bytes") << QByteArray("BM\x10\0\0", 5) << krotki;
        QTest::newRow("13 bytes of text") << QByteArray("to nie obraz.") << krotki;
        QTest::newRow("text") << QByteArray("To nie jest bitmapa, tylko tekst.\r\n") << niewazny;
        {
            QImage png(W, H, QImage::Format_RGB32);
            png.fill(Qt::red);
            QByteArray b;
            QBuffer bufor(&b);
            bufor.open(QIODevice::WriteOnly);
            png.save(&bufor, "PNG");
            QTest::newRow("a PNG named .bmp") << b << niewazny;
        }
        // dobra is 2262 bytes: 30 bytes stop inside the info header, 14 bytes hold only the file
        // header, and dropping 10 bytes loses the end of the top picture row, which is stored
        // last.
        QTest::newRow("header cut short") << dobra.left(30) << krotki;
        QTest::newRow("only the file header") << dobra.left(14) << krotki;
        QTest::newRow("pixels cut short") << dobra.left(dobra.size() - 10) << krotki;
        {
            const QByteArray b = bitmapa({8, 0, 40, false});
            // This keeps the 54 header bytes and only 20 of the 256 palette entries.
            QTest::newRow("palette overruns the file") << b.left(54 + 20 * 4) << krotki;
        }
        // Palette sizes over 256 at 8 bits must be refused from the header; 2^31 entries of four
        // bytes would take 2^33 bytes, which does not fit in 32 bits.
        QTest::newRow("palette of 2^31 colours")
            << naglowek(W, H, 8, 0, 0x80000000u) + QByteArray(4096, '\0') << niewazny;
        QTest::newRow("palette of 257 colours") << naglowek(W, H, 8, 0, 257) + QByteArray(4096, '\0') << niewazny;
        // Declared sizes far beyond the bytes present, such as 100000 rows of 300000 bytes at 24
        // bits against 64 bytes, must be refused as invalid before any decoding.
        QTest::newRow("100000 x 100000") << naglowek(100000, 100000, 24) + QByteArray(64, '\0') << niewazny;
        QTest::newRow("30000 x 30000, 1 bit") << naglowek(30000, 30000, 1) + QByteArray(64, '\0') << niewazny;
        QTest::newRow("20000 x 20000 RLE")
            << naglowek(20000, 20000, 8, 1) + QByteArray(1024, '\0') + QByteArray("\0\1", 2) << niewazny;
        // Width must be positive and height nonzero, and -2^31 has no positive counterpart in 32
        // bits.
        QTest::newRow("negative width") << naglowek(-W, H, 24) + QByteArray(4096, '\0') << niewazny;
        QTest::newRow("zero height") << naglowek(W, 0, 24) + QByteArray(4096, '\0') << niewazny;
        QTest::newRow("height -2^31") << naglowek(W, qint32(0x80000000u), 24) + QByteArray(4096, '\0') << niewazny;
        // The pixel offset lies about 2 GiB past the end of a 54 + 4096 = 4150-byte file.
        QTest::newRow("pixels start past the end")
            << naglowek(W, H, 24, 0, 0, 0x7FFFFFF0u) + QByteArray(4096, '\0') << krotki;
        // These rows are combinations the reader is expected to refuse: 7 bits, compression code
        // 4, RLE8 on 24 bits, two planes, a 56-byte header (pixels at 14 + 56 = 70) and RLE stored
        // top-down.
        QTest::newRow("7 bits per pixel") << naglowek(W, H, 7) + QByteArray(4096, '\0') << niewazny;
        QTest::newRow("JPEG inside") << naglowek(W, H, 24, 4) + QByteArray(4096, '\0') << niewazny;
        QTest::newRow("RLE8 on 24 bits") << naglowek(W, H, 24, 1) + QByteArray(4096, '\0') << niewazny;
        QTest::newRow("two planes") << naglowek(W, H, 24, 0, 0, 54, 2) + QByteArray(4096, '\0') << niewazny;
        QTest::newRow("unknown header size")
            << naglowek(W, H, 24, 0, 0, 70, 1, 56) + QByteArray(4096, '\0') << niewazny;
        QTest::newRow("top-down RLE") << naglowek(W, -H, 8, 1, 0, 1078) + QByteArray(1024, '\0') + QByteArray("\0\1", 2)
                                      << niewazny;
        {
            // Dropping the last 40 bytes takes away the end-of-bitmap mark and the rows just
            // before it.
            QByteArray b = bitmapa({8, 1, 40, false});
            QTest::newRow("RLE8 cut short") << b.left(b.size() - 40) << krotki;
            b = bitmapa({4, 2, 40, false});
            QTest::newRow("RLE4 cut short") << b.left(b.size() - 40) << krotki;
        }
        // Each 0xFF pair is a run of 255 pixels of index 255, so 4000 bytes make 2000 runs, or
        // 510000 pixels. That falls far short of the 32 million declared, and the stream ends with
        // no end mark.
        QTest::newRow("RLE running off with no end")
            << naglowek(16000, 2000, 8, 1, 0, 1078) + QByteArray(1024, '\0') + QByteArray(4000, '\xFF') << krotki;
    }

    void zlePliki()
    {
        QFETCH(QByteArray, bajty);
        QFETCH(QString, komunikat);
        const QString sciezka = plik(QStringLiteral("zly.bmp"), bajty);
        QElapsedTimer zegar;
        zegar.start();
        QCOMPARE(blad(sciezka), komunikat);
        // Refused from the header: no decoding, no huge allocation.
        QVERIFY2(zegar.elapsed() < 500, qPrintable(QString::number(zegar.elapsed())));
    }

    // An RLE stream may stop a row, or the picture, early, or jump over pixels: what
    // it never writes is colour 0 of the palette (the pixels' value in a new bitmap),
    // the same on every load. Where valgrind is installed, ctest runs this under it too.
    void rleZPominietymiPikselami_data()
    {
        // Each row gives an RLE body and the rectangles it paints, in picture coordinates; every
        // other pixel must be palette colour 0.
        QTest::addColumn<int>("bity");
        QTest::addColumn<QByteArray>("strumien");
        QTest::addColumn<QList<QRect>>("zapisane");
        // One row is a single run of W pixels in the index that maps to KolorB (200, or 10 in both
        // nibbles), then an end of line.
        const auto pelnyWiersz = [](int bity) {
            return QByteArray(1, char(W)) + char(bity == 8 ? 200 : 0xAA) + QByteArray("\0\0", 2);
        };
        const QByteArray koniec("\0\1", 2);
        // Rows are stored bottom-up, so five rows fill picture rows H - 5 to H - 1.
        QTest::newRow("RLE8, end of bitmap after 5 rows")
            << 8 << pelnyWiersz(8).repeated(5) + koniec << QList<QRect>{QRect(0, H - 5, W, 5)};
        QTest::newRow("RLE4, end of bitmap after 5 rows")
            << 4 << pelnyWiersz(4).repeated(5) + koniec << QList<QRect>{QRect(0, H - 5, W, 5)};
        // Each row is 0x0A pixels of index 0xC8 (200) followed by an end of line; the 4-bit row
        // uses 9 pixels of 0xAA.
        QTest::newRow("RLE8, rows of 10 pixels")
            << 8 << QByteArray("\x0A\xC8\0\0", 4).repeated(H) + koniec << QList<QRect>{QRect(0, 0, 10, H)};
        QTest::newRow("RLE4, rows of 9 pixels")
            << 4 << QByteArray("\x09\xAA\0\0", 4).repeated(H) + koniec << QList<QRect>{QRect(0, 0, 9, H)};
        // Five pixels go on the bottom row, then delta escape 0, 2 moves 10 right and one row up,
        // to x = 15 in row H - 2, and five more pixels follow.
        QTest::newRow("RLE8, a jump over 10 pixels and a row")
            << 8 << QByteArray("\x05\xC8\0\x02\x0A\x01\x05\xC8", 8) + koniec
            << QList<QRect>{QRect(0, H - 1, 5, 1), QRect(15, H - 2, 5, 1)};
        QTest::newRow("RLE8, nothing but the end") << 8 << koniec << QList<QRect>{};
    }

    void rleZPominietymiPikselami()
    {
        QFETCH(int, bity);
        QFETCH(QByteArray, strumien);
        QFETCH(QList<QRect>, zapisane);
        // Compression 1 goes with 8 bits and 2 with 4 bits, so the header matches the stream.
        const Format f{bity, quint32(bity == 8 ? 1 : 2), 40, false};
        const QString sciezka = plik(QStringLiteral("rle.bmp"), bitmapa(f, strumien));
        const QRgb kolor0 = qRgb(0, 255, 0); // entry 0 of the fixture's palette
        const QString r = roznica(sciezka, [&](int x, int y) {
            for (const QRect &z : zapisane)
                if (z.contains(x, y))
                    return KolorB;
            return kolor0;
        });
        QVERIFY2(r.isEmpty(), qPrintable(r));
    }

    // --- A whole set into the two lists ------------------------------------------------

    void calyZestaw()
    {
        const QString katalog = tmp.filePath(QStringLiteral("Kamienie/Pelny/"));
        QVERIFY(ZapiszZestaw(katalog));
        TListaObrazkow gorne, dolne;
        Zestaw::WczytajObrazki(katalog, gorne, dolne);
        // Each list must hold eight pictures, and picture n must show KolorGornej(n) or
        // KolorDolnej(n) at its middle pixel (15, 12).
        QCOMPARE(gorne.Liczba(), 8);
        QCOMPARE(dolne.Liczba(), 8);
        for (int n = 0; n <= 7; ++n) {
            QCOMPARE(gorne.Obrazek(n).toImage().pixelColor(15, 12), KolorGornej(n));
            QCOMPARE(dolne.Obrazek(n).toImage().pixelColor(15, 12), KolorDolnej(n));
        }

        // Loading it again gives the same sixteen pictures, not twice as many.
        const QImage gorna3 = gorne.Obrazek(3).toImage();
        Zestaw::WczytajObrazki(katalog, gorne, dolne);
        QCOMPARE(gorne.Liczba(), 8);
        QCOMPARE(dolne.Liczba(), 8);
        QCOMPARE(gorne.Obrazek(3).toImage(), gorna3);
    }

    // Filled lists to start from, so that what a failure leaves shows.
    static void wypelnij(TListaObrazkow &gorne, TListaObrazkow &dolne)
    {
        // Clears both lists, then adds eight gray 30 x 24 pictures to each, so any picture a
        // failed load leaves untouched stays gray.
        gorne.Wyczysc();
        dolne.Wyczysc();
        for (int n = 0; n <= 7; ++n) {
            QImage stary(30, 24, QImage::Format_RGB32);
            stary.fill(Qt::gray);
            gorne.Dodaj(stary);
            dolne.Dodaj(stary);
        }
    }

    void bezD5()
    {
        const QString katalog = tmp.filePath(QStringLiteral("Kamienie/BezD5/"));
        QVERIFY(ZapiszZestaw(katalog));
        // With d5 gone, the load must name d5 by its full path.
        QVERIFY(QFile::remove(katalog + QStringLiteral("d5.bmp")));
        TListaObrazkow gorne, dolne;
        wypelnij(gorne, dolne);
        QCOMPARE(bladZ([&] { Zestaw::WczytajObrazki(katalog, gorne, dolne); }),
                 QStringLiteral("Cannot open file ") + katalog + QStringLiteral("d5.bmp"));
        // Expected state: the upper list holds eight newly loaded pictures and the lower only the
        // five before d5. So the upper pictures load first, and the load stops at the first
        // failure, keeping what it already added.
        QCOMPARE(gorne.Liczba(), 8);
        QCOMPARE(gorne.Obrazek(7).toImage().pixelColor(0, 0), KolorGornej(7));
        QCOMPARE(dolne.Liczba(), 5);
        QCOMPARE(dolne.Obrazek(4).toImage().pixelColor(0, 0), KolorDolnej(4));
    }

    void zlyG0_data()
    {
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<QString>("komunikat");
        // An empty file reads as a null image (see zerowyPlikToPustyObraz) and fails here on its
        // size; 29 x 24 is one column too narrow.
        QTest::newRow("zero bytes") << QByteArray() << QStringLiteral("Invalid image size");
        QTest::newRow("5 bytes") << QByteArray("BM\0\0\0", 5) << QStringLiteral("Stream read error");
        QTest::newRow("not a bitmap") << QByteArray("[PL]\r\nNazwa=To nie obrazek\r\n")
                                      << QStringLiteral("Bitmap image is not valid");
        QImage maly(29, 24, QImage::Format_RGB32);
        maly.fill(Qt::red);
        QByteArray b;
        QBuffer bufor(&b);
        bufor.open(QIODevice::WriteOnly);
        maly.save(&bufor, "BMP");
        QTest::newRow("29 x 24") << b << QStringLiteral("Invalid image size");
    }

    void zlyG0()
    {
        QFETCH(QByteArray, bajty);
        QFETCH(QString, komunikat);
        // Each row gets its own folder, named after its data tag, so one row's bad g0 never shows
        // up in another.
        const QString katalog = tmp.filePath(QStringLiteral("Kamienie/ZlyG0_%1/").arg(QTest::currentDataTag()));
        QVERIFY(ZapiszZestaw(katalog));
        QVERIFY(ZapiszPlik(katalog + QStringLiteral("g0.bmp"), bajty));
        TListaObrazkow gorne, dolne;
        wypelnij(gorne, dolne);
        QCOMPARE(bladZ([&] { Zestaw::WczytajObrazki(katalog, gorne, dolne); }), komunikat);
        // A bad g0 leaves the upper list empty and the lower list with its eight gray pictures:
        // the upper list is emptied before g0 is read, and the lower one is not touched.
        QCOMPARE(gorne.Liczba(), 0);
        QCOMPARE(dolne.Liczba(), 8);
        QCOMPARE(dolne.Obrazek(0).toImage().pixelColor(0, 0), QColor(Qt::gray));
    }

    // Without its closing "/" the folder's name runs on into the file names.
    void bezUkosnikaNaKoncu()
    {
        const QString katalog = tmp.filePath(QStringLiteral("Kamienie/Drewno"));
        QVERIFY(ZapiszZestaw(katalog));
        TListaObrazkow gorne, dolne;
        wypelnij(gorne, dolne);
        // The expected name is the folder path with "g0.bmp" joined on without a separator, ending
        // in "Drewnog0.bmp", a file that does not exist.
        QCOMPARE(bladZ([&] { Zestaw::WczytajObrazki(katalog, gorne, dolne); }),
                 QStringLiteral("Cannot open file ") + katalog + QStringLiteral("g0.bmp"));
        QVERIFY(katalog.endsWith(QStringLiteral("/Kamienie/Drewno")));
        // As with a bad g0, only the upper list is emptied.
        QCOMPARE(gorne.Liczba(), 0);
        QCOMPARE(dolne.Liczba(), 8);
    }
};

QTEST_MAIN(TestZestaw)
#include "tst_Zestaw.moc"
