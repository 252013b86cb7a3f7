#pragma once

#include "control/LiveViewShared.h"
#include "control/LiveViewViews.h"
#include "support/CallJournal.h"

#include <QPointer>

namespace orvanetest {

// The views as a test gives them: the main image is the first element of
// the current view in the shared state, the shown cameras are that view's
// (or, once given, those of setShownNodes), the node views, the focused
// element, the main camera's panorama model and the main image's times and
// rate are set here (unset and 0 at first; the stream values are the same
// ones). The PTZ, soft PTZ, I/O and on-screen control switches are only
// recorded; activateOnScreenControl succeeds.
class FakeLiveViewViews : public LiveViewViews
{
public:
    FakeLiveViewViews(CallJournal& journal, LiveViewShared& shared);
    ~FakeLiveViewViews() override;

    // ---- Set-up
    void setNodeViews(const tq::NodeViewPtr& used, const tq::NodeViewPtr& environment);
    // The all-cameras view; the environment view is the one environment of
    // environmentNodeViews.
    void setAllNodesView(const tq::NodeViewPtr& all);
    void setShownNodes(const tq::NodeIDList& nodes);
    void setFocusedVideoElement(tq::VideoElement* element);
    void setMainNodePano(bool dualPano, bool configActive);
    void setMainTimes(const tq::TqPEGTime& frame, double rate, const tq::TqPEGTime& event);

    // ---- LiveViewViews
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
    void record(const char* name, const QStringList& arguments);
    const LiveViewShared::ViewRecord& currentView() const;

    CallJournal& m_journal;
    LiveViewShared& m_shared;
    tq::NodeViewPtr m_used;
    tq::NodeViewPtr m_environment;
    tq::NodeViewPtr m_all;
    tq::NodeIDList m_shownNodes;
    // Once a test gives the shown cameras, they alone are shown; before,
    // the current view's cameras are.
    bool m_shownNodesGiven = false;
    QPointer<tq::VideoElement> m_focused;
    bool m_dualPano = false;
    bool m_panoConfig = false;
    tq::TqPEGTime m_frameTime;
    double m_frameRate = 0.0;
    tq::TqPEGTime m_eventTime;
};

} // namespace orvanetest
