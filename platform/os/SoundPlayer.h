#pragma once

#include "os/SeamInstance.h"

#include <QPointer>
#include <QString>

class QSoundEffect;

namespace tq {

// Plays the alarm and door-bell sounds (WAV files): once, in a loop until
// stopped, or stops. Playback goes through QtMultimedia when the computer
// has a sound output; without one (headless, no sound service) the calls
// are accepted and nothing is heard.
//
// Tests install a FakeSoundPlayer (tests/support) with setInstance().
class SoundPlayer : public SeamInstance<SoundPlayer>
{
    friend class SeamInstance<SoundPlayer>;

public:
    virtual ~SoundPlayer();

    // False (and nothing changes) when the file does not exist. A sound
    // that is playing is replaced.
    virtual bool play(const QString& fileName);
    virtual bool loop(const QString& fileName);
    virtual void stop();
    virtual bool isPlaying() const;

    // True when the system has a sound output to play on.
    static bool hasOutput();

protected:
    SoundPlayer();

private:
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    bool start(const QString& fileName, bool looping);

    QPointer<QSoundEffect> m_effect;
};

} // namespace tq
