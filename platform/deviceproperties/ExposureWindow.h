#pragma once

#include "deviceproperties/BaseDefWindow.h"

namespace tq {

// A window the camera measures its exposure in; its flag weights it.
class ExposureWindow : public BaseDefWindow
{
public:
    ExposureWindow();
    ExposureWindow(int x1, int y1, int x2, int y2, bool flag);

    bool flag() const override;
    void setFlag(bool flag);

private:
    bool m_flag;
};

typedef QList<ExposureWindow> ExposureWindowList;

} // namespace tq
