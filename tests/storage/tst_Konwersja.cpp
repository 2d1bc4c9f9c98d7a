/*
 * Tests integer parsing for settings values. KonwersjaScisla returns an empty optional for any
 * text it refuses. StrToInt returns the number or throws Blad with a fixed message. The rows
 * accept leading spaces, an optional sign and decimal digits, or a hex marker ($, x, X, 0x, 0X)
 * with at most eight hex digits and no sign. The result must fit in qint32.
 */
#include "rdzen/Blad.h"
#include "storage/Konwersja.h"

#include <QTest>

#include <limits>

// A data column of std::optional<qint32> needs the type known to Qt's meta-type system.
Q_DECLARE_METATYPE(std::optional<qint32>)

class TstKonwersja : public QObject
{
    Q_OBJECT

private slots:
    void scisla_data();
    void scisla();
    void strToIntPodajeLiczbe();
    void strToIntOdmawia_data();
    void strToIntOdmawia();
};

void TstKonwersja::scisla_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<std::optional<qint32>>("liczba");
    // An empty optional is the expected result for every refused text.
    const std::optional<qint32> nie;
    const qint32 min = std::numeric_limits<qint32>::min();
    const qint32 max = std::numeric_limits<qint32>::max();

    QTest::newRow("zero") << "0" << std::optional<qint32>(0);
    QTest::newRow("digits") << "45" << std::optional<qint32>(45);
    QTest::newRow("plus") << "+7" << std::optional<qint32>(7);
    QTest::newRow("minus") << "-7" << std::optional<qint32>(-7);
    QTest::newRow("minus zero") << "-0" << std::optional<qint32>(0);
    QTest::newRow("leading spaces") << "   120" << std::optional<qint32>(120);
    // Leading zeros do not count toward overflow: 21 characters still give 12.
    QTest::newRow("leading zeros") << "000000000000000000012" << std::optional<qint32>(12);
    QTest::newRow("largest") << "2147483647" << std::optional<qint32>(max);
    QTest::newRow("smallest") << "-2147483648" << std::optional<qint32>(min);
    QTest::newRow("one above largest") << "2147483648" << nie;
    QTest::newRow("one below smallest") << "-2147483649" << nie;
    QTest::newRow("far too large") << "99999999999" << nie;
    // Twenty-one digits are beyond even the 64-bit range, and the text must still be refused.
    QTest::newRow("far too many digits") << "184467440737095516161" << nie;

    QTest::newRow("$ hex") << "$1A" << std::optional<qint32>(26);
    QTest::newRow("$ lower hex") << "$1a" << std::optional<qint32>(26);
    QTest::newRow("x hex") << "x1A" << std::optional<qint32>(26);
    QTest::newRow("X hex") << "X1a" << std::optional<qint32>(26);
    QTest::newRow("0x hex") << "0x1A" << std::optional<qint32>(26);
    QTest::newRow("0X hex") << "0X1A" << std::optional<qint32>(26);
    QTest::newRow("hex after spaces") << "  $ff" << std::optional<qint32>(255);
    // Hex gives a 32-bit pattern, not a magnitude. All bits set is -1 as a qint32, and $80000000,
    // the sign bit alone, is the smallest value.
    QTest::newRow("eight digits, all ones") << "$FFFFFFFF" << std::optional<qint32>(-1);
    QTest::newRow("eight digits, top bit") << "$80000000" << std::optional<qint32>(min);
    QTest::newRow("eight digits with zeros") << "$00000001" << std::optional<qint32>(1);
    // Nine digits are refused even though the value would fit, so the limit is on the count of
    // digits; $00000001 with eight digits passes.
    QTest::newRow("nine digits") << "$000000001" << nie;
    QTest::newRow("marker alone") << "$" << nie;
    QTest::newRow("0x alone") << "0x" << nie;
    QTest::newRow("x alone") << "x" << nie;
    QTest::newRow("signed hex") << "-$1A" << nie;
    QTest::newRow("plus hex") << "+0x1A" << nie;
    QTest::newRow("not a hex digit") << "$1G" << nie;

    QTest::newRow("empty") << "" << nie;
    QTest::newRow("spaces only") << "   " << nie;
    QTest::newRow("sign alone") << "-" << nie;
    // Only spaces before everything else are skipped. A blank after the sign or at the end, or a
    // tab even in front, makes the text invalid.
    QTest::newRow("space after sign") << "- 7" << nie;
    QTest::newRow("trailing space") << "7 " << nie;
    QTest::newRow("trailing letters") << "12abc" << nie;
    QTest::newRow("inner space") << "1 2" << nie;
    QTest::newRow("leading tab") << "\t7" << nie;
    QTest::newRow("word") << "true" << nie;
    QTest::newRow("fraction") << "1.5" << nie;
    // Digits of other scripts are refused, though Unicode classes them as decimal digits; only
    // ASCII 0 to 9 pass.
    QTest::newRow("other script's digits") << QStringLiteral("\u0663") << nie;
    QTest::newRow("full-width digit") << QStringLiteral("\uFF11") << nie;
}

void TstKonwersja::scisla()
{
    QFETCH(QString, tekst);
    QFETCH(std::optional<qint32>, liczba);
    const std::optional<qint32> wynik = KonwersjaScisla(tekst);
    // Presence is compared first, so a refused row never dereferences an empty optional.
    QCOMPARE(wynik.has_value(), liczba.has_value());
    if (liczba)
        QCOMPARE(*wynik, *liczba);
}

void TstKonwersja::strToIntPodajeLiczbe()
{
    QCOMPARE(StrToInt(QStringLiteral(" 120")), 120);
    // $3E7 is 3·256 + 14·16 + 7 = 999.
    QCOMPARE(StrToInt(QStringLiteral("$3E7")), 999);
}

void TstKonwersja::strToIntOdmawia_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::newRow("name") << "Jan";
    QTest::newRow("digits then more") << "120x";
    QTest::newRow("empty") << "";
}

void TstKonwersja::strToIntOdmawia()
{
    QFETCH(QString, tekst);
    try {
        StrToInt(tekst);
        QFAIL("no error raised");
    } catch (const Blad &b) {
        // The message quotes the input as given, so the empty row expects '' is not a valid
        // integer value.
        QCOMPARE(b.komunikat(), QStringLiteral("'%1' is not a valid integer value").arg(tekst));
    }
}

QTEST_APPLESS_MAIN(TstKonwersja)
#include "tst_Konwersja.moc"
