#include "sim/SimEvents.h"

#include "basis/LogQt.h"
#include "LogStream.h"
#include "devicedriverkit/ConciergeRecords.h"
#include "devicedriverkit/Properties.h"
#include "devicedriverkit/PropertyValues.h"
#include "os/Clock.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimDoorStation.h"
#include "sim/SimJournal.h"

namespace tq {
namespace sim {

namespace {

const quint32 kArming = 0x7002000;
const quint32 kVideoMotion = 0x7019000;
const quint32 kSignalInput = 0x701A000;
const quint32 kPIR = 0x701C000;
// The largest mailbox number a notification line carries.
const long kMaxMailbox = 999999999;

// The selected value of a text option of the lens; empty without one.
QString selectedText(const SimCameraConfig& config, quint32 id, int lens)
{
    const auto* option = dynamic_cast<const StringOptionsProperty*>(config.properties().property(id, lens));
    return option && option->value().hasValidSelection() ? option->value().getSelectedValue() : QString();
}

bool switchedOn(const SimCameraConfig& config, quint32 id)
{
    for (int lens = 0; lens < 2; ++lens) {
        const QString value = selectedText(config, id, lens);
        if (!value.isEmpty() && value != QLatin1String(kPropertyOff))
            return true;
    }
    return false;
}

// What the camera writes on its notification line.
QByteArray triggerOf(SimEvent::EKind kind)
{
    switch (kind) {
    case SimEvent::eMotion: return QByteArrayLiteral("motion");
    case SimEvent::ePIR: return QByteArrayLiteral("pir");
    case SimEvent::eInput: return QByteArrayLiteral("input");
    case SimEvent::eManualAlarm: return QByteArrayLiteral("manual");
    case SimEvent::eRing: return QByteArrayLiteral("bell");
    }
    return QByteArray();
}

} // namespace

SimEvents* SimEvents::instance()
{
    static SimEvents* events = new SimEvents;
    return events;
}

SimEvents::SimEvents()
    : m_context(nullptr)
{
}

void SimEvents::start(const QList<SimCameraPtr>& cameras)
{
    delete m_context;
    m_context = new QObject(this);
    for (const SimCameraPtr& camera : cameras)
        startScript(*camera);
    Clock::instance()->callAfter(kMotionIntervalMs, m_context, [this] { detectMotion(); });
}

void SimEvents::startScript(const SimCamera& camera)
{
    if (!m_context)
        m_context = new QObject(this);
    const qint64 now = Clock::instance()->monotonicMs();
    for (const SimEvent& event : camera.events)
        raiseAt(now + qint64(event.second) * 1000, camera.id, event);
}

void SimEvents::raiseAt(qint64 due, const NodeID& camera, const SimEvent& event)
{
    Clock::instance()->callAt(due, m_context, [this, due, camera, event] {
        QString why;
        if (!raise(camera, event, &why))
            TQ_LOG(1) << L"SimEvents - scripted " << SimEvent::kindName(event.kind) << L" of " << camera
                      << L" not raised: " << why;
        // A repeating entry goes on whether or not this one was raised (a
        // camera that did not answer may answer next time), while the
        // camera is in the network.
        if (event.every > 0 && SimCameraConfig::of(camera))
            raiseAt(due + qint64(event.every) * 1000, camera, event);
    });
}

void SimEvents::detectMotion()
{
    const NodeIDList cameras = SimNetwork::instance()->cameraIds();
    for (const NodeID& id : cameras) {
        const SimCameraConfigPtr config = SimCameraConfig::of(id);
        if (config && config->isOnline() && isArmed(*config, SimEvent::eMotion))
            raise(id, SimEvent(SimEvent::eMotion));
    }
    Clock::instance()->callAfter(kMotionIntervalMs, m_context, [this] { detectMotion(); });
}

bool SimEvents::raise(const NodeID& camera, const SimEvent& event, QString* why)
{
    const auto refuse = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    const SimCameraConfigPtr config = SimCameraConfig::of(camera);
    if (!config)
        return refuse(QStringLiteral("no such camera"));
    if (!config->isOnline())
        return refuse(QStringLiteral("the camera does not answer"));
    if (event.kind == SimEvent::eRing && !config->camera()->has(SimCamera::eCapDoorStation))
        return refuse(QStringLiteral("the camera is no door station"));
    if (!isArmed(*config, event.kind))
        return refuse(QStringLiteral("the sensor is not armed"));

    const bool ring = event.kind == SimEvent::eRing;
    const int mailbox = ring ? mailboxOf(camera, event.bell) : 0;
    SimJournal::instance().record(QStringLiteral("event"), camera,
                                  ring ? QStringLiteral("ring %1").arg(event.bell) : SimEvent::kindName(event.kind));
    // A ring calls the remote stations the bell's rules name; this program
    // hears it through its notification, as before.
    if (ring)
        SimDoorStation::callStations(camera, event.bell);
    config->sendNotification(ring ? SimCameraConfig::eRingNotification : SimCameraConfig::eAlarmNotification,
                             quint64(Clock::instance()->wallMs()), triggerOf(event.kind), mailbox);
    return true;
}

bool SimEvents::isArmed(const SimCameraConfig& config, SimEvent::EKind kind)
{
    quint32 sensor = 0;
    switch (kind) {
    case SimEvent::eMotion: sensor = kVideoMotion; break;
    case SimEvent::ePIR: sensor = kPIR; break;
    case SimEvent::eInput: sensor = kSignalInput; break;
    case SimEvent::eManualAlarm:
    case SimEvent::eRing: return true;
    }
    return selectedText(config, kArming, 0) == QLatin1String(kPropertyEnable) && switchedOn(config, sensor);
}

int SimEvents::mailboxOf(const NodeID& doorStation, int bell)
{
    const SimDoorStationPtr station = SimDoorStation::of(doorStation);
    if (station) {
        QStringList problems;
        const ConciergeRecords records = ConciergeRecords::fromJson(station->conciergeData(), &problems);
        for (auto it = records.addressees.cbegin(); it != records.addressees.cend(); ++it) {
            if (int(it->module) == bell && it.key() > 0 && it.key() <= kMaxMailbox)
                return int(it.key());
        }
    }
    return bell + 1;
}

} // namespace sim
} // namespace tq
