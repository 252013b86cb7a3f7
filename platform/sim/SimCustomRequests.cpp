/*
 * Requests are first checked against SimNetwork, so an id the network does not know is refused
 * before a picture is drawn or a sound played. Reference images sit in a table in memory, keyed by
 * camera, which take() fills and empties and referenceImage() reads. A clock setting goes into the
 * camera's own record instead, as an offset in whole seconds.
 */
#include "sim/SimCustomRequests.h"

#include "byteio/FileUtils.h"
#include "os/Clock.h"
#include "os/SoundPlayer.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimNetwork.h"
#include "sim/SimScene.h"
#include "sim/SimStreamFormat.h"

#include <QHash>

#include <algorithm>

namespace tq {
namespace sim {

namespace {

QHash<NodeID, QImage>& referenceImages()
{
    static QHash<NodeID, QImage> images;
    return images;
}

// The picture the camera sees now: its scene at the present point of the
// loop, each lens at its share of the frame.
QImage currentFrame(const SimCamera& camera)
{
    SimScene scene(camera.id, camera.kind);
    const int lenses = std::max(1, camera.lensCount);
    // Integer division: a frame 1921 wide with two lenses gives 960 for each.
    const QSize lensSize(camera.frameSize.width() / lenses, camera.frameSize.height());
    // The loop lasts one minute: 15 s into it gives 15000 / 60000 = 0.25.
    const double phase = double(Clock::instance()->wallMs() % 60000) / 60000.0;
    return scene.render(lensSize, lenses > 1 ? SimStreamFormat::eBothLenses : SimStreamFormat::eLens0, phase);
}

} // namespace

bool SimCustomRequests::take(const NodeID& camera, const QString& path)
{
    const SimCameraPtr record = SimNetwork::instance()->camera(camera);
    if (!record)
        return false;
    // The whole text must match. A path that fits no branch changes nothing and still returns
    // true.
    if (path == QLatin1String("/admin/rcontrol?action=generate_reference_image")) {
        const SimCameraConfigPtr config = SimCameraConfig::of(camera);
        const QImage frame = config && config->pictureFails ? QImage() : currentFrame(*record);
        if (frame.isNull())
            return false;
        referenceImages().insert(camera, frame);
    } else if (path == QLatin1String("/admin/rcontrol?action=delete_reference_image")) {
        referenceImages().remove(camera);
    } else if (path.isEmpty()) {
        SoundPlayer::instance()->play(testSound());
    }
    return true;
}

QImage SimCustomRequests::referenceImage(const NodeID& camera)
{
    // A camera taken out of the network keeps nothing.
    if (!SimNetwork::instance()->camera(camera))
        referenceImages().remove(camera);
    return referenceImages().value(camera);
}

bool SimCustomRequests::setClock(const NodeID& camera, const QDateTime& utc)
{
    const SimCameraPtr record = SimNetwork::instance()->camera(camera);
    // A camera off the network does not answer the request.
    if (!record || !record->online || !utc.isValid())
        return false;
    // The division cuts toward zero: 1500 ms ahead gives 1, 1500 ms behind gives -1. The limit is
    // applied in 64 bits, before the value is narrowed to int.
    const qint64 offset = (utc.toMSecsSinceEpoch() - Clock::instance()->wallMs()) / 1000;
    record->clockOffset = int(std::clamp<qint64>(offset, -SimCamera::kMaxClockOffsetSeconds,
                                                 SimCamera::kMaxClockOffsetSeconds));
    return true;
}

QString SimCustomRequests::testSound()
{
    return FileUtils::applicationDir() + QStringLiteral("/Sounds/Chime.wav");
}

} // namespace sim
} // namespace tq
