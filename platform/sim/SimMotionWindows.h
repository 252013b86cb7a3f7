#pragma once

namespace tq {
namespace sim {

class SimCameraConfig;

// Where a simulated camera looks for motion: a lens in a preset
// video-motion mode watches the preset's window (tq::PresetWindows), a lens
// in the custom mode only its committed video-motion windows (0xe002001 of
// the lens, in camera coordinates), so that windows drawn away from the
// street see no car and raise no event.
class SimMotionWindows
{
public:
    // The scene's cars cross a watched part of a lens whose video motion is
    // on during one loop of the scene.
    static bool motionSeen(const SimCameraConfig& config);

private:
    SimMotionWindows() = delete;
};

} // namespace sim
} // namespace tq
