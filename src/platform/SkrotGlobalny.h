#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

// A key that reaches the program while none of its windows is on the screen:
// Shift+F12, grabbed on the X11 root window. Where there is no X11 display
// (Wayland, the offscreen platform) or another program holds the key, the grab
// is refused and Zarejestruj says so.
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

signals:
    void Nacisniety();

private:
    unsigned char m_kod = 0;
};
