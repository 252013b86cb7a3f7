#pragma once

#include "TStatusInfo.h"
#include "TqTypes.h"
#include "tqcodec/TqPEGFrame.h"
#include "tqcodec/TqPEGTime.h"

#include <QObject>

#include <memory>

namespace tq {

class PlaybackSource;

// The playback channel of one camera or clip: plays the pictures its memory
// card recorded (tq::CardLink), or the frames of a clip file or
// folder, at their recorded times, and hands them on through frameArrived,
// each with its recorded frame time, like the live channel hands on live
// frames. What it plays is a tq::PlaybackSource.
//
// The channel stands at a position (the time of the frame shown last, or
// the time asked for until that frame is shown). Playing forward it hands
// on the following frames at the recorded rate times the rate set here and,
// at the end of the recording, waits for the frames still being recorded
// (each until the card records it, at the rate no faster than asked) or,
// while the card does not record and for a clip, for the source to change,
// without looking in between;
// playing backward it hands on the earlier frames and pauses at the first.
// seek and step show one frame; a frame whose picture is not coded yet is
// shown as soon as it can be. Whether
// any of it runs is start/stop: a stopped channel keeps its position and
// what it was doing; one started without a position shows the most recent
// image (of a clip: the first).
//
// A camera that does not answer or refuses the login is told with
// statusChanged(false, ...) (the live channel's error codes); the channel
// tries again every second and at once when the camera is back, then tells
// statusChanged(true, ...), shows the frame at its position again (the
// viewer dropped its picture) and plays on. A started channel tells its
// status with its first look at the source.
//
// busyChanged(true) tells that a frame to be shown (after seek, step or
// start) is not there at once and the channel waits for it; busyChanged(false)
// that it was shown, the channel stopped or its camera went away (which
// statusChanged tells instead).
//
// rangeChanged tells the first and last recorded frame when they have
// moved by a second or more (the card grows and overwrites all the time;
// both unset while it holds nothing).
//
// Waiting goes through the clock seam (tq::Clock), so a test with a
// FakeClock plays by advancing it. GUI thread only.
class PlaybackChannel : public QObject
{
    Q_OBJECT
public:
    enum EDirection { eForward = 1, eBackward = -1 };
    static constexpr double kMinRate = 1.0 / 16;
    static constexpr double kMaxRate = 16;

    // The camera's memory card.
    explicit PlaybackChannel(const NodeID& camera, QObject* parent = nullptr);
    // Any source, played under the id.
    PlaybackChannel(const NodeID& id, std::unique_ptr<PlaybackSource> source, QObject* parent = nullptr);
    ~PlaybackChannel() override;

    NodeID nodeID() const;

    void start();
    void stop();
    bool isStarted() const;

    // Goes to the last frame at or before the time (the first frame for an
    // earlier time) and shows it; playing goes on from there.
    void seek(const TqPEGTime& time);
    // The time of the frame that seek(time) would show among the frames
    // the channel last looked at (the time itself when there are none).
    TqPEGTime frameAt(const TqPEGTime& time) const;
    // Goes to the most recent frame.
    void seekLast();
    // Where a player starts without a time: the most recent frame of a card,
    // the first frame of a clip (which does not grow).
    void seekDefault();
    void play(EDirection direction);
    void pause();
    // Pauses and shows the frame after (or before) the position.
    void step(EDirection direction);
    bool isPlaying() const;
    EDirection direction() const;
    // Times the recorded speed, kMinRate to kMaxRate (held to them).
    void setRate(double rate);
    double rate() const;
    // The pictures in a display mode of the camera's (empty: as recorded);
    // the shown one is shown again in it.
    void setDisplayMode(const QString& mode);

    // Waiting for a frame to be shown (see busyChanged).
    bool isBusy() const;

    TqPEGTime position() const;
    // The first and last frame recorded by now (unset when none).
    TqPEGTime firstTime() const;
    TqPEGTime lastTime() const;

signals:
    void frameArrived(const tq::TqPEGFrame& frame);
    // A frame that cannot be read at all was played past.
    void frameLost();
    void rangeChanged(tq::TqPEGTime first, tq::TqPEGTime last);
    void statusChanged(bool ok, tq::SessionStatusInfo status);
    void busyChanged(bool busy);

private:
    // Looks at the source now (runOnce: shows or plays what is due and
    // arranges the next look) and tells a change of busy.
    void run();
    void runOnce();
    // The source changed by itself: a channel waiting for it looks again.
    void sourceChanged();
    // Tells the source's status when it changed; false while it has a problem.
    bool updateStatus();
    // Playing forward at the end: waits for the next frame to be recorded.
    void waitAtEnd();
    void schedule(qint64 delayMs);
    void cancelSchedule();
    // The frame a seek to the time shows, -1 when nothing is recorded.
    int frameIndexAt(qint64 time) const;
    // The frame next to the one shown (-1 or frameCount() at the ends).
    int neighbour(EDirection direction) const;
    // The frame a play tick shows next (-1 none); pauses at the start.
    int nextIndex();
    // False while the frame is not there yet; a lost frame counts as shown.
    bool show(int index);
    void reportRange();

    NodeID m_camera;
    std::unique_ptr<PlaybackSource> m_source;
    bool m_started;
    bool m_playing;
    EDirection m_direction;
    double m_rate;
    qint64 m_position;
    // The frame at the position (-1 unknown); a clip's numbers never shift.
    int m_index;
    // A frame at the position is still to be shown (after seek or step).
    bool m_showPending;
    int m_call;
    quint64 m_sequence;
    // The status told last; unknown until the first look after start.
    bool m_statusKnown;
    ErrorData m_problem;
    bool m_changeQueued;
    bool m_waitingAtEnd;
    bool m_busy;
    bool m_rangeReported;
    qint64 m_reportedFirst;
    qint64 m_reportedLast;
};

} // namespace tq
