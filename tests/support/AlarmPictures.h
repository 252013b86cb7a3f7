#pragma once

class QWidget;

namespace orvanetest {

// Whether a video element shows the bell picture of a ring where it
// belongs (tq::NodeAlarmFlash::bellRect): every opaque pixel of the
// picture, scaled to its place, found on a grab of the element.
bool bellPictureShown(QWidget* element);

} // namespace orvanetest
