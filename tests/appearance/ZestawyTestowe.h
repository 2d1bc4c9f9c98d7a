#pragma once

// Fixtures shared by the appearance tests: stone sets and pictures written at test
// time with Qt's own BMP writer.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

namespace ZestawyTestowe {

// The colour of half n of a fixture set: top halves red with n in the green channel,
// bottom halves blue with n in the green channel, so that a pixel tells which
// picture it came from.
inline QColor KolorGornej(int n, int odcien = 0)
{
    return QColor(200, 20 * n + odcien, 0);
}

inline QColor KolorDolnej(int n, int odcien = 0)
{
    return QColor(odcien, 20 * n, 200);
}

inline bool ZapiszObraz(const QString &sciezka, const QSize &rozmiar, const QColor &kolor)
{
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.fill(kolor);
    return obraz.save(sciezka, "BMP");
}

// Writes the sixteen halves (and, when asked, an Info.ini) into katalog, which is
// created. odcien sets two fixture sets apart.
inline bool ZapiszZestaw(const QString &katalog, int odcien = 0, const QSize &rozmiar = QSize(30, 24))
{
    if (!QDir().mkpath(katalog))
        return false;
    for (int n = 0; n <= 7; ++n) {
        if (!ZapiszObraz(katalog + QStringLiteral("/g%1.bmp").arg(n), rozmiar, KolorGornej(n, odcien))
            || !ZapiszObraz(katalog + QStringLiteral("/d%1.bmp").arg(n), rozmiar, KolorDolnej(n, odcien)))
            return false;
    }
    return true;
}

inline bool ZapiszPlik(const QString &sciezka, const QByteArray &bajty)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::WriteOnly | QIODevice::Truncate) && plik.write(bajty) == bajty.size();
}

} // namespace ZestawyTestowe
