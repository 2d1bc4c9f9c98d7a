#include "platform/Proces.h"

#include <QStringList>

#include <windows.h>

namespace {

// The creation time of the process, in the system's 100 ns steps; empty when it is gone.
QString czasStartu(HANDLE proces)
{
    FILETIME utworzony = {}, zakonczony = {}, jadro = {}, uzytkownik = {};
    if (!::GetProcessTimes(proces, &utworzony, &zakonczony, &jadro, &uzytkownik))
        return {};
    return QString::number((quint64(utworzony.dwHighDateTime) << 32) | utworzony.dwLowDateTime);
}

} // namespace

QString ZnakProcesu()
{
    return QStringLiteral("%1 %2").arg(::GetCurrentProcessId()).arg(czasStartu(::GetCurrentProcess()));
}

bool ProcesZyje(const QString &znak)
{
    const QStringList czesci = znak.split(u' ');
    bool liczba = false;
    const qulonglong pid = czesci.value(0).toULongLong(&liczba);
    if (!liczba || pid == 0 || pid > MAXDWORD || czesci.size() != 2)
        return false;
    HANDLE proces = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!proces)
        // Another user's process cannot be opened, but it runs.
        return ::GetLastError() == ERROR_ACCESS_DENIED;
    DWORD kod = 0;
    const bool zyje = ::GetExitCodeProcess(proces, &kod) && kod == STILL_ACTIVE;
    const QString start = czasStartu(proces);
    ::CloseHandle(proces);
    return zyje && (start.isEmpty() || czesci[1].isEmpty() || start == czesci[1]);
}
