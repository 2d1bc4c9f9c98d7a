#pragma once

#include <QString>

// Plays a sound file by its path and returns at once; a new sound stops the one
// still playing. A file that is missing or cannot be played makes no sound and
// no message.
class TOdtwarzacz
{
public:
    virtual ~TOdtwarzacz() = default;
    virtual void Odtworz(const QString &sciezka) = 0;
};

// The player on the system's sound output, made on first use.
TOdtwarzacz &OdtwarzaczSystemowy();
