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
};

TZawartoscPliku CzytajZwyklyPlik(const QString &sciezka);
