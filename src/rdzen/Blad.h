#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <utility>

// The one error the game raises: a failed file operation, a conversion that
// refuses its text, a refused write. Its message is what the error box shows.
class Blad : public std::exception
{
public:
    explicit Blad(QString komunikat)
        : m_komunikat(std::move(komunikat))
        , m_utf8(m_komunikat.toUtf8())
    {
    }
    const QString &komunikat() const noexcept { return m_komunikat; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_komunikat;
    QByteArray m_utf8;
};
