#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Bytes read from a file as text. Valid UTF-8 is what this program writes; anything
// else is taken as Windows-1250, the code page of the files carried over from the
// Windows version of the game (its settings file, a stone set's Info.ini).
QString TekstZBajtow(QByteArrayView bajty);

// The program's text as the bytes it writes to a file: UTF-8.
QByteArray BajtyTekstu(const QString &tekst);

// The text one byte per character, as the old files hold names: its Windows-1250 bytes
// when every character exists in that code page and the bytes read back as the same
// text; otherwise (a character outside the code page, or bytes that would pass for
// UTF-8) its UTF-8 bytes, which always read back.
QByteArray BajtyJednobajtowe(const QString &tekst);
