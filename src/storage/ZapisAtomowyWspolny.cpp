#include "storage/ZapisAtomowy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>

// What the write through a temporary file means on every system: where the bytes end
// up, the temporary files' names, the steps a test may refuse. Each system's form of
// ZastapAtomowo makes the files its own way.

namespace {

const QString Przedrostek = QStringLiteral(".");
const QString Przyrostek = QStringLiteral(".zapis-");

std::function<bool(TKrokZapisu)> &obserwator()
{
    static std::function<bool(TKrokZapisu)> o;
    return o;
}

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

QString WzorPozostalosci(const QString &nazwaPliku)
{
    return QRegularExpression::escape(Przedrostek + nazwaPliku + Przyrostek) + QStringLiteral("[A-Za-z0-9]{6}");
}

QString NazwaTymczasowa(const QFileInfo &plik, const QString &szesc)
{
    return plik.dir().filePath(Przedrostek + plik.fileName() + Przyrostek + szesc);
}

// Only files of our own pattern, only regular files, never through a link. It runs
// while the lock beside the settings file is held, so no other copy of the game is
// in the middle of writing one of them.
void UsunPozostalosci(const QFileInfo &plik)
{
    const QRegularExpression wzor(QRegularExpression::anchoredPattern(WzorPozostalosci(plik.fileName())));
    const QDir katalog = plik.dir();
    for (const QString &nazwa : katalog.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (wzor.match(nazwa).hasMatch())
            QFile::remove(katalog.filePath(nazwa));
    }
}

// A step refused for a test fails as an I/O error would.
bool KrokDozwolony(TKrokZapisu krok)
{
    if (!obserwator() || obserwator()(krok))
        return true;
    errno = EIO;
    return false;
}

void UstawObserwatoraZapisu(std::function<bool(TKrokZapisu)> o)
{
    obserwator() = std::move(o);
}
