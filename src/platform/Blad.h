#pragma once

#include "rdzen/Blad.h"

#include <QString>

#include <functional>
#include <utility>

class QWidget;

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
