#pragma once

#include "deviceproperties/BaseDefWindow.h"

namespace tq {

// A detection area of the camera's analytics: an area of one lens image
// with the area flag (what the camera makes of the flag is its own).
class VideoMotionAnalysisWindow : public BaseDefWindow
{
public:
    enum EEye { eRightEye = 0, eLeftEye = 1 };

    VideoMotionAnalysisWindow();
    VideoMotionAnalysisWindow(EEye lens, int x1, int y1, int x2, int y2, bool flag);

    // The area flag.
    bool flag() const override;
    void setFlag(bool flag);
    EEye lens() const;
    void setLens(EEye lens);

private:
    EEye m_lens;
    bool m_flag;
};

typedef QList<VideoMotionAnalysisWindow> VideoMotionAnalysisWindowList;

} // namespace tq
