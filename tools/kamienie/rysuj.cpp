// Draws the stone sets and background tiles that ship with the game into the data
// folder given as the only argument: Kamienie/<set>/ and Tla/. Run by
// tools/kamienie.sh; the results are kept in data/.
//
// A stone is drawn whole, 30 x 48, and cut into its two halves of 30 x 24, so that
// the grain, the veins and the back's ornament run on from one half to the other.
#include "appearance/WbudowaneTlo.h"
#include "game/Oczka.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The whole stone is Szer x Wys; Pol is the row where the lower half starts. The bar is drawn on
// rows Pol - 1 and Pol, one row on each side of the cut.
constexpr int Szer = 30;
constexpr int Wys = 48;
constexpr int Pol = 24;

// --- Noise ---------------------------------------------------------------------

double mieszaj(std::uint32_t x, std::uint32_t y, std::uint32_t ziarno)
{
    // Unsigned arithmetic wraps modulo 2^32, which is what the hash relies on.
    std::uint32_t h = x * 374761393u + y * 668265263u + ziarno * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Keeps the low 24 bits and divides by 2^24, so the result is in [0, 1); 0xFFFFFF gives about
    // 0.99999994.
    return (h & 0xFFFFFF) / double(0x1000000);
}

double gladko(double t)
{
    // The weights go 0 to 0, 0.5 to 0.5 and 1 to 1, with zero slope at both ends, so neighbouring
    // cells join without creases.
    return t * t * (3 - 2 * t);
}

// Value noise in [0, 1]. With okres > 0 the lattice wraps every okres cells, which
// makes a tile of okres cells seamless.
double szum(double x, double y, std::uint32_t ziarno, int okres = 0)
{
    // floor, unlike truncation, sends negative coordinates to the lower cell: x = -0.3 gives x0 =
    // -1 and tx = gladko(0.7).
    const int x0 = int(std::floor(x));
    const int y0 = int(std::floor(y));
    const double tx = gladko(x - x0);
    const double ty = gladko(y - y0);
    auto w = [&](int xi, int yi) {
        if (okres > 0) {
            // Wrapping stays non-negative for negative indices: xi = -1 with okres 4 gives ((-1 %
            // 4) + 4) % 4 = 3. Lattice point okres therefore reads the same value as point 0.
            xi = ((xi % okres) + okres) % okres;
            yi = ((yi % okres) + okres) % okres;
        }
        return mieszaj(std::uint32_t(xi), std::uint32_t(yi), ziarno);
    };
    // Bilinear mix of the four corner values with smoothed weights. The result stays between the
    // corner values, so it is in [0, 1).
    const double a = w(x0, y0) + (w(x0 + 1, y0) - w(x0, y0)) * tx;
    const double b = w(x0, y0 + 1) + (w(x0 + 1, y0 + 1) - w(x0, y0 + 1)) * tx;
    return a + (b - a) * ty;
}

// A few octaves of it, in [0, 1]; the period doubles with the frequency.
double fbm(double x, double y, std::uint32_t ziarno, int oktawy, int okres = 0)
{
    // The octave weights are 0.5, 0.25 and so on. Dividing by their sum renormalises, so three
    // octaves are divided by 0.875.
    double suma = 0, waga = 0.5, razem = 0;
    for (int i = 0; i < oktawy; ++i) {
        suma += szum(x, y, ziarno + i * 101u, okres) * waga;
        razem += waga;
        x *= 2;
        y *= 2;
        // Doubling the coordinates together with the period keeps every octave wrapping at the
        // same tile edge. An okres of 0 stays 0, so there is no wrapping.
        okres *= 2;
        waga *= 0.5;
    }
    return suma / razem;
}

QColor miedzy(const QColor &a, const QColor &b, double t)
{
    // t is clamped, so callers may pass weights outside [0, 1].
    t = qBound(0.0, t, 1.0);
    return QColor(qRound(a.red() + (b.red() - a.red()) * t), qRound(a.green() + (b.green() - a.green()) * t),
                  qRound(a.blue() + (b.blue() - a.blue()) * t));
}

