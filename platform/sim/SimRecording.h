#pragma once

#include "TqTypes.h"
#include "sim/SimCamera.h"
#include "sim/SimStreamFormat.h"

#include <QByteArray>
#include <QList>

namespace tq {
namespace sim {

class SimFrameLoop;

// What a simulated camera's memory card holds: its stream recorded from the
// moment the card came into use, at most recordMinutes of it, the oldest
// pictures overwritten first.
//
// The stream is a loop of coded pictures (tq::sim::SimFrameLoop), so the
// card keeps no picture data: only stretches of frame times (a first time
// and a count, one frame every intervalMs). A stretch ends when recording
// is switched off or the card fails; the next one starts when recording
// resumes. The picture of a frame is the loop's picture for its time, so
// the same time always shows the same picture.
//
// A plain value: the camera's card lives in tq::sim::SimRecorder, which
// moves it on to the present; a copy is a still picture of the card (an
// export reads one on its own thread). Times are wall-clock milliseconds
// since 1970 UTC, as the camera's frame times are.
class SimRecording
{
public:
    // The numbers the video element reports: recordingStateChanged and
    // recordingErrorChanged.
    // While switched on with a working card the state is the one planned
    // from the camera's configuration (tq::sim::SimRecorder): off by its
    // time tables, waiting for events, recording, recording snapshots. The
    // card records in the last two; waiting for events, it records
    // kEventRecordingMs from each event on (recordEvent).
    enum EState { eStateOff = 0, eStateOffByTimeTable = 3, eStateWaiting = 4, eStateOn = 5, eStateSnapshots = 6 };
    enum EError { eErrorNone = 0, eErrorCard = 2 };
    // How long an event is recorded on a camera that records on events.
    static const int kEventRecordingMs = 10000;

    // An empty card of no camera.
    SimRecording();
    // The camera's card at `now`: recording from then when the camera
    // records and its card works.
    SimRecording(const SimCamera& camera, const SimStreamFormat& format, qint64 now, int planned = eStateOn);

    NodeID camera() const;
    SimStreamFormat format() const;
    int intervalMs() const;
    // Frames the card holds at most.
    int capacity() const;

    bool isSwitchedOn() const;
    bool cardFailed() const;
    int state() const;
    int error() const;

    // The card as it is at `now`: the running stretch has grown to the last
    // frame due by then, the oldest frames beyond the capacity are gone. A
    // clock that went back records nothing until it passes the last frame.
    void advanceTo(qint64 now);
    void setSwitchedOn(bool on, qint64 now);
    void setCardFailed(bool failed, qint64 now);
    // The state reported while switched on with a working card (eStateOn
    // until planned otherwise); recording starts or stops with it at `now`.
    void setPlannedState(int state, qint64 now);
    // An event at `now`: waiting for events, the card records from then on
    // for kEventRecordingMs (a later event lengthens it); otherwise nothing
    // changes.
    void recordEvent(qint64 now);

    // The frames held (as of the last advance), numbered from 0 in time
    // order; times strictly rise.
    int frameCount() const;
    bool isEmpty() const;
    qint64 timeOf(int index) const;
    qint64 firstTime() const;
    qint64 lastTime() const;
    // The time of the frame the card records next (as of the last advance);
    // 0 while it does not record.
    qint64 nextFrameTime() const;
    // The last frame at or before `time` (-1 when none); the first frame at
    // or after it (frameCount() when none).
    int indexAtOrBefore(qint64 time) const;
    int indexAtOrAfter(qint64 time) const;

    // The coded picture of the frame recorded at `time`, taken from the
    // camera's picture loop; empty while the loop has not coded it yet.
    QByteArray frameData(const SimFrameLoop& loop, qint64 time) const;

private:
    struct Stretch
    {
        qint64 first;
        int frames;
    };

    void openStretch(qint64 now);
    void overwriteOldest();
    // The planned state records all the time (not only on events).
    static bool recordsContinuously(int planned);
    bool recordsNow() const;

    NodeID m_camera;
    SimStreamFormat m_format;
    int m_capacity;
    bool m_switchedOn;
    bool m_cardFailed;
    int m_planned;
    bool m_open;
    qint64 m_openUntil; // the end of an event's stretch; 0 for an open end
    QList<Stretch> m_stretches;
};

} // namespace sim
} // namespace tq
