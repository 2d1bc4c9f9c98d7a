#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArrayList>
#include <QObject>

#include <optional>

// What an X server tells of itself that shows it to be XWayland: its XWAYLAND
// extension (Xwayland 23.1 on), and the names of its RandR outputs, which
// Xwayland calls XWAYLAND0, XWAYLAND1, … (older ones have only these).
struct TOpisSerweraX {
    bool rozszerzenieXWayland = false;
    QByteArrayList wyjscia;
};

bool SerwerXWayland(const TOpisSerweraX &opis);

// A key that reaches the program while none of its windows is on the screen:
// Shift+F12, grabbed on the X11 root window. Where there is no X11 display
// (Wayland, the offscreen platform), the display is XWayland (which grants the
// grab but passes it only keys typed into X11 windows, so a hidden window would
// never come back) or another program holds the key, the grab is refused and
// Zarejestruj says so. On Windows it is a hot key of the system (RegisterHotKey),
// refused only when another program holds it; the X11 description above is not used.
class TSkrotGlobalny : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit TSkrotGlobalny(QObject *wlasciciel = nullptr);
    ~TSkrotGlobalny() override;

    bool Zarejestruj();
    void Wyrejestruj();
    bool Zarejestrowany() const { return m_kod != 0; }

    bool nativeEventFilter(const QByteArray &typ, void *komunikat, qintptr *wynik) override;

    // Tests stand in for what the X server says of itself; nullopt asks the server.
    static void UstawOpisSerwera(std::optional<TOpisSerweraX> opis);

signals:
    void Nacisniety();

private:
    unsigned char m_kod = 0;
};
