#pragma once

#include "controlmodes/ControlModeProperties.h"
#include "TqTypes.h"
#include "EPropertySet.h"
#include "sim/SimEvent.h"
#include "sim/SimNetwork.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QObject>
#include <QString>

namespace tq {
namespace sim {

class SimCameraConfig;

// The events the simulated cameras raise by themselves: the events their
// simulation file scripts, video motion, which a camera detects once per
// loop of its scene (a car enters every lens image once per loop) while its
// motion detection is armed, and the noise its microphone hears around it
// (SimCamera::noiseLevel), listened to once per loop. A raised event is sent
// to the camera's notification target (tq::sim::SimCameraConfig::
// sendNotification) with its time on the clock seam, its trigger and, for
// a ring, the mailbox that takes the caller's message; the camera then
// carries out its notification actions that are switched on (a call, an
// e-mail or a sound is recorded in the journal) and, recording on events,
// records.
//
// A sensor raises only while the camera is armed (0x7002000 "enable") and
// its mode in its event set is not "off" (on any lens; sensorOf() names
// them). Noise needs the microphone switched on (0x600C001 not 0) and a
// level at the mode's threshold; a temperature or illumination reading
// must meet the mode's condition. The manual alarm is raised always; a
// ring only on a door station.
//
// A scripted event of a sensor that is not armed waits without a call on
// the clock until the sensor is armed (a change of the camera's properties,
// or of its plan in force by time, wakes it): a large simulation file of
// unarmed cameras costs nothing while they stay so. Woken, a repeating event
// keeps its times; one that was due meanwhile is not raised.
//
// GUI thread only; the times wait on tq::Clock.
class SimEvents : public QObject
{
    Q_OBJECT
public:
    // One loop of the scene (tq::sim::SimFrameLoop at the full frame rate).
    static const int kMotionIntervalMs = 4000;

    // Where a sensor keeps its mode: the event set and the property
    // (StringOptions; per lens for video motion and illumination).
    struct Sensor
    {
        EPropertySet set;
        quint32 mode;
        bool perLens;
    };
    // The sensor of the event's kind; set 0 and mode 0 for the manual
    // alarm and rings, which no sensor raises.
    static Sensor sensorOf(SimEvent::EKind kind);
    // The camera's notification actions, carried out for every event it
    // raises: a switch ("on"/"off", first event set) and the target of each
    // (the sound in set 13, the call address and account in set 10, the
    // e-mail address in set 9), where the live view commits them.
    static const quint32 kPlaySoundSwitch = ControlModeProperties::kPlaySound;
    static const quint32 kCallSwitch = ControlModeProperties::kCallAction;
    static const quint32 kEmailSwitch = ControlModeProperties::kEmailAction;
    static const quint32 kSoundName = ControlModeProperties::kSoundName;
    static const quint32 kCallTarget = ControlModeProperties::kCallTarget;
    static const quint32 kCallAccount = ControlModeProperties::kCallAccount; // empty: that of the target's profile
    static const quint32 kEmailAddress = ControlModeProperties::kEmailAddress;
    // The thresholds and limits the sensors compare readings with.
    static int noiseThreshold(const QString& sensitivity); // dB; "low" 80, "medium" 65, "high" 50
    static const int kLowerTemperature = 0;                // degrees Celsius
    static const int kUpperTemperature = 40;
    static const int kDarkBelow = 20;                      // illumination percent
    static const int kBrightAbove = 80;

    static SimEvents* instance();

    // Runs the cameras' scripts from now on and starts motion detection;
    // what waited from an earlier start is dropped. The network calls it
    // whenever it is loaded.
    void start(const QList<SimCameraPtr>& cameras);
    // Runs the script of a camera that joined the network, from now on.
    void startScript(const SimCamera& camera);
    // The camera's properties may change now (tq::sim::SimCameraConfig
    // tells so before it changes them): its events that wait for their
    // sensor to be armed are looked at on the next event-loop turn.
    void propertiesChanging(const NodeID& camera);
    // Scripted events waiting for their sensor to be armed (tests).
    int waitingForArming() const;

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
    // Whether an armed sensor raises an event for the reading (always true
    // for the kinds without a reading); false with the reason.
    static bool meetsCondition(const SimCameraConfig& config, const SimEvent& event, QString* why);
    // The mailbox a ring of the bell leaves its message in: the addressee
    // whose button sits on that bell's module (concierge door stations),
    // otherwise one mailbox per bell, numbered from 1.
    static int mailboxOf(const NodeID& doorStation, int bell);
    // The users a ring of the bell reaches on a concierge door station: those
    // assigned to the addressee whose button sits on that bell's module, in
    // the addressee's order. Their mailbox is that addressee's (mailboxOf);
    // empty on a plain door station or a module whose addressee has no user.
    static QList<long> usersOf(const NodeID& doorStation, int bell);

private:
    SimEvents();
    // The key of the addressee whose button sits on the bell's module, 0
    // without one; its known users are added to *users when given.
    static long addresseeOnBell(const NodeID& doorStation, int bell, QList<long>* users);
    // Journals where a ring leaves its message ("message",
    // "<mailbox>:<user ids>", the ids separated by commas).
    static void recordMessage(const NodeID& doorStation, int bell, int mailbox);
    void detectMotion();
    // What the camera does after it raised an event: its notification
    // actions, recording on events.
    static void carryOutActions(const SimCameraConfig& config);
    // Raises the scripted event at the monotonic time due, and again every
    // event.every seconds when it repeats.
    void raiseAt(qint64 due, const NodeID& camera, const SimEvent& event);
    // The scripted event, due next at the monotonic time due, waits for its
    // sensor to be armed.
    void park(const NodeID& camera, const SimEvent& event, qint64 due);
    // Schedules the waiting events of the cameras looked at whose sensors
    // are armed now.
    void wakeArmed();
    // A camera whose events wait and whose plan arms and disarms by time is
    // looked at again when its plan changes next.
    void followPlan(const NodeID& camera, const SimCameraConfig& config);

    struct Parked
    {
        SimEvent event;
        qint64 due;
    };
    QHash<NodeID, QList<Parked>> m_parked;
    // Cameras to look at on the next turn, and the plan waits per camera.
    QSet<NodeID> m_toLookAt;
    QHash<NodeID, int> m_planWaits;

    // The context of the calls waiting for the current start; deleting it
    // drops them on whichever clock they wait (a test's clock may be gone).
    QObject* m_context;
};

} // namespace sim
} // namespace tq
