// Draws the game's built-in dialog pictures and its icon into the folder given as
// the only argument. Run by tools/obrazki.sh; the results are kept in data/Obrazki.
#include "game/Oczka.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>
#include <QtMath>

#include <array>
#include <cstdio>
#include <vector>

namespace {

// The panel colour of the victory and record dialogs: the pictures merge with it.
const QColor Tlo(0xFF, 0xF7, 0xDE);

// Sixteen colours: the panel, gold tones from dark to bright, the ribbon's reds,
// and a few steps between them and the panel for the smoothed edges.
const std::array<QColor, 16> Paleta{
    Tlo,
    QColor(0x4A, 0x30, 0x00), // outline
    QColor(0x8A, 0x62, 0x00), // dark gold
    QColor(0xB8, 0x84, 0x10), // deep gold
    QColor(0xDA, 0xA5, 0x20), // gold
    QColor(0xF0, 0xC8, 0x40), // light gold
    QColor(0xFA, 0xE3, 0x86), // pale gold
    QColor(0xFF, 0xFC, 0xE8), // shine
    QColor(0xC6, 0x28, 0x28), // ribbon red
    QColor(0x80, 0x16, 0x16), // ribbon shade
    QColor(0xEC, 0x62, 0x52), // ribbon light
    QColor(0xF4, 0xDC, 0xA0), // panel and gold
    QColor(0xDC, 0xCB, 0xA8), // panel and a little outline
    QColor(0xA8, 0x92, 0x6A), // panel and outline
    QColor(0x6C, 0x4E, 0x14), // brown gold
    QColor(0xE8, 0xA8, 0x98), // panel and red
};

const QColor Obrys = Paleta[1];
const QColor ZlotoCiemne = Paleta[2];
const QColor ZlotoGlebokie = Paleta[3];
const QColor Zloto = Paleta[4];
const QColor ZlotoJasne = Paleta[5];
const QColor ZlotoBlade = Paleta[6];
const QColor Blysk = Paleta[7];
const QColor Czerwien = Paleta[8];
const QColor CzerwienCiemna = Paleta[9];
const QColor CzerwienJasna = Paleta[10];

int odleglosc(QRgb a, const QColor &b)
{
    const int r = qRed(a) - b.red();
    const int g = qGreen(a) - b.green();
    const int bl = qBlue(a) - b.blue();
    return 3 * r * r + 4 * g * g + 2 * bl * bl;
}

// Maps every pixel to the nearest colour of the palette, without dithering, so
// that the background stays exactly the panel colour.
QImage szesnascieKolorow(const QImage &obraz)
{
    QImage wynik(obraz.size(), QImage::Format_Indexed8);
    QList<QRgb> tablica;
    for (const QColor &k : Paleta)
        tablica.append(k.rgb());
    wynik.setColorTable(tablica);
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) {
            const QRgb p = obraz.pixel(x, y);
            int najlepszy = 0;
            for (int i = 1; i < int(Paleta.size()); ++i)
                if (odleglosc(p, Paleta[i]) < odleglosc(p, Paleta[najlepszy]))
                    najlepszy = i;
            wynik.setPixel(x, y, uint(najlepszy));
        }
    return wynik;
}

QPainterPath gwiazda(QPointF srodek, qreal zewnetrzny, qreal wewnetrzny)
{
    QPainterPath s;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? wewnetrzny : zewnetrzny;
        const qreal kat = qDegreesToRadians(-90.0 + 36.0 * i);
        const QPointF p(srodek.x() + r * qCos(kat), srodek.y() + r * qSin(kat));
        if (i == 0)
            s.moveTo(p);
        else
            s.lineTo(p);
    }
    s.closeSubpath();
    return s;
}

