#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Windows-1250, the code page of the files carried over from the Windows version of
// the game, through the system's own converter.

// Nothing when a character has no byte in the code page.
std::optional<QByteArray> DoCp1250(const QString &tekst);

// The five byte values that name no character are read, as Windows reads them, as
// the control character of the same code.
QString ZCp1250(QByteArrayView bajty);
