/*
 * Grabs Shift with one keycode on the X11 root window so the program hears it while hidden.
 * Zarejestruj finds the keycode, refuses on XWayland, grabs the key under four modifier sets and
 * installs the object as a native event filter. nativeEventFilter turns matching presses into
 * Nacisniety, and Wyrejestruj undoes both. A nonzero m_kod marks the grab as held.
 */
#include "platform/SkrotGlobalny.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/randr.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <array>
#include <cstdlib>

namespace {

constexpr xcb_keysym_t KlawiszF12 = 0xffc9;

xcb_connection_t *polaczenie()
{
    // Null outside the xcb platform or once the application is gone. Zarejestruj then refuses, and
    // Wyrejestruj skips the ungrab.
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t korzen(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// Caps Lock and Num Lock are modifiers too: grab Shift with each of them, or the
// key stops working whenever one of the locks is on.
constexpr std::array<uint16_t, 4> Modyfikatory{
    XCB_MOD_MASK_SHIFT,
    XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_LOCK,
    XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_2,
    XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2,
};

std::optional<TOpisSerweraX> &zastepczyOpis()
{
    static std::optional<TOpisSerweraX> opis;
    return opis;
}

TOpisSerweraX opisSerwera(xcb_connection_t *c)
{
    // A description set by a test replaces every query to the server.
    if (zastepczyOpis())
        return *zastepczyOpis();
    TOpisSerweraX opis;
    const char nazwa[] = "XWAYLAND";
    // The length leaves out the terminating zero. xcb replies are allocated with malloc and
    // released with std::free.
    if (auto *odp = xcb_query_extension_reply(c, xcb_query_extension(c, sizeof nazwa - 1, nazwa), nullptr)) {
        opis.rozszerzenieXWayland = odp->present;
        std::free(odp);
    }
    auto *zasoby =
        xcb_randr_get_screen_resources_current_reply(c, xcb_randr_get_screen_resources_current(c, korzen(c)), nullptr);
    if (!zasoby)
        return opis; // no RandR: not Xwayland, which always has it
    const xcb_randr_output_t *wyjscia = xcb_randr_get_screen_resources_current_outputs(zasoby);
    const int ile = xcb_randr_get_screen_resources_current_outputs_length(zasoby);
    for (int i = 0; i < ile; ++i) {
        auto *info = xcb_randr_get_output_info_reply(
            c, xcb_randr_get_output_info(c, wyjscia[i], zasoby->config_timestamp), nullptr);
        if (!info)
            continue;
        // RandR output names are not zero-terminated, so the length comes from the reply.
        opis.wyjscia << QByteArray(reinterpret_cast<const char *>(xcb_randr_get_output_info_name(info)),
                                   xcb_randr_get_output_info_name_length(info));
        std::free(info);
    }
    std::free(zasoby);
    return opis;
}

} // namespace

bool SerwerXWayland(const TOpisSerweraX &opis)
{
    if (opis.rozszerzenieXWayland)
        return true;
    for (const QByteArray &wyjscie : opis.wyjscia) {
        if (wyjscie.startsWith("XWAYLAND"))
            return true;
    }
    return false;
}

void TSkrotGlobalny::UstawOpisSerwera(std::optional<TOpisSerweraX> opis)
{
    zastepczyOpis() = std::move(opis);
}

TSkrotGlobalny::TSkrotGlobalny(QObject *wlasciciel)
    : QObject(wlasciciel)
{
}

TSkrotGlobalny::~TSkrotGlobalny()
{
    Wyrejestruj();
}

bool TSkrotGlobalny::Zarejestruj()
{
    if (m_kod)
        return true;
    xcb_connection_t *c = polaczenie();
    if (!c || SerwerXWayland(opisSerwera(c)))
        return false;

    xcb_key_symbols_t *symbole = xcb_key_symbols_alloc(c);
    if (!symbole)
        return false;
    xcb_keycode_t *kody = xcb_key_symbols_get_keycode(symbole, KlawiszF12);
    // Only the first keycode found is grabbed. Zero means the keysym has no key, and it doubles as
    // m_kod's not-registered value.
    const unsigned char kod = kody ? kody[0] : 0;
    std::free(kody);
    xcb_key_symbols_free(symbole);
    if (!kod)
        return false;

    bool udane = true;
    for (uint16_t mod : Modyfikatory) {
        // Each grab is checked with a round trip, so a refusal by a client already holding that
        // combination shows up here.
        auto ciastko = xcb_grab_key_checked(c, 1, korzen(c), mod, kod, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        if (xcb_generic_error_t *blad = xcb_request_check(c, ciastko)) {
            std::free(blad);
            udane = false;
        }
    }
    if (!udane) {
        // Another program holds the key: give back what we did get.
        for (uint16_t mod : Modyfikatory)
            xcb_ungrab_key(c, kod, korzen(c), mod);
        // Ungrab requests are unchecked and only queued; the flush sends them before returning.
        xcb_flush(c);
        return false;
    }
    m_kod = kod;
    QCoreApplication::instance()->installNativeEventFilter(this);
    return true;
}

void TSkrotGlobalny::Wyrejestruj()
{
    if (!m_kod)
        return;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    if (xcb_connection_t *c = polaczenie()) {
        for (uint16_t mod : Modyfikatory)
            xcb_ungrab_key(c, m_kod, korzen(c), mod);
        xcb_flush(c);
    }
    m_kod = 0;
}

bool TSkrotGlobalny::nativeEventFilter(const QByteArray &typ, void *komunikat, qintptr *)
{
    if (!m_kod || typ != "xcb_generic_event_t")
        return false;
    auto *zdarzenie = static_cast<xcb_generic_event_t *>(komunikat);
    // The high bit of the response type marks an event sent by another client. Masking it lets
    // those through as key presses too.
    if ((zdarzenie->response_type & ~0x80) != XCB_KEY_PRESS)
        return false;
    auto *klawisz = reinterpret_cast<xcb_key_press_event_t *>(zdarzenie);
    // Shift must be set; other state bits, such as the locks grabbed alongside it, are ignored.
    if (klawisz->detail != m_kod || !(klawisz->state & XCB_MOD_MASK_SHIFT))
        return false;
    // Returning true swallows the press, so no widget sees it.
    emit Nacisniety();
    return true;
}
