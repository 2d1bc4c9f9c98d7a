#include "storage/StronaKodowa.h"

#include <windows.h>

namespace {
constexpr UINT Cp1250 = 1250;
}

std::optional<QByteArray> DoCp1250(const QString &tekst)
{
    if (tekst.isEmpty())
        return QByteArray();
    const auto *znaki = reinterpret_cast<const wchar_t *>(tekst.utf16());
    const int ile = int(tekst.size());
    // No best fit: a letter the code page lacks must not turn into a look-alike.
    BOOL zastepczy = FALSE;
    const int dlugosc =
        ::WideCharToMultiByte(Cp1250, WC_NO_BEST_FIT_CHARS, znaki, ile, nullptr, 0, nullptr, &zastepczy);
    if (dlugosc <= 0 || zastepczy)
        return std::nullopt;
    QByteArray wynik(dlugosc, Qt::Uninitialized);
    ::WideCharToMultiByte(Cp1250, WC_NO_BEST_FIT_CHARS, znaki, ile, wynik.data(), dlugosc, nullptr, &zastepczy);
    if (zastepczy)
        return std::nullopt;
    return wynik;
}

QString ZCp1250(QByteArrayView bajty)
{
    if (bajty.isEmpty())
        return QString();
    // Every byte is one character of the code page, and Windows' table gives the five
    // unassigned ones their own codes, as the Linux reader does by hand.
    const int ile = int(bajty.size());
    QString wynik(ile, Qt::Uninitialized);
    const int dlugosc =
        ::MultiByteToWideChar(Cp1250, 0, bajty.data(), ile, reinterpret_cast<wchar_t *>(wynik.data()), ile);
    if (dlugosc <= 0)
        return QString::fromLatin1(bajty.data(), bajty.size());
    wynik.truncate(dlugosc);
    return wynik;
}