QImage medal()
{
    QImage obraz(36, 36, QImage::Format_RGB32);
    obraz.fill(Tlo);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);

    // The ribbon: two straps meeting behind the clasp.
    const QPolygonF prawa{{20.5, 0.5}, {27.5, 0.5}, {21.5, 17.5}, {15.5, 17.5}};
    const QPolygonF lewa{{8.5, 0.5}, {15.5, 0.5}, {20.5, 17.5}, {14.5, 17.5}};
    p.setPen(QPen(CzerwienCiemna, 1));
    p.setBrush(Czerwien);
    p.drawPolygon(prawa);
    p.drawPolygon(lewa);
    p.setPen(QPen(CzerwienJasna, 1.2));
    p.drawLine(QPointF(12, 1), QPointF(17.2, 16.5));

    // The clasp.
    p.setPen(QPen(Obrys, 1));
    p.setBrush(ZlotoGlebokie);
    p.drawRoundedRect(QRectF(13.5, 14.5, 9, 4), 1.2, 1.2);

    // The disc with its rim and a star.
    const QPointF srodek(18, 26);
    QRadialGradient blask(QPointF(15.5, 23.5), 11);
    blask.setColorAt(0, ZlotoBlade);
    blask.setColorAt(0.45, ZlotoJasne);
    blask.setColorAt(0.8, Zloto);
    blask.setColorAt(1, ZlotoGlebokie);
    p.setBrush(blask);
    p.setPen(QPen(Obrys, 1));
    p.drawEllipse(srodek, 8.8, 8.8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ZlotoCiemne, 0.9));
    p.drawEllipse(srodek, 6.6, 6.6);
    p.setPen(QPen(ZlotoCiemne, 0.7));
    p.setBrush(Blysk);
    p.drawPath(gwiazda(srodek, 5.2, 2.2));
    p.end();
    return szesnascieKolorow(obraz);
}

QImage puchar()
{
    QImage obraz(36, 36, QImage::Format_RGB32);
    obraz.fill(Tlo);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);

    // Handles: a dark ring with a gold core.
    for (const bool lewy : {true, false}) {
        const QRectF luk = lewy ? QRectF(3.5, 6, 10, 10) : QRectF(22.5, 6, 10, 10);
        const int poczatek = lewy ? 90 * 16 : -90 * 16;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Obrys, 3.4, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(luk, poczatek, 180 * 16);
        p.setPen(QPen(Zloto, 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(luk, poczatek, 180 * 16);
    }

    // The bowl, lit from the left.
    QPainterPath miska;
    miska.moveTo(8, 4);
    miska.lineTo(28, 4);
    miska.cubicTo(28, 14, 24.5, 20.5, 18, 20.5);
    miska.cubicTo(11.5, 20.5, 8, 14, 8, 4);
    QLinearGradient swiatlo(8, 0, 28, 0);
    swiatlo.setColorAt(0, ZlotoGlebokie);
    swiatlo.setColorAt(0.3, ZlotoBlade);
    swiatlo.setColorAt(0.55, ZlotoJasne);
    swiatlo.setColorAt(0.85, Zloto);
    swiatlo.setColorAt(1, ZlotoGlebokie);
    p.setPen(QPen(Obrys, 1));
    p.setBrush(swiatlo);
    p.drawPath(miska);
    // The inside of the rim.
    p.setBrush(ZlotoCiemne);
    p.drawEllipse(QRectF(8.5, 2.6, 19, 3.2));
    // A star on the bowl.
    p.setPen(QPen(ZlotoCiemne, 0.6));
    p.setBrush(Blysk);
    p.drawPath(gwiazda(QPointF(18, 11.5), 4.2, 1.8));

    // Stem, knot and base.
    p.setPen(QPen(Obrys, 1));
    p.setBrush(swiatlo);
    p.drawRect(QRectF(16, 20.5, 4, 5.5));
    p.drawEllipse(QRectF(14.5, 21, 7, 2.6));
    QPainterPath stopa;
    stopa.moveTo(13, 26);
    stopa.lineTo(23, 26);
    stopa.lineTo(25.5, 29.5);
    stopa.lineTo(10.5, 29.5);
    stopa.closeSubpath();
    p.drawPath(stopa);
    QLinearGradient cokol(9, 0, 27, 0);
    cokol.setColorAt(0, ZlotoCiemne);
    cokol.setColorAt(0.3, Zloto);
    cokol.setColorAt(1, ZlotoCiemne);
    p.setBrush(cokol);
    p.drawRoundedRect(QRectF(8.5, 29.5, 19, 5), 1, 1);
    p.end();
    return szesnascieKolorow(obraz);
}

// A stone of the about dialog, 32 x 32 in 24-bit colour. The outline is drawn
// without smoothing, so that the magenta around it can be keyed out cleanly.
QImage kamien(int gora, int dol)
{
    const QColor Klucz(0xFF, 0x00, 0xFF);
    const QColor Krawedz(0x3A, 0x2E, 0x1E);
    const QColor Oczko(0x1C, 0x18, 0x14);
    QImage obraz(32, 32, QImage::Format_RGB32);
    obraz.fill(Klucz);
    QPainter p(&obraz);

    const QRect kosc(7, 0, 18, 31);
    QLinearGradient lico(0, 0, 0, 31);
    lico.setColorAt(0, QColor(0xFD, 0xFA, 0xF0));
    lico.setColorAt(1, QColor(0xE2, 0xD8, 0xBE));
    p.fillRect(kosc, lico);
    p.setPen(Krawedz);
    p.drawRect(kosc.adjusted(0, 0, -1, -1));
    // Round corners.
    for (const QPoint &r : {kosc.topLeft(), kosc.topRight(), kosc.bottomLeft(), kosc.bottomRight()}) {
        obraz.setPixelColor(r, Klucz);
        const QPoint wnetrze(r.x() == kosc.left() ? r.x() + 1 : r.x() - 1, r.y() == kosc.top() ? r.y() + 1 : r.y() - 1);
        obraz.setPixelColor(wnetrze, Krawedz);
    }
    p.drawLine(10, 15, 21, 15);

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Oczko);
    for (const bool gorna : {true, false}) {
        const int n = gorna ? gora : dol;
        const QPointF srodek(16, gorna ? 8 : 23);
        for (const Oczka::Pole &pole : Oczka::Polozenia(n))
            p.drawEllipse(QPointF(srodek.x() + (pole.kolumna - 1) * 4.5, srodek.y() + (pole.rzad - 1) * 4.2), 1.6, 1.6);
    }
    p.end();
    return obraz.convertToFormat(QImage::Format_RGB888);
}

