#pragma once

#include "deviceproperties/ExposureWindow.h"
#include "deviceproperties/VideoMotionWindow.h"

#include <QSize>
#include <QString>

namespace tq {

// The fixed windows of a camera's named presets, as rectangles in camera
// coordinates of a lens image of the given size: the exposure-window
// presets of 0x7001000 ("full", "quarter", "center"; "extra" and unknown
// names have none, being the user's own windows) and the video-motion
// presets 0 to 9 (modes 86 to 95: whole image, centre, left, right, upper
// and lower half, the four quarters). The configuration session answers
// with them, and a simulated camera watches or measures exactly there.
class PresetWindows
{
public:
    static const int kVideoMotionPresets = 10;

    static ExposureWindowList exposure(const QString& preset, const QSize& image);
    static VideoMotionWindowList videoMotion(int preset, const QSize& image);

private:
    PresetWindows() = delete;
};

} // namespace tq
