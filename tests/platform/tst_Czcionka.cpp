/*
 * Checks that ZaladujKonfiguracjeCzcionek installs a fontconfig configuration that matches fonts
 * exactly as a plain FcInitLoadConfigAndFonts start does. It must still honour the player's own
 * fonts.conf and succeed only on its first call. initTestCase writes a user file into a temporary
 * XDG_CONFIG_HOME, loads the configuration and then builds an independent reference. The tests
 * compare the full match for each request under the current configuration (nullptr) with the match
 * under that reference.
 */
#include "platform/Czcionka.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fontconfig/fontconfig.h>

namespace {

// What a configuration makes of a font request: the whole matched pattern, file and
// rendering settings (antialiasing, hinting, sub-pixel order…) included.
QByteArray dopasowanie(FcConfig *konfiguracja, const QByteArray &zadanie)
{
    // The name string, such as "Tahoma:pixelsize=11", becomes a pattern. It then goes through
    // configuration and default substitution, in the order FcFontMatch expects, before matching.
    FcPattern *wzorzec = FcNameParse(reinterpret_cast<const FcChar8 *>(zadanie.constData()));
    FcConfigSubstitute(konfiguracja, wzorzec, FcMatchPattern);
    FcDefaultSubstitute(wzorzec);
    FcResult wynik = FcResultNoMatch;
    FcPattern *znaleziony = FcFontMatch(konfiguracja, wzorzec, &wynik);
    // This is kept when nothing matches, so two configurations that both fail on a request compare
    // equal.
    QByteArray tekst = "(no match)";
    if (znaleziony) {
        // FcNameUnparse allocates the string; it is copied into the QByteArray before being freed.
        FcChar8 *opis = FcNameUnparse(znaleziony);
        tekst = reinterpret_cast<const char *>(opis);
        FcStrFree(opis);
        FcPatternDestroy(znaleziony);
    }
    FcPatternDestroy(wzorzec);
    return tekst;
}

} // namespace

class TestCzcionka : public QObject
{
    Q_OBJECT

    QTemporaryDir m_konfiguracjaUzytkownika;
    // The reference configuration is owned by the test and destroyed in cleanupTestCase.
    FcConfig *m_wlasnyStart = nullptr;

private slots:
    void initTestCase()
    {
        // A player's own settings, which must still count: no antialiasing at all.
        QVERIFY(QDir(m_konfiguracjaUzytkownika.path()).mkpath(QStringLiteral("fontconfig")));
        QFile plik(m_konfiguracjaUzytkownika.filePath(QStringLiteral("fontconfig/fonts.conf")));
        QVERIFY(plik.open(QIODevice::WriteOnly));
        plik.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                   "<fontconfig><match target=\"font\"><edit name=\"antialias\" mode=\"assign\">"
                   "<bool>false</bool></edit></match></fontconfig>\n");
        plik.close();
        // The variable is set before either configuration loads, so both read the same user file.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_konfiguracjaUzytkownika.path()));

        // This is the first call and must succeed; raz checks that a second call reports false.
        QVERIFY(ZaladujKonfiguracjeCzcionek());
        // fontconfig's own start, the way Qt would have made it.
        m_wlasnyStart = FcInitLoadConfigAndFonts();
        QVERIFY(m_wlasnyStart);
    }

    void cleanupTestCase() { FcConfigDestroy(m_wlasnyStart); }

    void jakWlasnyStartFontconfigu_data()
    {
        QTest::addColumn<QByteArray>("zadanie");
        QTest::newRow("sans-serif") << QByteArray("sans-serif");
        QTest::newRow("serif") << QByteArray("serif");
        QTest::newRow("monospace") << QByteArray("monospace:bold");
        // The rows cover generic families, fixed pixel sizes, languages and a missing family, so
        // fallback matching is compared too.
        QTest::newRow("the windows' font") << QByteArray("Tahoma:pixelsize=11");
        QTest::newRow("a small size") << QByteArray("DejaVu Sans:pixelsize=9");
        QTest::newRow("Polish") << QByteArray("sans-serif:lang=pl");
        QTest::newRow("Japanese") << QByteArray("sans-serif:lang=ja");
        QTest::newRow("a family nobody has") << QByteArray("No Such Family:italic");
    }

    void jakWlasnyStartFontconfigu()
    {
        QFETCH(QByteArray, zadanie);
        // nullptr means fontconfig's current configuration, which is the one the loader installed.
        QCOMPARE(dopasowanie(nullptr, zadanie), dopasowanie(m_wlasnyStart, zadanie));
    }

    void ustawieniaGraczaObowiazuja()
    {
        // The user file assigns antialias false, so the match must carry it; on failure, the
        // message prints the whole matched pattern.
        QVERIFY2(dopasowanie(nullptr, "sans-serif").contains(":antialias=False"),
                 dopasowanie(nullptr, "sans-serif").constData());
    }

    void raz()
    {
        // The configuration in use is never swapped under Qt's feet.
        QVERIFY(!ZaladujKonfiguracjeCzcionek());
    }
};

QTEST_APPLESS_MAIN(TestCzcionka)
#include "tst_Czcionka.moc"
