#include "platform/Czcionka.h"

#include <QApplication>
#include <QFontDatabase>

#include <thread>

#ifdef ZEBRULKA_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {
// Set by the first attempt to load the configuration, wherever it ran.
bool g_konfiguracjaProbowana = false;

std::jthread &watekKonfiguracji()
{
    static std::jthread watek;
    return watek;
}

QString rodzina()
{
    static const QString znaleziona = [] {
        if (watekKonfiguracji().joinable())
            watekKonfiguracji().join();
        ZaladujKonfiguracjeCzcionek();
        const QString tahoma = QStringLiteral("Tahoma");
        if (QFontDatabase::families().contains(tahoma))
            return tahoma;
        const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
        const QStringList rodziny = QFontDatabase::applicationFontFamilies(id);
        return rodziny.isEmpty() ? QStringLiteral("Sans Serif") : rodziny.first();
    }();
    return znaleziona;
}
} // namespace

QFont CzcionkaOkien(int wysokoscPikseli)
{
    QFont f(rodzina());
    f.setPixelSize(wysokoscPikseli);
    return f;
}

void UstawCzcionkeOkien()
{
    QApplication::setFont(CzcionkaOkien());
}

void ZacznijWczytywanieCzcionek()
{
    if (!g_konfiguracjaProbowana && !watekKonfiguracji().joinable())
        watekKonfiguracji() = std::jthread([] { ZaladujKonfiguracjeCzcionek(); });
}

#ifdef ZEBRULKA_FONTCONFIG
static bool maFolderPamieci(FcConfig *konfiguracja)
{
    FcStrList *foldery = FcConfigGetCacheDirs(konfiguracja);
    const bool jest = foldery && FcStrListNext(foldery);
    if (foldery)
        FcStrListDone(foldery);
    return jest;
}
#endif

bool ZaladujKonfiguracjeCzcionek()
{
#ifdef ZEBRULKA_FONTCONFIG
    if (g_konfiguracjaProbowana)
        return false;
    g_konfiguracjaProbowana = true;
    FcConfig *konfiguracja = FcConfigCreate();
    if (!konfiguracja)
        return false;
    // The same files as fontconfig's own start reads (the system's, which takes
    // in the user's), with the same fonts. Anything unusual (no file, no cache
    // folder) is left to fontconfig's own start, which knows its fallbacks.
    if (!FcConfigParseAndLoad(konfiguracja, nullptr, FcTrue) || !maFolderPamieci(konfiguracja)
        || !FcConfigBuildFonts(konfiguracja) || !FcConfigSetCurrent(konfiguracja)) {
        FcConfigDestroy(konfiguracja);
        return false;
    }
    // Not released: it is the configuration of the whole run, and older fontconfig
    // takes it over without a reference of its own.
    return true;
#else
    return false;
#endif
}
