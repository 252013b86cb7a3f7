#pragma once

#include "nodewidgets/NodeWidget.h"

#include <QSize>
#include <QString>

namespace orvanetest {

// A shown video element of the camera, viewing live (at the frame rate
// asked for; 0 the camera's own).
struct ShownNodeWidget
{
    explicit ShownNodeWidget(const QString& id, QSize size = QSize(320, 240), float rate = 0);

    tq::NodeWidget widget;
    // The window system showed it; without that no frame is painted.
    bool exposed = false;
};

} // namespace orvanetest
