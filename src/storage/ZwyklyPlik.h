#pragma once

#include <QByteArray>
#include <QString>

// The bytes of a file, when it is there and can be read. Only a regular file (or a link
// to one) is read: a FIFO or pipe would wait for a writer for ever, a device may never
// end, and a folder is no text. Such a thing counts as a file that cannot be read. The
// check comes before the open, so that no device is opened at all, and again after it,
// on a handle that cannot block, for a file swapped in between.
struct TZawartoscPliku {
    bool jest = false;
    bool czytelna = false;
    QByteArray dane;
    int blad = 0; // why it could not be read: an errno value, or NieZwyklyPlik
};

// Stands for "not a regular file" where an errno value is expected.
constexpr int NieZwyklyPlik = -1;

TZawartoscPliku CzytajZwyklyPlik(const QString &sciezka);

// Why this user may not write into the file that is there (an errno value), 0 when it
// may: a replacing rename would pass over a read-only file as a write into it would not.
int ZakazZapisu(const QString &sciezka);
