#pragma once

#include <QString>

#include <memory>

// Plays a sound file by its path and returns at once; a new sound stops the one
// still playing. A file that is missing or cannot be played makes no sound and
// no message.
class TOdtwarzacz
{
public:
    virtual ~TOdtwarzacz() = default;
    virtual void Odtworz(const QString &sciezka) = 0;
};

// The system player lives in a module beside the executable, or in the library
// folder of an installed game (Qt Multimedia and the sound server's libraries would
// otherwise cost every start time and memory, sound or not). It is loaded at the
// first cue; where it cannot be, the game is silent.
class TOdtwarzaczZModulu : public TOdtwarzacz
{
public:
    // The module's name without prefix or suffix, looked up in KatalogiModulow().
    explicit TOdtwarzaczZModulu(QString modul = QStringLiteral("zebrulka_dzwiek"));
    ~TOdtwarzaczZModulu() override;
    void Odtworz(const QString &sciezka) override;

    // Whether the module has been loaded and made its player.
    bool Zaladowany() const { return m_odtwarzacz != nullptr; }

private:
    QString m_modul;
    bool m_probowano = false;
    std::unique_ptr<TOdtwarzacz> m_odtwarzacz;
};

// What the module exports under that name: a new player, owned by the caller.
using FUtworzOdtwarzacz = TOdtwarzacz *(*)();
inline constexpr char NazwaFunkcjiOdtwarzacza[] = "ZebrulkaUtworzOdtwarzacz";

// The player of the game, made on first use. On Windows it is the system's own
// PlaySoundW, and there is no module.
TOdtwarzacz &OdtwarzaczSystemowy();
