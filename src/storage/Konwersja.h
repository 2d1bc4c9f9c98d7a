#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The strict conversion of a text to a signed 32-bit integer. Accepted: leading
// spaces, then either an optional "+" or "-" with decimal digits inside the 32-bit
// range, or (without a sign) a hexadecimal marker "$", "x", "X", "0x" or "0X" with one
// to eight hexadecimal digits taken as the 32-bit pattern. Nothing may follow the
// digits; anything else, the empty text included, gives no number.
std::optional<qint32> KonwersjaScisla(QStringView tekst);

// The same conversion where a number is required: a refused text raises Blad with
// "'<text>' is not a valid integer value".
qint32 StrToInt(const QString &tekst);

// An integer entry of a settings file: a text longer than two characters that begins
// with "0x" or "0X" has those two replaced by "$", then the strict conversion runs; a
// refused text gives the default.
qint32 LiczbaZWpisu(QStringView tekst, qint32 domyslna);
