/*
 * Answers questions about the views from two sources: the shared state, read afresh at each call,
 * and values that a test sets here. The main element comes from the current view in the shared
 * state, so changing that state changes the answer without any call on this object. Whether a
 * camera is shown starts out the same way, until setShownNodes takes over. Switches for PTZ, I/O
 * and on-screen control leave their flags in the journal and alter no answer given here.
 */
#include "support/FakeLiveViewViews.h"

#include "layoutengine/VideoElement.h"

namespace orvanetest {

// Both references must outlive this object; the shared state is not copied.
FakeLiveViewViews::FakeLiveViewViews(CallJournal& journal, LiveViewShared& shared)
    : m_journal(journal)
    , m_shared(shared)
{
}

FakeLiveViewViews::~FakeLiveViewViews() = default;

void FakeLiveViewViews::record(const char* name, const QStringList& arguments)
{
    m_journal.record(name, arguments);
}

const LiveViewShared::ViewRecord& FakeLiveViewViews::currentView() const
{
    const LiveViewShared::State& state = m_shared.state();
    // The index is clamped, so a current view of -1 reads view 0 and one past the end reads the
    // last view.
    return state.views[qBound(0, state.currentView, LiveViewShared::sViewCount - 1)];
}

void FakeLiveViewViews::setNodeViews(const tq::NodeViewPtr& used, const tq::NodeViewPtr& environment)
{
    m_used = used;
    m_environment = environment;
}

void FakeLiveViewViews::setAllNodesView(const tq::NodeViewPtr& all)
{
    m_all = all;
}

void FakeLiveViewViews::setShownNodes(const tq::NodeIDList& nodes)
{
    m_shownNodes = nodes;
    // A flag of its own, since an empty list is a valid answer: after setShownNodes with no ids,
    // no camera is shown. Nothing here clears it again.
    m_shownNodesGiven = true;
}

void FakeLiveViewViews::setFocusedVideoElement(tq::VideoElement* element)
{
    // Held in a QPointer, so it turns null by itself if the element is deleted while focused.
    m_focused = element;
}

void FakeLiveViewViews::setMainNodePano(bool dualPano, bool configActive)
{
    m_dualPano = dualPano;
    m_panoConfig = configActive;
}

void FakeLiveViewViews::setMainTimes(const tq::TqPEGTime& frame, double rate, const tq::TqPEGTime& event)
{
    m_frameTime = frame;
    // One rate serves both frameRate and streamFrameRate; the frame and event times are shared
    // with the stream getters in the same way.
    m_frameRate = rate;
    m_eventTime = event;
}

bool FakeLiveViewViews::mainNodePanoConfigActive() const
{
    return m_panoConfig;
}

void FakeLiveViewViews::enableNodeIO(tq::NodeWidget*, bool enable, bool second)
{
    // The widget is left out of the journal, so calls for different widgets with equal flags look
    // alike.
    record("enableNodeIO", { CallJournal::flag(enable), CallJournal::flag(second) });
}

tq::VideoElement* FakeLiveViewViews::mainVideoElement() const
{
    // value() yields null instead of failing when the view has no elements.
    return currentView().elements.value(0);
}

tq::NodeViewPtr FakeLiveViewViews::usedNodesView() const
{
    return m_used;
}

tq::NodeViewPtr FakeLiveViewViews::environmentNodesView() const
{
    return m_environment;
}

tq::VideoElement* FakeLiveViewViews::focusedVideoElement() const
{
    return m_focused;
}

void FakeLiveViewViews::enablePTZ(tq::NodeWidget*, bool enable, bool second)
{
    record("enablePTZ", { CallJournal::flag(enable), CallJournal::flag(second) });
}

void FakeLiveViewViews::deactivateOnScreenControl(tq::NodeWidget*, bool ptz, bool softPTZ)
{
    record("deactivateOnScreenControl", { CallJournal::flag(ptz), CallJournal::flag(softPTZ) });
}

tq::NodeViewPtr FakeLiveViewViews::allNodesView() const
{
    return m_all;
}

QList<tq::NodeViewPtr> FakeLiveViewViews::environmentNodeViews() const
{
    // An unset environment gives an empty list, not a list holding one null view.
    return m_environment ? QList<tq::NodeViewPtr>{ m_environment } : QList<tq::NodeViewPtr>();
}

bool FakeLiveViewViews::nodeShown(const tq::NodeID& id) const
{
    if (m_shownNodesGiven)
        return m_shownNodes.contains(id);
    // Taken from the current view at the time of the call, so switching views can change the
    // answer for the same id.
    return currentView().nodes.contains(id);
}

tq::TqPEGTime FakeLiveViewViews::frameTime() const
{
    return m_frameTime;
}

double FakeLiveViewViews::frameRate() const
{
    return m_frameRate;
}

tq::TqPEGTime FakeLiveViewViews::eventTime() const
{
    return m_eventTime;
}

void FakeLiveViewViews::enableSoftPTZ(tq::NodeWidget*, bool enable)
{
    record("enableSoftPTZ", { CallJournal::flag(enable) });
}

bool FakeLiveViewViews::mainNodeIsDualPano()
{
    return m_dualPano;
}

bool FakeLiveViewViews::activateOnScreenControl(tq::NodeWidget*, bool checkZoom, int lens)
{
    record("activateOnScreenControl", { CallJournal::flag(checkZoom), QString::number(lens) });
    return true;
}

bool FakeLiveViewViews::allNodesShown(const tq::NodeIDList& ids) const
{
    // Stops at the first camera not shown. With A and B shown, asking for A and C gives false; an
    // empty list gives true.
    for (const tq::NodeID& id : ids) {
        if (!nodeShown(id))
            return false;
    }
    return true;
}

double FakeLiveViewViews::streamFrameRate() const
{
    return m_frameRate;
}

tq::TqPEGTime FakeLiveViewViews::lastStreamTime() const
{
    return m_frameTime;
}

tq::TqPEGTime FakeLiveViewViews::currentEventTime() const
{
    return m_eventTime;
}

} // namespace orvanetest
