/*
 * Carries the start settings of a playback channel as a plain value: the constructors fill it and
 * the getters only read, so different settings take a new object.
 */
#include "devicedriverkit/PlaybackChannelParams.h"

namespace tq {

// The modes and the flag need values here, since enums and a bool would otherwise stay
// indeterminate.
PlaybackChannelParams::PlaybackChannelParams()
    : m_playerMode(ePlayerStop)
    , m_storyMode(eStoryAll)
    , m_paused(false)
{
}

PlaybackChannelParams::PlaybackChannelParams(const TqPEGTime& time, const SourcePos& position, EPlayerMode playerMode,
                                             EStoryMode storyMode, bool paused)
    : m_time(time)
    , m_position(position)
    , m_playerMode(playerMode)
    , m_storyMode(storyMode)
    , m_paused(paused)
{
}

TqPEGTime PlaybackChannelParams::time() const
{
    return m_time;
}

SourcePos PlaybackChannelParams::position() const
{
    return m_position;
}

EPlayerMode PlaybackChannelParams::playerMode() const
{
    return m_playerMode;
}

EStoryMode PlaybackChannelParams::storyMode() const
{
    return m_storyMode;
}

bool PlaybackChannelParams::paused() const
{
    return m_paused;
}

} // namespace tq
