#pragma once

#include <QString>

class TqApplication;
namespace tq {
class NodeListWidget;
}

namespace orvanetest {

// Opens Cameras... from the live-view window, as its user does; null when
// there is no live-view window or the Cameras window does not show.
tq::NodeListWidget* openCamerasWindow(TqApplication& app);
// Clicks the camera's row (its id) in the Cameras window.
void selectCameraRow(tq::NodeListWidget* cameras, const QString& id);

} // namespace orvanetest
