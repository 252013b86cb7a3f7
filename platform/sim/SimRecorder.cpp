/*
 * Keeps one card per camera id in a hash and brings it up to the present whenever it is used.
 * Public calls about a camera go through card(), which checks the network's record, makes or
 * remakes the card, applies the state planned from the configuration and looks for a manual alarm.
 * Only then do the callers read the card, change it or compare its state. Picture loops are
 * acquired on first need in frameLoop() and given back in drop(), so a card has to leave the hash
 * through drop().
 */
#include "sim/SimRecorder.h"

#include "LogQt.h"
#include "LogStream.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "os/Clock.h"
#include "deviceproperties/ConfigSet.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimEvents.h"
#include "sim/SimNetwork.h"
#include "sim/SimScene.h"
#include "sim/SimStreamSource.h"
#include "sim/SimTimePlan.h"

#include <QVector>


namespace tq {
namespace sim {

namespace {

qint64 wallNow()
{
    return Clock::instance()->wallMs();
}

// The selected value as the camera uses it now: that of the configuration
// set in force, or its own.
QString selectedText(const PropertyMap& properties, quint32 id, qint64 now)
{
    const auto* options =
        dynamic_cast<const StringOptionsProperty*>(SimTimePlan::property(properties, PropertyID(id), 0, now));
    // A property that is absent or is not a list of options gives an empty text, since the cast
    // then yields null.
    return options && options->value().hasValidSelection() ? options->value().getSelectedValue() : QString();
}

} // namespace

SimRecorder* SimRecorder::instance()
{
    static SimRecorder* recorder = new SimRecorder;
    return recorder;
}

SimRecorder::SimRecorder() = default;

SimRecorder::~SimRecorder() = default;

// The pointer leads into m_cards, so it holds only until a card is inserted or dropped; callers
// use it at once and do not store it.
SimRecorder::Card* SimRecorder::card(const NodeID& id)
{
    const SimCameraPtr camera = SimNetwork::instance()->camera(id);
    if (!camera) {
        drop(id);
        return nullptr;
    }
    auto found = m_cards.find(id);
    // A replaced record keeps its id, so the camera pointers are compared. The old card goes
    // through drop() to release its loop, and the iterator is reset because the erase made it
    // invalid.
    if (found != m_cards.end() && found->camera != camera) {
        drop(id);
        found = m_cards.end();
    }
    const qint64 now = wallNow();
    if (found == m_cards.end()) {
        const SimCameraConfigPtr config = SimCameraConfig::of(id);
        const SimStreamFormat format =
            SimStreamFormat::resolve(*camera, config->properties(), SimStreamFormat::Request());
        found = m_cards.insert(
            id, Card{ camera, SimRecording(*camera, format, now, plannedState(config->properties())), SimFrameLoopPtr() });
    }
    const PropertyMap& properties = SimCameraConfig::of(id)->properties();
    // Applied on each access, not only when the configuration changes: a time table can come into
    // or go out of force by the clock alone.
    found->recording.setPlannedState(plannedState(properties), now);
    SimTimePlan::instance()->follow(id, properties);
    followManualAlarm(id, *found, properties, now);
    return &*found;
}

// Acts on the change, not on the state: the flag lets one alarm be raised once however often
// card() runs, and clearing it when the set is no longer in force lets the next alarm be raised
// again. A new card starts with the flag unset, so an alarm already in force is raised for it too.
void SimRecorder::followManualAlarm(const NodeID& id, Card& card, const PropertyMap& properties, qint64 now)
{
    const ConfigSet* set = SimTimePlan::setInForce(properties, now);
    const bool alarm = set && set->name() == QLatin1String(kTqAlarmTimeTable);
    if (alarm == card.manualAlarm)
        return;
    card.manualAlarm = alarm;
    if (!alarm)
        return;
    TQ_LOG(1) << L"SimRecorder - " << id << L": manual alarm";
    // Raised on the next turn: raising reads the card again.
    QMetaObject::invokeMethod(
        this, [id] { SimEvents::instance()->raise(id, SimEvent(SimEvent::eManualAlarm)); }, Qt::QueuedConnection);
}

// The order of the checks decides which state is reported: a camera with recording disabled that
// is also outside its time tables reports eStateOff, not eStateOffByTimeTable. A mode that is
// neither event nor snapshot counts as continuous.
int SimRecorder::plannedState(const PropertyMap& properties)
{
    const qint64 now = wallNow();
    if (selectedText(properties, 0x7002000, now) == QLatin1String(kPropertyDisable)
        || selectedText(properties, 0x7002002, now) == QLatin1String(kPropertyDisable))
        return SimRecording::eStateOff;
    if (SimTimePlan::followsPlan(properties) && !SimTimePlan::planInForce(properties, now))
        return SimRecording::eStateOffByTimeTable;
    const QString mode = selectedText(properties, 0x7002005, now);
    if (mode == QLatin1String(kEventRecording))
        return SimRecording::eStateWaiting;
    if (mode == QLatin1String("snapshot"))
        return SimRecording::eStateSnapshots;
    return SimRecording::eStateOn;
}

void SimRecorder::configurationChanged(const NodeID& id)
{
    const auto known = m_cards.constFind(id);
    if (known == m_cards.constEnd())
        return; // a card made later plans from the configuration then
    // Copied before card() runs, because that call applies the new plan to this same card and may
    // even replace it, which would leave the iterator invalid.
    const int before = known->recording.state();
    const Card* found = card(id);
    if (!found || found->recording.state() == before)
        return;
    TQ_LOG(1) << L"SimRecorder - " << id << L": recording state " << found->recording.state()
              << L" (configuration)";
    emit recordingChanged(id);
}

void SimRecorder::eventRaised(const NodeID& id)
{
    const SimCameraConfigPtr config = SimCameraConfig::of(id);
    if (!config)
        return;
    // A card not yet in use comes into use for an event it records.
    if (!m_cards.contains(id) && plannedState(config->properties()) != SimRecording::eStateWaiting)
        return;
    Card* found = card(id);
    if (!found)
        return;
    // Read after card() has closed an event stretch that ran out, so 0 means that nothing is being
    // recorded. An event that only lengthens a running stretch finds a time here and is not
    // logged.
    const qint64 before = found->recording.nextFrameTime();
    found->recording.recordEvent(wallNow());
    if (before == 0 && found->recording.nextFrameTime() != 0)
        TQ_LOG(1) << L"SimRecorder - " << id << L": recording an event";
}

bool SimRecorder::eraseCard(const NodeID& id)
{
    if (!SimNetwork::instance()->camera(id))
        return false;
    // Dropping is enough: the next card() call makes a fresh card, with its switch and failure
    // state taken again from the camera's record.
    drop(id);
    emit recordingChanged(id);
    return true;
}

void SimRecorder::drop(const NodeID& id)
{
    const auto found = m_cards.find(id);
    if (found == m_cards.end())
        return;
    // The loop is released before the erase, which destroys the card's pointer to it. A card whose
    // pictures were never asked for has no loop to give back.
    if (found->loop)
        SimStreamSource::instance().release(found->loop);
    m_cards.erase(found);
}

SimRecording SimRecorder::recording(const NodeID& id)
{
    const Card* found = card(id);
    return found ? found->recording : SimRecording();
}

bool SimRecorder::setSwitchedOn(const NodeID& id, bool on)
{
    return change(id, &SimRecording::setSwitchedOn, on);
}

bool SimRecorder::setCardFailed(const NodeID& id, bool failed)
{
    return change(id, &SimRecording::setCardFailed, failed);
}

// State and error are taken after card() has applied the plan, so the comparison shows the
// setter's effect alone. Failing a card that is switched off leaves the state at 0 but moves the
// error from 0 to 2, which is reported; failing it again changes neither and still returns true.
bool SimRecorder::change(const NodeID& id, void (SimRecording::*setter)(bool, qint64), bool value)
{
    Card* found = card(id);
    if (!found)
        return false;
    const int state = found->recording.state();
    const int error = found->recording.error();
    (found->recording.*setter)(value, wallNow());
    if (state == found->recording.state() && error == found->recording.error())
        return true;
    TQ_LOG(1) << L"SimRecorder - " << id << L": recording state " << found->recording.state() << L", error "
              << found->recording.error();
    emit recordingChanged(id);
    return true;
}

SimFrameLoopPtr SimRecorder::frameLoop(const NodeID& id)
{
    Card* found = card(id);
    if (!found)
        return SimFrameLoopPtr();
    // Acquired once per card and then shared by later calls, which matches the single release in
    // drop().
    if (!found->loop)
        found->loop = SimStreamSource::instance().acquire(*found->camera, found->recording.format());
    return found->loop;
}

QList<qint64> SimRecorder::motionStarts(const NodeID& id, const QRectF& window, qint64 first, qint64 last,
                                        int limit)
{
    QList<qint64> starts;
    const Card* found = card(id);
    if (!found || window.isEmpty() || limit <= 0)
        return starts;
    const SimRecording& card = found->recording;
    const SimStreamFormat format = card.format();
    SimScene scene(found->camera->id, found->camera->kind);
    scene.setDisplayMode(format.look().displayMode);
    // The picture of a frame is that of its tick in the loop, as
    // SimRecording::frameData takes it; a tick answers the same each loop.
    const qint64 tickMs = 1000 / SimStreamFormat::kFullFrameRate;
    // One answer per tick of the loop: -1 not yet asked, 0 still, 1 moving. A long recording
    // passes the same ticks many times, so the scene is asked at most kFrames times per call.
    QVector<signed char> inside(SimFrameLoop::kFrames, -1);
    const auto movesAt = [&](qint64 time) {
        const int frames = SimFrameLoop::kFrames;
        // The second remainder keeps the index in range for times before 1970, where % gives a
        // negative result.
        const int index = int(((time / tickMs) % frames + frames) % frames);
        if (inside[index] < 0)
            inside[index] = scene.movesInside(window, format.lensSize(), format.lenses(),
                                              double(index) / SimFrameLoop::kFrames) ? 1 : 0;
        return inside[index] == 1;
    };
    // Starting at false makes a frame that is already moving count as a start when it is the first
    // one looked at.
    bool before = false;
    qint64 previous = 0;
    for (int i = qMax(0, card.indexAtOrAfter(first)); i < card.frameCount() && starts.size() < limit; ++i) {
        const qint64 time = card.timeOf(i);
        if (time > last)
            break;
        // A gap in the recording starts a new stretch.
        if (i > 0 && time - previous > 2 * card.intervalMs())
            before = false;
        // Here now means that the scene moves at this frame, not a time. Only the step from still
        // to moving is added: still, moving, moving, still, moving gives two starts.
        const bool now = movesAt(time);
        if (now && !before)
            starts.append(time);
        before = now;
        previous = time;
    }
    return starts;
}

void SimRecorder::resetAll()
{
    SimTimePlan::instance()->resetAll();
    // The keys are copied first because drop() erases from the hash that would otherwise be
    // iterated.
    const NodeIDList ids = m_cards.keys();
    for (const NodeID& id : ids)
        drop(id);
}

} // namespace sim
} // namespace tq
