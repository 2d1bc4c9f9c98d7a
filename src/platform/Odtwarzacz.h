#pragma once

#include <QPointer>
#include <QSoundEffect>
#include <QString>

class QSoundEffect;

// Plays a sound file by its path and returns at once; a new sound stops the one
// still playing. A file that is missing or cannot be played makes no sound and
// no message.
class TOdtwarzacz
{
public:
    virtual ~TOdtwarzacz() = default;
    virtual void Odtworz(const QString &sciezka) = 0;
};

// The player on the system's sound output. One effect sounds every cue, so that a
// new cue cuts the old one off. The file is looked up afresh at each play: the
// effect reads it whole in the background and closes it, and nothing is kept
// between plays. Without a sound device the effect stays silent and never holds
// the game up.
class TOdtwarzaczQt : public TOdtwarzacz
{
public:
    ~TOdtwarzaczQt() override;
    void Odtworz(const QString &sciezka) override;

    // The effect, made on the first play (audio costs start-up time); tests look at it.
    QSoundEffect *Efekt() const { return m_efekt; }

private:
    QPointer<QSoundEffect> m_efekt;
};

// The player of the game, made on first use.
TOdtwarzacz &OdtwarzaczSystemowy();
