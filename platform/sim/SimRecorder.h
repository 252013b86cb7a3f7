#pragma once

#include "TqTypes.h"
#include "sim/SimFrameLoop.h"
#include "sim/SimNetwork.h"
#include "sim/SimRecording.h"

#include <QHash>
#include <QRectF>
#include <QObject>

namespace tq {
namespace sim {

// The memory cards of the simulated cameras (tq::sim::SimRecording), one
// per camera id. A card comes into use the first time it is asked for,
// recording (or not) as the camera's record says (recording, cardFails,
// recordMinutes of a simulation file), at the format the camera streams by
// default; it is made anew when the network's record of that id is
// replaced. Cards hold no pictures: a card that is read keeps the camera's
// picture loop (tq::sim::SimStreamSource) until it is made anew.
//
// Times come from the clock seam (tq::Clock's wall time), so a test with a
// FakeClock fills a card by advancing the clock. GUI thread only.
class SimRecorder : public QObject
{
    Q_OBJECT
public:
    static SimRecorder* instance();

    // The camera's card as it is now; an empty one for an unknown camera.
    SimRecording recording(const NodeID& id);
    // Switches recording on or off / makes the card fail or work again
    // (the camera's own doing, or a test's); false for an unknown camera.
    bool setSwitchedOn(const NodeID& id, bool on);
    bool setCardFailed(const NodeID& id, bool failed);
    // The camera's configuration changed (a committed set): the planned
    // state follows it, reported with recordingChanged when it changed.
    void configurationChanged(const NodeID& id);
    // The camera raised an event: recording on events, its card records it.
    void eventRaised(const NodeID& id);
    // What a working card that is switched on reports under this
    // configuration now, and so what it records. The values read are those
    // the camera uses now (its configuration set in force stands in for its
    // own, tq::sim::SimTimePlan): eStateOff (nothing) when the camera is not
    // armed or its recording is disabled; eStateOffByTimeTable (nothing)
    // when it follows its time tables (configuration-set service enabled)
    // and neither a table nor a set of them is in force now (an active
    // table is in force while one of its ranges holds on the camera's
    // clock, in its time zone; an active table without ranges always); else
    // by the recording mode: eStateOn continuous, eStateWaiting event (the
    // events only), eStateSnapshots snapshot.
    static int plannedState(const PropertyMap& properties);

    // The loop the card's pictures come from (being coded on the encoder
    // pool; see tq::sim::SimRecording::frameData); empty for an unknown
    // camera.
    SimFrameLoopPtr frameLoop(const NodeID& id);

    // The times of the recorded frames from first to last (wall-clock ms)
    // at which the scene starts moving inside the window (shares of the
    // recorded picture, 0 to 1 each way): a car enters it, or is inside it
    // at the first frame of a stretch. Ascending; at most `limit` of them.
    QList<qint64> motionStarts(const NodeID& id, const QRectF& window, qint64 first, qint64 last, int limit);

    // Formats the camera's card: what it held is gone, recording starts
    // afresh from now; false for an unknown camera.
    bool eraseCard(const NodeID& id);

    // Forgets every card (tests).
    void resetAll();

signals:
    // The card's state or error changed.
    void recordingChanged(const tq::NodeID& id);

private:
    struct Card
    {
        SimCameraPtr camera;
        SimRecording recording;
        SimFrameLoopPtr loop;
        // The camera's manual alarm (the configuration set
        // kTqAlarmTimeTable) is in force.
        bool manualAlarm = false;
    };

    SimRecorder();
    ~SimRecorder() override;
    // The camera's card moved on to now; null for an unknown camera.
    Card* card(const NodeID& id);
    // A manual alarm that came into force is raised as the camera's
    // "manual" alarm event, as its notification and its recording.
    void followManualAlarm(const NodeID& id, Card& card, const PropertyMap& properties, qint64 now);
    void drop(const NodeID& id);
    bool change(const NodeID& id, void (SimRecording::*setter)(bool, qint64), bool value);

    QHash<NodeID, Card> m_cards;
};

} // namespace sim
} // namespace tq
