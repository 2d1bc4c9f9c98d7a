#include "storage/ZapisAtomowy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>

#include <windows.h>

// Windows keeps what the POSIX version does by hand: ReplaceFileW keeps the replaced
// file's attributes and security, and MOVEFILE_WRITE_THROUGH returns only once the
// new entry is on the disk, so there is no folder to sync.

namespace {

std::function<bool(TKrokZapisu)> &obserwator()
{
    static std::function<bool(TKrokZapisu)> o;
    return o;
}

bool wolno(TKrokZapisu krok)
{
    return !obserwator() || obserwator()(krok);
}

const QString Przedrostek = QStringLiteral(".");
const QString Przyrostek = QStringLiteral(".zapis-");

std::wstring natywna(const QString &sciezka)
{
    return QDir::toNativeSeparators(sciezka).toStdWString();
}

QString szescZnakow()
{
    static const char znaki[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString wynik;
    for (int i = 0; i < 6; ++i)
        wynik += QLatin1Char(znaki[QRandomGenerator::system()->bounded(int(sizeof znaki - 1))]);
    return wynik;
}

bool zapiszWszystko(HANDLE plik, QByteArrayView dane)
{
    const char *p = dane.data();
    qsizetype reszta = dane.size();
    while (reszta > 0) {
        const DWORD porcja = DWORD(qMin<qsizetype>(reszta, 1 << 20));
        DWORD zapisane = 0;
        if (!::WriteFile(plik, p, porcja, &zapisane, nullptr) || zapisane == 0)
            return false;
        p += zapisane;
        reszta -= zapisane;
    }
    return true;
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

// The cause of a failed step for the message, as an errno value: the system's own, or an
// input/output error for a step refused by the tests.
bool odmowa(DWORD kod)
{
    switch (kod) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
        errno = EACCES;
        break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        errno = ENOSPC;
        break;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
        errno = ENOENT;
        break;
    default:
        errno = EIO;
    }
    return false;
}

} // namespace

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

bool ZastapAtomowo(const QString &sciezka, QByteArrayView dane)
{
    const QFileInfo plik(PlikDocelowy(sciezka));
    const std::wstring docelowa = natywna(plik.absoluteFilePath());

    ::SetLastError(ERROR_SUCCESS);
    if (!wolno(TKrokZapisu::Utworzenie))
        return odmowa(ERROR_SUCCESS);
    // CREATE_NEW never reuses a name: a clash only means another six letters.
    std::wstring tymczasowa;
    HANDLE uchwyt = INVALID_HANDLE_VALUE;
    for (int proba = 0; proba < 100 && uchwyt == INVALID_HANDLE_VALUE; ++proba) {
        tymczasowa = natywna(plik.dir().filePath(Przedrostek + plik.fileName() + Przyrostek + szescZnakow()));
        uchwyt =
            ::CreateFileW(tymczasowa.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (uchwyt == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS)
            return odmowa(::GetLastError());
    }
    if (uchwyt == INVALID_HANDLE_VALUE)
        return odmowa(ERROR_FILE_EXISTS);
    // The cause is taken before the clean-up can change it.
    const auto porzuc = [&] {
        const DWORD kod = ::GetLastError();
        ::CloseHandle(uchwyt);
        ::DeleteFileW(tymczasowa.c_str());
        return odmowa(kod);
    };
    if (!wolno(TKrokZapisu::Zapis) || !zapiszWszystko(uchwyt, dane))
        return porzuc();
    if (!wolno(TKrokZapisu::Synchronizacja) || !::FlushFileBuffers(uchwyt))
        return porzuc();
    if (!wolno(TKrokZapisu::Zamkniecie))
        return porzuc();
    if (!::CloseHandle(uchwyt)) {
        const DWORD kod = ::GetLastError();
        ::DeleteFileW(tymczasowa.c_str());
        return odmowa(kod);
    }
    const bool byl = ::GetFileAttributesW(docelowa.c_str()) != INVALID_FILE_ATTRIBUTES;
    const bool zmieniony = wolno(TKrokZapisu::ZmianaNazwy)
                           && (byl ? ::ReplaceFileW(docelowa.c_str(), tymczasowa.c_str(), nullptr,
                                                    REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                                   : ::MoveFileExW(tymczasowa.c_str(), docelowa.c_str(),
                                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
    if (!zmieniony) {
        const DWORD kod = ::GetLastError();
        ::DeleteFileW(tymczasowa.c_str());
        return odmowa(kod);
    }
    usunPozostalosci(plik);
    return true;
}

void UstawObserwatoraZapisu(std::function<bool(TKrokZapisu)> o)
{
    obserwator() = std::move(o);
}
