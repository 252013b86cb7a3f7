/*
 * Drives the events of the simulated cameras: scripted ones at their times on the clock, motion
 * and noise checked once per interval. raiseAt() schedules an event whose sensor is armed; one
 * whose sensor is not lies in m_parked until propertiesChanging() or the wait set by followPlan()
 * leads to wakeArmed(), which puts it back on the clock. Both ways end in raise(), which checks
 * the camera anew, writes the journal, sends the notification and carries out the actions. The
 * calls on the clock hang on m_context, so start() ends them by deleting it and must clear the
 * containers beside it too.
 */
#include "sim/SimEvents.h"


#include "LogQt.h"
#include "LogStream.h"
#include "deviceproperties/ConciergeRecords.h"
#include "deviceproperties/DoorStationProperties.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "deviceproperties/SipAccount.h"
#include "os/Clock.h"
#include "sim/SimAnalytics.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimDoorStation.h"
#include "sim/SimJournal.h"
#include "sim/SimMotionWindows.h"
#include "sim/SimRecorder.h"
#include "sim/SimTimePlan.h"

#include <algorithm>

namespace tq {
namespace sim {

namespace {

const quint32 kArming = 0x7002000;
const quint32 kMicrophone = 0x600C001;
const quint32 kMailServer = 0x3009000;
const int kLenses = 2;
// The largest mailbox number a notification line carries.
const long kMaxMailbox = 999999999;

// The selected value of a text option of the lens; empty without one.
QString selectedText(const SimCameraConfig& config, quint32 id, int lens)
{
    // The cast gives null both for a property that is not there and for one of another type, so
    // either reads as an empty text.
    const auto* option = dynamic_cast<const StringOptionsProperty*>(config.propertyInForce(id, lens));
    return option && option->value().hasValidSelection() ? option->value().getSelectedValue() : QString();
}

// The sensor's modes that are switched on, one per lens that has one.
QStringList modesOn(const SimCameraConfig& config, quint32 id)
{
    QStringList modes;
    for (int lens = 0; lens < kLenses; ++lens) {
        const QString value = selectedText(config, id, lens);
        // A lens without the property counts like one that is off. Two lenses in the same mode
        // give it twice, which is harmless as the callers ask only whether some mode fits.
        if (!value.isEmpty() && value != QLatin1String(kPropertyOff))
            modes.append(value);
    }
    return modes;
}

QString textOf(const SimCameraConfig& config, quint32 id)
{
    const auto* text = dynamic_cast<const StringProperty*>(config.propertyInForce(id));
    return text ? text->value() : QString();
}

bool microphoneOn(const SimCameraConfig& config)
{
    // A missing property or one without a valid selection counts as a microphone that is off.
    const auto* option = dynamic_cast<const LongOptionsProperty*>(config.propertyInForce(kMicrophone));
    return option && option->value().hasValidSelection() && option->value().getSelectedValue() != 0;
}

// What the camera writes on its notification line.
QByteArray triggerOf(SimEvent::EKind kind)
{
    // Without a default label a compiler can warn when a kind is added to the enum but not here.
    switch (kind) {
    case SimEvent::eMotion: return QByteArrayLiteral("motion");
    case SimEvent::ePIR: return QByteArrayLiteral("pir");
    case SimEvent::eInput: return QByteArrayLiteral("input");
    case SimEvent::eManualAlarm: return QByteArrayLiteral("manual");
    case SimEvent::eRing: return QByteArrayLiteral("bell");
    case SimEvent::eNoise: return QByteArrayLiteral("noise");
    case SimEvent::eTemperature: return QByteArrayLiteral("temperature");
    case SimEvent::eIllumination: return QByteArrayLiteral("illumination");
    }
    return QByteArray();
}

// The journal's text of a raised event: "motion", "ring 1", "noise 85".
QString journalText(const SimEvent& event)
{
    if (event.kind == SimEvent::eRing)
        return QStringLiteral("ring %1").arg(event.bell);
    if (SimEvent::isReading(event.kind))
        return QStringLiteral("%1 %2").arg(SimEvent::kindName(event.kind)).arg(event.value);
    return SimEvent::kindName(event.kind);
}

// The SIP account the camera calls the target with: that of its VoIP
// profile for the address; empty without one.
QString accountFor(const SimCameraConfig& config, const QString& target)
{
    // The first profile with exactly this address decides. Its account may be empty, which the
    // caller journals as "none", just as it does without a profile.
    for (const SVoipProfileEntry& profile : DoorStationProperties::voipProfiles(config.properties(), nullptr)) {
        if (profile.address() == target)
            return profile.account;
    }
    return QString();
}

} // namespace

SimEvents* SimEvents::instance()
{
    // Created at the first call and never deleted, so its destructor does not run at program exit.
    static SimEvents* events = new SimEvents;
    return events;
}

SimEvents::SimEvents()
    : m_context(nullptr)
{
}

void SimEvents::start(const QList<SimCameraPtr>& cameras)
{
    // Deleting the context drops the calls of the earlier start; otherwise the old scripts and the
    // old motion check would run beside the new ones. m_planWaits would then hold ids of dropped
    // calls, and a camera left in m_toLookAt would make propertiesChanging() believe a wake-up is
    // already scheduled, so that none would ever come.
    delete m_context;
    m_context = new QObject(this);
    m_parked.clear();
    m_toLookAt.clear();
    m_planWaits.clear();
    for (const SimCameraPtr& camera : cameras)
        startScript(*camera);
    // Only this call begins the chain of checks, which detectMotion() then keeps going by itself;
    // the first one comes a full interval after the start.
    Clock::instance()->callAfter(kMotionIntervalMs, m_context, [this] { detectMotion(); });
}

void SimEvents::startScript(const SimCamera& camera)
{
    // A camera may join before the first start(); the calls of its script need a context then too.
    if (!m_context)
        m_context = new QObject(this);
    m_parked.remove(camera.id);
    const qint64 now = Clock::instance()->monotonicMs();
    // Looked up at most once while it is found, and only when the script has an event that needs a
    // sensor. Without a configuration the event goes on the clock all the same, and raise()
    // refuses it at its time.
    SimCameraConfigPtr config;
    for (const SimEvent& event : camera.events) {
        const qint64 due = now + qint64(event.second) * 1000;
        if (sensorOf(event.kind).mode && !config)
            config = SimCameraConfig::of(camera.id);
        if (config && !isArmed(*config, event.kind))
            park(camera.id, event, due);
        else
            raiseAt(due, camera.id, event);
    }
}

void SimEvents::raiseAt(qint64 due, const NodeID& camera, const SimEvent& event)
{
    // The camera's id and the event are captured by value, as the call runs long after the
    // caller's objects may have gone.
    Clock::instance()->callAt(due, m_context, [this, due, camera, event] {
        QString why;
        const bool raised = raise(camera, event, &why);
        if (!raised)
            TQ_LOG(1) << L"SimEvents - scripted " << SimEvent::kindName(event.kind) << L" of " << camera
                      << L" not raised: " << why;
        // A repeating entry goes on whether or not this one was raised (a
        // camera that did not answer may answer next time), while the
        // camera is in the network; one whose sensor is not armed waits
        // for it without a call on the clock.
        const SimCameraConfigPtr config = SimCameraConfig::of(camera);
        if (event.every <= 0 || !config)
            return;
        // Counted from the planned time, not from the current one, so a late call does not shift
        // the series: due at 10000 ms with every 5, the next is at 15000 ms even if this call ran
        // at 10040.
        const qint64 next = due + qint64(event.every) * 1000;
        // Parked only when the missing arming is the cause. An event refused because the camera
        // was offline or the reading too low stays on the clock and tries again.
        if (!raised && !isArmed(*config, event.kind))
            park(camera, event, next);
        else
            raiseAt(next, camera, event);
    });
}

void SimEvents::park(const NodeID& camera, const SimEvent& event, qint64 due)
{
    m_parked[camera].append(Parked{ event, due });
    // A plan that arms by time changes no property, so propertiesChanging() would not tell of it;
    // the camera needs a wait of its own.
    if (const SimCameraConfigPtr config = SimCameraConfig::of(camera))
        followPlan(camera, *config);
}

void SimEvents::propertiesChanging(const NodeID& camera)
{
    if (!m_parked.contains(camera) || m_toLookAt.contains(camera))
        return;
    // The caller changes them after this call: looked at on a later turn,
    // through the clock, so that a test's clock moved on at once wakes them
    // before their times.
    if (m_toLookAt.isEmpty() && m_context)
        Clock::instance()->callAt(Clock::instance()->monotonicMs(), m_context, [this] { wakeArmed(); });
    // Inserted after the test for emptiness above: the first camera marked schedules the wake-up,
    // and those marked before it runs share that one call.
    m_toLookAt.insert(camera);
}

int SimEvents::waitingForArming() const
{
    int count = 0;
    for (const QList<Parked>& events : m_parked)
        count += events.size();
    return count;
}

void SimEvents::wakeArmed()
{
    // Copied and cleared before the loop, so that a camera marked again while it runs schedules a
    // new wake-up instead of being taken for one already noted.
    const QSet<NodeID> cameras = m_toLookAt;
    m_toLookAt.clear();
    const qint64 now = Clock::instance()->monotonicMs();
    for (const NodeID& camera : cameras) {
        const auto found = m_parked.find(camera);
        if (found == m_parked.end())
            continue;
        const SimCameraConfigPtr config = SimCameraConfig::of(camera);
        if (!config) {
            // The camera has left the network, so its waiting events go with it.
            m_parked.erase(found);
            continue;
        }
        // Each sensor asked once: the camera is looked at whenever its
        // properties may change (its analytics totals every loop, say).
        QHash<int, bool> armed;
        // Keeps the answer per kind, so the test for none armed and the loop after it work from
        // the same answers.
        const auto armedFor = [&armed, &config](SimEvent::EKind kind) {
            const auto known = armed.constFind(int(kind));
            return known != armed.constEnd() ? *known : *armed.insert(int(kind), isArmed(*config, kind));
        };
        // Most often nothing was armed: the events wait on as they are.
        const QList<Parked>& parkedEvents = *found;
        if (std::none_of(parkedEvents.cbegin(), parkedEvents.cend(),
                         [&armedFor](const Parked& parked) { return armedFor(parked.event.kind); })) {
            // The change that woke the camera may have altered its plan, so the wait for the next
            // change is set anew even though no event could go on.
            followPlan(camera, *config);
            continue;
        }
        QList<Parked> waiting;
        for (const Parked& parked : qAsConst(*found)) {
            if (!armedFor(parked.event.kind)) {
                waiting.append(parked);
                continue;
            }
            qint64 due = parked.due;
            if (due < now) {
                // Its times go on; one that passed while it waited is gone.
                if (parked.event.every <= 0)
                    continue;
                const qint64 every = qint64(parked.event.every) * 1000;
                // Rounds the time missed up to whole periods, so the event keeps its rhythm. With
                // due 10000, every 4000 and now 17000, (7000 + 3999) / 4000 is 2 and due becomes
                // 18000. At now 18000 it is 2 again, and the event is raised at once.
                due += (now - due + every - 1) / every * every;
            }
            raiseAt(due, camera, parked.event);
        }
        if (waiting.isEmpty())
            m_parked.erase(found);
        else
            *found = waiting;
        // Comes after m_parked is brought up to date, as followPlan() looks there: with the entry
        // erased it only cancels the old wait, otherwise it sets a new one.
        followPlan(camera, *config);
    }
}

void SimEvents::followPlan(const NodeID& camera, const SimCameraConfig& config)
{
    Clock* clock = Clock::instance();
    const auto wait = m_planWaits.find(camera);
    // At most one wait per camera: the old one is cancelled before a new one is set, or before the
    // method finds that none is needed.
    if (wait != m_planWaits.end()) {
        clock->cancel(*wait);
        m_planWaits.erase(wait);
    }
    if (!m_parked.contains(camera) || !SimTimePlan::followsPlan(config.properties()))
        return;
    const qint64 wall = clock->wallMs();
    const qint64 change = SimTimePlan::nextChange(config.properties(), wall);
    if (change <= 0)
        return;
    // The plan goes by wall time but the clock is given a span: a change at 1000500 seen at
    // 1000000 waits 500 ms.
    m_planWaits.insert(camera, clock->callAfter(change - wall, m_context, [this, camera] {
        // This call has been made, so its id goes first; otherwise followPlan(), reached through
        // wakeArmed(), would cancel an id that is spent.
        m_planWaits.remove(camera);
        m_toLookAt.insert(camera);
        wakeArmed();
    }));
}

void SimEvents::detectMotion()
{
    const NodeIDList cameras = SimNetwork::instance()->cameraIds();
    for (const NodeID& id : cameras) {
        const SimCameraConfigPtr config = SimCameraConfig::of(id);
        // A camera that is offline counts no loop and detects neither motion nor noise.
        if (!config || !config->isOnline())
            continue;
        // A check comes once per loop of the scene: the cars have crossed
        // the picture once more.
        SimAnalytics::countLoop(*config);
        // Arming is tested first, so the motion windows are consulted only for an armed camera.
        if (isArmed(*config, SimEvent::eMotion) && SimMotionWindows::motionSeen(*config))
            raise(id, SimEvent(SimEvent::eMotion));
        // The microphone hears the sounds around the camera all the time.
        const SimEvent noise = SimEvent::reading(SimEvent::eNoise, config->camera()->noiseLevel);
        if (isArmed(*config, SimEvent::eNoise) && meetsCondition(*config, noise, nullptr))
            raise(id, noise);
    }
    // The next interval counts from the end of this round, unlike a script's times, which are kept
    // exactly.
    Clock::instance()->callAfter(kMotionIntervalMs, m_context, [this] { detectMotion(); });
}

bool SimEvents::raise(const NodeID& camera, const SimEvent& event, QString* why)
{
    const auto refuse = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    // The first check that fails gives the reason, so a ring on an offline camera that is no door
    // station reports that it does not answer. The missing camera must come first, as the later
    // checks use its configuration.
    const SimCameraConfigPtr config = SimCameraConfig::of(camera);
    if (!config)
        return refuse(QStringLiteral("no such camera"));
    if (!config->isOnline())
        return refuse(QStringLiteral("the camera does not answer"));
    if (event.kind == SimEvent::eRing && !config->camera()->has(SimCamera::eCapDoorStation))
        return refuse(QStringLiteral("the camera is no door station"));
    if (!isArmed(*config, event.kind))
        return refuse(QStringLiteral("the sensor is not armed"));
    QString unmet;
    if (!meetsCondition(*config, event, &unmet))
        return refuse(unmet);

    const bool ring = event.kind == SimEvent::eRing;
    // Worked out once for both the journal's message and the notification, so that the two name
    // the same mailbox; 0 for events other than rings.
    const int mailbox = ring ? mailboxOf(camera, event.bell) : 0;
    // Written before anything the event sets off, so the journal has the event ahead of its
    // message, sound, call or e-mail.
    SimJournal::instance().record(QStringLiteral("event"), camera, journalText(event));
    // A ring calls the remote stations the bell's rules name; this program
    // hears it through its notification, as before.
    if (ring) {
        SimDoorStation::callStations(camera, event.bell);
        recordMessage(camera, event.bell, mailbox);
    }
    config->sendNotification(ring ? SimCameraConfig::eRingNotification : SimCameraConfig::eAlarmNotification,
                             quint64(Clock::instance()->wallMs()), triggerOf(event.kind), mailbox,
                             ring ? event.bell : 0);
    carryOutActions(*config);
    return true;
}

void SimEvents::carryOutActions(const SimCameraConfig& config)
{
    const NodeID camera = config.id();
    // The switches are read for lens 0 only. An action needs both its switch on and a target that
    // is not empty, and each is decided independently of the others.
    const auto switchedOn = [&config](quint32 id) {
        return selectedText(config, id, 0) == QLatin1String(kPropertyOn);
    };
    const QString sound = textOf(config, kSoundName);
    if (switchedOn(kPlaySoundSwitch) && !sound.isEmpty()) {
        SimJournal::instance().record(QStringLiteral("sound"), camera, sound);
        TQ_LOG(1) << L"SimEvents - " << camera << L" plays the sound " << sound;
    }
    const QString target = textOf(config, kCallTarget);
    if (switchedOn(kCallSwitch) && !target.trimmed().isEmpty()) {
        QString account = textOf(config, kCallAccount);
        // The account set for the call wins; the profile of the target is asked only without one.
        // If that gives nothing either, the call is still recorded, with "account=none".
        if (account.isEmpty())
            account = accountFor(config, target);
        const QString detail =
            QStringLiteral("to=%1;account=%2")
                .arg(SipAccount::masked(target), account.isEmpty() ? QStringLiteral("none") : SipAccount::masked(account));
        SimJournal::instance().record(QStringLiteral("call"), camera, detail);
        TQ_LOG(1) << L"SimEvents - " << camera << L" calls " << detail;
    }
    const QString address = textOf(config, kEmailAddress);
    if (switchedOn(kEmailSwitch) && !address.trimmed().isEmpty()) {
        const QString server = textOf(config, kMailServer);
        const QString detail =
            QStringLiteral("to=%1;server=%2").arg(address, server.isEmpty() ? QStringLiteral("none") : server);
        SimJournal::instance().record(QStringLiteral("email"), camera, detail);
        TQ_LOG(1) << L"SimEvents - " << camera << L" sends an e-mail " << detail;
    }
    // Told of every raised event, whatever the three switches say.
    SimRecorder::instance()->eventRaised(camera);
}

SimEvents::Sensor SimEvents::sensorOf(SimEvent::EKind kind)
{
    // Mode 0 marks a kind without a sensor; isArmed() and startScript() rely on it, so a real
    // sensor must have another value.
    switch (kind) {
    case SimEvent::eMotion: return Sensor{ ePsEventConfig0, 0x7019000, true };
    case SimEvent::eInput: return Sensor{ ePsEventConfig1, 0x701A000, false };
    case SimEvent::eNoise: return Sensor{ ePsEventConfig2, 0x701B000, false };
    case SimEvent::ePIR: return Sensor{ ePsEventConfig3, 0x701C000, false };
    case SimEvent::eTemperature: return Sensor{ ePsEventConfig4, 0x701D000, false };
    case SimEvent::eIllumination: return Sensor{ ePsEventConfig5, 0x701E000, true };
    case SimEvent::eManualAlarm:
    case SimEvent::eRing: break;
    }
    return Sensor{ EPropertySet(0), 0, false };
}

int SimEvents::noiseThreshold(const QString& sensitivity)
{
    // The more sensitive the mode, the lower the level it needs: 70 dB raises an event at "high"
    // but not at "low". A text other than these two, "medium" included, gets 65.
    if (sensitivity == QLatin1String("low"))
        return 80;
    if (sensitivity == QLatin1String("high"))
        return 50;
    return 65;
}

bool SimEvents::meetsCondition(const SimCameraConfig& config, const SimEvent& event, QString* why)
{
    const auto refuse = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    // One lens whose mode fits is enough. With no mode switched on, the three kinds with a reading
    // are refused, while the others pass without a look at the list.
    const QStringList modes = modesOn(config, sensorOf(event.kind).mode);
    switch (event.kind) {
    case SimEvent::eNoise: {
        if (!microphoneOn(config))
            return refuse(QStringLiteral("the microphone is off"));
        for (const QString& mode : modes) {
            // A level equal to the threshold counts: 65 dB raises an event at "medium".
            if (event.value >= noiseThreshold(mode))
                return true;
        }
        return refuse(QStringLiteral("the noise is below the sensor's threshold"));
    }
    case SimEvent::eTemperature: {
        const int lower = kLowerTemperature;
        const int upper = kUpperTemperature;
        for (const QString& mode : modes) {
            // A mode other than "below" and "above" watches both limits. The limits themselves lie
            // within: 0 and 40 degrees raise nothing, 41 does unless the mode is "below", and -1
            // does unless it is "above".
            const bool above = event.value > upper && mode != QLatin1String("below");
            const bool below = event.value < lower && mode != QLatin1String("above");
            if (above || below)
                return true;
        }
        return refuse(QStringLiteral("the temperature is within the sensor's limits"));
    }
    case SimEvent::eIllumination:
        for (const QString& mode : modes) {
            // Both comparisons are strict, so 20 and 80 percent meet neither condition, and a mode
            // with another name meets none.
            if ((mode == QLatin1String("dark") && event.value < kDarkBelow)
                || (mode == QLatin1String("bright") && event.value > kBrightAbove))
                return true;
        }
        return refuse(QStringLiteral("the illumination meets no condition of the sensor"));
    default: return true;
    }
}

bool SimEvents::isArmed(const SimCameraConfig& config, SimEvent::EKind kind)
{
    const Sensor sensor = sensorOf(kind);
    if (!sensor.mode)
        return true;
    // Arming is read for lens 0 and holds for the whole camera, while a mode switched on at either
    // lens is enough for the sensor.
    return selectedText(config, kArming, 0) == QLatin1String(kPropertyEnable) && !modesOn(config, sensor.mode).isEmpty();
}

int SimEvents::mailboxOf(const NodeID& doorStation, int bell)
{
    const long addressee = addresseeOnBell(doorStation, bell, nullptr);
    // The conversion keeps the value, as addresseeOnBell() returns no key above kMaxMailbox, which
    // fits an int. Without an addressee, bell 0 gets mailbox 1.
    return addressee ? int(addressee) : bell + 1;
}

long SimEvents::addresseeOnBell(const NodeID& doorStation, int bell, QList<long>* users)
{
    const SimDoorStationPtr station = SimDoorStation::of(doorStation);
    if (!station)
        return 0;
    QStringList problems;
    // Problems in the stored data are collected because the reader takes a list for them, but they
    // are not reported here.
    const ConciergeRecords records = ConciergeRecords::fromJson(station->conciergeData(), &problems);
    for (auto it = records.addressees.cbegin(); it != records.addressees.cend(); ++it) {
        // Keys outside 1 to kMaxMailbox are passed over, which leaves 0 free to mean that no
        // addressee was found. The first addressee that fits ends the search.
        if (int(it->module) != bell || it.key() <= 0 || it.key() > kMaxMailbox)
            continue;
        // Only users the station knows are reached; an id left behind in the
        // addressee after its user went is nobody's.
        for (const long user : it->users) {
            // Keeps the addressee's order and takes each user once: from 7, 9, 7 with 9 unknown to
            // the station, only 7 is added.
            if (users && records.users.contains(user) && !users->contains(user))
                users->append(user);
        }
        return it.key();
    }
    return 0;
}

QList<long> SimEvents::usersOf(const NodeID& doorStation, int bell)
{
    QList<long> users;
    // Only the list is wanted; the key returned is what mailboxOf() uses, so users and mailbox
    // come from the same addressee.
    addresseeOnBell(doorStation, bell, &users);
    return users;
}

void SimEvents::recordMessage(const NodeID& doorStation, int bell, int mailbox)
{
    QStringList users;
    // Users 7 and 12 with mailbox 3 give "3:7,12"; a ring that reaches no user still leaves a
    // line, such as "1:" for bell 0 of a plain door station.
    for (const long user : usersOf(doorStation, bell))
        users << QString::number(user);
    SimJournal::instance().record(QStringLiteral("message"), doorStation,
                                  QStringLiteral("%1:%2").arg(mailbox).arg(users.join(QLatin1Char(','))));
}

} // namespace sim
} // namespace tq
