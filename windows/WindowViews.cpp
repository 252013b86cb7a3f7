/*
 * Answers questions about views from three places: the layout window for widgets and node views,
 * the shared state for the main image, and the cameras and events families for shown cameras,
 * rates and times. The families are set after construction, so each use of them has a fallback: an
 * empty view, false, 0.0 or a default time. Main-image queries start from element 0 of the default
 * view, except mainVideoElement, which follows the current view.
 */
#include "windows/WindowViews.h"

#include "nodewidgets/NodeWidget.h"
#include "layoutengine/VideoElement.h"
#include "windows/LiveViewEvents.h"
#include "windows/LiveViewNodes.h"
#include "windows/TqLayoutWindow.h"

WindowViews::WindowViews(TqLayoutWindow& window, LiveViewShared& shared)
    : m_window(window)
    , m_shared(shared)
{
}

WindowViews::~WindowViews() = default;

void WindowViews::setFamilies(const LiveViewNodes* nodes, const LiveViewEvents* events)
{
    // Either may be null, since each pointer is tested where it is used.
    m_nodes = nodes;
    m_events = events;
}

tq::VideoElement* WindowViews::defaultViewMain() const
{
    // value(0) gives null when the view has no first element, and each caller in this class tests
    // for that.
    return m_shared.state().views[LiveViewShared::eDefaultView].elements.value(0);
}

bool WindowViews::mainNodePanoConfigActive() const
{
    // Without a main image the main node of the shared state is not asked about.
    if (!defaultViewMain())
        return false;
    const tq::NodeID& main = m_shared.state().mainNode;
    return tq::NodeWidget::isPanoViewConfigActive(main, m_window.configSessions().value(main));
}

void WindowViews::enableNodeIO(tq::NodeWidget* widget, bool enable, bool flag)
{
    m_window.enableNodeIO(widget, enable, flag);
}

tq::VideoElement* WindowViews::mainVideoElement() const
{
    // Uses the current view, so this can differ from defaultViewMain while another view is shown.
    return m_shared.state().views[m_shared.state().currentView].elements.value(0);
}

tq::NodeViewPtr WindowViews::usedNodesView() const
{
    return m_window.usedNodesView();
}

tq::NodeViewPtr WindowViews::environmentNodesView() const
{
    return m_nodes ? m_nodes->nodeView() : tq::NodeViewPtr();
}

tq::VideoElement* WindowViews::focusedVideoElement() const
{
    return m_window.focusedVideoElement();
}

void WindowViews::enablePTZ(tq::NodeWidget* widget, bool enable, bool flag)
{
    m_window.enablePTZ(widget, enable, flag);
}

void WindowViews::deactivateOnScreenControl(tq::NodeWidget* widget, bool ptz, bool softPTZ)
{
    m_window.deactivateOnScreenControl(widget, ptz, softPTZ);
}

tq::NodeViewPtr WindowViews::allNodesView() const
{
    return m_window.nodesView();
}

QList<tq::NodeViewPtr> WindowViews::environmentNodeViews() const
{
    // The window may have no map of environment views; that counts as an empty list.
    QMap<QString, tq::NodeViewPtr>* views = m_window.environmentViews();
    return views ? views->values() : QList<tq::NodeViewPtr>();
}

bool WindowViews::nodeShown(const tq::NodeID& id) const
{
    return m_nodes && m_nodes->nodeShown(id);
}

tq::TqPEGTime WindowViews::frameTime() const
{
    const tq::VideoElement* main = defaultViewMain();
    return main ? main->frameTime() : tq::TqPEGTime();
}

double WindowViews::frameRate() const
{
    const tq::VideoElement* main = defaultViewMain();
    if (!main)
        return 0.0;
    // The rate the events family measured from the main image's frames;
    // before it has two of them, the rate asked of the stream (0 stands for
    // the full rate).
    const double measured = m_events ? m_events->frameRate() : 0.0;
    // A measured 12.5 is returned at once, whatever rate was asked of the stream.
    if (measured > 0)
        return measured;
    const float rate = main->frameRate();
    // With nothing measured, a requested 5 gives 5.0 and a requested 0 gives kFullFrameRate, so a
    // result of 0.0 means that there is no main image.
    return rate > 0 ? double(rate) : double(tq::NodeWidget::kFullFrameRate);
}

tq::TqPEGTime WindowViews::eventTime() const
{
    return currentEventTime();
}

void WindowViews::enableSoftPTZ(tq::NodeWidget* widget, bool enable)
{
    m_window.enableSoftPTZ(widget, enable);
}

bool WindowViews::mainNodeIsDualPano()
{
    if (!defaultViewMain())
        return false;
    const tq::NodeID& main = m_shared.state().mainNode;
    return tq::NodeWidget::isTarnPano(main, m_window.getConfigSession(main));
}

bool WindowViews::activateOnScreenControl(tq::NodeWidget* widget, bool checkZoom, int lens)
{
    return m_window.activateOnScreenControl(widget, checkZoom, lens);
}

bool WindowViews::allNodesShown(const tq::NodeIDList& ids) const
{
    // Without the cameras family no camera counts as shown: an empty list is still true, a list
    // with one id false.
    return !m_nodes ? ids.isEmpty() : m_nodes->allNodesShown(ids);
}

double WindowViews::streamFrameRate() const
{
    // The measured rate alone, without the fallbacks of frameRate, so 0.0 can come back while an
    // image is shown.
    return m_events ? m_events->frameRate() : 0.0;
}

tq::TqPEGTime WindowViews::lastStreamTime() const
{
    return m_events ? m_events->lastStreamTime() : tq::TqPEGTime();
}

tq::TqPEGTime WindowViews::currentEventTime() const
{
    return m_events ? m_events->currentEventTime() : tq::TqPEGTime();
}