QColor jasniej(const QColor &c, double o)
{
    // o is added to every channel and each channel is clamped to 0..255; a negative o darkens.
    return QColor(qBound(0, qRound(c.red() + o), 255), qBound(0, qRound(c.green() + o), 255),
                  qBound(0, qRound(c.blue() + o), 255));
}

// --- Stones --------------------------------------------------------------------

struct Styl {
    std::function<QColor(int x, int y)> lico;    // the face, pixel by pixel
    std::function<QColor(int x, int y)> grzbiet; // the back
    std::function<void(QPainter &)> ozdobaGrzbietu;
    QColor obrys;
    // Width of the outline in pixels. The bevel lies just inside it.
    int gruboscObrysu = 1;
    // A fully transparent swiatlo turns the whole bevel off, cien included (kontrast does this).
    QColor swiatlo;                        // bevel, top and left
    QColor cien;                           // bevel, bottom and right
    // Called only for faces, before antialiasing is switched on.
    std::function<void(QPainter &)> linia; // the bar between the halves
    std::function<void(QPainter &, QPointF)> oczko;
    // Distance between neighbouring pip columns (krokX) and rows (krokY) around a half's centre.
    double krokX = 7.5;
    double krokY = 6.5;
};

// gora and dol are the pip counts of the two halves; grzbiet draws a back instead. The steps run
// in order: per-pixel fill, bevel, outline on top of it, then either the back's ornament or the
// bar and the pips.
QImage kamien(const Styl &s, int gora, int dol, bool grzbiet)
{
    QImage obraz(Szer, Wys, QImage::Format_RGB32);
    for (int y = 0; y < Wys; ++y)
        for (int x = 0; x < Szer; ++x)
            obraz.setPixel(x, y, (grzbiet ? s.grzbiet(x, y) : s.lico(x, y)).rgb());

    QPainter p(&obraz);
    const int t = s.gruboscObrysu;
    if (s.swiatlo.alpha() > 0) {
        // With t = 1 the light covers row 1 across x 1..28 and column 1 down y 2..46. The shadow
        // covers row 46 and column 28.
        p.fillRect(t, t, Szer - 2 * t, 1, s.swiatlo);
        p.fillRect(t, t + 1, 1, Wys - 2 * t - 1, s.swiatlo);
        p.fillRect(t, Wys - t - 1, Szer - 2 * t, 1, s.cien);
        p.fillRect(Szer - t - 1, t, 1, Wys - 2 * t - 1, s.cien);
    }
    // The outline is painted last of the edges, so it covers the outermost t pixels on every side.
    p.fillRect(0, 0, Szer, t, s.obrys);
    p.fillRect(0, Wys - t, Szer, t, s.obrys);
    p.fillRect(0, 0, t, Wys, s.obrys);
    p.fillRect(Szer - t, 0, t, Wys, s.obrys);

    // A back has no bar and no pips, and its ornament is optional.
    if (grzbiet) {
        if (s.ozdobaGrzbietu)
            s.ozdobaGrzbietu(p);
        return obraz;
    }
    s.linia(p);
    p.setRenderHint(QPainter::Antialiasing);
    // Each half's pips centred between its outer edge and the bar.
    const double srodekGory = (t + (Pol - 1)) / 2.0;
    const double srodekDolu = ((Pol + 1) + (Wys - t)) / 2.0;
    for (const auto &[n, srodekY] : {std::pair{gora, srodekGory}, std::pair{dol, srodekDolu}}) {
        // A count outside 1..6 draws no pips, so zestaw's n = 0 gives a blank face.
        if (n < 1 || n > 6)
            continue;
        for (const Oczka::Pole &pole : Oczka::Polozenia(n))
            s.oczko(p, QPointF(Szer / 2.0 + (pole.kolumna - 1) * s.krokX, srodekY + (pole.rzad - 1) * s.krokY));
    }
    return obraz;
}

bool zapisz(const QImage &obraz, const QString &sciezka)
{
    // A failed write is reported on stderr and returned, so callers can go on with the other
    // files.
    if (!obraz.save(sciezka, "BMP")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(sciezka));
        return false;
    }
    return true;
}

