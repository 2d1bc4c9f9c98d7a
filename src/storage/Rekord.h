#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The key that scrambles the best-time entries of the settings file. It only keeps the
// best time from casual editing; it guards nothing, and files written with it must stay
// readable, so it never changes.
inline constexpr char KluczRekordu[] = "z3br4lk9q";

// Each byte of the text combined with the key (which starts again at its first byte in
// every call) and written as two lower-case hexadecimal digits. An empty key leaves the
// bytes as they are.
QByteArray Zakoduj(QByteArrayView klucz, QByteArrayView tekst);

// The reverse: each pair of characters gives one byte; a pair that is not two
// hexadecimal digits (either case) counts as a blank, and a last odd character is
// ignored. Never fails.
QByteArray Odkoduj(QByteArrayView klucz, QByteArrayView zakodowany);
