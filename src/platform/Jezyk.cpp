/*
 * Decides the game's language from a test override or the system locale, and installs Qt's Polish
 * translation to match.
 */
#include "platform/Jezyk.h"

#include "platform/JezykSystemu.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
std::optional<bool> &wymuszony()
{
    static std::optional<bool> polski;
    return polski;
}
} // namespace

bool JezykPolski()
{
    if (wymuszony())
        return *wymuszony();
    return JezykSystemuPolski();
}

void UstawTlumaczenieQt()
{
    // Static so the translator outlives the call while the application holds it by address.
    static QTranslator tlumaczenie;
    // Removed first, so a later call after the language changes leaves no stale Polish translation
    // installed.
    QCoreApplication::removeTranslator(&tlumaczenie);
    if (JezykPolski()
        && tlumaczenie.load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&tlumaczenie);
}

void UstawJezykTestowy(std::optional<bool> polski)
{
    wymuszony() = polski;
}

QString Tekst(const TTekst &tekst)
{
    return QString::fromUtf8(PoJezyku(tekst));
}
