#include "platform/SkrotGlobalny.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>

// Runs on a real X server (Xvfb): the grab, the key from outside, a key that
// another program already holds, and an XWayland server, where no grab is made.
class TestSkrotGlobalny : public QObject
{
    Q_OBJECT

    static void nacisnij(const char *klawisz)
    {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(klawisz)});
        QVERIFY(xdotool.waitForFinished(5000));
    }

private slots:
    void shiftF12Dociera()
    {
        QWidget okno; // Qt needs a connection to the display; nothing is shown
        TSkrotGlobalny skrot;
        QSignalSpy nacisniecia(&skrot, &TSkrotGlobalny::Nacisniety);
        QVERIFY(skrot.Zarejestruj());
        nacisnij("shift+F12");
        QTRY_COMPARE(nacisniecia.count(), 1);
        nacisnij("F12"); // without Shift: not ours
        nacisnij("shift+F11");
        QTest::qWait(200);
        QCOMPARE(nacisniecia.count(), 1);

        skrot.Wyrejestruj();
        nacisnij("shift+F12");
        QTest::qWait(200);
        QCOMPARE(nacisniecia.count(), 1);
    }

    void zajetyKlawiszJestOdmowiony()
    {
        // Another client takes Shift+F12 first.
        xcb_connection_t *inny = xcb_connect(nullptr, nullptr);
        QVERIFY(!xcb_connection_has_error(inny));
        xcb_key_symbols_t *symbole = xcb_key_symbols_alloc(inny);
        xcb_keycode_t *kody = xcb_key_symbols_get_keycode(symbole, 0xffc9);
        const xcb_window_t korzen = xcb_setup_roots_iterator(xcb_get_setup(inny)).data->root;
        auto ciastko = xcb_grab_key_checked(inny, 1, korzen, XCB_MOD_MASK_SHIFT, kody[0], XCB_GRAB_MODE_ASYNC,
                                            XCB_GRAB_MODE_ASYNC);
        QVERIFY(!xcb_request_check(inny, ciastko));
        std::free(kody);
        xcb_key_symbols_free(symbole);

        TSkrotGlobalny skrot;
        QVERIFY(!skrot.Zarejestruj());
        QVERIFY(!skrot.Zarejestrowany());

        // Once the other client is gone the key is free again (the server may take a moment).
        xcb_disconnect(inny);
        QTRY_VERIFY(skrot.Zarejestruj());
    }

    void rozpoznanieXWayland_data()
    {
        QTest::addColumn<bool>("rozszerzenie");
        QTest::addColumn<QByteArrayList>("wyjscia");
        QTest::addColumn<bool>("xwayland");
        QTest::newRow("Xvfb") << false << QByteArrayList{"screen"} << false;
        QTest::newRow("a real screen") << false << QByteArrayList{"HDMI-1", "eDP-1"} << false;
        QTest::newRow("no RandR outputs") << false << QByteArrayList{} << false;
        QTest::newRow("Xwayland 22: outputs only") << false << QByteArrayList{"XWAYLAND0", "XWAYLAND1"} << true;
        QTest::newRow("Xwayland 23: the extension") << true << QByteArrayList{"XWAYLAND0"} << true;
        QTest::newRow("the extension alone") << true << QByteArrayList{"DP-2"} << true;
        QTest::newRow("a name that only contains it") << false << QByteArrayList{"VIRTUAL-XWAYLAND"} << false;
    }

    void rozpoznanieXWayland()
    {
        QFETCH(bool, rozszerzenie);
        QFETCH(QByteArrayList, wyjscia);
        QFETCH(bool, xwayland);
        QCOMPARE(SerwerXWayland({rozszerzenie, wyjscia}), xwayland);
    }

    // Xvfb itself is no XWayland: the real server is asked and the grab goes on.
    void prawdziwySerwerToNieXWayland()
    {
        QWidget okno;
        TSkrotGlobalny skrot;
        QVERIFY(skrot.Zarejestruj());
    }

    // Under XWayland the key is not grabbed at all, so the caller falls back at once;
    // nothing is left held on the server.
    void podXWaylandKlawiszNieJestBrany()
    {
        QWidget okno;
        TSkrotGlobalny::UstawOpisSerwera(TOpisSerweraX{true, {}});
        TSkrotGlobalny skrot;
        const bool zarejestrowany = skrot.Zarejestruj();
        TSkrotGlobalny::UstawOpisSerwera(std::nullopt);
        QVERIFY(!zarejestrowany);
        QVERIFY(!skrot.Zarejestrowany());

        // The key is free: another client takes it without a BadAccess.
        xcb_connection_t *inny = xcb_connect(nullptr, nullptr);
        QVERIFY(!xcb_connection_has_error(inny));
        xcb_key_symbols_t *symbole = xcb_key_symbols_alloc(inny);
        xcb_keycode_t *kody = xcb_key_symbols_get_keycode(symbole, 0xffc9);
        const xcb_window_t korzen = xcb_setup_roots_iterator(xcb_get_setup(inny)).data->root;
        xcb_generic_error_t *blad =
            xcb_request_check(inny, xcb_grab_key_checked(inny, 1, korzen, XCB_MOD_MASK_SHIFT, kody[0],
                                                         XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        const bool wolny = blad == nullptr;
        std::free(blad);
        std::free(kody);
        xcb_key_symbols_free(symbole);
        xcb_disconnect(inny);
        QVERIFY(wolny);
    }
};

QTEST_MAIN(TestSkrotGlobalny)
#include "tstx_SkrotGlobalny.moc"
