#include "appearance/Zestaw.h"

#include "controls/ListaObrazkow.h"
#include "platform/Blad.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <utility>

namespace Zestaw {

namespace {

// A file header followed by at least the size field of the info header.
constexpr qint64 NaglowekPliku = 14;

// What a picture may hold at most: far more than any stone or background needs,
// far less than a forged header could make the decoder allocate.
constexpr qint64 NajwiekszyBok = 16384;
constexpr qint64 NajwiecejPikseli = 32 * 1024 * 1024;

constexpr quint32 BezKompresji = 0;
constexpr quint32 Rle8 = 1;
constexpr quint32 Rle4 = 2;
constexpr quint32 PolaBitowe = 3;

[[noreturn]] void nieBitmapa()
{
    throw Blad(QStringLiteral("Bitmap image is not valid"));
}

[[noreturn]] void zaKrotki()
{
    throw Blad(QStringLiteral("Stream read error"));
}

quint16 slowo(const uchar *p)
{
    return quint16(p[0] | (p[1] << 8));
}

quint32 dwaSlowa(const uchar *p)
{
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

// Walks an RLE stream without decoding it: it must end (end of bitmap, or the last
// row passed) before the file does. Pixels it skips on the way stay as the picture
// was made (see WczytajBitmape).
void sprawdzRle(const uchar *dane, qint64 rozmiar, qint64 poczatek, qint64 wysokosc, bool czteroBitowe)
{
    qint64 poz = poczatek;
    qint64 y = 0;
    for (;;) {
        if (poz + 2 > rozmiar)
            zaKrotki();
        const uchar ile = dane[poz];
        const uchar kod = dane[poz + 1];
        poz += 2;
        if (ile > 0)
            continue;   // a run of one colour
        if (kod == 0) { // end of line
            if (++y >= wysokosc)
                return;
        } else if (kod == 1) { // end of bitmap
            return;
        } else if (kod == 2) { // jump
            if (poz + 2 > rozmiar)
                zaKrotki();
            y += dane[poz + 1];
            poz += 2;
            if (y >= wysokosc)
                return;
        } else { // that many pixels written out, padded to a 16-bit boundary
            qint64 bajty = czteroBitowe ? (kod + 1) / 2 : kod;
            bajty += bajty & 1;
            if (poz + bajty > rozmiar)
                zaKrotki();
            poz += bajty;
        }
    }
}

struct Naglowek {
    QSize rozmiar;
    bool rle;
};

// The fields of the info header, in whichever of its two layouts the file has.
struct Info {
    qint64 szerokosc;
    qint64 wysokosc;
    quint16 plaszczyzny;
    quint16 bity;
    quint32 kompresja = BezKompresji;
    quint32 koloryUzyte = 0;
};

Info czytajInfo(const uchar *info, quint32 rozmiarInfo)
{
    if (rozmiarInfo == 12)
        return {qint16(slowo(info + 4)), qint16(slowo(info + 6)), slowo(info + 8), slowo(info + 10)};
    return {qint32(dwaSlowa(info + 4)), qint32(dwaSlowa(info + 8)), slowo(info + 12),
            slowo(info + 14),           dwaSlowa(info + 16),        dwaSlowa(info + 32)};
}

// The colour table (or the three masks) follows the info header; where it ends.
qint64 koniecTablicyKolorow(const Info &i, quint32 rozmiarInfo)
{
    qint64 koniec = NaglowekPliku + rozmiarInfo;
    if (i.bity <= 8) {
        const qint64 kolory = i.koloryUzyte ? qint64(i.koloryUzyte) : (qint64(1) << i.bity);
        if (kolory > 256)
            nieBitmapa();
        koniec += kolory * (rozmiarInfo == 12 ? 3 : 4);
    } else if (i.kompresja == PolaBitowe && rozmiarInfo < 108) {
        koniec += 12;
    }
    return koniec;
}

// Checks the headers against the file before anything is decoded, so that a forged
// size can neither make the decoder allocate gigabytes nor read past the file's end.
Naglowek sprawdzNaglowek(const uchar *dane, qint64 rozmiar)
{
    if (dane[0] != 'B' || dane[1] != 'M')
        nieBitmapa();
    if (rozmiar < NaglowekPliku + 4)
        zaKrotki();
    const quint32 rozmiarInfo = dwaSlowa(dane + 14);
    // The header sizes Qt's reader knows: OS/2 1.x, Windows 3, OS/2 2.x, Windows 4 and 5.
    if (rozmiarInfo != 12 && rozmiarInfo != 40 && rozmiarInfo != 64 && rozmiarInfo != 108 && rozmiarInfo != 124)
        nieBitmapa();
    if (rozmiar < NaglowekPliku + rozmiarInfo)
        zaKrotki();

    Info i = czytajInfo(dane + NaglowekPliku, rozmiarInfo);
    if (i.plaszczyzny != 1)
        nieBitmapa();
    if (i.bity != 1 && i.bity != 4 && i.bity != 8 && i.bity != 16 && i.bity != 24 && i.bity != 32)
        nieBitmapa();
    const bool rle = i.kompresja == Rle8 || i.kompresja == Rle4;
    const bool kompresjaPasuje = i.kompresja == BezKompresji || (i.kompresja == Rle8 && i.bity == 8)
                                 || (i.kompresja == Rle4 && i.bity == 4)
                                 || (i.kompresja == PolaBitowe && (i.bity == 16 || i.bity == 32));
    if (!kompresjaPasuje)
        nieBitmapa();

    // A negative height is a top-down picture; RLE pictures are bottom-up only.
    const bool odGory = i.wysokosc < 0;
    i.wysokosc = qAbs(i.wysokosc);
    if ((odGory && rle) || i.szerokosc <= 0 || i.wysokosc == 0 || i.szerokosc > NajwiekszyBok
        || i.wysokosc > NajwiekszyBok || i.szerokosc * i.wysokosc > NajwiecejPikseli)
        nieBitmapa();

    const qint64 koniecTablicy = koniecTablicyKolorow(i, rozmiarInfo);
    if (koniecTablicy > rozmiar)
        zaKrotki();

    // The pixels start at the stated offset, or right after the table when the
    // offset points into the headers.
    const qint64 przesuniecie = dwaSlowa(dane + 10);
    const qint64 poczatekPikseli = qMax(przesuniecie, koniecTablicy);
    if (poczatekPikseli >= rozmiar)
        zaKrotki();
    const Naglowek naglowek{QSize(int(i.szerokosc), int(i.wysokosc)), rle};
    if (rle) {
        sprawdzRle(dane, rozmiar, poczatekPikseli, i.wysokosc, i.kompresja == Rle4);
        return naglowek;
    }
    const qint64 wiersz = (i.szerokosc * i.bity + 31) / 32 * 4;
    if (poczatekPikseli + wiersz * i.wysokosc > rozmiar)
        zaKrotki();
    return naglowek;
}

} // namespace

QImage WczytajBitmape(const QString &sciezka)
{
    // Only a plain file: a pipe or a device could block the game or never end.
    QFile plik(sciezka);
    if (!QFileInfo(sciezka).isFile() || !plik.open(QIODevice::ReadOnly))
        throw Blad(QStringLiteral("Cannot open file %1").arg(sciezka));
    const qint64 rozmiar = plik.size();
    if (rozmiar == 0)
        return {};
    if (rozmiar < NaglowekPliku)
        zaKrotki();

    const uchar *dane = plik.map(0, rozmiar);
    QByteArray kopia;
    if (!dane) {
        kopia = plik.readAll();
        if (kopia.size() != rozmiar)
            zaKrotki();
        dane = reinterpret_cast<const uchar *>(kopia.constData());
    }
    const Naglowek naglowek = sprawdzNaglowek(dane, rozmiar);

    QByteArray bajty = QByteArray::fromRawData(reinterpret_cast<const char *>(dane), rozmiar);
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::ReadOnly);
    QImageReader czytnik(&bufor, "bmp");
    // Already known to be a BMP; guessing would load every image plugin.
    czytnik.setAutoDetectImageFormat(false);
    czytnik.setAllocationLimit(int(NajwiecejPikseli * 4 / (1024 * 1024)) + 1);
    // An RLE stream may end a row or the picture early, or jump over pixels; Qt's
    // decoder leaves those unwritten. They get colour 0 of the palette, as in a new
    // bitmap on Windows: Qt decodes into a picture of the file's size and format.
    QImage obraz;
    if (naglowek.rle) {
        obraz = QImage(naglowek.rozmiar, QImage::Format_Indexed8);
        obraz.setColorCount(256);
        obraz.fill(0);
    }
    if (!czytnik.read(&obraz) || obraz.isNull())
        nieBitmapa();
    // The pictures are drawn opaque: whatever alpha a 32-bit file carries is dropped.
    return obraz.convertToFormat(QImage::Format_RGB32);
}

namespace {
// A picture's error, naming its file when the reader's own words do not.
Blad zNazwaPliku(const QString &sciezka, const Blad &b)
{
    if (b.komunikat().contains(sciezka))
        return b;
    return Blad(QStringLiteral("Cannot open file %1: %2").arg(sciezka, b.komunikat()));
}
} // namespace

QImage WczytajWybranaBitmape(const QString &sciezka)
{
    try {
        return WczytajBitmape(sciezka);
    } catch (const Blad &b) {
        throw zNazwaPliku(sciezka, b);
    }
}

void WczytajWybraneObrazki(const QString &katalog, TListaObrazkow &gorne, TListaObrazkow &dolne)
{
    TListaObrazkow noweGorne;
    TListaObrazkow noweDolne;
    for (const auto &[lista, litera] : {std::pair{&noweGorne, 'g'}, std::pair{&noweDolne, 'd'}}) {
        for (int n = 0; n <= 7; ++n) {
            const QString sciezka = katalog + QStringLiteral("%1%2.bmp").arg(QLatin1Char(litera)).arg(n);
            // The list refuses a picture too small: that error names the file too.
            try {
                lista->Dodaj(WczytajBitmape(sciezka));
            } catch (const Blad &b) {
                throw zNazwaPliku(sciezka, b);
            }
        }
    }
    for (const auto &[z, cel] : {std::pair{&noweGorne, &gorne}, std::pair{&noweDolne, &dolne}}) {
        cel->Wyczysc();
        for (int n = 0; n < z->Liczba(); ++n)
            cel->Dodaj(z->Obrazek(n));
    }
}

void WczytajObrazki(const QString &katalog, TListaObrazkow &gorne, TListaObrazkow &dolne)
{
    gorne.Wyczysc();
    for (int n = 0; n <= 7; ++n)
        gorne.Dodaj(WczytajBitmape(katalog + QStringLiteral("g%1.bmp").arg(n)));
    dolne.Wyczysc();
    for (int n = 0; n <= 7; ++n)
        dolne.Dodaj(WczytajBitmape(katalog + QStringLiteral("d%1.bmp").arg(n)));
}

} // namespace Zestaw
