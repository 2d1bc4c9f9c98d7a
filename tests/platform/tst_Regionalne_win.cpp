// What Windows' regional settings give the game: its language from the system's
// default locale, and the status bar's clock in the user's short time format. Run
// once per locale (ZEBRULKA_JEZYK_SYSTEMU says which language that locale is).

#include "platform/FormatCzasu.h"
#include "platform/Jezyk.h"

#include <QTest>

#include <windows.h>

class TstRegionalneWin : public QObject
{
    Q_OBJECT

private slots:
    void jezykZLokalizacjiSystemu();
    void zegarWFormacieRegionalnym_data();
    void zegarWFormacieRegionalnym();
};

void TstRegionalneWin::jezykZLokalizacjiSystemu()
{
    const QByteArray oczekiwany = qgetenv("ZEBRULKA_JEZYK_SYSTEMU");
    QVERIFY2(oczekiwany == "pl" || oczekiwany == "en", "ZEBRULKA_JEZYK_SYSTEMU must be pl or en");
    QCOMPARE(JezykPolski(), oczekiwany == "pl");
}

void TstRegionalneWin::zegarWFormacieRegionalnym_data()
{
    QTest::addColumn<QTime>("czas");
    QTest::newRow("morning") << QTime(9, 5, 41);
    QTest::newRow("afternoon") << QTime(21, 30, 2);
    QTest::newRow("midnight") << QTime(0, 0);
    QTest::newRow("noon") << QTime(12, 7);
}

// Windows itself, given the user's short time pattern, writes the time as the clock
// must show it.
void TstRegionalneWin::zegarWFormacieRegionalnym()
{
    QFETCH(QTime, czas);
    wchar_t wzor[80] = {};
    QVERIFY(::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SSHORTTIME, wzor, 80) > 0);
    SYSTEMTIME st = {};
    st.wYear = 2024;
    st.wMonth = 5;
    st.wDay = 17;
    st.wHour = WORD(czas.hour());
    st.wMinute = WORD(czas.minute());
    st.wSecond = WORD(czas.second());
    wchar_t tekst[80] = {};
    QVERIFY(::GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &st, wzor, tekst, 80) > 0);

    QCOMPARE(TFormatCzasu().Tekst(czas), QString::fromWCharArray(tekst));
}

QTEST_GUILESS_MAIN(TstRegionalneWin)
#include "tst_Regionalne_win.moc"
