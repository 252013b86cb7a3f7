#pragma once

#include "TqTypes.h"
#include "devicedriverkit/EAlarmType.h"

#include <QList>
#include <QObject>

namespace tq {

class Clock;

// The pending camera alarms and door-bell rings of the program, one entry
// per camera and type (every type other than 1 counts as a camera alarm).
// An entry stays until it is acknowledged (by the user in the alarm list,
// or automatically once the delay set with ackNodeAlarm has passed since it
// was last shown) or hidden; each acknowledgement is reported with
// nodeAcknowledged. Hiding removes an entry without that report, unless the
// caller says it counts as acknowledged.
//
// One list per process (getNodeAlarms); the operations are static. The
// automatic acknowledgement waits on the clock seam (tq::Clock), so a test
// with a FakeClock decides when it falls due. GUI thread only.
class NodeAlarms : public QObject
{
    Q_OBJECT
public:
    // A pending entry: its camera and type, when it was first shown and last
    // shown (wall time, milliseconds since 1970 UTC), how often it was shown
    // and when it is acknowledged by itself (monotonic time of the clock
    // seam; 0 while automatic acknowledgement is off).
    struct Pending
    {
        NodeID node;
        EAlarmType type = eAlarmTypeAlarm;
        qint64 firstShownMs = 0;
        qint64 lastShownMs = 0;
        int count = 0;
        qint64 dueMs = 0;
    };

    // The list, made on first use; the receiver of its signals.
    static NodeAlarms* getNodeAlarms();

    // Adds the camera's entry of that type, or refreshes it: shown once
    // more, and its automatic acknowledgement counts from now.
    static void showNodeAlarm(const NodeID& node, int type);
    // Removes every entry of the camera; with acknowledged each removal is
    // reported with nodeAcknowledged, otherwise silently.
    static void hideNodeAlarm(const NodeID& node, bool acknowledged);
    // The user's acknowledgement of one entry: removed and reported. False
    // when there was no such entry.
    static bool acknowledge(const NodeID& node, int type);
    // The user acknowledges every entry, oldest first.
    static void acknowledgeAll();

    static bool isAlarming(const NodeID& node, int type);
    static int numAlarms();
    static int numAlarms(int type);
    // Cameras with a pending entry, in the order they first alarmed.
    static NodeIDList alarmNodes();
    // The entries, oldest first.
    static QList<Pending> pendingAlarms();

    // Automatic acknowledgement after that many seconds (0 or less: off).
    // Pending entries fall due that long after they were last shown; one
    // already past it is acknowledged on the next turn of the event loop.
    static void ackNodeAlarm(int seconds);
    static int ackDelay();

    // Tests: forgets every entry and the delay, reporting nothing.
    static void reset();

signals:
    // An entry was acknowledged (by the user, automatically or by a hide
    // that counts as acknowledgement).
    void nodeAcknowledged(const tq::NodeID node, tq::EAlarmType type);
    // The entries changed (shown, refreshed, acknowledged or hidden).
    void alarmsChanged();

private:
    NodeAlarms();
    ~NodeAlarms() override;

    struct Entry
    {
        Pending pending;
        qint64 shownMonotonicMs = 0; // the last showing on the clock seam's monotonic time
        int call = 0;                // the clock's call that acknowledges it (0: none)
        const Clock* clock = nullptr; // the clock it waits on: a test may have put in another since
    };

    static EAlarmType normalType(int type);
    int indexOf(const NodeID& node, EAlarmType type) const;
    void schedule(Entry& entry);
    static void cancel(Entry& entry);
    void remove(int index, bool report);
    void fallDue(const NodeID& node, EAlarmType type);

    QList<Entry> m_entries;
    int m_delaySeconds;
};

} // namespace tq
