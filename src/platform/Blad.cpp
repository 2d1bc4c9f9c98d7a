/*
 * Routes each error message either to a replacement function set by tests or to a critical message
 * box.
 */
#include "platform/Blad.h"

#include <QApplication>
#include <QMessageBox>

namespace {
std::function<void(const QString &)> &zastepstwo()
{
    // Starts empty, so the message box is used until a replacement is set.
    static std::function<void(const QString &)> pokaz;
    return pokaz;
}
} // namespace

void PokazBlad(const QString &komunikat)
{
    if (zastepstwo()) {
        zastepstwo()(komunikat);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Zebrulka"), komunikat);
}

void UstawPokazywanieBledow(std::function<void(const QString &)> pokaz)
{
    zastepstwo() = std::move(pokaz);
}