// One stone of the icon, drawn upright around the origin in a 256 x 256 design.
void kamienIkony(QPainter &p, QSizeF rozmiar, int gora, int dol, bool zebra, bool maly)
{
    const QColor Krawedz(0x26, 0x1E, 0x14);
    const QRectF r(-rozmiar.width() / 2, -rozmiar.height() / 2, rozmiar.width(), rozmiar.height());
    const qreal zaokraglenie = rozmiar.width() * 0.16;
    QPainterPath ksztalt;
    ksztalt.addRoundedRect(r, zaokraglenie, zaokraglenie);

    QLinearGradient lico(r.topLeft(), r.bottomRight());
    lico.setColorAt(0, QColor(0xFF, 0xFD, 0xF6));
    lico.setColorAt(1, zebra ? QColor(0xE8, 0xE6, 0xE0) : QColor(0xE6, 0xDA, 0xBC));
    p.setPen(Qt::NoPen);
    p.setBrush(lico);
    p.drawPath(ksztalt);

    const qreal w = r.width();
    const qreal h = r.height();
    if (zebra) {
        // The back of a stone in the little zebra's stripes.
        p.save();
        // An SVG file keeps no clip: there each stripe is cut to the stone itself.
        const bool wektorowy = p.paintEngine()->type() == QPaintEngine::SVG;
        if (!wektorowy)
            p.setClipPath(ksztalt);
        p.setBrush(QColor(0x18, 0x18, 0x18));
        // Fewer, bolder stripes where there are few pixels to draw them with.
        const int pasy = maly ? 4 : 6;
        const qreal krok = 1.0 / pasy;
        for (int i = 0; i < pasy; ++i) {
            const qreal y = r.top() + h * (0.02 + i * krok);
            QPainterPath pas;
            pas.moveTo(r.left() - 2, y);
            pas.cubicTo(r.left() + w * 0.3, y - h * 0.05, r.left() + w * 0.6, y + h * 0.12, r.right() + 2,
                        y + h * 0.02);
            const qreal gruby = krok / 2;
            pas.lineTo(r.right() + 2, y + h * gruby);
            pas.cubicTo(r.left() + w * 0.55, y + h * (gruby + 0.08), r.left() + w * 0.35, y + h * (gruby - 0.05),
                        r.left() - 2, y + h * (gruby - 0.01));
            pas.closeSubpath();
            p.drawPath(wektorowy ? pas.intersected(ksztalt) : pas);
        }
        p.restore();
    } else {
        p.setPen(QPen(Krawedz, w * 0.04, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.left() + w * 0.18, 0), QPointF(r.right() - w * 0.18, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1C, 0x16, 0x10));
        for (const bool gorna : {true, false}) {
            const qreal srodekY = gorna ? -h / 4 : h / 4;
            for (const Oczka::Pole &pole : Oczka::Polozenia(gorna ? gora : dol))
                p.drawEllipse(QPointF((pole.kolumna - 1) * w * 0.28, srodekY + (pole.rzad - 1) * h * 0.13), w * 0.1,
                              w * 0.1);
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Krawedz, w * (maly ? 0.09 : 0.06)));
    p.drawPath(ksztalt);
}

