#include "platform/FormatCzasu.h"

#include <QStringView>

namespace {
// Qt's toString knows no "B", the day period of some locales (zh_TW: "Bh:mm"), and
// would show the letter itself: it is the morning/afternoon marker there. Quoted
// text is the locale's own words and stays as it is.
QString poraDniaJakoAP(const QString &wzor)
{
    QString wynik;
    bool wCudzyslowie = false;
    for (qsizetype i = 0; i < wzor.size(); ++i) {
        const QChar c = wzor[i];
        if (c == QLatin1Char('\''))
            wCudzyslowie = !wCudzyslowie;
        if (wCudzyslowie || c != QLatin1Char('B')) {
            wynik += c;
            continue;
        }
        while (i + 1 < wzor.size() && wzor[i + 1] == QLatin1Char('B'))
            ++i;
        wynik += QStringLiteral("AP");
    }
    return wynik;
}
} // namespace

TFormatCzasu::TFormatCzasu(const QLocale &lokalizacja)
    : m_lokalizacja(lokalizacja)
    , m_wzor(BezSekund(poraDniaJakoAP(lokalizacja.timeFormat(QLocale::ShortFormat))))
{
}

QString TFormatCzasu::BezSekund(const QString &wzor)
{
    // Seconds (and fractions) go with the separator that precedes them: within a
    // run of characters that are not hour, minute, AM/PM, zone or quote letters,
    // everything up to the run's last "s" goes, with a ".zzz" after it. Scanned by
    // hand: a regular expression engine would cost the start more than the rest
    // of the status bar.
    const auto wSerii = [](QChar c) { return !QStringView(u"hHmaApPtz'").contains(c); };
    const qsizetype n = wzor.size();
    QString bez;
    for (qsizetype i = 0; i < n;) {
        if (!wSerii(wzor[i])) {
            bez += wzor[i++];
            continue;
        }
        qsizetype koniecSerii = i;
        qsizetype ostatnieS = -1;
        for (; koniecSerii < n && wSerii(wzor[koniecSerii]); ++koniecSerii)
            if (wzor[koniecSerii] == QLatin1Char('s'))
                ostatnieS = koniecSerii;
        if (ostatnieS < 0) {
            bez += QStringView(wzor).mid(i, koniecSerii - i);
            i = koniecSerii;
            continue;
        }
        i = ostatnieS + 1;
        if (i + 1 < n && wzor[i] == QLatin1Char('.') && wzor[i + 1] == QLatin1Char('z')) {
            for (++i; i < n && wzor[i] == QLatin1Char('z');)
                ++i;
        }
    }
    // The minutes are always shown with two digits.
    QString wynik;
    for (qsizetype i = 0; i < bez.size(); ++i) {
        const bool m = bez[i] == QLatin1Char('m');
        wynik += bez[i];
        if (m && (i == 0 || bez[i - 1] != QLatin1Char('m')) && (i + 1 == bez.size() || bez[i + 1] != QLatin1Char('m')))
            wynik += QLatin1Char('m');
    }
    return wynik.trimmed();
}

QString TFormatCzasu::Tekst(const QTime &czas) const
{
    return m_lokalizacja.toString(czas, m_wzor);
}
