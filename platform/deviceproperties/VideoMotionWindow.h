#pragma once

#include "deviceproperties/BaseDefWindow.h"

namespace tq {

// A window in which the camera looks for motion.
class VideoMotionWindow : public BaseDefWindow
{
public:
    enum EEye { eRightEye = 0, eLeftEye = 1 };

    VideoMotionWindow();
    VideoMotionWindow(int x1, int y1, int x2, int y2);

    // Drawn with the Alt key held; the camera keeps it with the window, so
    // that the window is drawn again in its own colour.
    bool flag() const override;
    void setFlag(bool flag);

private:
    bool m_flag = false;
};

typedef QList<VideoMotionWindow> VideoMotionWindowList;

} // namespace tq
