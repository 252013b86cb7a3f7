#pragma once

#include "TqTypes.h"

#include <QDateTime>
#include <QImage>
#include <QString>

namespace tq {
namespace sim {

// What a simulated camera does with the custom requests and the clock
// setting of the options dialog, as a real camera would:
// "/admin/rcontrol?action=generate_reference_image" keeps a frame of its
// own scene as its reference image for heatmap reports (a camera whose
// sensor gives no picture, SimCameraConfig::pictureFails, answers with an
// error and keeps the image it had),
// "/admin/rcontrol?action=delete_reference_image" drops it, the volume test
// (an empty path) plays a test sound on the camera's speaker, which the
// simulation plays through this computer's sound seam (tq::SoundPlayer),
// and a time set by hand becomes the camera's clock offset. GUI thread
// only.
class SimCustomRequests
{
public:
    // Acts on a request the camera has received; false when the camera
    // could not carry it out (no picture for a reference image: the one it
    // had is kept).
    static bool take(const NodeID& camera, const QString& path);
    // The camera's reference image; null when it has none.
    static QImage referenceImage(const NodeID& camera);
    // Sets the camera's clock to this time (its offset to the true time,
    // held to tq::sim::SimCamera::kMaxClockOffsetSeconds); false for a
    // camera the network does not have.
    static bool setClock(const NodeID& camera, const QDateTime& utc);

    // The sound the volume test plays, below the program folder.
    static QString testSound();

private:
    SimCustomRequests() = delete;
};

} // namespace sim
} // namespace tq
