#include "platform/KatalogProgramu.h"

#include "platform/KatalogKonta.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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

// The player's home: HOME when it names a folder from the root. Without it, the account's
// home, as most desktop programs find it, rather than the root folder Qt would aim at.
QString katalogDomowy()
{
    const QString dom = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(dom))
        return dom;
    if (const QString konto = KatalogKonta(); QDir::isAbsolutePath(konto))
        return konto;
    return QDir::rootPath();
}

// A folder of the game's own in one of XDG's base folders: the variable's path, unless it
// is empty or relative, which XDG says to ignore; else the usual folder in the home. The
// part after the base folder is Qt's, so the game's files stay where they always were.
QString katalogXdg(const char *zmienna, const char *domyslny, QStandardPaths::StandardLocation ogolny,
                   QStandardPaths::StandardLocation wlasny)
{
    QString baza = qEnvironmentVariable(zmienna);
    if (!QDir::isAbsolutePath(baza))
        baza = katalogDomowy() + QLatin1String(domyslny);
    const QString qtOgolny = QStandardPaths::writableLocation(ogolny);
    const QString qtWlasny = QStandardPaths::writableLocation(wlasny);
    const QString gry = !qtOgolny.isEmpty() && qtWlasny.startsWith(qtOgolny)
                            ? qtWlasny.mid(qtOgolny.size())
                            : QLatin1Char('/') + QCoreApplication::applicationName();
    return zUkosnikiem(QDir::cleanPath(baza + gry));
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
    return katalogXdg("XDG_DATA_HOME", "/.local/share", QStandardPaths::GenericDataLocation,
                      QStandardPaths::AppDataLocation);
}

QStringList KatalogiWygladu()
{
    QStringList katalogi{KatalogGracza()};
    if (KatalogDanych() != katalogi.front())
        katalogi << KatalogDanych();
    return katalogi;
}

QString OdszukajWyglad(const QString &sciezka)
{
    if (sciezka.isEmpty() || QFileInfo::exists(sciezka))
        return sciezka;
    // A file written by the Windows game holds its paths with backslashes.
    QStringList czesci = QString(sciezka).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    const bool katalog = czesci.last().isEmpty();
    if (katalog)
        czesci.removeLast();
    if (czesci.size() < 2)
        return sciezka;
    const QString nazwa = czesci.last();
    const QString rodzaj = czesci.at(czesci.size() - 2);
    const bool zestaw = katalog && rodzaj.compare(QLatin1String("Kamienie"), Qt::CaseInsensitive) == 0;
    const bool tlo = !katalog && rodzaj.compare(QLatin1String("Tla"), Qt::CaseInsensitive) == 0;
    if (!zestaw && !tlo)
        return sciezka;
    for (const QString &k : KatalogiWygladu()) {
        const QString kandydat =
            k + (zestaw ? QStringLiteral("Kamienie/") + nazwa + QLatin1Char('/') : QStringLiteral("Tla/") + nazwa);
        const QFileInfo plik(kandydat);
        if (zestaw ? plik.isDir() : plik.isFile())
            return kandydat;
    }
    return sciezka;
}

QString SciezkaUstawien()
{
    if (!Zainstalowany())
        return KatalogProgramu() + QStringLiteral("Zebrulka.ini");
    return katalogXdg("XDG_CONFIG_HOME", "/.config", QStandardPaths::GenericConfigLocation,
                      QStandardPaths::AppConfigLocation)
           + QStringLiteral("Zebrulka.ini");
}

QStringList KatalogiModulow()
{
    QStringList katalogi{KatalogProgramu()};
    if (Zainstalowany())
        katalogi << wKatalogu(KatalogProgramu(), ZEBRULKA_MODULY_OD_BIN);
    return katalogi;
}
