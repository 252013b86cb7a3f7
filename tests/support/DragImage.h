#pragma once

class QWidget;

namespace orvanetest {

// The user drags one image onto another: pressed, moved with the button
// held until the image starts its drag, the drag's data let go over the
// target (the drop the window system delivers there), released. False when
// the image started no drag or the target refused it.
bool dragImage(QWidget* from, QWidget* to);

} // namespace orvanetest
