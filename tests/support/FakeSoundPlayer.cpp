/*
 * Logs calls as text and tracks the playing state. Nothing ends a sound by itself: after play,
 * isPlaying stays true until stop.
 */
#include "support/FakeSoundPlayer.h"

namespace tq {

FakeSoundPlayer::FakeSoundPlayer()
    : m_playing(false)
    , m_looping(false)
{
}

FakeSoundPlayer::~FakeSoundPlayer() = default;

bool FakeSoundPlayer::play(const QString& fileName)
{
    m_calls.append(QStringLiteral("play ") + fileName);
    m_file = fileName;
    m_playing = true;
    // A plain play replaces a running loop, so the looping flag must be cleared.
    m_looping = false;
    return true;
}

bool FakeSoundPlayer::loop(const QString& fileName)
{
    m_calls.append(QStringLiteral("loop ") + fileName);
    m_file = fileName;
    m_playing = true;
    m_looping = true;
    return true;
}

void FakeSoundPlayer::stop()
{
    // Logged even when nothing is playing; the current file keeps its last name.
    m_calls.append(QStringLiteral("stop"));
    m_playing = false;
    m_looping = false;
}

bool FakeSoundPlayer::isPlaying() const
{
    return m_playing;
}

QStringList FakeSoundPlayer::calls() const
{
    return m_calls;
}

QString FakeSoundPlayer::currentFile() const
{
    return m_file;
}

bool FakeSoundPlayer::isLooping() const
{
    return m_looping;
}

} // namespace tq
