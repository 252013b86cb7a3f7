#pragma once

#include <QString>

namespace tq {

// The pictures of a camera's connection data: its bandwidth class and its
// control mode, as the live view's header shows them and its tool tips
// explain them. Resource paths, for an icon or an <img> of a rich text.
class ControlDataWidget
{
public:
    // Bandwidth class 0 slow remote, 1 fast remote, 2 slow local, 3 fast
    // local; other values give class 0's picture. large: the 24-pixel look
    // of the header instead of the 16-pixel one (the same picture here).
    static QString bandwidthIcon(int bandwidthClass, bool large);
    // Control mode 0 full control, 1 image and PTZ only, 2 viewing only;
    // other values give mode 0's picture.
    static QString controlModeIcon(int controlMode, bool large);

private:
    ControlDataWidget() = delete;
};

} // namespace tq
