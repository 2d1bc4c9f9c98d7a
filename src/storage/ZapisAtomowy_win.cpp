#include "storage/ZapisAtomowy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <windows.h>

// Windows keeps what the POSIX version does by hand: ReplaceFileW keeps the replaced
// file's attributes and security, and MOVEFILE_WRITE_THROUGH returns only once the
// new entry is on the disk, so there is no folder to sync.

namespace {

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

bool ZastapAtomowo(const QString &sciezka, QByteArrayView dane)
{
    const QFileInfo plik(PlikDocelowy(sciezka));
    const std::wstring docelowa = natywna(plik.absoluteFilePath());

    ::SetLastError(ERROR_SUCCESS);
    if (!KrokDozwolony(TKrokZapisu::Utworzenie))
        return odmowa(ERROR_SUCCESS);
    // CREATE_NEW never reuses a name: a clash only means another six letters.
    std::wstring tymczasowa;
    HANDLE uchwyt = INVALID_HANDLE_VALUE;
    for (int proba = 0; proba < 100 && uchwyt == INVALID_HANDLE_VALUE; ++proba) {
        tymczasowa = natywna(NazwaTymczasowa(plik, szescZnakow()));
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
    if (!KrokDozwolony(TKrokZapisu::Zapis) || !zapiszWszystko(uchwyt, dane))
        return porzuc();
    if (!KrokDozwolony(TKrokZapisu::Synchronizacja) || !::FlushFileBuffers(uchwyt))
        return porzuc();
    if (!KrokDozwolony(TKrokZapisu::Zamkniecie))
        return porzuc();
    if (!::CloseHandle(uchwyt)) {
        const DWORD kod = ::GetLastError();
        ::DeleteFileW(tymczasowa.c_str());
        return odmowa(kod);
    }
    const bool byl = ::GetFileAttributesW(docelowa.c_str()) != INVALID_FILE_ATTRIBUTES;
    const bool zmieniony = KrokDozwolony(TKrokZapisu::ZmianaNazwy)
                           && (byl ? ::ReplaceFileW(docelowa.c_str(), tymczasowa.c_str(), nullptr,
                                                    REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                                   : ::MoveFileExW(tymczasowa.c_str(), docelowa.c_str(),
                                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
    if (!zmieniony) {
        const DWORD kod = ::GetLastError();
        ::DeleteFileW(tymczasowa.c_str());
        return odmowa(kod);
    }
    UsunPozostalosci(plik);
    return true;
}
