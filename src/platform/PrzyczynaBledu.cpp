/*
 * Turns an errno value into a cause for the end of an error message. A linear search of a fixed
 * table gives the game's own words in the current language, and any code the table lacks falls
 * back to the system's text from strerror.
 */
#include "platform/PrzyczynaBledu.h"

#include "platform/Jezyk.h"

#include <cerrno>
#include <cstring>

namespace {

struct TPrzyczyna {
    int kod;
    TTekst tekst;
};

// The causes a settings write meets in practice.
const TPrzyczyna przyczyny[] = {
    {EACCES, {"Brak dostępu", "Permission denied"}},
    {EPERM, {"Operacja niedozwolona", "Operation not permitted"}},
    {EROFS, {"System plików tylko do odczytu", "Read-only file system"}},
    {ENOSPC, {"Brak miejsca na urządzeniu", "No space left on device"}},
#ifdef EDQUOT // no quotas on Windows
    {EDQUOT, {"Przekroczony przydział dyskowy", "Disk quota exceeded"}},
#endif
    {EFBIG, {"Plik jest za duży", "File too large"}},
    {ENOENT, {"Nie ma takiego pliku ani katalogu", "No such file or directory"}},
    {ENOTDIR, {"To nie jest katalog", "Not a directory"}},
    {EISDIR, {"To jest katalog", "Is a directory"}},
    {EIO, {"Błąd wejścia/wyjścia", "Input/output error"}},
    {ELOOP, {"Za dużo dowiązań symbolicznych", "Too many levels of symbolic links"}},
    {ENAMETOOLONG, {"Za długa nazwa pliku", "File name too long"}},
    {EMFILE, {"Za dużo otwartych plików", "Too many open files"}},
};

} // namespace

QString PrzyczynaBledu(int kod)
{
    for (const TPrzyczyna &p : przyczyny) {
        // The first entry with a matching code wins. Where EDQUOT is not defined, the table has no
        // row for it, so that code takes the fallback below.
        if (p.kod == kod)
            return Tekst(p.tekst);
    }
    return QString::fromLocal8Bit(std::strerror(kod));
}
