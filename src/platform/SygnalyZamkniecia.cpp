/*
 * Turns termination signals into a Qt signal. The constructor makes a process-wide non-blocking
 * pipe once and installs obsluzSygnal for each signal. The handler writes a byte, and the
 * notifier, enabled by Sluchaj, drains the pipe and emits Zamknij.
 */
#include "platform/SygnalyZamkniecia.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int sygnaly[] = {SIGTERM, SIGHUP, SIGINT};
// One pair for the process: the handler knows no object.
int lacze[2] = {-1, -1};

extern "C" void obsluzSygnal(int)
{
    // write can change errno, and the interrupted code must find errno as it was.
    const int zachowany = errno;
    const char bajt = 1;
    // A full pipe already holds a request: nothing is lost.
    [[maybe_unused]] const ssize_t zapisane = ::write(lacze[1], &bajt, 1);
    errno = zachowany;
}

} // namespace

TSygnalyZamkniecia::TSygnalyZamkniecia(QObject *wlasciciel)
    : QObject(wlasciciel)
{
    if (lacze[0] < 0 && ::pipe2(lacze, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_powiadamiacz = new QSocketNotifier(lacze[0], QSocketNotifier::Read, this);
    m_powiadamiacz->setEnabled(false);
    connect(m_powiadamiacz, &QSocketNotifier::activated, this, [this] {
        char bufor[64];
        // Reads until the non-blocking pipe is empty, so several signals before one wake-up give a
        // single Zamknij.
        while (::read(lacze[0], bufor, sizeof bufor) > 0) {
        }
        emit Zamknij();
    });
    struct sigaction dzialanie = {};
    dzialanie.sa_handler = obsluzSygnal;
    sigemptyset(&dzialanie.sa_mask);
    dzialanie.sa_flags = SA_RESTART;
    for (int s : sygnaly)
        ::sigaction(s, &dzialanie, nullptr);
}

void TSygnalyZamkniecia::Sluchaj()
{
    if (m_powiadamiacz)
        m_powiadamiacz->setEnabled(true);
}

TSygnalyZamkniecia::~TSygnalyZamkniecia()
{
    if (!m_powiadamiacz)
        return;
    for (int s : sygnaly)
        ::signal(s, SIG_DFL);
}
