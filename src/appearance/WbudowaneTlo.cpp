#include "appearance/WbudowaneTlo.h"

#include <QColor>
#include <QList>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int Bok = 100;

// A small generator of our own: the standard library's distributions may differ
// between libraries, and the tile must not.
class Losowanie
{
public:
    explicit Losowanie(std::uint32_t ziarno)
        : m_stan(ziarno)
    {
    }
    // Uniform in [0, 1).
    double liczba()
    {
        m_stan ^= m_stan << 13;
        m_stan ^= m_stan >> 17;
        m_stan ^= m_stan << 5;
        return (m_stan & 0xFFFFFF) / double(0x1000000);
    }

private:
    std::uint32_t m_stan;
};

// Value noise on a lattice of okres x okres cells that wraps around the tile's
// edges, so the texture continues seamlessly into the next tile. Where each pixel
// falls between the lattice's nodes is worked out once per axis: the tile is made
// at every start.
class Szum
{
public:
    Szum(int okres, Losowanie &los)
        : m_okres(okres)
        , m_wartosci(okres * okres)
    {
        for (double &w : m_wartosci)
            w = los.liczba() * 2 - 1;
        const double komorka = double(Bok) / m_okres;
        for (int p = 0; p < Bok; ++p) {
            const double f = p / komorka;
            const int w0 = int(std::floor(f));
            m_os[p] = {zawin(w0), zawin(w0 + 1), gladko(f - w0)};
        }
    }

    double wartosc(int x, int y) const
    {
        const Miejsce &mx = m_os[x];
        const Miejsce &my = m_os[y];
        const double *gorny = &m_wartosci[my.wezel0 * m_okres];
        const double *dolny = &m_wartosci[my.wezel1 * m_okres];
        const double a = gorny[mx.wezel0] + (gorny[mx.wezel1] - gorny[mx.wezel0]) * mx.t;
        const double b = dolny[mx.wezel0] + (dolny[mx.wezel1] - dolny[mx.wezel0]) * mx.t;
        return a + (b - a) * my.t;
    }

private:
    struct Miejsce {
        int wezel0, wezel1;
        double t;
    };

    static double gladko(double t) { return t * t * (3 - 2 * t); }
    int zawin(int w) const { return ((w % m_okres) + m_okres) % m_okres; }

    int m_okres;
    std::vector<double> m_wartosci;
    std::array<Miejsce, Bok> m_os;
};

// The palette: 224 shades of sand from dark to light around the middle colour,
// then 16 darker grains and 16 pale ones.
constexpr int OdcienieSrodek = 112;
constexpr int LiczbaOdcieni = 224;
constexpr int CiemneZiarna = 224;
constexpr int JasneZiarna = 240;

QColor miedzy(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QList<QRgb> paleta()
{
    const QColor ciemny(198, 164, 98);
    const QColor srodek(231, 203, 135);
    const QColor jasny(250, 232, 178);
    QList<QRgb> kolory(256);
    for (int i = 0; i < LiczbaOdcieni; ++i) {
        const QColor c = i < OdcienieSrodek
                             ? miedzy(ciemny, srodek, double(i) / OdcienieSrodek)
                             : miedzy(srodek, jasny, double(i - OdcienieSrodek) / (LiczbaOdcieni - OdcienieSrodek - 1));
        kolory[i] = c.rgb();
    }
    for (int i = 0; i < 16; ++i) {
        kolory[CiemneZiarna + i] = miedzy(QColor(150, 118, 74), QColor(188, 154, 100), i / 15.0).rgb();
        kolory[JasneZiarna + i] = miedzy(QColor(246, 236, 206), QColor(255, 250, 232), i / 15.0).rgb();
    }
    return kolory;
}

} // namespace

QImage WbudowaneTloObraz()
{
    Losowanie los(0x5A2D1E07u);
    // Broad dunes, then ever finer ripples: every period divides the tile's side.
    const std::array<Szum, 4> warstwy{Szum(4, los), Szum(10, los), Szum(20, los), Szum(50, los)};
    const std::array<double, 4> sily{0.35, 0.30, 0.25, 0.20};

    QImage obraz(Bok, Bok, QImage::Format_Indexed8);
    obraz.setColorTable(paleta());
    for (int y = 0; y < Bok; ++y) {
        uchar *wiersz = obraz.scanLine(y);
        for (int x = 0; x < Bok; ++x) {
            double t = 0;
            for (size_t i = 0; i < warstwy.size(); ++i)
                t += warstwy[i].wartosc(x, y) * sily[i];
            // Every grain of sand a little different from its neighbours.
            t += (los.liczba() - 0.5) * 0.55;
            const double ziarno = los.liczba();
            if (ziarno < 0.035) {
                wiersz[x] = uchar(CiemneZiarna + int(los.liczba() * 16));
            } else if (ziarno < 0.065) {
                wiersz[x] = uchar(JasneZiarna + int(los.liczba() * 16));
            } else {
                const int odcien = OdcienieSrodek + int(std::lround(t * 60));
                wiersz[x] = uchar(qBound(0, odcien, LiczbaOdcieni - 1));
            }
        }
    }
    return obraz;
}

QPixmap WbudowaneTlo()
{
    return QPixmap::fromImage(WbudowaneTloObraz());
}