bool zapiszTekst(const QString &sciezka, const QString &tekst)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(sciezka));
        return false;
    }
    QString crlf = tekst;
    // The text is written with CRLF line ends, in UTF-8.
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    plik.write(crlf.toUtf8());
    return true;
}

struct Opis {
    QString nazwa, autor, opis;
};

// Writes halves 0..7: 0 blank, 1..6 with that many pips on both halves, 7 the back. Rows 0..23 go
// to g<n>.bmp and rows 24..47 to d<n>.bmp. Because &= does not short-circuit, every file is
// attempted, and any failure makes the result false.
bool zestaw(const QString &dane, const QString &nazwa, const Styl &s, const Opis &pl, const Opis &eng)
{
    const QString katalog = dane + QStringLiteral("/Kamienie/") + nazwa;
    // The result of mkpath is not checked; a missing folder shows up as failed writes below.
    QDir().mkpath(katalog);
    bool dobrze = true;
    for (int n = 0; n <= 7; ++n) {
        const QImage caly = kamien(s, n, n, n == 7);
        dobrze &= zapisz(caly.copy(0, 0, Szer, Pol), katalog + QStringLiteral("/g%1.bmp").arg(n));
        dobrze &= zapisz(caly.copy(0, Pol, Szer, Pol), katalog + QStringLiteral("/d%1.bmp").arg(n));
    }
    // Each section lists Nazwa, Autor and Opis; the PL and ENG sections are separated by a blank
    // line.
    auto sekcja = [](const char *nazwaSekcji, const Opis &o) {
        return QStringLiteral("[%1]\nNazwa=%2\nAutor=%3\nOpis=%4\n")
            .arg(QLatin1String(nazwaSekcji), o.nazwa, o.autor, o.opis);
    };
    dobrze &= zapiszTekst(katalog + QStringLiteral("/Info.ini"),
                          sekcja("PL", pl) + QStringLiteral("\n") + sekcja("ENG", eng));
    return dobrze;
}

// Light maple with its grain along the stone, burnt pips; dark walnut backs with a
// maple lozenge inlaid across both halves.
Styl drewno()
{
    Styl s;
    // The x * 0.42 term dominates g, so the stripes run down the stone's length. The fourth power
    // keeps sloj in [0, 1] and narrows each dark ring. drobne is per-pixel grain in [-0.5, 0.5).
    auto slojeWzor = [](int x, int y, std::uint32_t ziarno) {
        const double g = x * 0.42 + 3.0 * fbm(x * 0.07, y * 0.025, ziarno, 3) + 0.5 * std::sin(y * 0.11 + x * 0.3);
        const double sloj = std::pow(0.5 + 0.5 * std::sin(g * 2.3), 4.0);
        const double drobne = mieszaj(std::uint32_t(x), std::uint32_t(y), ziarno + 7) - 0.5;
        return std::pair{sloj, drobne};
    };
    s.lico = [=](int x, int y) {
        const auto [sloj, drobne] = slojeWzor(x, y, 11);
        const double plama = fbm(x * 0.05, y * 0.05, 23, 2);
        QColor c = miedzy(QColor(232, 198, 148), QColor(210, 168, 112), plama);
        c = miedzy(c, QColor(170, 118, 68), sloj * 0.6);
        // drobne * 8 moves each channel by at most about 4.
        return jasniej(c, drobne * 8);
    };
    s.grzbiet = [=](int x, int y) {
        // A different seed from the face, so the back's grain does not repeat the face.
        const auto [sloj, drobne] = slojeWzor(x, y, 41);
        QColor c = miedzy(QColor(122, 76, 42), QColor(66, 38, 20), sloj * 0.8);
        return jasniej(c, drobne * 8);
    };
    s.ozdobaGrzbietu = [](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath romb;
        // The lozenge spans y 11..37 around (15, 24), which is the cut at Pol, so each half gets
        // one half of the inlay.
        romb.moveTo(15, 11);
        romb.lineTo(23, 24);
        romb.lineTo(15, 37);
        romb.lineTo(7, 24);
        romb.closeSubpath();
        p.fillPath(romb, QColor(222, 186, 134));
        p.setPen(QPen(QColor(52, 28, 12), 1.0));
        p.drawPath(romb);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 100, 56));
        p.drawEllipse(QPointF(15, 24), 1.8, 1.8);
    };
    s.obrys = QColor(58, 34, 16);
    s.swiatlo = QColor(255, 244, 214, 110);
    s.cien = QColor(40, 20, 6, 90);
    s.linia = [](QPainter &p) {
        p.fillRect(3, Pol - 1, Szer - 6, 1, QColor(96, 58, 28));
        p.fillRect(3, Pol, Szer - 6, 1, QColor(246, 222, 180));
    };
    s.oczko = [](QPainter &p, QPointF c) {
        // A burnt hole: dark in the middle, its lower right rim catching the light.
        QRadialGradient g(c - QPointF(0.5, 0.5), 2.7);
        g.setColorAt(0.0, QColor(28, 14, 4));
        g.setColorAt(0.65, QColor(52, 28, 10));
        g.setColorAt(1.0, QColor(120, 74, 36));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, 2.5, 2.5);
    };
    return s;
}

