#include "platform/SkrotGlobalny.h"

#include <QCoreApplication>

#include <windows.h>

namespace {
// The game's own identifier of its one hot key.
constexpr int IdentyfikatorKlawisza = 0xE3FF;
} // namespace

TSkrotGlobalny::TSkrotGlobalny(QObject *wlasciciel)
    : QObject(wlasciciel)
{
}

TSkrotGlobalny::~TSkrotGlobalny()
{
    Wyrejestruj();
}

// Registered for the thread rather than a window: WM_HOTKEY then reaches the message
// loop whichever window of the game exists, and the native filter sees it there.
// MOD_NOREPEAT keeps a held key from bringing the window back over and over.
bool TSkrotGlobalny::Zarejestruj()
{
    if (m_kod)
        return true;
    if (!::RegisterHotKey(nullptr, IdentyfikatorKlawisza, MOD_SHIFT | MOD_NOREPEAT, VK_F12))
        return false; // another program holds Shift+F12
    m_kod = VK_F12;
    QCoreApplication::instance()->installNativeEventFilter(this);
    return true;
}

void TSkrotGlobalny::Wyrejestruj()
{
    if (!m_kod)
        return;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    ::UnregisterHotKey(nullptr, IdentyfikatorKlawisza);
    m_kod = 0;
}

bool TSkrotGlobalny::nativeEventFilter(const QByteArray &typ, void *komunikat, qintptr *)
{
    if (!m_kod || typ != "windows_generic_MSG")
        return false;
    const MSG *msg = static_cast<const MSG *>(komunikat);
    if (msg->message != WM_HOTKEY || msg->wParam != WPARAM(IdentyfikatorKlawisza))
        return false;
    emit Nacisniety();
    return true;
}
