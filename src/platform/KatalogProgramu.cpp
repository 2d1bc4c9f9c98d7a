#include "platform/KatalogProgramu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>

namespace {

struct TUklad {
    QString program;
    bool zainstalowany = false;
};

std::optional<TUklad> &uklad()
{
    static std::optional<TUklad> u;
    return u;
}

QString zUkosnikiem(QString katalog)
{
    if (!katalog.endsWith(QLatin1Char('/')))
        katalog += QLatin1Char('/');
    return katalog;
}

// Never by whether the folder can be written: root can write /usr/bin.
bool ukladInstalacji(const QString &program)
{
    return QDir(program).dirName() == QLatin1String(ZEBRULKA_KATALOG_BIN)
           && QFileInfo(program + QLatin1String(ZEBRULKA_DANE_OD_BIN)).isDir();
}

const TUklad &biezacy()
{
    if (!uklad()) {
        TUklad u;
        u.program = zUkosnikiem(QCoreApplication::applicationDirPath());
        u.zainstalowany = ukladInstalacji(u.program);
        uklad() = u;
    }
    return *uklad();
}

QString wKatalogu(const QString &katalog, const char *wzgledna)
{
    return zUkosnikiem(QDir::cleanPath(katalog + QLatin1String(wzgledna)));
}

} // namespace

QString KatalogProgramu()
{
    return biezacy().program;
}

void UstawKatalogProgramu(const QString &katalog)
{
    uklad().reset();
    if (katalog.isEmpty())
        return;
    TUklad u;
    u.program = zUkosnikiem(katalog);
    u.zainstalowany = ukladInstalacji(u.program);
    uklad() = u;
}

bool Zainstalowany()
{
    return biezacy().zainstalowany;
}

QString KatalogDanych()
{
    if (!Zainstalowany())
        return KatalogProgramu();
    return wKatalogu(KatalogProgramu(), ZEBRULKA_DANE_OD_BIN);
}

QString KatalogGracza()
{
    if (!Zainstalowany())
        return KatalogProgramu();
    return zUkosnikiem(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QStringList KatalogiWygladu()
{
    QStringList katalogi{KatalogGracza()};
    if (KatalogDanych() != katalogi.front())
        katalogi << KatalogDanych();
    return katalogi;
}

QString SciezkaUstawien()
{
    if (!Zainstalowany())
        return KatalogProgramu() + QStringLiteral("Zebrulka.ini");
    return zUkosnikiem(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
           + QStringLiteral("Zebrulka.ini");
}

QStringList KatalogiModulow()
{
    QStringList katalogi{KatalogProgramu()};
    if (Zainstalowany())
        katalogi << wKatalogu(KatalogProgramu(), ZEBRULKA_MODULY_OD_BIN);
    return katalogi;
}
