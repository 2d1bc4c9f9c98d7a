#include "platform/KatalogKonta.h"

#include <QDir>

// Qt asks the system for the profile folder itself there.
QString KatalogKonta()
{
    return QDir::homePath();
}
