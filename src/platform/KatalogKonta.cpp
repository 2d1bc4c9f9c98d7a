/*
 * Reads the home folder from the system's account database for the real user id.
 */
#include "platform/KatalogKonta.h"

#include <QFile>

#include <pwd.h>
#include <unistd.h>

QString KatalogKonta()
{
    const passwd *konto = ::getpwuid(::getuid());
    return konto && konto->pw_dir ? QFile::decodeName(konto->pw_dir) : QString();
}
