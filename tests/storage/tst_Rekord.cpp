/*
 * Tests the record scrambling: Zakoduj XORs each byte with the key byte at its position modulo the
 * key length and writes two lower-case hex digits per byte, and Odkoduj reverses this. The decode
 * rows pin down malformed input: upper-case digits are accepted, an odd last digit is dropped, and
 * a pair that is not hex becomes a blank that still meets the key. The last test takes the best
 * time through the file path: its decimal text is scrambled, then read back with TekstZBajtow and
 * StrToInt.
 */
#include "rdzen/Blad.h"
#include "storage/Kodowanie.h"
#include "storage/Konwersja.h"
#include "storage/Rekord.h"

#include <QTest>

#include <algorithm>

class TstRekord : public QObject
{
    Q_OBJECT

private slots:
    void kluczRekordu();
    void wszystkieBajtyWracaja_data();
    void wszystkieBajtyWracaja();
    void zakoduj_data();
    void zakoduj();
    void kluczZaczynaOdNowaPoDziewieciu();
    void odkoduj_data();
    void odkoduj();
    void czasZRekordu_data();
    void czasZRekordu();
};

void TstRekord::kluczRekordu()
{
    const QByteArray klucz(KluczRekordu);
    // The restart test below counts on exactly nine characters, and these must be lower-case
    // letters or digits.
    QCOMPARE(klucz.size(), 9);
    for (char c : klucz)
        QVERIFY2((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'), klucz.constData());
}

void TstRekord::wszystkieBajtyWracaja_data()
{
    QTest::addColumn<QByteArray>("klucz");
    // The rows range from nine key bytes, to one byte that meets every input byte, to no key,
    // where bytes pass through unchanged.
    QTest::newRow("record key") << QByteArray(KluczRekordu);
    QTest::newRow("one-character key") << QByteArray("k");
    QTest::newRow("empty key") << QByteArray();
}

void TstRekord::wszystkieBajtyWracaja()
{
    QFETCH(QByteArray, klucz);
    QByteArray wszystkie;
    // There are 256 bytes forwards and 256 backwards, so 512 plain bytes must become 1024 hex
    // characters.
    for (int b = 0; b < 256; ++b)
        wszystkie.append(char(b));
    // Also backwards, so that every byte meets more than one key position.
    QByteArray tekst = wszystkie;
    std::reverse(wszystkie.begin(), wszystkie.end());
    tekst += wszystkie;

    const QByteArray zakodowany = Zakoduj(klucz, tekst);
    QCOMPARE(zakodowany.size(), 2 * tekst.size());
    for (char c : zakodowany)
        QVERIFY2((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'), zakodowany.constData());
    QCOMPARE(Odkoduj(klucz, zakodowany), tekst);
    // Decoding must ignore the case of the hex digits.
    QCOMPARE(Odkoduj(klucz, zakodowany.toUpper()), tekst);
}

void TstRekord::zakoduj_data()
{
    QTest::addColumn<QByteArray>("klucz");
    QTest::addColumn<QByteArray>("tekst");
    QTest::addColumn<QByteArray>("zakodowany");

    QTest::newRow("empty text") << QByteArray(KluczRekordu) << QByteArray() << QByteArray();
    // 'A' ^ 'a' = 0x20, 'A' ^ 'b' = 0x23, 'A' ^ 'c' = 0x22, then the key starts again.
    QTest::newRow("key repeats") << QByteArray("abc") << QByteArray("AAAA") << QByteArray("20232220");
    QTest::newRow("empty key: bytes as they are")
        << QByteArray() << QByteArray("\x00\x7f\xff", 3) << QByteArray("007fff");
    // A single byte 0x1e is written as "1e", high nibble first, not "e1".
    QTest::newRow("high nibble first") << QByteArray() << QByteArray("\x1e") << QByteArray("1e");
}

void TstRekord::zakoduj()
{
    QFETCH(QByteArray, klucz);
    QFETCH(QByteArray, tekst);
    QFETCH(QByteArray, zakodowany);
    QCOMPARE(Zakoduj(klucz, tekst), zakodowany);
}

void TstRekord::kluczZaczynaOdNowaPoDziewieciu()
{
    // Zero bytes scramble to the key itself: the 10th and the 19th byte meet its first
    // character again.
    const QByteArray klucz(KluczRekordu);
    const QByteArray zera(19, '\0');
    // There are 19 bytes, so the output is 38 hex characters: positions 0 to 8 give the key, 9 to
    // 17 give it again, and 18 gives its first character.
    QCOMPARE(Zakoduj(klucz, zera), (klucz + klucz + klucz.left(1)).toHex());
    QCOMPARE(Odkoduj(klucz, (klucz + klucz + klucz.left(1)).toHex()), zera);
}

void TstRekord::odkoduj_data()
{
    QTest::addColumn<QByteArray>("klucz");
    QTest::addColumn<QByteArray>("zakodowany");
    QTest::addColumn<QByteArray>("tekst");
    const QByteArray k(KluczRekordu);
    // Gives the byte that c becomes at that position, so rows with the key are built without fixed
    // hex.
    const auto zKluczem = [&k](char c, int pozycja) { return char(c ^ k[pozycja % k.size()]); };

    QTest::newRow("empty") << k << QByteArray() << QByteArray();
    // 0x4A is 'J' and 0x4b is 'K', so mixed case decodes the same.
    QTest::newRow("upper-case digits") << QByteArray() << QByteArray("4A4b") << QByteArray("JK");
    // 0x41 is 'A', and the lone trailing '4' yields nothing.
    QTest::newRow("odd length drops the last") << QByteArray() << QByteArray("414") << QByteArray("A");
    QTest::newRow("one character only") << QByteArray() << QByteArray("4") << QByteArray();
    QTest::newRow("non-hex pair is a blank") << QByteArray() << QByteArray("41zz42") << QByteArray("A B");
    // A single bad digit spoils the whole pair.
    QTest::newRow("one bad digit spoils the pair") << QByteArray() << QByteArray("4G") << QByteArray(" ");
    // The blank takes the pair's place before the key is applied, so it comes out as ' ' XOR the
    // key's first character, and the next pair still decodes at position 1.
    QTest::newRow("non-hex pair with the key")
        << k << QByteArray("zz") + Zakoduj(k, "ab").mid(2) << QByteArray() + zKluczem(' ', 0) + 'b';
    // The two UTF-8 bytes form one non-hex pair and so give one blank.
    QTest::newRow("non-ASCII bytes") << QByteArray()
                                     << QByteArray("\xC5\x82"
                                                   "41")
                                     << QByteArray(" A");
    // "Jan" encodes to six characters, and the odd seventh is dropped.
    QTest::newRow("odd length with the key") << k << Zakoduj(k, "Jan") + "7" << QByteArray("Jan");
}

void TstRekord::odkoduj()
{
    QFETCH(QByteArray, klucz);
    QFETCH(QByteArray, zakodowany);
    QFETCH(QByteArray, tekst);
    QCOMPARE(Odkoduj(klucz, zakodowany), tekst);
}

void TstRekord::czasZRekordu_data()
{
    // The best time goes through the file as scrambled decimal text.
    QTest::addColumn<QByteArray>("jawny");
    QTest::addColumn<int>("dlugosc");
    QTest::addColumn<int>("czas");
    // The encoded length is always twice the plain text: " 120" is 4 bytes and so 8. The leading
    // blank and the minus sign must survive StrToInt.
    QTest::newRow("999") << QByteArray("999") << 6 << 999;
    QTest::newRow("45") << QByteArray("45") << 4 << 45;
    QTest::newRow("leading blank") << QByteArray(" 120") << 8 << 120;
    QTest::newRow("negative") << QByteArray("-3") << 4 << -3;
}

void TstRekord::czasZRekordu()
{
    QFETCH(QByteArray, jawny);
    QFETCH(int, dlugosc);
    QFETCH(int, czas);
    const QByteArray zakodowany = Zakoduj(KluczRekordu, jawny);
    QCOMPARE(zakodowany.size(), dlugosc);
    QCOMPARE(StrToInt(TekstZBajtow(Odkoduj(KluczRekordu, zakodowany))), czas);
}

QTEST_APPLESS_MAIN(TstRekord)
#include "tst_Rekord.moc"
