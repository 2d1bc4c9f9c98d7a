#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <functional>
#include <utility>

class QWidget;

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

// Shows an error in the critical message box titled "Zebrulka".
void PokazBlad(const QString &komunikat);

// Tests replace the message box so that no modal window stops them; an empty
// function restores the box.
void UstawPokazywanieBledow(std::function<void(const QString &)> pokaz);

// Runs one handler body. An error ends the handler and is shown; the program goes
// on. Nothing may be thrown through Qt's event dispatch, so every handler the
// event loop reaches runs inside this.
template <typename F> bool Obsluz(F &&cialo)
{
    try {
        std::forward<F>(cialo)();
        return true;
    } catch (const Blad &b) {
        PokazBlad(b.komunikat());
    } catch (const std::exception &e) {
        PokazBlad(QString::fromUtf8(e.what()));
    }
    return false;
}
