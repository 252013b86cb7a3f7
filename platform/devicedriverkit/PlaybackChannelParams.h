#pragma once

#include "tqcodec/SourcePos.h"
#include "tqcodec/TqPEGTime.h"

#include <QMetaType>

namespace tq {

// How a player moves through the recordings.
enum EPlayerMode {
    ePlayerStop = 0,
    ePlayerPlay = 1,
    ePlayerPause = 2,
    ePlayerFastForward = 3,
    ePlayerRecent = 4 // the most recent recordings, following new ones
};

// Which recordings a player shows.
enum EStoryMode { eStoryAll = 0, eStoryEvents = 1, eStoryAlarms = 2 };

// Where and how a playback channel starts: the frame time, the position in
// the recorded stream, player and story mode, and whether it starts paused.
class PlaybackChannelParams
{
public:
    PlaybackChannelParams();
    PlaybackChannelParams(const TqPEGTime& time, const SourcePos& position, EPlayerMode playerMode,
                          EStoryMode storyMode, bool paused);

    TqPEGTime time() const;
    SourcePos position() const;
    EPlayerMode playerMode() const;
    EStoryMode storyMode() const;
    bool paused() const;

private:
    TqPEGTime m_time;
    SourcePos m_position;
    EPlayerMode m_playerMode;
    EStoryMode m_storyMode;
    bool m_paused;
};

} // namespace tq

Q_DECLARE_METATYPE(tq::PlaybackChannelParams)
