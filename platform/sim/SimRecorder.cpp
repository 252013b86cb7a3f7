#include "sim/SimRecorder.h"

#include "basis/LogQt.h"
#include "LogStream.h"
#include "devicedriverkit/Properties.h"
#include "devicedriverkit/PropertyValues.h"
#include "devicedriverkit/TimeTable.h"
#include "devicedriverkit/TimeTableRange.h"
#include "os/Clock.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimNetwork.h"
#include "sim/SimStreamSource.h"

#include <QDateTime>
#include <QTimeZone>

namespace tq {
namespace sim {

namespace {

qint64 wallNow()
{
    return Clock::instance()->wallMs();
}

QString selectedText(const PropertyMap& properties, quint32 id)
{
    const auto* options = dynamic_cast<const StringOptionsProperty*>(properties.property(PropertyID(id)));
    return options && options->value().hasValidSelection() ? options->value().getSelectedValue() : QString();
}

// The camera's local time: the wall clock in the camera's time zone (UTC
// when it names none the system knows).
QDateTime cameraNow(const PropertyMap& properties)
{
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(wallNow(), Qt::UTC);
    const auto* zoneName = dynamic_cast<const StringProperty*>(properties.property(PropertyID(0x3003000)));
    const QTimeZone zone(zoneName ? zoneName->value().toLatin1() : QByteArray());
    return zone.isValid() ? utc.toTimeZone(zone) : utc;
}

// A time-table range holds on each of its weekdays (Sunday 0) from its
// start time to its end time; an end at the day's last second takes the
// whole last minute.
bool rangeCovers(const TimeTableRange& range, const QDateTime& now)
{
    if (!range.days().contains(Qt::DayOfWeek(now.date().dayOfWeek() % 7)))
        return false;
    const QTime time = now.time();
    if (time < range.startTime())
        return false;
    return range.endTime() == QTime(23, 59, 59) ? true : time < range.endTime();
}

// An active table is in force while one of its ranges holds; a table
// without ranges is in force for as long as it is active.
bool timeTableInForce(const TimeTable& table, const QDateTime& now)
{
    if (!table.active())
        return false;
    if (table.entries().isEmpty())
        return true;
    for (const TimeTableRange& range : table.entries()) {
        if (rangeCovers(range, now))
            return true;
    }
    return false;
}

bool anyTimeTableInForce(const PropertyMap& properties)
{
    const auto* tables = dynamic_cast<const TimeTableProperty*>(properties.property(PropertyID(0x11004000)));
    if (!tables)
        return false;
    const QDateTime now = cameraNow(properties);
    for (const TimeTable& table : tables->value()) {
        if (timeTableInForce(table, now))
            return true;
    }
    return false;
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
    found->recording.setPlannedState(plannedState(SimCameraConfig::of(id)->properties()), now);
    return &*found;
}

int SimRecorder::plannedState(const PropertyMap& properties)
{
    if (selectedText(properties, 0x7002000) == QLatin1String(kPropertyDisable)
        || selectedText(properties, 0x7002002) == QLatin1String(kPropertyDisable))
        return SimRecording::eStateOff;
    if (selectedText(properties, 0x7005000) == QLatin1String(kPropertyEnable) && !anyTimeTableInForce(properties))
        return SimRecording::eStateOffByTimeTable;
    const QString mode = selectedText(properties, 0x7002005);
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
    const NodeIDList ids = m_cards.keys();
    for (const NodeID& id : ids)
        drop(id);
}

} // namespace sim
} // namespace tq
