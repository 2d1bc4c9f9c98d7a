#include "storage/ZwyklyPlik.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TZawartoscPliku CzytajZwyklyPlik(const QString &sciezka)
{
    const QByteArray nazwa = QFile::encodeName(sciezka);
    struct stat opis = {};
    if (::stat(nazwa.constData(), &opis) != 0)
        return {};
    TZawartoscPliku z;
    z.jest = true;
    if (!S_ISREG(opis.st_mode))
        return z;
    const int fd = ::open(nazwa.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return z;
    if (::fstat(fd, &opis) != 0 || !S_ISREG(opis.st_mode)) {
        ::close(fd);
        return z;
    }
    QFile plik;
    if (!plik.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return z;
    }
    z.dane = plik.readAll();
    z.czytelna = plik.error() == QFileDevice::NoError;
    return z;
}
