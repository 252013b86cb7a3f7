#include "sim/SimRecorder.h"

#include "LogQt.h"
#include "LogStream.h"
#include "devicedriverkit/Properties.h"
#include "devicedriverkit/PropertyValues.h"
#include "os/Clock.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimNetwork.h"
#include "sim/SimStreamSource.h"
#include "sim/SimTimePlan.h"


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

SimRecorder::Card* SimRecorder::card(const NodeID& id)
{
    const SimCameraPtr camera = SimNetwork::instance()->camera(id);
    if (!camera) {
        drop(id);
        return nullptr;
    }
    auto found = m_cards.find(id);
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
    found->recording.setPlannedState(plannedState(properties), now);
    SimTimePlan::instance()->follow(id, properties);
    return &*found;
}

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
    const qint64 before = found->recording.nextFrameTime();
    found->recording.recordEvent(wallNow());
    if (before == 0 && found->recording.nextFrameTime() != 0)
        TQ_LOG(1) << L"SimRecorder - " << id << L": recording an event";
}

bool SimRecorder::eraseCard(const NodeID& id)
{
    if (!SimNetwork::instance()->camera(id))
        return false;
    drop(id);
    emit recordingChanged(id);
    return true;
}

void SimRecorder::drop(const NodeID& id)
{
    const auto found = m_cards.find(id);
    if (found == m_cards.end())
        return;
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
    if (!found->loop)
        found->loop = SimStreamSource::instance().acquire(*found->camera, found->recording.format());
    return found->loop;
}

void SimRecorder::resetAll()
{
    SimTimePlan::instance()->resetAll();
    const NodeIDList ids = m_cards.keys();
    for (const NodeID& id : ids)
        drop(id);
}

} // namespace sim
} // namespace tq
