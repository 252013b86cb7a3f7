#pragma once

class QAction;
class QToolBar;
class QWidget;

namespace orvanetest {

// The user drags one image onto another: pressed, moved with the button
// held until the image starts its drag, the drag's data let go over the
// target (the drop the window system delivers there), released. False when
// the image started no drag or the target refused it.
bool dragImage(QWidget* from, QWidget* to);

// The user holds Alt, presses the action's button on the bar and drags it
// off the bar (let go where no bar takes it). True when the bar started a
// drag.
bool altDragOffBar(QToolBar* bar, QAction* action);

} // namespace orvanetest
