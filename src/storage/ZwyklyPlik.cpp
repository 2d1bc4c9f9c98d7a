/*
 * Reads a file step by step through stat, a non-blocking open and fstat, so that each early return
 * carries the error of the step where reading stopped.
 */
#include "storage/ZwyklyPlik.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TZawartoscPliku CzytajZwyklyPlik(const QString &sciezka)
{
    const QByteArray nazwa = QFile::encodeName(sciezka);
    struct stat opis = {};
    // A path stat cannot reach gives the empty value, so jest stays false.
    if (::stat(nazwa.constData(), &opis) != 0)
        return {};
    TZawartoscPliku z;
    z.jest = true;
    z.blad = NieZwyklyPlik;
    if (!S_ISREG(opis.st_mode))
        return z;
    const int fd = ::open(nazwa.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        z.blad = errno;
        return z;
    }
    if (::fstat(fd, &opis) != 0 || !S_ISREG(opis.st_mode)) {
        ::close(fd);
        return z;
    }
    // From here on, a failure of Qt's reader is reported as EIO.
    z.blad = EIO;
    QFile plik;
    if (!plik.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return z;
    }
    z.dane = plik.readAll();
    z.czytelna = plik.error() == QFileDevice::NoError;
    return z;
}

int ZakazZapisu(const QString &sciezka)
{
    return ::access(QFile::encodeName(sciezka).constData(), W_OK) == 0 ? 0 : errno;
}
