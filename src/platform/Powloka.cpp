#include "platform/Powloka.h"

#include <QDesktopServices>
#include <QUrl>

namespace Powloka {

namespace {
std::function<void(const QString &)> &zastepstwo()
{
    static std::function<void(const QString &)> f;
    return f;
}
} // namespace

void OtworzAdres(const QString &adres)
{
    if (zastepstwo()) {
        zastepstwo()(adres);
        return;
    }
    // The desktop starts the program on its own; whether it could is not our concern.
    QDesktopServices::openUrl(QUrl(adres));
}

void UstawOtwieranie(std::function<void(const QString &)> otworz)
{
    zastepstwo() = std::move(otworz);
}

} // namespace Powloka
