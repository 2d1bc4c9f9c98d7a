#include "platform/Proces.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <limits>

#include <sys/types.h>
#include <unistd.h>

namespace {

// Field 22 of /proc/<pid>/stat, after the name in parentheses, which may hold blanks.
QString czasStartu(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray tresc = stat.readAll();
    const qsizetype koniecNazwy = tresc.lastIndexOf(')');
    if (koniecNazwy < 0)
        return {};
    const QList<QByteArray> pola = tresc.mid(koniecNazwy + 1).simplified().split(' ');
    // The fields after the name begin with field 3.
    return pola.size() > 19 ? QString::fromLatin1(pola[19]) : QString();
}

} // namespace

QString ZnakProcesu()
{
    const qint64 pid = ::getpid();
    return QStringLiteral("%1 %2").arg(pid).arg(czasStartu(pid));
}

bool ProcesZyje(const QString &znak)
{
    const QStringList czesci = znak.split(u' ');
    bool liczba = false;
    const qint64 pid = czesci.value(0).toLongLong(&liczba);
    if (!liczba || pid <= 0 || pid > std::numeric_limits<pid_t>::max() || czesci.size() != 2)
        return false;
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return false;
    // Without /proc the number is all there is to go by.
    const QString start = czasStartu(pid);
    return start.isEmpty() || czesci[1].isEmpty() || start == czesci[1];
}
