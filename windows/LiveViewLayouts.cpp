#include "windows/LiveViewLayouts.h"

#include "appblocks/ApplActionIds.h"
#include "appblocks/CheckBoxElement.h"
#include "appblocks/LayoutView.h"
#include "appblocks/LayoutViewer.h"
#include "appblocks/MenuHandler.h"
#include "appblocks/PictureElement.h"
#include "appblocks/StAlarmRecycler.h"
#include "appblocks/StBlockActions.h"
#include "appblocks/StChannelRecycler.h"
#include "appblocks/TextElement.h"
#include "appblocks/VideoElement.h"
#include "basis/StBlockSignals.h"
#include "control/LiveViewContext.h"
#include "os/PrimaryScreen.h"
#include "windows/LiveViewGeometry.h"
#include "windows/TqFrameTimeEdit.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QPair>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace {

using View = LiveViewContext::EView;

QString viewName(int view)
{
    return QString::fromLatin1(LiveViewContext::sViewNames[view]);
}

const QSize kMinimumSize(640, 440);
const QSize kMiniMinimumSize(320, 180);
const QSize kUnlimited(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
// The mini viewer's window size (action 61), with and without the
// panorama layout.
const QSize kMiniPanoramaSize(480, 204);
const QSize kMiniSize(400, 324);

// The window's timers that a switch of the view stops (made by the
// families that run them).
const char kSequencerTimer[] = "sequencerTimer";
const char kDoorOpenTimer[] = "doorOpenTimer";
const char kMicroOnTimer[] = "microOnTimer";
const char kIntercomTimer[] = "intercomTimer";

// The Mini Viewer's second view "Live PTZ" (its record's context).
constexpr int kLivePTZView = 9;

constexpr Qt::WindowStates kLargeStates = Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace

LiveViewLayouts::LiveViewLayouts(LiveViewContext& context)
    : m_context(context)
{
}

QMainWindow* LiveViewLayouts::window() const
{
    return qobject_cast<QMainWindow*>(m_context.windowWidget());
}

int LiveViewLayouts::shownSize() const
{
    if (m_context.windowWidget()->windowState() & kLargeStates)
        return LiveViewGeometry::sMaximizedSize;
    return m_context.state().layoutSize;
}

void LiveViewLayouts::createLayouts()
{
    tq::LayoutViewer* viewer = m_context.layoutViewer();
    if (!viewer)
        return;
    for (int view = 0; view < LiveViewContext::sViewCount; ++view)
        viewer->createLayout(viewName(view));
    viewer->switchLayout(viewName(LiveViewContext::eDefaultView));
}

// ---- Views ---------------------------------------------------------------------------

bool LiveViewLayouts::switchLayout(const QString& name, bool orga)
{
    LiveViewContext::State& state = m_context.state();
    if (name != viewName(LiveViewContext::eDefaultView))
        m_context.setToolBarContext(0);
    // The sequencer runs only in the Default View and the Mini Viewer: it
    // stops with the view it runs in and starts again (action 85 checked)
    // in the view it comes to, with that view's cameras.
    stopWindowTimer(kSequencerTimer);
    if (name == viewName(LiveViewContext::eCameraOverview)) {
        m_context.setActionChecked(tq::kActionSequencer, false, true);
        m_context.setActionChecked(tq::kActionPlayer, false, true);
    }
    // The door, microphone and intercom end with the view: their time-outs
    // as well as their buttons.
    stopWindowTimer(kDoorOpenTimer);
    m_context.setActionChecked(tq::kActionDoorOpener, false, true);
    m_context.setActionChecked(tq::kActionDoorOpenerMini, false, true);
    stopWindowTimer(kMicroOnTimer);
    stopWindowTimer(kIntercomTimer);
    m_context.setActionChecked(tq::kActionPickUp, false, true);
    m_context.setActionChecked(tq::kActionPickUpMini, false, true);

    int view = state.currentView;
    {
        // The cameras shown before and after the switch keep their streams.
        tq::StChannelRecycler channels;
        tq::StAlarmRecycler alarms;
        if (!chooseView(name, &view))
            return false;
    }
    if (view != state.currentView) {
        state.previousView = state.currentView;
        state.currentView = view;
    }
    state.orgaMode = orga;
    if (view != LiveViewContext::eCameraOverview)
        m_context.setActionChecked(tq::kActionOrgaMode, false, true);

    if (view == LiveViewContext::eDefaultView) {
        enterDefaultView();
    } else if (view == LiveViewContext::eCameraOverview) {
        enterCameraOverview();
    } else {
        const tq::NodeIDList& cameras = state.views[LiveViewContext::eMiniViewer].nodes;
        m_context.setMainNode(cameras.value(0), true, false);
        m_context.startViewing(true, true);
    }
    if (view != LiveViewContext::eCameraOverview && m_context.actionChecked(tq::kActionSequencer))
        m_context.invokeWhenPresent("sequenceNodes(bool)", Q_ARG(bool, true));
    m_context.invokeWhenPresent("setWindowSize()");
    return true;
}

void LiveViewLayouts::stopWindowTimer(const char* name)
{
    if (QTimer* timer = m_context.windowTimer(name))
        timer->stop();
}

bool LiveViewLayouts::chooseView(const QString& name, int* view)
{
    tq::LayoutViewer* viewer = m_context.layoutViewer();
    QString target = name;
    if (target.isEmpty()) {
        const LiveViewContext::State& state = m_context.state();
        switch (state.currentView) {
        case LiveViewContext::eDefaultView:
            target = viewName(LiveViewContext::eCameraOverview);
            break;
        case LiveViewContext::eMiniViewer:
            target = viewName(state.previousView == LiveViewContext::eDefaultView ? LiveViewContext::eDefaultView
                                                                                  : LiveViewContext::eCameraOverview);
            break;
        case LiveViewContext::eCameraOverview:
            target = viewName(LiveViewContext::eDefaultView);
            break;
        default:
            return false;
        }
    }
    if (viewer)
        viewer->switchLayout(target);
    for (int candidate = 0; candidate < LiveViewContext::sViewCount; ++candidate) {
        if (target == viewName(candidate)) {
            *view = candidate;
            return true;
        }
    }
    return false;
}

void LiveViewLayouts::enterDefaultView()
{
    LiveViewContext::State& state = m_context.state();
    {
        tq::StBlockActions block(&m_context.menuHandler(), { tq::kActionOverview, tq::kActionEventSettings });
        m_context.setActionChecked(tq::kActionOverview, false, true);
        m_context.setActionChecked(tq::kActionEventSettings, false, true);
    }
    if (tq::VideoElement* main = state.views[LiveViewContext::eDefaultView].elements.value(0)) {
        main->setAcceptDrops(true);
        main->setOnScreenDisplay(m_context.onScreenDisplay());
    }
    layoutGeometry(shownSize());
    m_context.setMainNode(state.views[LiveViewContext::eDefaultView].nodes.value(0), true, false);
    m_context.startViewing(true, true);
}

void LiveViewLayouts::enterCameraOverview()
{
    LiveViewContext::State& state = m_context.state();
    tq::MenuHandler& handler = m_context.menuHandler();
    {
        tq::StBlockActions block(&handler, { tq::kActionOverview, tq::kActionEventSettings });
        m_context.setActionChecked(tq::kActionOverview, true, true);
        m_context.setActionChecked(tq::kActionEventSettings, false, true);
    }
    handler.setToolBarActionButton(tq::kActionOverview, tq::kActionOverview);
    handler.stopAnimatingAction(tq::kActionOverview);

    LiveViewContext::ViewRecord& overview = state.views[LiveViewContext::eCameraOverview];
    const tq::NodeIDList& mainNodes = state.views[LiveViewContext::eDefaultView].nodes;
    for (int i = 0; i < overview.nodes.size() && i < overview.secondList.size(); ++i) {
        if (QObject* box = overview.secondList.at(i)) {
            tq::StBlockSignals blocker(box);
            box->setProperty("checked", mainNodes.contains(overview.nodes.at(i)));
        }
    }
    if (tq::VideoElement* main = state.views[LiveViewContext::eDefaultView].elements.value(0))
        main->setOnScreenDisplay(nullptr);
    state.mainNode.clear();
    m_context.fillCameraOverview();
    arrangeCameraOverview(shownSize());
    handler.enableActions();
    m_context.enableSessions(false);
    m_context.retrieveNodes(overview.nodes, false);
    m_context.connectAudioActions();
    m_context.startViewing(true, true);
}

void LiveViewLayouts::switchLayout(bool overview)
{
    switchLayout(viewName(overview ? LiveViewContext::eCameraOverview : LiveViewContext::eDefaultView), false);
}

void LiveViewLayouts::orgaLayout(bool on)
{
    if (on)
        switchLayout(viewName(LiveViewContext::eCameraOverview), true);
    else
        m_context.setActionChecked(tq::kActionOverview, false, true);
}

void LiveViewLayouts::miniViewer(bool on)
{
    LiveViewContext::State& state = m_context.state();
    QWidget* widget = m_context.windowWidget();
    tq::MenuHandler& handler = m_context.menuHandler();
    if (on && state.currentView != LiveViewContext::eMiniViewer) {
        // Leaving full screen lays the view out and shows the window: only a
        // window in full screen leaves it. At the start the window is not
        // shown yet and keeps the Mini Viewer's stored geometry.
        const Qt::WindowStates windowState = widget->windowState();
        if (windowState & Qt::WindowFullScreen)
            m_context.setFullScreen(windowState & ~Qt::WindowFullScreen, windowState);
        switchLayout(viewName(LiveViewContext::eMiniViewer), false);
        m_context.invokeWhenPresent("showMiniBar(bool)", Q_ARG(bool, true));
        if (widget->isVisible())
            swapGeometry(kMiniMinimumSize, false);
        handler.setMenuActionData(tq::kActionDoorOpener, tq::kActionDoorOpenerMini);
        handler.setMenuActionData(tq::kActionLight, tq::kActionLightMini);
    } else if (!on && state.currentView == LiveViewContext::eMiniViewer) {
        // A second view gives back the height it added to the window's
        // geometry of its view: the Mini Viewer's own second views before
        // the Default View's geometry comes back, "Live PTZ" (opened in
        // the Default View) after it.
        const int secondView = state.views[LiveViewContext::eMiniViewer].context;
        if (secondView != 0 && secondView != kLivePTZView)
            m_context.closeSecondView();
        m_context.setActionChecked(tq::kActionSecondView, false, true);
        m_context.setActionChecked(tq::kActionSecondPlayer, false, true);
        m_context.invokeWhenPresent("showMiniBar(bool)", Q_ARG(bool, false));
        if (widget->isVisible())
            swapGeometry(kMinimumSize, true);
        if (secondView == kLivePTZView)
            m_context.closeSecondView();
        switchLayout(viewName(LiveViewContext::eDefaultView), false);
        handler.setMenuActionData(tq::kActionDoorOpener, tq::kActionDoorOpener);
        handler.setMenuActionData(tq::kActionLight, tq::kActionLight);
    }
    m_context.setActionChecked(tq::kActionMiniViewer, on, true);
}

// The window and the mini viewer each keep their own geometry: the one
// shown is saved, the other one restored (into the mini viewer without a
// stored one, its default size).
void LiveViewLayouts::swapGeometry(const QSize& minimum, bool unlimited)
{
    QWidget* widget = m_context.windowWidget();
    QByteArray& other = m_context.state().otherGeometry;
    const QByteArray saved = widget->saveGeometry();
    if (!other.isEmpty())
        widget->restoreGeometry(other);
    else if (!unlimited)
        selectLayoutSize(tq::kActionLayoutMini);
    widget->setMinimumSize(minimum);
    if (unlimited)
        widget->setMaximumSize(kUnlimited);
    other = saved;
}

// ---- Layout sizes ------------------------------------------------------------------

void LiveViewLayouts::setLayoutSize(const QAction* action)
{
    if (action)
        selectLayoutSize(action->data().toInt());
}

void LiveViewLayouts::selectLayoutSize(int action)
{
    LiveViewContext::State& state = m_context.state();
    QWidget* widget = m_context.windowWidget();
    const Qt::WindowStates windowState = widget->windowState();
    if (windowState & kLargeStates) {
        m_context.setFullScreen(windowState & ~kLargeStates, windowState);
        widget->show();
    }
    if (action == tq::kActionLayoutMini) {
        widget->resize(getWindowSize(state.panoramaLayout ? kMiniPanoramaSize : kMiniSize));
        applyLayoutSize(state.layoutSize);
        return;
    }
    tq::VideoElement* main = state.views[LiveViewContext::eDefaultView].elements.value(0);
    const QSize frame = main ? main->frameSize() : QSize();
    const int size = LiveViewGeometry::sizeForAction(action, state.layoutSize,
                                                     m_context.actionChecked(tq::kActionLayoutPanorama), frame);
    if (size < 0)
        return;
    if (action == tq::kActionLayoutPanorama && !LiveViewGeometry::isFixedSize(size))
        state.panoramaLayout = !state.panoramaLayout;
    applyLayoutSize(size);
    if (action == tq::kActionLayoutNative && main) {
        const QSize shown = main->size();
        if (frame.width() < shown.width() && frame.height() < shown.height())
            main->softZoomMin();
        else
            main->softZoomMax();
    }
}

void LiveViewLayouts::applyLayoutSize(int size)
{
    LiveViewContext::State& state = m_context.state();
    state.layoutSize = size;
    checkLayoutSizeActions(size);
    if (state.currentView == LiveViewContext::eDefaultView)
        layoutGeometry(size);
    else if (state.currentView == LiveViewContext::eCameraOverview)
        arrangeCameraOverview(size);
    else
        m_context.arrangeSecondView();
    m_context.invokeWhenPresent("setWindowSize()");
}

void LiveViewLayouts::checkLayoutSizeActions(int size)
{
    LiveViewContext::State& state = m_context.state();
    for (int i = 0; i <= tq::kActionLayoutFree - tq::kActionLayoutWidth640; ++i)
        m_context.setActionChecked(tq::kActionLayoutWidth640 + i, false, true);
    if (LiveViewGeometry::isFixedSize(size)) {
        state.panoramaLayout = LiveViewGeometry::isPanoramaSize(size);
        m_context.setActionChecked(tq::kActionLayoutPanorama, state.panoramaLayout, true);
        m_context.setActionChecked(tq::kActionLayoutWidth640 + size % tq::kLayoutWidthCount, true, true);
    } else if (size == LiveViewGeometry::sFreeSize) {
        m_context.setActionChecked(tq::kActionLayoutPanorama, state.panoramaLayout, true);
    }
}

void LiveViewLayouts::layoutGeometry(int size)
{
    const LiveViewContext::State& state = m_context.state();
    tq::LayoutViewer* viewer = m_context.layoutViewer();
    const QList<tq::VideoElement*>& elements = state.views[LiveViewContext::eDefaultView].elements;
    tq::VideoElement* main = elements.value(0);
    const QRect area = viewer ? viewer->rect() : QRect();
    const LiveViewGeometry::DefaultView view = LiveViewGeometry::defaultView(
        size, state.pictureBarShown, state.panoramaLayout, main ? main->frameSize() : QSize(), area);

    if (main && view.mainIsArea)
        placeShownElements({ main }, view.main, Qt::AlignCenter, 0, 0, 0, 0, 0, 0);
    else if (main)
        main->setSizeRect(view.main);
    for (int i = 0; i < view.small.size() && i + 1 < elements.size(); ++i) {
        if (elements.at(i + 1))
            elements.at(i + 1)->setSizeRect(view.small.at(i));
    }
    placeHeaderFooter(view.mainIsArea ? area.width() : view.size.width(), view.footerTop);
    for (tq::VideoElement* element : elements) {
        if (element)
            element->softZoomOff(false);
    }
    // The layout wants the size of its geometry, also while its elements
    // are not built into it; a layout fitted to the viewer wants none.
    if (tq::LayoutView* layout = viewer ? viewer->getLayout(viewName(LiveViewContext::eDefaultView)) : nullptr)
        layout->setSizes(view.mainIsArea ? QSize() : view.size);
}

void LiveViewLayouts::placeHeaderFooter(int width, int footerTop)
{
    const LiveViewContext::Displays& d = m_context.state().displays;
    const LiveViewGeometry::HeaderFooter rects = LiveViewGeometry::headerFooter(width, footerTop);
    const QList<QPair<tq::LayoutElement*, QRect>> places{
        { d.recordingState, rects.recordingState },
        { d.captions[LiveViewContext::eDefaultView], rects.caption },
        { d.cameraTime, rects.cameraTime },
        { d.frameRate, rects.frameRate },
        { d.bandwidth, rects.bandwidth },
        { d.controlMode, rects.controlMode },
        { d.recordingTarget, rects.recordingTarget },
        { d.footerLeft, rects.footerLeft },
        { d.footerCentre, rects.footerCentre },
        { d.footerRight, rects.footerRight },
        { d.frameTimeEditor, rects.frameTimeEditor },
        { d.busyBackground, rects.busyBackground },
        { d.busy, rects.busy },
        { d.logos[LiveViewContext::eDefaultView], rects.logo },
    };
    for (const auto& place : places) {
        if (place.first)
            place.first->setSizeRect(place.second);
    }
}

void LiveViewLayouts::arrangeCameraOverview(int size)
{
    const LiveViewContext::State& state = m_context.state();
    tq::LayoutViewer* viewer = m_context.layoutViewer();
    const LiveViewContext::ViewRecord& overview = state.views[LiveViewContext::eCameraOverview];
    const QSize area = LiveViewGeometry::overviewArea(size, state.pictureBarShown,
                                                      viewer ? viewer->size() : QSize());
    const int count = qMin(overview.elements.size(), overview.nodes.size());
    if (tq::TextElement* title = state.displays.overviewTitle) {
        title->setSizeRect(QRect(0, 0, area.width(), LiveViewGeometry::sHeaderHeight));
        title->setIndent(8);
    }
    placeCheckBoxes(count, false);
    if (state.orgaMode)
        placeShownElements(overview.elements, QRect(QPoint(0, 0), area), Qt::AlignCenter, 30, 24, 0, 0, 30, 2);
    else
        placeShownElements(overview.elements, QRect(QPoint(0, 0), area), Qt::AlignCenter, 0, 0, 0, 0, 0, 0);
    placeCheckBoxes(count, state.orgaMode && state.currentView == LiveViewContext::eCameraOverview);
    if (tq::LayoutView* layout = viewer ? viewer->getLayout(viewName(LiveViewContext::eCameraOverview)) : nullptr)
        layout->setSizes(area);
    for (tq::VideoElement* element : overview.elements) {
        if (element)
            element->softZoomOff(false);
    }
}

// The activation check box of each overview image sits in the 24-pixel
// square left of the image's top-left corner.
void LiveViewLayouts::placeCheckBoxes(int count, bool show)
{
    const LiveViewContext::ViewRecord& overview = m_context.state().views[LiveViewContext::eCameraOverview];
    tq::LayoutViewer* viewer = m_context.layoutViewer();
    for (int i = 0; i < count && i < overview.secondList.size(); ++i) {
        tq::CheckBoxElement* box = qobject_cast<tq::CheckBoxElement*>(overview.secondList.at(i));
        if (!box || !viewer)
            continue;
        const QRect image = overview.elements.at(i) ? overview.elements.at(i)->sizeRect() : QRect();
        box->setSizeRect(QRect(image.left() - 24, image.top(), 24, 24));
        if (show)
            viewer->showElement(box);
        else
            viewer->hideElement(box);
    }
}

void LiveViewLayouts::placeShownElements(const QList<tq::VideoElement*>& elements, const QRect& area,
                                         Qt::Alignment alignment, int left, int top, int right, int bottom,
                                         int columnSpacing, int rowSpacing)
{
    tq::LayoutViewer* viewer = m_context.layoutViewer();
    if (!viewer)
        return;
    QList<tq::LayoutElement*> shown;
    for (tq::VideoElement* element : elements) {
        if (element && viewer->elementShown(element))
            shown.append(element);
    }
    QList<QRect> rects;
    const QSize aspect = LiveViewGeometry::aspectRatio(m_context.state().panoramaLayout);
    if (!viewer->autoArrange(shown, area, rects, alignment, left, top, right, bottom, columnSpacing, rowSpacing,
                             aspect))
        return;
    for (int i = 0; i < shown.size() && i < rects.size(); ++i)
        shown.at(i)->setSizeRect(rects.at(i));
}

int LiveViewLayouts::shownElementCount(const QList<tq::VideoElement*>& elements) const
{
    tq::LayoutViewer* viewer = m_context.layoutViewer();
    int count = 0;
    for (tq::VideoElement* element : elements) {
        if (element && viewer && viewer->elementShown(element))
            ++count;
    }
    return count;
}

// ---- The window's size ------------------------------------------------------------

QSize LiveViewLayouts::getWindowSize(const QSize& layout) const
{
    QMainWindow* main = window();
    QSize size = layout;
    if (!main)
        return size;
    for (QToolBar* bar : m_context.menuHandler().toolBars()) {
        if (!bar || !bar->isVisibleTo(main))
            continue;
        if (bar->orientation() == Qt::Horizontal)
            size.rheight() += bar->sizeHint().height();
        else
            size.rwidth() += bar->sizeHint().width();
    }
    if (main->menuBar() && main->menuBar()->isVisibleTo(main))
        size.rheight() += main->menuBar()->sizeHint().height();
    if (main->statusBar() && main->statusBar()->isVisibleTo(main))
        size.rheight() += main->statusBar()->sizeHint().height();
    return size;
}

void LiveViewLayouts::setWindowSize()
{
    const LiveViewContext::State& state = m_context.state();
    QWidget* widget = m_context.windowWidget();
    const bool mini = state.currentView == LiveViewContext::eMiniViewer;
    if (widget->windowState() & kLargeStates) {
        widget->setMinimumSize(kMinimumSize);
        widget->setMaximumSize(kUnlimited);
        return;
    }
    widget->setMinimumSize(mini ? kMiniMinimumSize : kMinimumSize);
    if (!mini)
        widget->setMaximumSize(kUnlimited);

    tq::LayoutViewer* viewer = m_context.layoutViewer();
    if (viewer && state.layoutSize != LiveViewGeometry::sFreeSize && !mini) {
        const QSize wanted = getWindowSize(viewer->sizeHint(QString(), false));
        const QSize screen = tq::PrimaryScreen::instance()->size();
        if (wanted.width() < screen.width() && wanted.height() < screen.height())
            widget->resize(wanted);
        else
            m_context.invokeWhenPresent("maxScreen()");
    }
    if (QMainWindow* main = window())
        main->statusBar()->setSizeGripEnabled(true);
}

void LiveViewLayouts::autoAdjustLayout()
{
    const LiveViewContext::State& state = m_context.state();
    QWidget* widget = m_context.windowWidget();
    tq::LayoutViewer* viewer = m_context.layoutViewer();
    const int view = state.currentView;
    if (view == LiveViewContext::eMiniViewer) {
        if (widget->isVisible())
            applyLayoutSize(state.layoutSize);
        else
            m_context.arrangeSecondView();
        return;
    }
    const bool overview = view == LiveViewContext::eCameraOverview;
    if (widget->windowState() & kLargeStates || !widget->isVisible()) {
        if (overview)
            arrangeCameraOverview(shownSize());
        else
            layoutGeometry(shownSize());
        return;
    }
    const QSize wanted = viewer ? getWindowSize(viewer->sizeHint(viewName(view), false)) : widget->size();
    if (widget->size() != wanted)
        applyLayoutSize(LiveViewGeometry::sFreeSize);
}
