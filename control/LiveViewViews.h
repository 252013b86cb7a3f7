#pragma once

#include "devicestore/NodeView.h"
#include "tqcodec/TqPEGTime.h"

#include <QList>

namespace tq {
class NodeWidget;
class VideoElement;
} // namespace tq

// The views and their elements: the main and focused images, the node
// views of the cameras, which cameras are shown, the elements' PTZ and
// on-screen control switches, and the main image's stream times.
class LiveViewViews
{
public:
    virtual ~LiveViewViews();

    // The main camera's panorama configuration is active.
    virtual bool mainNodePanoConfigActive() const = 0;

    // The element's inputs and outputs may be used as far as the user may
    // (TqLayoutWindow).
    virtual void enableNodeIO(tq::NodeWidget* widget, bool enable, bool flag) = 0;

    // The main image of the current view; null while it has none.
    virtual tq::VideoElement* mainVideoElement() const = 0;

    // The cameras in use, and the cameras of the active network environment
    // (the window's node view; it holds the main cameras).
    virtual tq::NodeViewPtr usedNodesView() const = 0;
    virtual tq::NodeViewPtr environmentNodesView() const = 0;

    // The Camera Overview's focused video element when exactly one element
    // has the focus; null otherwise.
    virtual tq::VideoElement* focusedVideoElement() const = 0;

    // Lets the element's PTZ be used as far as the user may (TqLayoutWindow).
    virtual void enablePTZ(tq::NodeWidget* widget, bool enable, bool flag) = 0;

    // Ends an on-screen editing control on the element and gives its PTZ
    // and soft PTZ back (TqLayoutWindow).
    virtual void deactivateOnScreenControl(tq::NodeWidget* widget, bool ptz, bool softPTZ) = 0;

    // All cameras ("Nodes"), and the application's views of the network
    // environments (the window's node view among them).
    virtual tq::NodeViewPtr allNodesView() const = 0;
    virtual QList<tq::NodeViewPtr> environmentNodeViews() const = 0;

    // The camera is shown by the current view's elements.
    virtual bool nodeShown(const tq::NodeID& id) const = 0;

    // The main camera's last live frame time (unset before the first), its
    // frames per second and the time of its last event image (unset
    // while none was seen).
    virtual tq::TqPEGTime frameTime() const = 0;
    virtual double frameRate() const = 0;
    virtual tq::TqPEGTime eventTime() const = 0;

    // The element's soft PTZ (TqLayoutWindow::enableSoftPTZ).
    virtual void enableSoftPTZ(tq::NodeWidget* widget, bool enable) = 0;

    // The main camera is the dual-lens panorama model (false without a
    // main image).
    virtual bool mainNodeIsDualPano() = 0;

    // The layout window's on-screen control switch (TqLayoutWindow).
    virtual bool activateOnScreenControl(tq::NodeWidget* widget, bool checkZoom, int lens) = 0;

    // Every camera of the list is shown in the current view (true for
    // none).
    virtual bool allNodesShown(const tq::NodeIDList& ids) const = 0;

    // The main camera's stream as the events family measures it: frames per
    // second (0: none measured), the last stream time, the current event
    // time (for the status displays).
    virtual double streamFrameRate() const = 0;
    virtual tq::TqPEGTime lastStreamTime() const = 0;
    virtual tq::TqPEGTime currentEventTime() const = 0;
};
