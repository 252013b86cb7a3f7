#pragma once

class QAction;
class QMimeData;
class QToolBar;
class QWidget;

namespace orvanetest {

// The user drags one image onto another: pressed, moved with the button
// held until the image starts its drag, the drag's data let go over the
// target (the drop the window system delivers there), released. False when
// the image started no drag or the target refused it.
bool dragImage(QWidget* from, QWidget* to);

// Another program's drag, carrying the data, let go over the target: the
// enter and the drop the window system delivers there, then what they
// queued has run. False when the target refused the drag.
bool dropFromOutside(QWidget* target, const QMimeData* data);

// The user holds Alt, presses the action's button on the bar and drags it
// off the bar (let go where no bar takes it). True when the bar started a
// drag.
bool altDragOffBar(QToolBar* bar, QAction* action);

} // namespace orvanetest
