/*
 * Tells whether a simulated camera would notice the scene's traffic. Lens by lens it reads the
 * video-motion mode in force, picks the windows that mode watches and scales them to shares of the
 * frame, so that they compare with the scene's motion band. The first overlap ends the search, and
 * nothing is kept between calls.
 */
#include "sim/SimMotionWindows.h"

#include "controlmodes/ControlModeProperties.h"
#include "deviceproperties/PresetWindows.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimScene.h"

namespace tq {
namespace sim {

namespace {

constexpr quint32 kWindows = 0xe002001;
const char kCustom[] = "custom";
const char kPreset[] = "preset";

} // namespace

bool SimMotionWindows::motionSeen(const SimCameraConfig& config)
{
    const SimCameraPtr camera = config.camera();
    if (!camera)
        return false;
    const QRectF band = SimScene(camera->id, camera->kind).motionBand();
    const QSize image = camera->frameSize;
    for (int lens = 0; lens < qMax(1, camera->lensCount); ++lens) {
        // The cast gives null for a null result as well as for a property of another type; the
        // lens then counts as off.
        const auto* mode = dynamic_cast<const StringOptionsProperty*>(
            config.propertyInForce(ControlModeProperties::kVideoMotion, lens));
        const QString value = mode ? mode->value().getSelectedValue() : QString();
        if (value.isEmpty() || value == QLatin1String(kPropertyOff))
            continue;
        VideoMotionWindowList watched;
        if (value == QLatin1String(kCustom)) {
            const auto* windows =
                dynamic_cast<const VideoMotionWindowListProperty*>(config.propertyInForce(kWindows, lens));
            if (windows)
                watched = windows->value();
        } else if (value.startsWith(QLatin1String(kPreset))) {
            // The text after the prefix is the preset number: "preset3" passes 3, text that is no
            // number passes 0.
            watched = PresetWindows::videoMotion(value.mid(int(qstrlen(kPreset))).toInt(), image);
        } else {
            // A mode without windows watches the whole picture.
            return true;
        }
        // A frame without width or height would bring a division by zero below.
        if (image.isEmpty())
            continue;
        for (const VideoMotionWindow& window : watched) {
            if (!window.isValid())
                continue;
            const QRect bounds = window.corners().boundingRect();
            // In a frame 1280 wide, a window at x 320 with width 640 spans 0.25 to 0.75.
            const QRectF share(double(bounds.left()) / image.width(), double(bounds.top()) / image.height(),
                               double(bounds.width()) / image.width(), double(bounds.height()) / image.height());
            if (share.intersects(band))
                return true;
        }
    }
    return false;
}

} // namespace sim
} // namespace tq
