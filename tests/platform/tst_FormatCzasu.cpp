/*
 * Tests TFormatCzasu, which turns a locale's short time format into an hour-and-minute text
 * without seconds. Fixed rows check the text for a few locales. A sweep over every locale Qt knows
 * checks that no pattern letter leaks into the output. BezSekund is checked on hand-picked
 * patterns. It is also checked against a regular-expression statement of the same rule, over every
 * short and long format the locales carry plus some odd patterns.
 */
#include "platform/FormatCzasu.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

class TestFormatCzasu : public QObject
{
    Q_OBJECT

private slots:
    void godzinaIMinutyBezSekund_data()
    {
        QTest::addColumn<QString>("lokalizacja");
        QTest::addColumn<QTime>("czas");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("pl_PL, 24 h z zerem") << "pl_PL" << QTime(9, 5, 41) << "09:05";
        QTest::newRow("en_US, 12 h, AM na końcu") << "en_US" << QTime(9, 5, 41) << "9:05 AM";
        QTest::newRow("en_US po południu") << "en_US" << QTime(21, 30) << "9:30 PM";
        QTest::newRow("C: sekundy odcięte") << "C" << QTime(23, 59, 59) << "23:59";
        QTest::newRow("de_DE") << "de_DE" << QTime(7, 0) << "07:00";
        // zh_TW puts its day-period marker before the hour, so the marker's place in the pattern
        // must survive the seconds being dropped.
        QTest::newRow("zh_TW: pora dnia rano") << "zh_TW" << QTime(9, 5) << QStringLiteral("上午9:05");
        QTest::newRow("zh_TW: pora dnia po południu") << "zh_TW" << QTime(21, 30) << QStringLiteral("下午9:30");
        // fr_CA's pattern quotes a literal h, which must come out as the letter rather than be
        // read as an hour.
        QTest::newRow("fr_CA: litera w cudzysłowie") << "fr_CA" << QTime(9, 5) << "09 h 05";
    }

    void godzinaIMinutyBezSekund()
    {
        QFETCH(QString, lokalizacja);
        QFETCH(QTime, czas);
        QFETCH(QString, tekst);
        QCOMPARE(TFormatCzasu(QLocale(lokalizacja)).Tekst(czas), tekst);
    }

    // Every ASCII letter of a pattern is a pattern letter; the clock text may show
    // one only as part of the locale's own quoted words or of its AM/PM marker.
    void zadnaLiteraWzoruWTekscie()
    {
        const QRegularExpression literaAscii(QStringLiteral("[A-Za-z]"));
        for (const QLocale &l :
             QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            const QString wzor = l.timeFormat(QLocale::ShortFormat);
            QStringList slowa;
            // The AM/PM texts are allowed in all three cases, since the pattern letters choose
            // upper or lower case.
            for (const QString &s : {l.amText(), l.pmText()})
                slowa << s << s.toUpper() << s.toLower();
            // Splitting on the quote puts quoted text at the odd indexes: "H 'h' mm" gives "H ",
            // "h" and " mm". A doubled quote gives an empty part, which is skipped.
            const QStringList czesci = wzor.split(QLatin1Char('\''));
            for (qsizetype i = 1; i < czesci.size(); i += 2)
                if (!czesci[i].isEmpty())
                    slowa << czesci[i];
            // The longest first, so that "a.m." goes before an "a" of another word.
            std::sort(slowa.begin(), slowa.end(),
                      [](const QString &a, const QString &b) { return a.size() > b.size(); });
            const TFormatCzasu format(l);
            for (const QTime &czas : {QTime(9, 5), QTime(21, 30)}) {
                const QString tekst = format.Tekst(czas);
                // After every allowed word is removed, any ASCII letter left came from the pattern
                // itself.
                QString reszta = tekst;
                for (const QString &s : slowa)
                    if (!s.isEmpty())
                        reszta.replace(s, QString());
                QVERIFY2(!reszta.contains(literaAscii),
                         qPrintable(QStringLiteral("%1: \"%2\" gives \"%3\"").arg(l.name(), wzor, tekst)));
            }
        }
    }

    void wzorBezSekund_data()
    {
        QTest::addColumn<QString>("wzor");
        QTest::addColumn<QString>("bez");
        QTest::newRow("HH:mm:ss") << "HH:mm:ss"
                                  << "HH:mm";
        QTest::newRow("h:mm:ss AP") << "h:mm:ss AP"
                                    << "h:mm AP";
        QTest::newRow("AP h:mm:ss") << "AP h:mm:ss"
                                    << "AP h:mm";
        QTest::newRow("H.mm.ss") << "H.mm.ss"
                                 << "H.mm";
        // A one-digit minute is widened, so five past nine reads 9:05 and not 9:5.
        QTest::newRow("minuty jednocyfrowe") << "H:m"
                                             << "H:mm";
    }

    void wzorBezSekund()
    {
        QFETCH(QString, wzor);
        QFETCH(QString, bez);
        QCOMPARE(TFormatCzasu::BezSekund(wzor), bez);
    }

    // The rule as regular expressions say it, against the hand scan, over every
    // pattern the locales have and a few odd ones of our own.
    void jakWyrazeniaRegularne_data()
    {
        QTest::addColumn<QString>("wzor");
        QSet<QString> wzory{
            QStringLiteral("ss"),        QStringLiteral("h:mm:ss.zzz AP"), QStringLiteral("h 'o''clock' s"),
            QStringLiteral("H:mm:ss. "), QStringLiteral("m.s.s"),          QStringLiteral("HH:mm:ss t"),
            QStringLiteral("s h"),       QStringLiteral("mmm m:s"),        QStringLiteral("H:mm:s.zz.z")};
        for (const QLocale &l :
             QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory))
            for (auto format : {QLocale::ShortFormat, QLocale::LongFormat})
                wzory.insert(l.timeFormat(format));
        // A QSet has already dropped the patterns shared by many locales; sorting gives the rows a
        // stable order from run to run.
        QStringList posortowane(wzory.begin(), wzory.end());
        posortowane.sort();
        for (const QString &w : posortowane)
            QTest::newRow(qPrintable(w)) << w;
    }

    void jakWyrazeniaRegularne()
    {
        QFETCH(QString, wzor);
        QString wzorzec = wzor;
        // Each run of s, with an optional .zzz fraction, is deleted together with whatever
        // precedes it that is not an hour, minute, AM/PM, zone or quote character. For example,
        // "h:mm:ss AP" loses ":ss" and becomes "h:mm AP".
        wzorzec.remove(QRegularExpression(QStringLiteral("[^hHmaApPtz']*s+(\\.z+)?")));
        // A lone m, with no m on either side, becomes mm; "mmm" is left alone.
        wzorzec.replace(QRegularExpression(QStringLiteral("(?<!m)m(?!m)")), QStringLiteral("mm"));
        // Trimming removes leftover space, as in "s h", which becomes " h" after removal and then
        // "h".
        QCOMPARE(TFormatCzasu::BezSekund(wzor), wzorzec.trimmed());
    }
};

QTEST_MAIN(TestFormatCzasu)
#include "tst_FormatCzasu.moc"
