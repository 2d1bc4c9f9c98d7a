/*
 * Maps a sound cue's number to its file name, giving the empty text for any number outside the
 * seven cues.
 */
#include "ui/Dzwiek.h"

#include <array>

QString PlikDzwieku(int dzwiek)
{
    static const std::array<const char *, 7> Pliki{
        "drag.wav", "drop.wav", "click.wav", "hscore.wav", "win.wav", "error.wav", "eegg.wav",
    };
    if (dzwiek < 0 || dzwiek >= int(Pliki.size()))
        return {};
    return QString::fromLatin1(Pliki[dzwiek]);
}
