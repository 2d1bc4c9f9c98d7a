#include "platform/FormatCzasu.h"

#include <QTest>

class TestFormatCzasu : public QObject
{
    Q_OBJECT

private slots:
    void godzinaIMinutyBezSekund_data()
    {
        QTest::addColumn<QString>("lokalizacja");
        QTest::addColumn<QTime>("czas");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("pl_PL, 24 h z zerem") << "pl_PL" << QTime(9, 5, 41) << "09:05";
        QTest::newRow("en_US, 12 h, AM na końcu") << "en_US" << QTime(9, 5, 41) << "9:05 AM";
        QTest::newRow("en_US po południu") << "en_US" << QTime(21, 30) << "9:30 PM";
        QTest::newRow("C: sekundy odcięte") << "C" << QTime(23, 59, 59) << "23:59";
        QTest::newRow("de_DE") << "de_DE" << QTime(7, 0) << "07:00";
    }

    void godzinaIMinutyBezSekund()
    {
        QFETCH(QString, lokalizacja);
        QFETCH(QTime, czas);
        QFETCH(QString, tekst);
        QCOMPARE(TFormatCzasu(QLocale(lokalizacja)).Tekst(czas), tekst);
    }

    void wzorBezSekund_data()
    {
        QTest::addColumn<QString>("wzor");
        QTest::addColumn<QString>("bez");
        QTest::newRow("HH:mm:ss") << "HH:mm:ss"
                                  << "HH:mm";
        QTest::newRow("h:mm:ss AP") << "h:mm:ss AP"
                                    << "h:mm AP";
        QTest::newRow("AP h:mm:ss") << "AP h:mm:ss"
                                    << "AP h:mm";
        QTest::newRow("H.mm.ss") << "H.mm.ss"
                                 << "H.mm";
        QTest::newRow("minuty jednocyfrowe") << "H:m"
                                             << "H:mm";
    }

    void wzorBezSekund()
    {
        QFETCH(QString, wzor);
        QFETCH(QString, bez);
        QCOMPARE(TFormatCzasu::BezSekund(wzor), bez);
    }
};

QTEST_MAIN(TestFormatCzasu)
#include "tst_FormatCzasu.moc"
