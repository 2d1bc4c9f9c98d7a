#include "storage/StronaKodowa.h"

#include <cerrno>

#include <iconv.h>

namespace {

// The byte's own code as a character, written as UTF-8.
void dopiszKodBajtu(char *&wyjscie, unsigned char bajt)
{
    if (bajt < 0x80) {
        *wyjscie++ = char(bajt);
    } else {
        *wyjscie++ = char(0xC0 | (bajt >> 6));
        *wyjscie++ = char(0x80 | (bajt & 0x3F));
    }
}

// Opened once per thread: a file with many names in the old code page would otherwise
// spend most of its reading time opening the converter.
struct Konwerter {
    iconv_t uchwyt;
    ~Konwerter()
    {
        if (uchwyt != iconv_t(-1))
            iconv_close(uchwyt);
    }
};

iconv_t konwerterCp1250()
{
    thread_local const Konwerter konwerter{iconv_open("UTF-8", "CP1250")};
    return konwerter.uchwyt;
}

iconv_t konwerterDoCp1250()
{
    thread_local const Konwerter konwerter{iconv_open("CP1250", "UTF-8")};
    return konwerter.uchwyt;
}

} // namespace

std::optional<QByteArray> DoCp1250(const QString &tekst)
{
    const iconv_t konwerter = konwerterDoCp1250();
    if (konwerter == iconv_t(-1))
        return std::nullopt;
    QByteArray utf8 = tekst.toUtf8();
    QByteArray wynik(utf8.size(), Qt::Uninitialized);
    iconv(konwerter, nullptr, nullptr, nullptr, nullptr);
    char *wejscie = utf8.data();
    size_t zostalo = size_t(utf8.size());
    char *wyjscie = wynik.data();
    size_t miejsce = size_t(wynik.size());
    if (iconv(konwerter, &wejscie, &zostalo, &wyjscie, &miejsce) == size_t(-1))
        return std::nullopt;
    wynik.truncate(wyjscie - wynik.constData());
    return wynik;
}

QString ZCp1250(QByteArrayView bajty)
{
    const iconv_t konwerter = konwerterCp1250();
    if (konwerter == iconv_t(-1)) {
        // Without glibc's code page module the letters cannot be named; the byte
        // codes at least keep the text's length and its ASCII part.
        return QString::fromLatin1(bajty.data(), bajty.size());
    }
    // Every character of the code page takes at most three bytes of UTF-8.
    QByteArray wynik(bajty.size() * 3, Qt::Uninitialized);
    iconv(konwerter, nullptr, nullptr, nullptr, nullptr);
    char *wejscie = const_cast<char *>(bajty.data());
    size_t zostalo = size_t(bajty.size());
    char *wyjscie = wynik.data();
    size_t miejsce = size_t(wynik.size());
    while (zostalo > 0) {
        if (iconv(konwerter, &wejscie, &zostalo, &wyjscie, &miejsce) != size_t(-1))
            break;
        if (errno != EILSEQ && errno != EINVAL)
            break;
        // Five byte values name no character in Windows-1250; Windows reads each as
        // the control character of the same code, and so does this.
        char *przed = wyjscie;
        dopiszKodBajtu(wyjscie, static_cast<unsigned char>(*wejscie));
        miejsce -= size_t(wyjscie - przed);
        ++wejscie;
        --zostalo;
    }
    return QString::fromUtf8(wynik.constData(), wyjscie - wynik.constData());
}
