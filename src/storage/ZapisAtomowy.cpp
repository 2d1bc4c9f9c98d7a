#include "storage/ZapisAtomowy.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool zapiszWszystko(int fd, QByteArrayView dane)
{
    const char *p = dane.data();
    qsizetype reszta = dane.size();
    while (reszta > 0) {
        const ssize_t n = ::write(fd, p, size_t(reszta));
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = EIO;
        if (n <= 0)
            return false;
        p += n;
        reszta -= n;
    }
    return true;
}

// The rename is an entry of the folder: the folder is synced too, so that the write
// has reached the disk when it returns.
void utrwalKatalog(const QByteArray &katalog)
{
    if (!KrokDozwolony(TKrokZapisu::SynchronizacjaKatalogu))
        return;
    const int fd = ::open(katalog.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool ZastapAtomowo(const QString &sciezka, QByteArrayView dane)
{
    const QFileInfo plik(PlikDocelowy(sciezka));
    const QByteArray docelowa = QFile::encodeName(plik.absoluteFilePath());
    const QByteArray katalog = QFile::encodeName(plik.absolutePath());
    QByteArray tymczasowa = QFile::encodeName(NazwaTymczasowa(plik, QStringLiteral("XXXXXX")));

    // The replaced file keeps its permissions; a new one gets the usual ones.
    struct stat stary = {};
    const bool byl = ::stat(docelowa.constData(), &stary) == 0;
    mode_t prawa = 0;
    if (byl) {
        prawa = stary.st_mode & 07777;
    } else {
        const mode_t maska = ::umask(0);
        ::umask(maska);
        prawa = 0666 & ~maska;
    }

    if (!KrokDozwolony(TKrokZapisu::Utworzenie))
        return false;
    // mkostemp opens with O_CREAT | O_EXCL, so no file of that name is ever reused.
    const int fd = ::mkostemp(tymczasowa.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    // The cause stays in errno for the message.
    const auto porzuc = [&] {
        const int blad = errno;
        ::close(fd);
        ::unlink(tymczasowa.constData());
        errno = blad;
        return false;
    };
    if (::fchmod(fd, prawa) != 0)
        return porzuc();
    if (!KrokDozwolony(TKrokZapisu::Zapis) || !zapiszWszystko(fd, dane))
        return porzuc();
    if (!KrokDozwolony(TKrokZapisu::Synchronizacja) || ::fdatasync(fd) != 0)
        return porzuc();
    if (!KrokDozwolony(TKrokZapisu::Zamkniecie)) {
        return porzuc();
    }
    const auto usun = [&] {
        const int blad = errno;
        ::unlink(tymczasowa.constData());
        errno = blad;
        return false;
    };
    if (::close(fd) != 0)
        return usun();
    if (!KrokDozwolony(TKrokZapisu::ZmianaNazwy) || ::rename(tymczasowa.constData(), docelowa.constData()) != 0)
        return usun();
    utrwalKatalog(katalog);
    UsunPozostalosci(plik);
    return true;
}
