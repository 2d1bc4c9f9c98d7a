#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

// The clock of the status bar: the locale's short time pattern, hours and minutes
// only (hour with or without a leading zero, 12 or 24 hours, the locale's
// separator and its AM/PM marker where the pattern has one, or a day period in
// its place).
class TFormatCzasu
{
public:
    explicit TFormatCzasu(const QLocale &lokalizacja = QLocale::system());

    QString Wzor() const { return m_wzor; }
    QString Tekst(const QTime &czas) const;

    // The pattern without its seconds, and without the separator before them.
    static QString BezSekund(const QString &wzor);

private:
    QLocale m_lokalizacja;
    QString m_wzor;
};
