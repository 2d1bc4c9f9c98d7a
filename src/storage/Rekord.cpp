/*
 * Scrambles text into hexadecimal and back. Zakoduj XORs each byte with the key byte at its index
 * modulo the key's length, then writes the result as two lower-case hexadecimal digits. Odkoduj
 * rebuilds each byte from a pair of digits and XORs it with the same key byte, and because XOR
 * undoes itself, the original text comes back.
 */
#include "storage/Rekord.h"

namespace {
int wartoscCyfryHex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

unsigned char zKluczem(unsigned char bajt, QByteArrayView klucz, qsizetype pozycja)
{
    if (klucz.isEmpty())
        return bajt;
    // For example, byte 0x41 with key byte 0x01 gives 0x40, which Zakoduj writes as "40".
    return bajt ^ static_cast<unsigned char>(klucz[pozycja % klucz.size()]);
}
} // namespace

QByteArray Zakoduj(QByteArrayView klucz, QByteArrayView tekst)
{
    static constexpr char cyfry[] = "0123456789abcdef";
    QByteArray wynik;
    wynik.reserve(tekst.size() * 2);
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const unsigned char c = zKluczem(static_cast<unsigned char>(tekst[i]), klucz, i);
        wynik.append(cyfry[c >> 4]);
        wynik.append(cyfry[c & 0x0F]);
    }
    return wynik;
}

QByteArray Odkoduj(QByteArrayView klucz, QByteArrayView zakodowany)
{
    // Integer division drops a last unpaired character.
    const qsizetype pary = zakodowany.size() / 2;
    QByteArray wynik;
    wynik.reserve(pary);
    for (qsizetype j = 0; j < pary; ++j) {
        const int wysoka = wartoscCyfryHex(zakodowany[2 * j]);
        const int niska = wartoscCyfryHex(zakodowany[2 * j + 1]);
        // A bad pair stands for byte 32 before the key is applied, so the key still changes it
        // like any other byte.
        const unsigned char b = (wysoka < 0 || niska < 0) ? 32 : static_cast<unsigned char>(wysoka * 16 + niska);
        wynik.append(char(zKluczem(b, klucz, j)));
    }
    return wynik;
}
