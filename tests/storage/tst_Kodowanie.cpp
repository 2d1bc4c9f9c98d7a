/*
 * Tests how stored bytes become text and how text goes back to bytes. TekstZBajtow reads a value
 * as UTF-8 when the whole value is well-formed UTF-8, and otherwise reads every byte as
 * Windows-1250. BajtyTekstu is expected to give exactly what QString::toUtf8 gives. The rows cover
 * both branches, and also which malformed inputs push the whole value to the fallback.
 */
#include "storage/Kodowanie.h"

#include <QTest>

class TstKodowanie : public QObject
{
    Q_OBJECT

private slots:
    void tekstZBajtow_data();
    void tekstZBajtow();
    void tekstWracaJakoUtf8();
};

void TstKodowanie::tekstZBajtow_data()
{
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<QString>("tekst");

    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("ASCII") << QByteArray("C:/Gry/Zebrulka 1.0/") << QStringLiteral("C:/Gry/Zebrulka 1.0/");
    QTest::newRow("UTF-8 Polish letters")
        << QByteArray("\xC4\x85\xC4\x87\xC4\x99\xC5\x82\xC5\x84\xC3\xB3\xC5\x9B\xC5\xBA\xC5\xBC")
        << QStringLiteral("ąćęłńóśźż");
    QTest::newRow("UTF-8 outside the BMP") << QByteArray("\xF0\x9F\x82\xA1") << QStringLiteral("\U0001F0A1");
    // The explicit length 3 keeps the middle NUL, since the plain char* constructor would stop at
    // it.
    QTest::newRow("NUL kept") << QByteArray("a\0b", 3) << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));

    // Files written by the Windows version of the game.
    QTest::newRow("Windows-1250 small letters")
        << QByteArray("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF") << QStringLiteral("ąćęłńóśźż");
    QTest::newRow("Windows-1250 capitals")
        << QByteArray("\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF") << QStringLiteral("ĄĆĘŁŃÓŚŹŻ");
    QTest::newRow("Windows-1250 name") << QByteArray("Pawe\xB3 \xAF\xF3\xB3w") << QStringLiteral("Paweł Żółw");
    QTest::newRow("Windows-1250 euro sign") << QByteArray("5 \x80") << QStringLiteral("5 €");
    // Bytes the code page leaves undefined come back as the code point with the same number, so no
    // byte is lost.
    QTest::newRow("bytes with no character keep their code")
        << QByteArray("\x81\x83\x88\x90\x98") << QStringLiteral("\u0081\u0083\u0088\u0090\u0098");
    // Malformed UTF-8 is not UTF-8: the whole value is taken as Windows-1250.
    QTest::newRow("overlong form") << QByteArray("\xC0\x80") << QStringLiteral("Ŕ€");
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << QStringLiteral("í\u00A0€");
    QTest::newRow("cut sequence at the end") << QByteArray("ab\xC4") << QStringLiteral("abÄ");
    // The first two bytes alone would be one valid UTF-8 letter. The stray third byte makes the
    // whole value invalid, so each of the three bytes becomes its own character, giving three
    // characters, not two.
    QTest::newRow("valid UTF-8 mixed with a stray byte") << QByteArray("\xC5\x82\xB3") << QStringLiteral("Ĺ‚ł");
}

void TstKodowanie::tekstZBajtow()
{
    QFETCH(QByteArray, bajty);
    QFETCH(QString, tekst);
    QCOMPARE(TekstZBajtow(bajty), tekst);
}

void TstKodowanie::tekstWracaJakoUtf8()
{
    const QString sciezka = QStringLiteral("/home/gracz/Tła/Żółta łąka ☀.bmp");
    const QByteArray bajty = BajtyTekstu(sciezka);
    QCOMPARE(bajty, sciezka.toUtf8());
    // The round trip works because bytes written as valid UTF-8 take the UTF-8 branch when read
    // back.
    QCOMPARE(TekstZBajtow(bajty), sciezka);
}

QTEST_APPLESS_MAIN(TstKodowanie)
#include "tst_Kodowanie.moc"
