#pragma once

#include "os/SoundPlayer.h"

#include <QStringList>

namespace tq {

// Records the calls ("play <file>", "loop <file>", "stop") and keeps a
// playing state as the real player would; plays nothing.
class FakeSoundPlayer : public SoundPlayer
{
public:
    FakeSoundPlayer();
    ~FakeSoundPlayer() override;

    bool play(const QString& fileName) override;
    bool loop(const QString& fileName) override;
    void stop() override;
    bool isPlaying() const override;

    QStringList calls() const;
    QString currentFile() const;
    bool isLooping() const;

private:
    QStringList m_calls;
    QString m_file;
    bool m_playing;
    bool m_looping;
};

} // namespace tq