// White marble with grey veins, onyx pips and a brass bar with its pin; backs of
// green marble.
Styl marmur()
{
    Styl s;
    // The value is near 1 only where v is close to a whole number, which gives thin veins; skos
    // tilts them across the stone.
    auto zylki = [](int x, int y, std::uint32_t ziarno, double skos) {
        const double v = 3.0 * fbm(x * 0.035, y * 0.035, ziarno, 3) + x * 0.03 + y * skos;
        return std::pow(1.0 - std::abs(std::sin(v * M_PI)), 14.0);
    };
    s.lico = [=](int x, int y) {
        const double chmura = fbm(x * 0.08, y * 0.08, 5, 3);
        QColor c = miedzy(QColor(246, 245, 240), QColor(222, 220, 214), chmura);
        c = miedzy(c, QColor(140, 142, 150), zylki(x, y, 17, 0.05) * 0.6);
        // A second, fainter set of veins, sampled 40 pixels over with the opposite tilt, so the
        // two sets cross.
        c = miedzy(c, QColor(190, 192, 198), zylki(x + 40, y, 29, -0.04) * 0.5);
        return jasniej(c, (mieszaj(std::uint32_t(x), std::uint32_t(y), 3) - 0.5) * 2);
    };
    s.grzbiet = [=](int x, int y) {
        const double chmura = fbm(x * 0.07, y * 0.07, 61, 3);
        QColor c = miedzy(QColor(34, 96, 74), QColor(14, 52, 38), chmura);
        c = miedzy(c, QColor(150, 198, 172), zylki(x, y, 73, 0.11) * 0.55);
        return jasniej(c, (mieszaj(std::uint32_t(x), std::uint32_t(y), 9) - 0.5) * 5);
    };
    s.ozdobaGrzbietu = [](QPainter &p) {
        // A thin brass frame inside the edge.
        p.setPen(QPen(QColor(196, 160, 78), 1.0));
        p.setBrush(Qt::NoBrush);
        // The half-pixel offsets put the 1-pixel pen on whole pixel rows and columns.
        p.drawRect(QRectF(3.5, 3.5, Szer - 7, Wys - 7));
    };
    s.obrys = QColor(84, 86, 94);
    s.swiatlo = QColor(255, 255, 255, 150);
    s.cien = QColor(0, 0, 0, 60);
    s.linia = [](QPainter &p) {
        p.fillRect(3, Pol - 1, Szer - 6, 1, QColor(170, 132, 52));
        p.fillRect(3, Pol, Szer - 6, 1, QColor(226, 196, 118));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(120, 90, 30), 0.8));
        p.setBrush(QColor(236, 210, 136));
        p.drawEllipse(QPointF(15, Pol), 1.6, 1.6);
        // Antialiasing is switched off again; kamien switches it on for the pips right after this
        // call.
        p.setRenderHint(QPainter::Antialiasing, false);
    };
    s.oczko = [](QPainter &p, QPointF c) {
        QRadialGradient g(c - QPointF(0.7, 0.7), 2.8);
        g.setColorAt(0.0, QColor(92, 92, 104));
        g.setColorAt(0.45, QColor(26, 26, 32));
        g.setColorAt(1.0, QColor(10, 10, 14));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, 2.45, 2.45);
    };
    return s;
}

