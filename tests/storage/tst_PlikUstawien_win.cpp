// The settings file on Windows: the file-system primitives there are Windows' own
// (attributes, ReplaceFileW, MoveFileExW), so what they must keep is checked here.

#include "platform/Blad.h"
#include "platform/Jezyk.h"
#include "storage/PlikUstawien.h"
#include "storage/ZapisAtomowy.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <windows.h>

Q_DECLARE_METATYPE(TKrokZapisu)

namespace {
const QByteArray Wzor = "; Zebrulka\r\n"
                        "[Statystyki]\r\n"
                        "Wszystkie=12\r\n"
                        "Wygrane=5\r\n"
                        "[Ustawienia]\r\n"
                        "Tlo=C:\\Gry\\Zebrulka\\Tla\\Niebo.bmp\r\n";

QByteArray zawartosc(const QString &sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

void zapiszPlik(const QString &sciezka, const QByteArray &dane)
{
    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(plik.write(dane), dane.size());
}

DWORD atrybuty(const QString &sciezka)
{
    return ::GetFileAttributesW(QDir::toNativeSeparators(sciezka).toStdWString().c_str());
}

bool ustawAtrybuty(const QString &sciezka, DWORD a)
{
    return ::SetFileAttributesW(QDir::toNativeSeparators(sciezka).toStdWString().c_str(), a);
}

QString komunikatZapisu(TPlikUstawien &plik)
{
    try {
        plik.Zmien(
            [](TZmianyUstawien &z) { z.PiszLiczbe(QStringLiteral("Statystyki"), QStringLiteral("Wygrane"), 6); });
    } catch (const Blad &b) {
        return b.komunikat();
    }
    return QString();
}
} // namespace

class TstPlikUstawienWin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UstawJezykTestowy(false); }
    void init();
    void cleanup();

    void nowyPlik();
    void zastapionyZachowujeAtrybuty_data();
    void zastapionyZachowujeAtrybuty();
    void tylkoDoOdczytuOdmowiony();
    void folderZamiastPliku();
    void przerwanyZapis_data();
    void przerwanyZapis();
    void pozostalosciUsuniete();