// The icon in its 256 x 256 design on any painter; small sizes take bolder lines.
void rysujIkone(QPainter &p, int bok)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(bok / 256.0, bok / 256.0);

    // A face-down stone with a face-up one leaning on it.
    p.save();
    p.translate(96, 122);
    p.rotate(-16);
    kamienIkony(p, QSizeF(92, 180), 0, 0, true, bok <= 48);
    p.restore();
    p.save();
    p.translate(160, 136);
    p.rotate(12);
    kamienIkony(p, QSizeF(96, 188), 6, 1, false, bok <= 48);
    p.restore();
}

QImage ikona(int bok)
{
    QImage obraz(bok, bok, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    rysujIkone(p, bok);
    p.end();
    return obraz.convertToFormat(QImage::Format_ARGB32);
}

// The scalable icon of the desktop's icon theme, from the same drawing.
bool zapiszIkoneSvg(const QDir &katalog, const QString &nazwa)
{
    QSvgGenerator svg;
    svg.setFileName(katalog.filePath(nazwa));
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle(QStringLiteral("Zebrulka"));
    QPainter p;
    if (!p.begin(&svg)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(katalog.filePath(nazwa)));
        return false;
    }
    rysujIkone(p, 256);
    return p.end();
}

bool zapisz(const QImage &obraz, const QDir &katalog, const QString &nazwa)
{
    const QString sciezka = katalog.filePath(nazwa);
    if (!obraz.save(sciezka, "PNG", 9)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(sciezka));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication aplikacja(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: rysuj-obrazki <folder>\n");
        return 2;
    }
    const QDir katalog(QString::fromLocal8Bit(argv[1]));
    bool dobrze = zapisz(medal(), katalog, QStringLiteral("medal.png"))
                  && zapisz(puchar(), katalog, QStringLiteral("puchar.png"))
                  && zapisz(kamien(1, 6), katalog, QStringLiteral("kamien16.png"))
                  && zapisz(kamien(0, 5), katalog, QStringLiteral("kamien05.png"));
    // 32 to 128 are the window's icon; the others only the desktop's icon theme.
    for (int bok : {16, 22, 24, 32, 48, 64, 128, 256})
        dobrze = dobrze && zapisz(ikona(bok), katalog, QStringLiteral("ikona%1.png").arg(bok));
    return dobrze && zapiszIkoneSvg(katalog, QStringLiteral("ikona.svg")) ? 0 : 1;
}
