// Shift+F12 on Windows: a hot key of the system, pressed here through the system's own
// input queue, so that only a real registration brings the signal.

#include "platform/SkrotGlobalny.h"

#include <QSignalSpy>
#include <QTest>

#include <thread>

#include <windows.h>

namespace {

void nacisnij(bool zShiftem)
{
    std::vector<INPUT> wejscie;
    const auto klawisz = [&](WORD vk, bool puszczony) {
        INPUT i = {};
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = vk;
        i.ki.dwFlags = puszczony ? KEYEVENTF_KEYUP : 0;
        wejscie.push_back(i);
    };
    if (zShiftem)
        klawisz(VK_SHIFT, false);
    klawisz(VK_F12, false);
    klawisz(VK_F12, true);
    if (zShiftem)
        klawisz(VK_SHIFT, true);
    ::SendInput(UINT(wejscie.size()), wejscie.data(), sizeof(INPUT));
}

// Another program's hold on the key, from a thread of its own, as long as it lives.
class TInnyProgram
{
public:
    TInnyProgram()
    {
        m_watek = std::thread([this] {
            m_idWatku = ::GetCurrentThreadId();
            // The queue first, as any program with a window has: the key belongs to it.
            MSG msg;
            ::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);
            m_trzyma = ::RegisterHotKey(nullptr, 1, MOD_SHIFT, VK_F12);
            m_gotowy = true;
            while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
            }
            if (m_trzyma)
                ::UnregisterHotKey(nullptr, 1);
        });
        while (!m_gotowy)
            std::this_thread::yield();
    }
    ~TInnyProgram()
    {
        ::PostThreadMessageW(m_idWatku, WM_QUIT, 0, 0);
        m_watek.join();
    }
    bool Trzyma() const { return m_trzyma; }

private:
    std::thread m_watek;
    DWORD m_idWatku = 0;
    bool m_trzyma = false;
    std::atomic<bool> m_gotowy = false;
};

bool wolnyDlaInnych()
{
    TInnyProgram inny;
    return inny.Trzyma();
}

} // namespace

class TstSkrotGlobalnyWin : public QObject
{
    Q_OBJECT

private slots:
    void klawiszPrzywraca_data();
    void klawiszPrzywraca();
    void klawiszInnegoProgramu();
    void wyrejestrowanyOddanySystemowi();
};

// Only Shift+F12, and only while registered.
void TstSkrotGlobalnyWin::klawiszPrzywraca_data()
{
    QTest::addColumn<bool>("zarejestrowany");
    QTest::addColumn<bool>("zShiftem");
    QTest::addColumn<int>("sygnalow");
    QTest::newRow("Shift+F12 while registered") << true << true << 1;
    QTest::newRow("F12 alone") << true << false << 0;
    QTest::newRow("Shift+F12 after unregistering") << false << true << 0;
}

void TstSkrotGlobalnyWin::klawiszPrzywraca()
{
    QFETCH(bool, zarejestrowany);
    QFETCH(bool, zShiftem);
    QFETCH(int, sygnalow);
    TSkrotGlobalny skrot;
    QSignalSpy nacisniecia(&skrot, &TSkrotGlobalny::Nacisniety);
    QVERIFY(skrot.Zarejestruj());
    if (!zarejestrowany)
        skrot.Wyrejestruj();

    nacisnij(zShiftem);
    if (sygnalow)
        QVERIFY(nacisniecia.wait(5000));
    else
        QTest::qWait(500);
    QCOMPARE(nacisniecia.count(), sygnalow);
}

// Held by another program: the registration says so, and takes nothing from it.
void TstSkrotGlobalnyWin::klawiszInnegoProgramu()
{
    TInnyProgram inny;
    QVERIFY(inny.Trzyma());
    TSkrotGlobalny skrot;
    QVERIFY(!skrot.Zarejestruj());
    QVERIFY(!skrot.Zarejestrowany());
}

// Given back once the window is shown: Shift+F12 belongs to other programs again,
// and so it does when the object goes while still holding it.
void TstSkrotGlobalnyWin::wyrejestrowanyOddanySystemowi()
{
    {
        TSkrotGlobalny skrot;
        QVERIFY(skrot.Zarejestruj());
        QVERIFY(!wolnyDlaInnych());
        skrot.Wyrejestruj();
        QVERIFY(wolnyDlaInnych());
        QVERIFY(skrot.Zarejestruj());
    }
    QVERIFY(wolnyDlaInnych());
}

QTEST_MAIN(TstSkrotGlobalnyWin)
#include "tst_SkrotGlobalny_win.moc"
