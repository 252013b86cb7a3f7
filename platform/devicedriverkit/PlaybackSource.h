#pragma once

#include "TqTypes.h"
#include "ErrorData.h"
#include "tqcodec/ClipError.h"

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <memory>

namespace tq {

// What a playback channel (tq::PlaybackChannel) plays: the frames of a
// camera's memory card (tq::CardPlaybackSource) or of a clip file or clip
// folder of the device store (tq::ClipPlaybackSource). Frames are numbered
// from 0 in time order; times are milliseconds since 1970 UTC.
class PlaybackSource
{
public:
    // What frameData found.
    enum EFrame {
        eFrameReady,   // the picture is in data
        eFrameLater,   // not there yet (still being coded, camera away): ask again
        eFrameLost     // cannot be read at all: play on past it
    };

    // The source of a device-store entry: a clip entry's clip, any other
    // id's memory card. Null for a clip that cannot be played, with the
    // reason in *error.
    static std::unique_ptr<PlaybackSource> forNode(const NodeID& id, ClipError* error);

    virtual ~PlaybackSource();

    // Playing begins or ends (a card's coding runs only meanwhile).
    virtual void start() = 0;
    virtual void stop() = 0;
    // Takes the frames recorded by now (a card grows while it records).
    virtual void refresh() = 0;
    // Whether frames are still being added at the end.
    virtual bool grows() const = 0;

    virtual int frameCount() const = 0;
    virtual qint64 timeOf(int index) const = 0;
    // The last frame at or before the time (-1 when none); the first frame
    // at or after it (frameCount() when none).
    virtual int indexAtOrBefore(qint64 time) const = 0;
    virtual int indexAtOrAfter(qint64 time) const = 0;
    // The first and last recorded time (0 when there is no frame).
    virtual qint64 firstTime() const;
    virtual qint64 lastTime() const;

    virtual EFrame frameData(int index, QByteArray* data) = 0;
    // How long playing at the recorded speed waits from one frame to the
    // other (neighbours), and from a frame whose neighbour is not known.
    virtual qint64 delayBetween(int from, int to) const = 0;
    virtual qint64 intervalMs() const = 0;
    // When (wall time, ms since 1970 UTC) the next frame is added at the end;
    // 0 when none is coming (a clip, a card that does not record) until the
    // source changes.
    virtual qint64 nextFrameDue() const;

    // Why no frame can be had now: a camera that does not answer or refuses
    // the login (the live channel's codes, tq::LiveChannel::EError); no
    // error for a source that is always there.
    virtual ErrorData problem() const;
    // Shows the pictures in a display mode of the camera's (empty: as
    // recorded); true when the pictures change. A clip keeps its pictures.
    virtual bool setDisplayMode(const QString& mode);
    // Called when the source changes by itself (recording switched on or
    // off, the card failed or was formatted, its camera went away or came
    // back), so that a channel waiting for that need not keep looking.
    void setChangeHandler(const std::function<void()>& handler);

protected:
    void changed() const;

private:
    std::function<void()> m_changed;
};

} // namespace tq
