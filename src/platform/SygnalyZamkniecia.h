#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, a closed terminal, Ctrl+C) as a
// request to close, told on the GUI thread: the handler only writes a byte to a pipe,
// and a socket notifier reads it in the event loop. Caught from the object's creation;
// told from Sluchaj() on, so that one caught before anyone listens is not lost. The
// default handling comes back when the object goes.
class TSygnalyZamkniecia : public QObject
{
    Q_OBJECT

public:
    explicit TSygnalyZamkniecia(QObject *wlasciciel = nullptr);
    ~TSygnalyZamkniecia() override;

    void Sluchaj();

signals:
    void Zamknij();

private:
    QSocketNotifier *m_powiadamiacz = nullptr;
};