// Easy to read: pure white faces, large black pips, a heavy black edge and bar,
// and navy backs that no face can be taken for.
Styl kontrast()
{
    Styl s;
    s.lico = [](int, int) { return QColor(255, 255, 255); };
    s.grzbiet = [](int, int) { return QColor(18, 40, 120); };
    s.ozdobaGrzbietu = [](QPainter &p) {
        p.setPen(QPen(QColor(255, 255, 255), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(5.5, 5.5, Szer - 11, Wys - 11));
        // A 2 x 2 square at (14, 23) that straddles the cut, so each half keeps one row of it.
        p.fillRect(QRect(Szer / 2 - 1, Wys / 2 - 1, 2, 2), QColor(255, 214, 0));
    };
    s.obrys = QColor(0, 0, 0);
    s.gruboscObrysu = 2;
    // Transparent light turns the bevel off; cien keeps its default and is never used.
    s.swiatlo = QColor(0, 0, 0, 0);
    // A two-row bar on rows 23 and 24, one row on each side of the cut.
    s.linia = [](QPainter &p) { p.fillRect(2, Pol - 1, Szer - 4, 2, QColor(0, 0, 0)); };
    s.oczko = [](QPainter &p, QPointF c) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0));
        p.drawEllipse(c, 2.7, 2.7);
    };
    // Wider spacing than the default for the larger pips of radius 2.7.
    s.krokX = 7.6;
    s.krokY = 6.8;
    return s;
}

// --- Background tiles ------------------------------------------------------------

using Piksel = std::function<QColor(int x, int y)>;

// Only square tiles. Whether a tile is seamless depends on piksel.
QImage kafel(int bok, const Piksel &piksel)
{
    QImage obraz(bok, bok, QImage::Format_RGB32);
    for (int y = 0; y < bok; ++y)
        for (int x = 0; x < bok; ++x)
            obraz.setPixel(x, y, piksel(x, y).rgb());
    return obraz;
}

// Short fibres scattered over a tile, drawn again across each edge they cross so
// that the tile stays seamless.
void wlokna(QImage &obraz, int ile, std::uint32_t ziarno, const QColor &jasne, const QColor &ciemne)
{
    const int bok = obraz.width();
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < ile; ++i) {
        // Each fibre's position, angle in [0, π), length from 1.5 to 4.5 and colour come from the
        // hash of its index, so every run draws the same fibres.
        const double x = mieszaj(i, 1, ziarno) * bok;
        const double y = mieszaj(i, 2, ziarno) * bok;
        const double kat = mieszaj(i, 3, ziarno) * M_PI;
        const double dl = 1.5 + mieszaj(i, 4, ziarno) * 3.0;
        const QColor c = mieszaj(i, 5, ziarno) < 0.5 ? jasne : ciemne;
        p.setPen(QPen(c, 0.8));
        const QPointF a(x, y);
        const QPointF b(x + std::cos(kat) * dl, y + std::sin(kat) * dl);
        // All nine copies are drawn at offsets of one tile; the parts outside the image are
        // clipped, so a fibre that crosses an edge goes on at the opposite edge.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                p.drawLine(a + QPointF(dx * bok, dy * bok), b + QPointF(dx * bok, dy * bok));
    }
}

// Green baize, for the wooden set.
QImage sukno()
{
    const int bok = 128;
    QImage obraz = kafel(bok, [](int x, int y) {
        // 128 / 32 gives 4 lattice cells across the tile, matching okres 4, so the tile is
        // seamless.
        const double plama = fbm(x / 32.0, y / 32.0, 201, 3, 4);
        const double drobne = mieszaj(std::uint32_t(x), std::uint32_t(y), 203) - 0.5;
        return jasniej(miedzy(QColor(24, 78, 46), QColor(40, 108, 66), plama), drobne * 14);
    });
    wlokna(obraz, 900, 207, QColor(70, 140, 94, 90), QColor(10, 46, 24, 90));
    return obraz;
}

