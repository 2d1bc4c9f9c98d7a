#pragma once

#include "platform/Odtwarzacz.h"

#include <QPointer>
#include <QSoundEffect>

// The player on the system's sound output. One effect sounds every cue, so that a
// new cue cuts the old one off. The file is looked up afresh at each play: the
// effect reads it whole in the background and closes it, and nothing is kept
// between plays. Without a sound device the effect stays silent and never holds
// the game up.
//
// Built into the sound module only (and into the tests that check it): the game
// itself does not link Qt Multimedia.
class TOdtwarzaczQt : public TOdtwarzacz
{
public:
    ~TOdtwarzaczQt() override;
    void Odtworz(const QString &sciezka) override;

    // The effect, made on the first play; tests look at it.
    QSoundEffect *Efekt() const { return m_efekt; }

private:
    QPointer<QSoundEffect> m_efekt;
};
