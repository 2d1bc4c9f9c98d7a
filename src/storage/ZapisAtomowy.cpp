#include "storage/ZapisAtomowy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::function<bool(TKrokZapisu)> &obserwator()
{
    static std::function<bool(TKrokZapisu)> o;
    return o;
}

// A step refused for a test fails as an I/O error would.
bool wolno(TKrokZapisu krok)
{
    if (!obserwator() || obserwator()(krok))
        return true;
    errno = EIO;
    return false;
}

const QString Przedrostek = QStringLiteral(".");
const QString Przyrostek = QStringLiteral(".zapis-");

} // namespace

// A link's target however many links lead there; a link to a file not made yet names
// the place it will be made.
QString PlikDocelowy(const QString &sciezka)
{
    QFileInfo info(sciezka);
    const QString kanoniczna = info.canonicalFilePath();
    if (!kanoniczna.isEmpty())
        return kanoniczna;
    for (int i = 0; i < 40 && info.isSymLink(); ++i)
        info = QFileInfo(info.symLinkTarget());
    return info.absoluteFilePath();
}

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
    if (!wolno(TKrokZapisu::SynchronizacjaKatalogu))
        return;
    const int fd = ::open(katalog.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Only files of our own pattern, only regular files, never through a link. It runs
// while the lock beside the settings file is held, so no other copy of the game is
// in the middle of writing one of them.
void usunPozostalosci(const QFileInfo &plik)
{
    const QRegularExpression wzor(QRegularExpression::anchoredPattern(WzorPozostalosci(plik.fileName())));
    const QDir katalog = plik.dir();
    for (const QString &nazwa : katalog.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (wzor.match(nazwa).hasMatch())
            QFile::remove(katalog.filePath(nazwa));
    }
}

} // namespace

QString WzorPozostalosci(const QString &nazwaPliku)
{
    return QRegularExpression::escape(Przedrostek + nazwaPliku + Przyrostek) + QStringLiteral("[A-Za-z0-9]{6}");
}

bool ZastapAtomowo(const QString &sciezka, QByteArrayView dane)
{
    const QFileInfo plik(PlikDocelowy(sciezka));
    const QByteArray docelowa = QFile::encodeName(plik.absoluteFilePath());
    const QByteArray katalog = QFile::encodeName(plik.absolutePath());
    QByteArray tymczasowa =
        QFile::encodeName(plik.dir().filePath(Przedrostek + plik.fileName() + Przyrostek + QStringLiteral("XXXXXX")));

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

    if (!wolno(TKrokZapisu::Utworzenie))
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
    if (!wolno(TKrokZapisu::Zapis) || !zapiszWszystko(fd, dane))
        return porzuc();
    if (!wolno(TKrokZapisu::Synchronizacja) || ::fdatasync(fd) != 0)
        return porzuc();
    if (!wolno(TKrokZapisu::Zamkniecie)) {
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
    if (!wolno(TKrokZapisu::ZmianaNazwy) || ::rename(tymczasowa.constData(), docelowa.constData()) != 0)
        return usun();
    utrwalKatalog(katalog);
    usunPozostalosci(plik);
    return true;
}

void UstawObserwatoraZapisu(std::function<bool(TKrokZapisu)> o)
{
    obserwator() = std::move(o);
}
