#include "platform/FormatCzasu.h"

#include <QRegularExpression>

TFormatCzasu::TFormatCzasu(const QLocale &lokalizacja)
    : m_lokalizacja(lokalizacja)
    , m_wzor(BezSekund(lokalizacja.timeFormat(QLocale::ShortFormat)))
{
}

QString TFormatCzasu::BezSekund(const QString &wzor)
{
    // Seconds (and fractions) go with the separator that precedes them; the
    // minutes are always shown with two digits.
    static const QRegularExpression sekundy(QStringLiteral("[^hHmaApPtz']*s+(\\.z+)?"));
    QString bez = wzor;
    bez.remove(sekundy);
    bez.replace(QRegularExpression(QStringLiteral("(?<!m)m(?!m)")), QStringLiteral("mm"));
    return bez.trimmed();
}

QString TFormatCzasu::Tekst(const QTime &czas) const
{
    return m_lokalizacja.toString(czas, m_wzor);
}