private:
    QString sciezkaIni() const { return m_katalog->filePath(QStringLiteral("Zebrulka.ini")); }
    QStringList pozostale() const
    {
        return QDir(m_katalog->path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    std::unique_ptr<QTemporaryDir> m_katalog;
};

void TstPlikUstawienWin::init()
{
    m_katalog = std::make_unique<QTemporaryDir>();
    QVERIFY(m_katalog->isValid());
}

void TstPlikUstawienWin::cleanup()
{
    // A read-only file would keep the temporary folder from going.
    for (const QString &nazwa : pozostale())
        ustawAtrybuty(m_katalog->filePath(nazwa), FILE_ATTRIBUTE_NORMAL);
    m_katalog.reset();
}

// The first close on a machine makes the file: CR LF lines, nothing else beside it.
void TstPlikUstawienWin::nowyPlik()
{
    TPlikUstawien plik(sciezkaIni());
    plik.Zmien([](TZmianyUstawien &z) {
        z.PiszLiczbe(QStringLiteral("Statystyki"), QStringLiteral("Wszystkie"), 1);
        z.PiszTekst(QStringLiteral("Ustawienia"), QStringLiteral("Skora"),
                    QStringLiteral("C:\\Gry\\Kamienie\\Szare\\"));
    });
    QCOMPARE(zawartosc(sciezkaIni()),
             QByteArray("[Statystyki]\r\nWszystkie=1\r\n\r\n[Ustawienia]\r\nSkora=C:\\Gry\\Kamienie\\Szare\\\r\n"));
    QCOMPARE(pozostale(), QStringList{QStringLiteral("Zebrulka.ini")});
}

// A player who hid the file, or made it a system file, keeps it so: the new file takes
// the old one's place with its attributes.
void TstPlikUstawienWin::zastapionyZachowujeAtrybuty_data()
{
    QTest::addColumn<DWORD>("atrybut");
    QTest::newRow("hidden") << DWORD(FILE_ATTRIBUTE_HIDDEN);
    QTest::newRow("system") << DWORD(FILE_ATTRIBUTE_SYSTEM);
}

void TstPlikUstawienWin::zastapionyZachowujeAtrybuty()
{
    QFETCH(DWORD, atrybut);
    // Wine's ReplaceFileW (8.0) replaces the file but drops its attributes.
    if (::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
        QSKIP("Wine's ReplaceFileW does not keep attributes; checked on Windows only");
    zapiszPlik(sciezkaIni(), Wzor);
    QVERIFY(ustawAtrybuty(sciezkaIni(), atrybut));

    TPlikUstawien plik(sciezkaIni());
    QCOMPARE(komunikatZapisu(plik), QString());

    QCOMPARE(zawartosc(sciezkaIni()), QByteArray(Wzor).replace("Wygrane=5", "Wygrane=6"));
    QCOMPARE(atrybuty(sciezkaIni()) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM), atrybut);
    QCOMPARE(pozostale(), QStringList{QStringLiteral("Zebrulka.ini")});
}

// A read-only file is one the player does not want written: the close says so, and the
// file and the folder stay as they were.
void TstPlikUstawienWin::tylkoDoOdczytuOdmowiony()
{
    zapiszPlik(sciezkaIni(), Wzor);
    QVERIFY(ustawAtrybuty(sciezkaIni(), FILE_ATTRIBUTE_READONLY));

    TPlikUstawien plik(sciezkaIni());
    QCOMPARE(komunikatZapisu(plik),
             QStringLiteral("Unable to write to ") + sciezkaIni() + QStringLiteral(": Permission denied"));
    QCOMPARE(zawartosc(sciezkaIni()), Wzor);
    QCOMPARE(plik.CzytajLiczbe(QStringLiteral("Statystyki"), QStringLiteral("Wygrane"), -1), 5);
    QVERIFY(atrybuty(sciezkaIni()) & FILE_ATTRIBUTE_READONLY);
    QCOMPARE(pozostale(), QStringList{QStringLiteral("Zebrulka.ini")});
}

// A folder where the file should be reads as a missing file and is never replaced.
void TstPlikUstawienWin::folderZamiastPliku()
{
    QVERIFY(QDir(m_katalog->path()).mkdir(QStringLiteral("Zebrulka.ini")));
    TPlikUstawien plik(sciezkaIni());
    QCOMPARE(plik.CzytajLiczbe(QStringLiteral("Statystyki"), QStringLiteral("Wygrane"), -1), -1);
    QCOMPARE(komunikatZapisu(plik),
             QStringLiteral("Unable to write to ") + sciezkaIni() + QStringLiteral(": not a regular file"));
    QVERIFY(QFileInfo(sciezkaIni()).isDir());
    QCOMPARE(pozostale(), QStringList{QStringLiteral("Zebrulka.ini")});
}

// A write stopped at any step leaves the whole old file and nothing beside it.
void TstPlikUstawienWin::przerwanyZapis_data()
{
    QTest::addColumn<TKrokZapisu>("krok");
    QTest::newRow("temporary file") << TKrokZapisu::Utworzenie;
    QTest::newRow("write") << TKrokZapisu::Zapis;
    QTest::newRow("flush") << TKrokZapisu::Synchronizacja;
    QTest::newRow("close") << TKrokZapisu::Zamkniecie;
    QTest::newRow("replace") << TKrokZapisu::ZmianaNazwy;
}

void TstPlikUstawienWin::przerwanyZapis()
{
    QFETCH(TKrokZapisu, krok);
    zapiszPlik(sciezkaIni(), Wzor);
    UstawObserwatoraZapisu([&](TKrokZapisu k) { return k != krok; });
    const auto bezObserwatora = qScopeGuard([] { UstawObserwatoraZapisu({}); });

    TPlikUstawien plik(sciezkaIni());
    QCOMPARE(komunikatZapisu(plik),
             QStringLiteral("Unable to write to ") + sciezkaIni() + QStringLiteral(": Input/output error"));
    QCOMPARE(zawartosc(sciezkaIni()), Wzor);
    QCOMPARE(pozostale(), QStringList{QStringLiteral("Zebrulka.ini")});
}

// What a killed write left is cleared by the next one; a player's own copy stays.
void TstPlikUstawienWin::pozostalosciUsuniete()
{
    zapiszPlik(sciezkaIni(), Wzor);
    zapiszPlik(m_katalog->filePath(QStringLiteral(".Zebrulka.ini.zapis-a1B2c3")), "cut");
    zapiszPlik(m_katalog->filePath(QStringLiteral("Zebrulka.ini.backup")), Wzor);

    TPlikUstawien plik(sciezkaIni());
    QCOMPARE(komunikatZapisu(plik), QString());
    QCOMPARE(pozostale(), (QStringList{QStringLiteral("Zebrulka.ini"), QStringLiteral("Zebrulka.ini.backup")}));
}

QTEST_GUILESS_MAIN(TstPlikUstawienWin)
#include "tst_PlikUstawien_win.moc"