// Dark slate flecked with mica, for the marble set.
QImage lupek()
{
    const int bok = 128;
    return kafel(bok, [](int x, int y) {
        const double plama = fbm(x / 32.0, y / 32.0, 301, 3, 4);
        // Both layers wrap at the tile edge: 128 / 64 gives 2 cells for period 2, and 128 / 16
        // gives 8 cells, which period 2 divides.
        const double warstwy = fbm(x / 64.0, y / 16.0, 305, 2, 2);
        QColor c = miedzy(QColor(44, 50, 60), QColor(70, 78, 90), plama * 0.7 + warstwy * 0.3);
        const double iskra = mieszaj(std::uint32_t(x), std::uint32_t(y), 309);
        // About one pixel in two hundred becomes a mica fleck.
        if (iskra > 0.995)
            c = miedzy(c, QColor(150, 158, 170), 0.45);
        return jasniej(c, (mieszaj(std::uint32_t(x), std::uint32_t(y), 311) - 0.5) * 10);
    });
}

// Plain dark graphite, quiet behind the high-contrast set.
QImage grafit()
{
    // 64 / 16 gives 4 cells for period 4, so this smaller tile is seamless as well.
    return kafel(64, [](int x, int y) {
        const double plama = fbm(x / 16.0, y / 16.0, 401, 2, 4);
        return jasniej(miedzy(QColor(38, 44, 52), QColor(46, 52, 60), plama),
                       (mieszaj(std::uint32_t(x), std::uint32_t(y), 403) - 0.5) * 6);
    });
}

// Linen: light and dark threads both ways, over and under each other.
QImage len()
{
    const int bok = 128;
    std::vector<double> wiersze(bok), kolumny(bok);
    for (int i = 0; i < bok; ++i) {
        // Each row and each column gets one thread shade: its own random part plus a slow drift
        // along the index, which wraps at 128 because 8 cells of 16 pixels span the tile.
        wiersze[i] = mieszaj(i, 0, 501) - 0.5 + 0.6 * (fbm(i / 16.0, 0, 503, 2, 8) - 0.5);
        kolumny[i] = mieszaj(i, 0, 505) - 0.5 + 0.6 * (fbm(i / 16.0, 0, 507, 2, 8) - 0.5);
    }
    return kafel(bok, [&](int x, int y) {
        // On a checkerboard the row thread shows on even x + y and the column thread on odd. With
        // an even tile size the pattern continues across the edges.
        const bool wierzch = (x + y) % 2 == 0;
        const double nitka = wierzch ? wiersze[y] : kolumny[x];
        const double plama = fbm(x / 32.0, y / 32.0, 509, 2, 4);
        QColor c = miedzy(QColor(200, 188, 160), QColor(222, 212, 188), plama);
        c = jasniej(c, nitka * 26 + (wierzch ? 4 : -4));
        return jasniej(c, (mieszaj(std::uint32_t(x), std::uint32_t(y), 511) - 0.5) * 6);
    });
}

// An oak floor: boards of 64 x 16 laid in a brick pattern, each of its own shade.
QImage parkiet()
{
    const int bok = 128;
    return kafel(bok, [](int x, int y) {
        // Odd rows of boards shift by half a board. For example, x = 100 in row 1 gives (100 + 32)
        // % 128 = 4, so board 0 with xd = 4: the board wraps from the right edge to the left.
        const int rzad = y / 16;
        const int przesuniecie = (rzad % 2) * 32;
        const int deska = ((x + przesuniecie) % bok) / 64;
        const int xd = (x + przesuniecie) % 64;
        const int yd = y % 16;
        // The shade depends only on the board and the row, so one board has one base colour.
        const double odcien = mieszaj(std::uint32_t(deska), std::uint32_t(rzad), 601);
        QColor c = miedzy(QColor(150, 104, 58), QColor(196, 146, 88), odcien);
        // Grain along the board, wrapping with the board so the tile stays seamless.
        const double g = yd * 0.9 + 2.2 * fbm(xd / 16.0, yd / 8.0 + rzad * 3 + deska * 7, 603, 2, 4);
        c = miedzy(c, QColor(104, 66, 32), std::pow(0.5 + 0.5 * std::sin(g * 1.9), 5.0) * 0.5);
        c = jasniej(c, (mieszaj(std::uint32_t(x), std::uint32_t(y), 605) - 0.5) * 8);
        // The last row and column of each board darken to a seam, and the first row and column are
        // lightened.
        if (yd == 15 || xd == 63)
            c = QColor(70, 44, 22);
        else if (yd == 0 || xd == 0)
            c = jasniej(c, 14);
        return c;
    });
}

} // namespace

