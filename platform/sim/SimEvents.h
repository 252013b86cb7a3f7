#pragma once

#include "basis/TqTypes.h"
#include "sim/SimEvent.h"
#include "sim/SimNetwork.h"

#include <QList>
#include <QObject>
#include <QString>

namespace tq {
namespace sim {

class SimCameraConfig;

// The events the simulated cameras raise by themselves: the events their
// simulation file scripts, and video motion, which a camera detects once
// per loop of its scene (a car enters every lens image once per loop)
// while its motion detection is armed. A raised event is sent to the
// camera's notification target (tq::sim::SimCameraConfig::
// sendNotification) with its time on the clock seam, its trigger and, for
// a ring, the mailbox that takes the caller's message.
//
// A sensor (video motion, PIR, signal input) raises only while the camera
// is armed (0x7002000 "enable") and the sensor is on (not "off": 0x7019000
// video motion, 0x701C000 PIR, 0x701A000 signal input, on any lens); the
// manual alarm always; a ring only on a door station.
//
// GUI thread only; the times wait on tq::Clock.
class SimEvents : public QObject
{
    Q_OBJECT
public:
    // One loop of the scene (tq::sim::SimFrameLoop at the full frame rate).
    static const int kMotionIntervalMs = 4000;

    static SimEvents* instance();

    // Runs the cameras' scripts from now on and starts motion detection;
    // what waited from an earlier start is dropped. The network calls it
    // whenever it is loaded.
    void start(const QList<SimCameraPtr>& cameras);
    // Runs the script of a camera that joined the network, from now on.
    void startScript(const SimCamera& camera);

    // The camera raises the event now (tests; scripts come here too).
    // False, with the reason in *why, when it does not: no such camera, the
    // camera does not answer, its sensor is not armed, or a camera that is
    // no door station was to ring. Raised, it is sent when the camera has a
    // notification target and recorded in the simulation's journal
    // ("event", camera, "motion" or "ring 1").
    bool raise(const NodeID& camera, const SimEvent& event, QString* why = nullptr);

    // Whether the sensor of the event's kind is armed on the camera (the
    // manual alarm and rings are always true).
    static bool isArmed(const SimCameraConfig& config, SimEvent::EKind kind);
    // The mailbox a ring of the bell leaves its message in: the addressee
    // whose button sits on that bell's module (concierge door stations),
    // otherwise one mailbox per bell, numbered from 1.
    static int mailboxOf(const NodeID& doorStation, int bell);

private:
    SimEvents();
    void detectMotion();
    // Raises the scripted event at the monotonic time due, and again every
    // event.every seconds when it repeats.
    void raiseAt(qint64 due, const NodeID& camera, const SimEvent& event);

    // The context of the calls waiting for the current start; deleting it
    // drops them on whichever clock they wait (a test's clock may be gone).
    QObject* m_context;
};

} // namespace sim
} // namespace tq
