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