int main(int argc, char **argv)
{
    // QPainter needs a GUI application; no screen is wanted.
    std::vector<char *> argumenty(argv, argv + argc);
    char platforma[] = "-platform";
    char offscreen[] = "offscreen";
    argumenty.push_back(platforma);
    argumenty.push_back(offscreen);
    int liczba = int(argumenty.size());
    // liczba is passed by reference because QGuiApplication may remove the options it consumes.
    QGuiApplication aplikacja(liczba, argumenty.data());
    // The usage check runs after the application exists, so exit code 2 means a wrong call and 1
    // means a failed write.
    if (argc != 2) {
        std::fprintf(stderr, "usage: rysuj-kamienie <data folder>\n");
        return 2;
    }
    const QString dane = QString::fromLocal8Bit(argv[1]);
    const QString autor = QStringLiteral("Zebrulka");

    bool dobrze = true;
    // Because &= does not short-circuit, every set and background is written even after a failure.
    dobrze &= zestaw(dane, QStringLiteral("Drewno"), drewno(),
                     {QStringLiteral("Drewno"), autor,
                      QStringLiteral("Jasny klon,|wypalone oczka.|Grzbiety z orzecha|"
                                     "z klonową intarsją.||Tło: zielone sukno.")},
                     {QStringLiteral("Wood"), autor,
                      QStringLiteral("Light maple,|burnt pips.|Walnut backs|"
                                     "with a maple inlay.||Background:|green baize.")});
    dobrze &= zestaw(dane, QStringLiteral("Marmur"), marmur(),
                     {QStringLiteral("Marmur"), autor,
                      QStringLiteral("Biały marmur,|oczka z onyksu,|mosiężna listwa.|"
                                     "Grzbiety z zielonego|marmuru.||Tło: ciemny łupek.")},
                     {QStringLiteral("Marble"), autor,
                      QStringLiteral("White marble,|onyx pips,|a brass bar.|"
                                     "Green marble backs.||Background:|dark slate.")});
    dobrze &= zestaw(dane, QStringLiteral("Kontrast"), kontrast(),
                     {QStringLiteral("Kontrast"), autor,
                      QStringLiteral("Duże czarne oczka|na białym tle,|granatowe grzbiety:|"
                                     "łatwe do odczytania.||Tło: ciemny grafit.")},
                     {QStringLiteral("High contrast"), autor,
                      QStringLiteral("Large black pips|on white,|navy backs:|easy to read.||"
                                     "Background:|dark graphite.")});

    const QString tla = dane + QStringLiteral("/Tla");
    QDir().mkpath(tla);
    dobrze &= zapisz(sukno(), tla + QStringLiteral("/Drewno.bmp"));
    dobrze &= zapisz(lupek(), tla + QStringLiteral("/Marmur.bmp"));
    dobrze &= zapisz(grafit(), tla + QStringLiteral("/Kontrast.bmp"));
    // The background built into the program is saved alongside the drawn tiles as Piasek.bmp.
    dobrze &= zapisz(WbudowaneTloObraz(), tla + QStringLiteral("/Piasek.bmp"));
    dobrze &= zapisz(len(), tla + QStringLiteral("/Len.bmp"));
    dobrze &= zapisz(parkiet(), tla + QStringLiteral("/Parkiet.bmp"));
    return dobrze ? 0 : 1;
}
