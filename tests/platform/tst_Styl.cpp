/*
 * Checks TStyl, a style laid over the application's own. The first slot creates it, installs it,
 * shows a window with a menu and checks that no image-format plugin got loaded. The later slots
 * use that same instance through the QPointer, so the slots must run in the order written, and the
 * plugin check means something only while nothing earlier in the process has read a picture.
 */
#include "platform/Styl.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

namespace {

// Reads the process's own memory map, which Linux provides. A mapped path containing
// /imageformats/ means an image plugin is loaded. If the map cannot be opened, the answer is
// false.
bool wtyczkaObrazowWczytana()
{
    QFile mapy(QStringLiteral("/proc/self/maps"));
    return mapy.open(QIODevice::ReadOnly) && mapy.readAll().contains("/imageformats/");
}

// Draws an icon at 16×16, so two icons are compared by their pixels.
QImage obraz(const QIcon &ikona)
{
    return ikona.pixmap(QSize(16, 16)).toImage();
}

} // namespace

class TestStyl : public QObject
{
    Q_OBJECT

    QPointer<TStyl> styl;

private slots:
    // First of all: nothing before it may have read a picture.
    void paskMenuNieCzytaObrazkow()
    {
        QVERIFY(!wtyczkaObrazowWczytana());
        styl = new TStyl;
        QApplication::setStyle(styl);
        QMainWindow okno;
        okno.menuBar()->addMenu(QStringLiteral("&Gra"))->addAction(QStringLiteral("&Nowa"));
        okno.resize(335, 425);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QVERIFY(!wtyczkaObrazowWczytana());
    }

    void stylAplikacjiPozostaje()
    {
        // The style the player chose (QT_STYLE_OVERRIDE, set in main below) stays under ours.
        QCOMPARE(styl->baseStyle()->name(), QStringLiteral("windows"));
    }

    void ikonaJakStyluBazowego_data()
    {
        QTest::addColumn<int>("ikona");
        QTest::newRow("horizontal overflow") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("vertical overflow") << int(QStyle::SP_ToolBarVerticalExtensionButton);
        QTest::newRow("any other") << int(QStyle::SP_MessageBoxWarning);
    }

    void ikonaJakStyluBazowego()
    {
        QFETCH(int, ikona);
        const auto rodzaj = QStyle::StandardPixmap(ikona);
        const QIcon leniwa = styl->standardIcon(rodzaj);
        QVERIFY(!leniwa.isNull());
        const QImage wzor = obraz(styl->baseStyle()->standardIcon(rodzaj));
        QVERIFY(!wzor.isNull());
        QCOMPARE(obraz(leniwa), wzor);
        QCOMPARE(leniwa.availableSizes(), styl->baseStyle()->standardIcon(rodzaj).availableSizes());
        // A copy draws the same.
        QCOMPARE(obraz(QIcon(leniwa)), wzor);
    }
};

int main(int argc, char **argv)
{
    // This is set before QApplication is built, because the application's style is chosen when it
    // is constructed.
    qputenv("QT_STYLE_OVERRIDE", "windows");
    QApplication aplikacja(argc, argv);
    TestStyl test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_Styl.moc"
