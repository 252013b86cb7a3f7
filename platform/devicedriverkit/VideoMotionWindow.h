#pragma once

#include "devicedriverkit/BaseDefWindow.h"

namespace tq {

// A window in which the camera looks for motion.
class VideoMotionWindow : public BaseDefWindow
{
public:
    enum EEye { eRightEye = 0, eLeftEye = 1 };

    VideoMotionWindow();
    VideoMotionWindow(int x1, int y1, int x2, int y2);
};

typedef QList<VideoMotionWindow> VideoMotionWindowList;

} // namespace tq
