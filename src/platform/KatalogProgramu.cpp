#include "platform/KatalogProgramu.h"

#include <QCoreApplication>

namespace {
QString &zastepczyKatalog()
{
    static QString katalog;
    return katalog;
}

QString zUkosnikiem(QString katalog)
{
    if (!katalog.endsWith(QLatin1Char('/')))
        katalog += QLatin1Char('/');
    return katalog;
}
} // namespace

QString KatalogProgramu()
{
    if (!zastepczyKatalog().isEmpty())
        return zUkosnikiem(zastepczyKatalog());
    return zUkosnikiem(QCoreApplication::applicationDirPath());
}

void UstawKatalogProgramu(const QString &katalog)
{
    zastepczyKatalog() = katalog;
}
