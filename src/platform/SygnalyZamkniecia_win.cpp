#include "platform/SygnalyZamkniecia.h"

// Windows ends a session through the window system, which Qt hands on as its commit of
// the session's data; a window program gets no signals to catch.
TSygnalyZamkniecia::TSygnalyZamkniecia(QObject *wlasciciel)
    : QObject(wlasciciel)
{
}

TSygnalyZamkniecia::~TSygnalyZamkniecia() = default;

void TSygnalyZamkniecia::Sluchaj() {}
