#pragma once

#include "control/LiveViewShared.h"
#include "control/LiveViewViews.h"

class LiveViewEvents;
class LiveViewNodes;
class TqLayoutWindow;

// The live-view window's views as the families see them (LiveViewViews):
// the elements and node views of the layout window, the main image, and
// what the cameras family (shown cameras) and the events family (the main
// stream's rates and times) know of them. The window owns one, passes it to
// the families that name the role and hands it those two families once they
// exist (setFamilies); it holds no state of its own.
class WindowViews : public LiveViewViews
{
public:
    WindowViews(TqLayoutWindow& window, LiveViewShared& shared);
    ~WindowViews() override;

    void setFamilies(const LiveViewNodes* nodes, const LiveViewEvents* events);

    bool mainNodePanoConfigActive() const override;
    void enableNodeIO(tq::NodeWidget* widget, bool enable, bool flag) override;
    tq::VideoElement* mainVideoElement() const override;
    tq::NodeViewPtr usedNodesView() const override;
    tq::NodeViewPtr environmentNodesView() const override;
    tq::VideoElement* focusedVideoElement() const override;
    void enablePTZ(tq::NodeWidget* widget, bool enable, bool flag) override;
    void deactivateOnScreenControl(tq::NodeWidget* widget, bool ptz, bool softPTZ) override;
    tq::NodeViewPtr allNodesView() const override;
    QList<tq::NodeViewPtr> environmentNodeViews() const override;
    bool nodeShown(const tq::NodeID& id) const override;
    tq::TqPEGTime frameTime() const override;
    double frameRate() const override;
    tq::TqPEGTime eventTime() const override;
    void enableSoftPTZ(tq::NodeWidget* widget, bool enable) override;
    bool mainNodeIsDualPano() override;
    bool activateOnScreenControl(tq::NodeWidget* widget, bool checkZoom, int lens) override;
    bool allNodesShown(const tq::NodeIDList& ids) const override;
    double streamFrameRate() const override;
    tq::TqPEGTime lastStreamTime() const override;
    tq::TqPEGTime currentEventTime() const override;

private:
    tq::VideoElement* defaultViewMain() const;

    TqLayoutWindow& m_window;
    LiveViewShared& m_shared;
    const LiveViewNodes* m_nodes = nullptr;
    const LiveViewEvents* m_events = nullptr;
};
