#include "storage/ZwyklyPlik.h"

#include <QDir>

#include <cerrno>

#include <windows.h>

namespace {
bool zwykly(DWORD atrybuty)
{
    return !(atrybuty & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}
} // namespace

TZawartoscPliku CzytajZwyklyPlik(const QString &sciezka)
{
    const std::wstring nazwa = QDir::toNativeSeparators(sciezka).toStdWString();
    const DWORD atrybuty = ::GetFileAttributesW(nazwa.c_str());
    if (atrybuty == INVALID_FILE_ATTRIBUTES)
        return {};
    TZawartoscPliku z;
    z.jest = true;
    z.blad = NieZwyklyPlik;
    if (!zwykly(atrybuty))
        return z;
    // Shared for writing and deleting too: another copy of the game may be replacing
    // the file, and a reader must never make that fail.
    HANDLE plik = ::CreateFileW(nazwa.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (plik == INVALID_HANDLE_VALUE) {
        z.blad = EACCES;
        return z;
    }
    // A name such as CON or a pipe passes the first check; its handle does not.
    BY_HANDLE_FILE_INFORMATION opis = {};
    LARGE_INTEGER rozmiar = {};
    if (::GetFileType(plik) != FILE_TYPE_DISK || !::GetFileInformationByHandle(plik, &opis)
        || !zwykly(opis.dwFileAttributes) || !::GetFileSizeEx(plik, &rozmiar) || rozmiar.QuadPart > 0x7fffffff) {
        ::CloseHandle(plik);
        return z;
    }
    z.blad = EIO;
    QByteArray dane;
    dane.reserve(qsizetype(rozmiar.QuadPart));
    char bufor[65536];
    bool udany = true;
    for (;;) {
        DWORD przeczytane = 0;
        if (!::ReadFile(plik, bufor, sizeof bufor, &przeczytane, nullptr)) {
            udany = false;
            break;
        }
        if (przeczytane == 0)
            break;
        dane.append(bufor, przeczytane);
    }
    ::CloseHandle(plik);
    z.dane = std::move(dane);
    z.czytelna = udany;
    return z;
}

int ZakazZapisu(const QString &sciezka)
{
    const DWORD atrybuty = ::GetFileAttributesW(QDir::toNativeSeparators(sciezka).toStdWString().c_str());
    return atrybuty != INVALID_FILE_ATTRIBUTES && (atrybuty & FILE_ATTRIBUTE_READONLY) ? EACCES : 0;
}
