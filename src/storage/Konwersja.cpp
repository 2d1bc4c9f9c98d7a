/*
 * Turns text into a signed 32-bit integer. KonwersjaScisla skips leading spaces, then reads
 * hexadecimal after a "$", "x", "X", "0x" or "0X" marker, and decimal otherwise. StrToInt and
 * LiczbaZWpisu both rely on it: the first raises Blad when it refuses a text, the second falls
 * back to a default.
 */
#include "storage/Konwersja.h"

#include "rdzen/Blad.h"

namespace {
int wartoscCyfryHex(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

bool cyfraDziesietna(QChar c)
{
    // Only ASCII digits: QChar::isDigit() would also take other scripts' digits.
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Eight digits at most, so the 32-bit pattern never overflows. The cast keeps the bits as they
// are, so "FFFFFFFF" reads as -1 and "80000000" as the most negative value.
std::optional<qint32> szesnastkowa(QStringView cyfry)
{
    if (cyfry.isEmpty() || cyfry.size() > 8)
        return std::nullopt;
    quint32 wzor = 0;
    for (QChar c : cyfry) {
        const int w = wartoscCyfryHex(c);
        if (w < 0)
            return std::nullopt;
        wzor = (wzor << 4) | quint32(w);
    }
    return static_cast<qint32>(wzor);
}

std::optional<qint32> dziesietna(QStringView tekst)
{
    bool ujemna = false;
    // A sign is taken only here, so a hexadecimal text with a sign, such as "$-1", fails at its
    // first digit.
    if (!tekst.isEmpty() && (tekst.front() == u'+' || tekst.front() == u'-')) {
        ujemna = tekst.front() == u'-';
        tekst = tekst.sliced(1);
    }
    if (tekst.isEmpty())
        return std::nullopt;
    // The magnitude of the most negative value is the largest one that may appear;
    // stopping there keeps a long run of digits from overflowing.
    constexpr qint64 granica = qint64(1) << 31;
    qint64 wartosc = 0;
    for (QChar c : tekst) {
        // Any other character, a trailing space included, refuses the whole text.
        if (!cyfraDziesietna(c))
            return std::nullopt;
        wartosc = wartosc * 10 + (c.unicode() - u'0');
        if (wartosc > granica)
            return std::nullopt;
    }
    // A magnitude of 2^31 passes only with a minus: "-2147483648" gives the most negative value,
    // while "2147483648" is refused below.
    if (ujemna)
        return static_cast<qint32>(-wartosc);
    if (wartosc == granica)
        return std::nullopt;
    return static_cast<qint32>(wartosc);
}
} // namespace

std::optional<qint32> KonwersjaScisla(QStringView tekst)
{
    qsizetype i = 0;
    while (i < tekst.size() && tekst[i] == u' ')
        ++i;
    tekst = tekst.sliced(i);
    if (tekst.isEmpty())
        return std::nullopt;
    if (tekst.front() == u'$' || tekst.front() == u'x' || tekst.front() == u'X')
        return szesnastkowa(tekst.sliced(1));
    if (tekst.size() >= 2 && tekst[0] == u'0' && (tekst[1] == u'x' || tekst[1] == u'X'))
        return szesnastkowa(tekst.sliced(2));
    return dziesietna(tekst);
}

qint32 StrToInt(const QString &tekst)
{
    if (const auto liczba = KonwersjaScisla(tekst))
        return *liczba;
    throw Blad(QStringLiteral("'%1' is not a valid integer value").arg(tekst));
}

qint32 LiczbaZWpisu(QStringView tekst, qint32 domyslna)
{
    if (tekst.size() > 2 && tekst[0] == u'0' && (tekst[1] == u'x' || tekst[1] == u'X')) {
        QString zDolarem(QLatin1Char('$'));
        zDolarem.append(tekst.sliced(2));
        return KonwersjaScisla(zDolarem).value_or(domyslna);
    }
    return KonwersjaScisla(tekst).value_or(domyslna);
}
