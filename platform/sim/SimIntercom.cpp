/*
 * Sends audio, microphone, light and door requests to a simulated camera and changes its
 * SimCameraConfig when they arrive. The public methods go through send(), which writes the journal
 * at once and lets the dispatcher run the change later. A request can therefore be in the journal
 * although the camera was offline or refused it.
 */
#include "sim/SimIntercom.h"

#include "LogQt.h"
#include "os/Clock.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimDispatcher.h"
#include "sim/SimJournal.h"

namespace tq {
namespace sim {

namespace {

QString onOff(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

// Hands the request to the camera; `take` runs when the camera got it.
void send(const NodeID& camera, const QString& operation, const QString& detail,
          const std::function<void(SimCameraConfig&)>& take)
{
    // Recorded before posting, so the journal keeps the order of the calls, not that of the
    // answers.
    SimJournal::instance().record(operation, camera, detail);
    SimDispatcher::instance()->post(camera, SimDispatcher::eRequest, [camera, operation, take](bool ok) {
        // Looked up on arrival and not when sending, because the camera may have gone or gone
        // offline in between. In that case `take` does not run and no report comes.
        const SimCameraConfigPtr config = SimCameraConfig::of(camera);
        if (!ok || !config || !config->isOnline()) {
            TQ_LOG(2) << L"tq::sim::SimIntercom - " << camera << L" did not take the " << operation << L" request";
            return;
        }
        take(*config);
    });
}

} // namespace

void SimIntercom::switchAudio(const NodeID& camera, bool on)
{
    // Unlike light and door, audio and micro check no capability and report nothing back.
    send(camera, QStringLiteral("audio"), onOff(on), [on](SimCameraConfig& config) { config.audioOn = on; });
}

void SimIntercom::switchMicro(const NodeID& camera, bool on)
{
    send(camera, QStringLiteral("micro"), onOff(on), [on](SimCameraConfig& config) { config.microOn = on; });
}

void SimIntercom::switchLight(const NodeID& camera, bool on, const Report& report)
{
    send(camera, QStringLiteral("light"), onOff(on), [camera, on, report](SimCameraConfig& config) {
        if (!config.camera()->has(SimCamera::eCapDoorStation)) {
            TQ_LOG(2) << L"tq::sim::SimIntercom - " << camera << L" has no light to switch";
            return;
        }
        // The state changes before the report, so a receiver that reads the config finds the new
        // value. An empty report is allowed.
        config.lightOn = on;
        if (report)
            report(on);
    });
}

void SimIntercom::openDoor(const NodeID& camera, int seconds, const Report& report)
{
    // The journal gets the bounded time too: 0 is recorded as 1 and 90 as 60.
    const int held = qBound(kMinDoorSeconds, seconds, kMaxDoorSeconds);
    send(camera, QStringLiteral("door"), QString::number(held), [camera, held, report](SimCameraConfig& config) {
        if (!config.camera()->has(SimCamera::eCapDoorOpener)) {
            TQ_LOG(2) << L"tq::sim::SimIntercom - " << camera << L" has no door opener, the door stays shut";
            return;
        }
        config.doorOpen = true;
        if (report)
            report(true);
        // The camera tells that the buzzer holds again as it tells anything
        // on its own: after its answer delay.
        Clock::instance()->callAfter(qint64(held) * 1000, SimDispatcher::instance(), [camera, report] {
            // Looked up again, since the camera may have gone while the door was held. The state
            // changes at once; only the report waits for the answer delay.
            if (const SimCameraConfigPtr station = SimCameraConfig::of(camera))
                station->doorOpen = false;
            if (report)
                SimDispatcher::instance()->sendLater(camera, [report] { report(false); });
        });
    });
}

} // namespace sim
} // namespace tq
