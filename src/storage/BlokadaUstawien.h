#pragma once

#include "storage/ZwyklyPlik.h"

#include <QLockFile>
#include <QString>

// The lock beside the settings file that every copy of the game takes for its writes,
// held while the object lives.
//
// Taking it never hangs and never waits for long. A lock path that holds anything but a
// regular file (a FIFO, a link to a device, a folder) is refused at once: Qt would open
// it and wait or read for ever. A lock a killed copy left behind is taken over at once:
// one whose copy is gone, or one left empty (killed as it made the lock) for more than
// a moment. A copy that really holds the lock is waited for at most a few seconds,
// under a busy cursor.
class TBlokadaUstawien
{
public:
    // Raises Blad, the settings file's write error, when the lock cannot be taken:
    // naming the lock when it is no regular file, else naming plikUstawien.
    TBlokadaUstawien(const QString &sciezkaBlokady, const QString &plikUstawien);

    // What the game shows while it waits for another copy (the window: a busy cursor),
    // told true as the wait begins and false as it ends; nothing when unset.
    using TOczekiwanie = void (*)(bool czeka);
    static void UstawOczekiwanie(TOczekiwanie pokaz);

    TBlokadaUstawien(const TBlokadaUstawien &) = delete;
    TBlokadaUstawien &operator=(const TBlokadaUstawien &) = delete;

    // How long a live holder is waited for, and how old an empty lock must be to count
    // as left by a killed copy: a copy writes its lock's contents right after making it.
    static constexpr int NajdluzszeCzekanie = 5000;
    static constexpr int PorzuconaPusta = 1000;

private:
    QLockFile m_blokada;
};

// The settings file's write error: "Unable to write to <file>: <cause>", the cause (an
// errno value, or NieZwyklyPlik) in the game's language. All refused writes of the file
// share it.
[[noreturn]] void OdmowaZapisu(const QString &sciezka, int kod);
