/*
 * Switches the live view's window between the Default View, the Camera Overview and the Mini
 * Viewer, and computes where their elements go and how large the window is. A switch stops the
 * timers and buttons of the old view, has the layout viewer show the new layout, records it in the
 * shared state and then enters the view, with signals asking other parts to fill and play it. A
 * layout size takes a second path: it is stored, marked in the menu, turned into rectangles by
 * LiveViewGeometry and last applied to the window. Both paths read and write the same shared
 * state, so the current view and the layout size must be stored before anything is arranged.
 */
#include "windows/LiveViewLayouts.h"

#include "actiontable/ApplActionIds.h"
#include "layoutengine/CheckBoxElement.h"
#include "layoutengine/LayoutView.h"
#include "layoutengine/LayoutViewer.h"
#include "menuhandler/MenuHandler.h"
#include "layoutengine/PictureElement.h"
#include "nodewidgets/StAlarmRecycler.h"
#include "menuhandler/StBlockActions.h"
#include "nodewidgets/StChannelRecycler.h"
#include "layoutengine/TextElement.h"
#include "layoutengine/VideoElement.h"
#include "basis/StBlockSignals.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewStore.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewActions.h"
#include "control/LiveViewOnScreen.h"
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

using View = LiveViewShared::EView;

// The layout viewer knows its layouts by name while the state holds view indices; this table joins
// the two. The index is not checked, so it has to lie between 0 and sViewCount - 1.
QString viewName(int view)
{
    return QString::fromLatin1(LiveViewShared::sViewNames[view]);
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

LiveViewLayouts::LiveViewLayouts(LiveViewShared& shared, LiveViewShell& shell, LiveViewStore& store,
                                 LiveViewSessions& sessions, LiveViewActions& actions, LiveViewOnScreen& onScreen)
    : m_shared(shared), m_shell(shell), m_store(store), m_sessions(sessions), m_actions(actions), m_onScreen(onScreen)
{
}

QMainWindow* LiveViewLayouts::window() const
{
    // Null when the window widget is not a QMainWindow, so callers test the result before they
    // reach for its bars.
    return qobject_cast<QMainWindow*>(m_shell.windowWidget());
}

int LiveViewLayouts::shownSize() const
{
    // A maximised or full-screen window is laid out for its whole area, but state.layoutSize stays
    // as it was, so the size chosen earlier applies again once the window is normal.
    if (m_shell.windowWidget()->windowState() & kLargeStates)
        return LiveViewGeometry::sMaximizedSize;
    return m_shared.state().layoutSize;
}

void LiveViewLayouts::createLayouts()
{
    tq::LayoutViewer* viewer = m_shell.layoutViewer();
    if (!viewer)
        return;
    for (int view = 0; view < LiveViewShared::sViewCount; ++view)
        viewer->createLayout(viewName(view));
    // The viewer is switched directly and not through this class's switchLayout, so no camera is
    // asked for and the shared state stays untouched while the layouts are being made.
    viewer->switchLayout(viewName(LiveViewShared::eDefaultView));
}

// ---- Views ---------------------------------------------------------------------------

bool LiveViewLayouts::switchLayout(const QString& name, bool orga)
{
    LiveViewShared::State& state = m_shared.state();
    // An empty name, which asks chooseView for the next view, differs from the Default View's name
    // too and so also clears the tool bar context.
    if (name != viewName(LiveViewShared::eDefaultView))
        m_actions.setToolBarContext(0);
    // The sequencer runs only in the Default View and the Mini Viewer: it
    // stops with the view it runs in and starts again (action 85 checked)
    // in the view it comes to, with that view's cameras.
    stopWindowTimer(kSequencerTimer);
    if (name == viewName(LiveViewShared::eCameraOverview)) {
        m_actions.setActionChecked(tq::kActionSequencer, false, true);
        m_actions.setActionChecked(tq::kActionPlayer, false, true);
    }
    // The door, microphone and intercom end with the view: their time-outs
    // as well as their buttons.
    stopWindowTimer(kDoorOpenTimer);
    m_actions.setActionChecked(tq::kActionDoorOpener, false, true);
    m_actions.setActionChecked(tq::kActionDoorOpenerMini, false, true);
    stopWindowTimer(kMicroOnTimer);
    stopWindowTimer(kIntercomTimer);
    m_actions.setActionChecked(tq::kActionPickUp, false, true);
    m_actions.setActionChecked(tq::kActionPickUpMini, false, true);

    int view = state.currentView;
    {
        // The cameras shown before and after the switch keep their streams.
        tq::StChannelRecycler channels;
        // Both recyclers live just for this block. They are destroyed before the new view is
        // entered and its cameras are asked for below.
        tq::StAlarmRecycler alarms;
        // On failure the current view, the previous view and the organisation mode keep their
        // values, but the timers are already stopped and the door and intercom buttons unchecked.
        if (!chooseView(name, &view))
            return false;
    }
    // Entering the view already shown, as a logon does, must not overwrite previousView with the
    // same view: chooseView reads it to find the way back from the Mini Viewer.
    if (view != state.currentView) {
        state.previousView = state.currentView;
        state.currentView = view;
    }
    // Choosing and ordering the overview's cameras is Organisation Mode's
    // work: whoever reaches the overview below that row gets it without.
    // Its check mark says whether the overview shows organised.
    state.orgaMode = orga && m_actions.actionAllowed(tq::kActionOrgaMode);
    // The mode has to be settled before the view is entered, because arrangeCameraOverview reads
    // state.orgaMode for its margins and check boxes.
    m_actions.setActionChecked(tq::kActionOrgaMode, view == LiveViewShared::eCameraOverview && state.orgaMode, true);

    if (view == LiveViewShared::eDefaultView) {
        enterDefaultView();
    } else if (view == LiveViewShared::eCameraOverview) {
        enterCameraOverview();
    } else {
        m_actions.setActionChecked(tq::kActionOverview, false, true);
        const tq::NodeIDList& cameras = state.views[LiveViewShared::eMiniViewer].nodes;
        // An empty camera list is allowed: value(0) then yields a default-constructed NodeID
        // instead of reading past the end.
        emit mainNodeWanted(cameras.value(0), true, false);
        emit viewingWanted(true, true);
    }
    if (view != LiveViewShared::eCameraOverview && m_actions.actionChecked(tq::kActionSequencer))
        emit sequencerWanted(true);
    // The window comes last because its wanted size is asked from the layout, which gets its sizes
    // while the view is entered.
    setWindowSize();
    return true;
}

void LiveViewLayouts::stopWindowTimer(const char* name)
{
    // The timers are found by name and belong to others; one that has not been made yet is simply
    // passed over.
    if (QTimer* timer = m_shell.windowTimer(name))
        timer->stop();
}

bool LiveViewLayouts::chooseView(const QString& name, int* view)
{
    tq::LayoutViewer* viewer = m_shell.layoutViewer();
    QString target = name;
    // An empty name means "the next view": the Default View and the Camera Overview alternate. The
    // Mini Viewer returns to the Default View if it came from there and to the Camera Overview for
    // any other previous view.
    if (target.isEmpty()) {
        const LiveViewShared::State& state = m_shared.state();
        switch (state.currentView) {
        case LiveViewShared::eDefaultView:
            target = viewName(LiveViewShared::eCameraOverview);
            break;
        case LiveViewShared::eMiniViewer:
            target = viewName(state.previousView == LiveViewShared::eDefaultView ? LiveViewShared::eDefaultView
                                                                                  : LiveViewShared::eCameraOverview);
            break;
        case LiveViewShared::eCameraOverview:
            target = viewName(LiveViewShared::eDefaultView);
            break;
        default:
            return false;
        }
    }
    if (viewer)
        viewer->switchLayout(target);
    // The name is turned back into an index for the shared state. The caller's view is written on
    // a match and keeps its value otherwise.
    for (int candidate = 0; candidate < LiveViewShared::sViewCount; ++candidate) {
        if (target == viewName(candidate)) {
            *view = candidate;
            return true;
        }
    }
    return false;
}

void LiveViewLayouts::enterDefaultView()
{
    LiveViewShared::State& state = m_shared.state();
    {
        // The two check marks change inside the blocker's scope, so that marking the view already
        // chosen is not taken for a click that switches the view once more.
        tq::StBlockActions block(&m_actions.menuHandler(), { tq::kActionOverview, tq::kActionEventSettings });
        m_actions.setActionChecked(tq::kActionOverview, false, true);
        m_actions.setActionChecked(tq::kActionEventSettings, false, true);
    }
    // The on-screen display is attached to the main image here and taken off again in
    // enterCameraOverview, so the two methods have to be changed together.
    if (tq::VideoElement* main = state.views[LiveViewShared::eDefaultView].elements.value(0)) {
        main->setAcceptDrops(true);
        main->setOnScreenDisplay(m_onScreen.onScreenDisplay());
    }
    // shownSize() and not state.layoutSize: with a maximised window the stored size would give
    // rectangles for a smaller window. The rectangles are in place before the main camera is asked
    // for.
    layoutGeometry(shownSize());
    emit mainNodeWanted(state.views[LiveViewShared::eDefaultView].nodes.value(0), true, false);
    emit viewingWanted(true, true);
}

void LiveViewLayouts::enterCameraOverview()
{
    LiveViewShared::State& state = m_shared.state();
    tq::MenuHandler& handler = m_actions.menuHandler();
    {
        tq::StBlockActions block(&handler, { tq::kActionOverview, tq::kActionEventSettings });
        m_actions.setActionChecked(tq::kActionOverview, true, true);
        m_actions.setActionChecked(tq::kActionEventSettings, false, true);
    }
    handler.setToolBarActionButton(tq::kActionOverview, tq::kActionOverview);
    handler.stopAnimatingAction(tq::kActionOverview);

    // A reference and not a copy: when a receiver of overviewFillWanted changes the nodes during
    // the call, retrieveNodes below gets the changed list.
    LiveViewShared::ViewRecord& overview = state.views[LiveViewShared::eCameraOverview];
    const tq::NodeIDList& mainNodes = state.views[LiveViewShared::eDefaultView].nodes;
    // A tile is dragged to another place only by a user whom Organisation
    // Mode admits (the overview is entered anew at every logon).
    const bool rearrange = m_actions.actionAllowed(tq::kActionOrgaMode);
    for (tq::VideoElement* element : overview.elements) {
        if (element)
            element->dragRearrange = rearrange;
    }
    // The node list and the check box list may differ in length, so both bound the loop. A box is
    // checked when its camera is also among the Default View's cameras.
    for (int i = 0; i < overview.nodes.size() && i < overview.secondList.size(); ++i) {
        if (QObject* box = overview.secondList.at(i)) {
            // Without the blocker, setting the property would emit the box's toggle signals as if
            // the user had chosen or dropped the camera.
            tq::StBlockSignals blocker(box);
            box->setProperty("checked", mainNodes.contains(overview.nodes.at(i)));
        }
    }
    if (tq::VideoElement* main = state.views[LiveViewShared::eDefaultView].elements.value(0))
        main->setOnScreenDisplay(nullptr);
    // No camera is the main one in the overview, so the field is emptied before the receivers of
    // the following signals can read it.
    state.mainNode.clear();
    // Filling is asked for ahead of arranging, because arranging counts the nodes and places just
    // those elements the viewer shows.
    emit overviewFillWanted();
    arrangeCameraOverview(shownSize());
    handler.enableActions();
    m_sessions.enableSessions(false);
    m_sessions.retrieveNodes(overview.nodes, false);
    emit audioConnectWanted();
    emit viewingWanted(true, true);
}

// Camera Overview (action 87): the overview as it is watched, without its
// check boxes; unchecked, the Default View.
void LiveViewLayouts::switchLayout(bool overview)
{
    switchLayout(viewName(overview ? LiveViewShared::eCameraOverview : LiveViewShared::eDefaultView), false);
}

// Organisation Mode (action 75): the overview with its title and check
// boxes, its images dragged to other places.
void LiveViewLayouts::orgaLayout(bool on)
{
    // Switching on goes through switchLayout, which still drops the mode when the user is not
    // allowed it. Switching off changes the view just when the overview is showing; elsewhere it
    // merely clears the check mark.
    if (on)
        switchLayout(viewName(LiveViewShared::eCameraOverview), true);
    else if (m_shared.state().currentView == LiveViewShared::eCameraOverview)
        // The mode is checked while the overview shows organised: unchecking
        // it leaves the overview, as a click on a checked view button does.
        switchLayout(viewName(LiveViewShared::eDefaultView), false);
    else
        m_actions.setActionChecked(tq::kActionOrgaMode, false, true);
}

void LiveViewLayouts::miniViewer(bool on)
{
    LiveViewShared::State& state = m_shared.state();
    QWidget* widget = m_shell.windowWidget();
    tq::MenuHandler& handler = m_actions.menuHandler();
    // Both branches test the current view, so a repeated call with the same value changes nothing
    // but sets the check mark again at the end.
    if (on && state.currentView != LiveViewShared::eMiniViewer) {
        // Leaving full screen lays the view out and shows the window: only a
        // window in full screen leaves it. At the start the window is not
        // shown yet and keeps the Mini Viewer's stored geometry.
        const Qt::WindowStates windowState = widget->windowState();
        if (windowState & Qt::WindowFullScreen)
            m_shell.setFullScreen(windowState & ~Qt::WindowFullScreen, windowState);
        // The view is switched before the geometry is swapped: for the Mini Viewer setWindowSize
        // does not resize a normal window, so swapGeometry still finds the old view's geometry to
        // save. On the way back the order is reversed, since switching to the Default View may
        // resize the window and the Mini Viewer's geometry would be lost.
        switchLayout(viewName(LiveViewShared::eMiniViewer), false);
        emit miniBarWanted(true);
        if (widget->isVisible())
            swapGeometry(kMiniMinimumSize, false);
        // While the Mini Viewer is shown, the door and light actions carry the data of their mini
        // variants. The other branch gives them their own data back, so an action added here needs
        // its counterpart there.
        handler.setMenuActionData(tq::kActionDoorOpener, tq::kActionDoorOpenerMini);
        handler.setMenuActionData(tq::kActionLight, tq::kActionLightMini);
    } else if (!on && state.currentView == LiveViewShared::eMiniViewer) {
        // A second view gives back the height it added to the window's
        // geometry of its view: the Mini Viewer's own second views before
        // the Default View's geometry comes back, "Live PTZ" (opened in
        // the Default View) after it.
        const int secondView = state.views[LiveViewShared::eMiniViewer].context;
        // The context was copied before the signals, so a receiver that resets it does not disturb
        // the later test. Context 0 means no second view; at most one of the two close signals is
        // emitted, for example after the swap for context 9.
        if (secondView != 0 && secondView != kLivePTZView)
            emit secondViewCloseWanted();
        m_actions.setActionChecked(tq::kActionSecondView, false, true);
        m_actions.setActionChecked(tq::kActionSecondPlayer, false, true);
        emit miniBarWanted(false);
        if (widget->isVisible())
            swapGeometry(kMinimumSize, true);
        if (secondView == kLivePTZView)
            emit secondViewCloseWanted();
        // Leaving leads to the Default View, whatever previousView says; the way back by
        // previousView belongs to the empty name in chooseView.
        switchLayout(viewName(LiveViewShared::eDefaultView), false);
        handler.setMenuActionData(tq::kActionDoorOpener, tq::kActionDoorOpener);
        handler.setMenuActionData(tq::kActionLight, tq::kActionLight);
    }
    m_actions.setActionChecked(tq::kActionMiniViewer, on, true);
}

// The window and the mini viewer each keep their own geometry: the one
// shown is saved, the other one restored (into the mini viewer without a
// stored one, its default size).
void LiveViewLayouts::swapGeometry(const QSize& minimum, bool unlimited)
{
    QWidget* widget = m_shell.windowWidget();
    QByteArray& other = m_shared.state().otherGeometry;
    // The shown geometry is taken before anything moves the window and stored last, because other
    // refers to the one slot in the shared state that still holds the geometry to restore.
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

void LiveViewLayouts::toMiniViewer()
{
    miniViewer(true);
}

void LiveViewLayouts::fromMiniViewer()
{
    miniViewer(false);
}

void LiveViewLayouts::setLayoutSize()
{
    // A sender that is not an action casts to null and selects nothing; the settings are written
    // either way. Callers that must not write them use the overload with the action.
    setLayoutSize(qobject_cast<const QAction*>(sender()));
    m_store.writeSettings();
}

void LiveViewLayouts::setLayoutSize(const QAction* action)
{
    if (action)
        selectLayoutSize(action->data().toInt());
}

void LiveViewLayouts::selectLayoutSize(int action)
{
    // The action number is first turned into a layout size and then applied; a negative size means
    // that the action leads to none, and the layout stays as it is.
    LiveViewShared::State& state = m_shared.state();
    QWidget* widget = m_shell.windowWidget();
    const Qt::WindowStates windowState = widget->windowState();
    // The window must leave its large state first, as setWindowSize returns early for a maximised
    // or full-screen window and would not resize it.
    if (windowState & kLargeStates) {
        m_shell.setFullScreen(windowState & ~kLargeStates, windowState);
        widget->show();
    }
    // Here the window gets the new size while the stored layout size is kept. Without the panorama
    // layout, 400 by 324 with a visible horizontal tool bar 30 pixels high becomes 400 by 354.
    if (action == tq::kActionLayoutMini) {
        widget->resize(getWindowSize(state.panoramaLayout ? kMiniPanoramaSize : kMiniSize));
        applyLayoutSize(state.layoutSize);
        return;
    }
    tq::VideoElement* main = state.views[LiveViewShared::eDefaultView].elements.value(0);
    const QSize frame = main ? main->frameSize() : QSize();
    const int size = LiveViewGeometry::sizeForAction(action, state.layoutSize,
                                                     m_actions.actionChecked(tq::kActionLayoutPanorama), frame);
    if (size < 0)
        return;
    // The panorama flag is flipped by hand only for sizes that are not fixed. For a fixed size
    // checkLayoutSizeActions derives it from the size, and flipping it here as well would be
    // overwritten.
    if (action == tq::kActionLayoutPanorama && !LiveViewGeometry::isFixedSize(size))
        state.panoramaLayout = !state.panoramaLayout;
    applyLayoutSize(size);
    // This has to follow applyLayoutSize, which gives the image its new size and switches the soft
    // zoom off. A 640 by 480 frame in a 1280 by 960 element takes softZoomMin; a frame that
    // reaches the element's width or height takes softZoomMax.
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
    LiveViewShared::State& state = m_shared.state();
    // Stored first, since setWindowSize below decides by this value whether the window follows the
    // layout.
    state.layoutSize = size;
    checkLayoutSizeActions(size);
    if (state.currentView == LiveViewShared::eDefaultView)
        layoutGeometry(size);
    else if (state.currentView == LiveViewShared::eCameraOverview)
        arrangeCameraOverview(size);
    else
        emit secondViewArrangeWanted();
    setWindowSize();
}

void LiveViewLayouts::checkLayoutSizeActions(int size)
{
    LiveViewShared::State& state = m_shared.state();
    // The loop clears every action from the 640 width to the free size, which relies on their
    // numbers being consecutive.
    for (int i = 0; i <= tq::kActionLayoutFree - tq::kActionLayoutWidth640; ++i)
        m_actions.setActionChecked(tq::kActionLayoutWidth640 + i, false, true);
    // Fixed sizes repeat the same widths in groups of kLayoutWidthCount, so the remainder names
    // the width: with a count of n, fixed sizes 1 and n + 1 mark the same entry and differ in the
    // panorama mark.
    if (LiveViewGeometry::isFixedSize(size)) {
        state.panoramaLayout = LiveViewGeometry::isPanoramaSize(size);
        m_actions.setActionChecked(tq::kActionLayoutPanorama, state.panoramaLayout, true);
        m_actions.setActionChecked(tq::kActionLayoutWidth640 + size % tq::kLayoutWidthCount, true, true);
    } else if (size == LiveViewGeometry::sFreeSize) {
        m_actions.setActionChecked(tq::kActionLayoutPanorama, state.panoramaLayout, true);
    }
}

void LiveViewLayouts::layoutGeometry(int size)
{
    const LiveViewShared::State& state = m_shared.state();
    tq::LayoutViewer* viewer = m_shell.layoutViewer();
    const QList<tq::VideoElement*>& elements = state.views[LiveViewShared::eDefaultView].elements;
    tq::VideoElement* main = elements.value(0);
    const QRect area = viewer ? viewer->rect() : QRect();
    const LiveViewGeometry::DefaultView view = LiveViewGeometry::defaultView(
        size, state.pictureBarShown, state.panoramaLayout, main ? main->frameSize() : QSize(), area);

    // When the geometry gives an area, the viewer fits the image into it by aspect ratio;
    // otherwise the rectangle is exact and set as it is.
    if (main && view.mainIsArea)
        placeShownElements({ main }, view.main, Qt::AlignCenter, 0, 0, 0, 0, 0, 0);
    else if (main)
        main->setSizeRect(view.main);
    // Element 0 is the main image, so small rectangle i belongs to element i + 1. With three
    // rectangles and three elements, elements 1 and 2 are placed and the third rectangle is left
    // over.
    for (int i = 0; i < view.small.size() && i + 1 < elements.size(); ++i) {
        if (elements.at(i + 1))
            elements.at(i + 1)->setSizeRect(view.small.at(i));
    }
    placeHeaderFooter(view.mainIsArea ? area.width() : view.size.width(), view.footerTop);
    // The label is placed by the main image's actual rectangle, so this must come after the image
    // itself is placed.
    if (main)
        placeContextLabel(main->sizeRect());
    for (tq::VideoElement* element : elements) {
        if (element)
            element->softZoomOff(false);
    }
    // The layout wants the size of its geometry, also while its elements
    // are not built into it; a layout fitted to the viewer wants none.
    if (tq::LayoutView* layout = viewer ? viewer->getLayout(viewName(LiveViewShared::eDefaultView)) : nullptr)
        layout->setSizes(view.mainIsArea ? QSize() : view.size);
}

void LiveViewLayouts::placeHeaderFooter(int width, int footerTop)
{
    const LiveViewShared::Displays& d = m_shared.state().displays;
    const LiveViewGeometry::HeaderFooter rects = LiveViewGeometry::headerFooter(width, footerTop);
    const QList<QPair<tq::LayoutElement*, QRect>> places{
        { d.recordingState, rects.recordingState },
        { d.captions[LiveViewShared::eDefaultView], rects.caption },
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
        { d.logos[LiveViewShared::eDefaultView], rects.logo },
    };
    // Displays that do not exist are null in the table and are skipped, so the order of creation
    // does not matter here.
    for (const auto& place : places) {
        if (place.first)
            place.first->setSizeRect(place.second);
    }
}

void LiveViewLayouts::placeContextLabel(const QRect& main)
{
    const LiveViewShared::Displays& d = m_shared.state().displays;
    const LiveViewGeometry::ContextLabel label = LiveViewGeometry::contextLabel(main);
    // The live and the player element share one rectangle, since they stand in the same place
    // beside the icon.
    const QList<QPair<tq::LayoutElement*, QRect>> places{
        { d.contextLabel, label.icon }, { d.liveElement, label.text }, { d.playerElement, label.text } };
    for (const auto& place : places) {
        if (!place.first)
            continue;
        place.first->setSizeRect(place.second);
        // Over the main image, which is placed after it.
        place.first->widget()->raise();
    }
}

void LiveViewLayouts::arrangeCameraOverview(int size)
{
    const LiveViewShared::State& state = m_shared.state();
    tq::LayoutViewer* viewer = m_shell.layoutViewer();
    const LiveViewShared::ViewRecord& overview = state.views[LiveViewShared::eCameraOverview];
    const QSize area = LiveViewGeometry::overviewArea(size, state.pictureBarShown,
                                                      viewer ? viewer->size() : QSize());
    const int count = qMin(overview.elements.size(), overview.nodes.size());
    if (tq::TextElement* title = state.displays.overviewTitle) {
        title->setSizeRect(QRect(0, 0, area.width(), LiveViewGeometry::sHeaderHeight));
        title->setIndent(8);
    }
    // The boxes are hidden first and placed again after the images, because each box takes its
    // position from its image's new rectangle.
    placeCheckBoxes(count, false);
    // The organised overview leaves 30 pixels left of the images and between the columns, which
    // holds the 24-pixel check box with 6 to spare. The watched overview needs no boxes and gives
    // the whole area to the images.
    if (state.orgaMode)
        placeShownElements(overview.elements, QRect(QPoint(0, 0), area), Qt::AlignCenter, 30, 24, 0, 0, 30, 2);
    else
        placeShownElements(overview.elements, QRect(QPoint(0, 0), area), Qt::AlignCenter, 0, 0, 0, 0, 0, 0);
    placeCheckBoxes(count, state.orgaMode && state.currentView == LiveViewShared::eCameraOverview);
    if (tq::LayoutView* layout = viewer ? viewer->getLayout(viewName(LiveViewShared::eCameraOverview)) : nullptr)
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
    const LiveViewShared::ViewRecord& overview = m_shared.state().views[LiveViewShared::eCameraOverview];
    tq::LayoutViewer* viewer = m_shell.layoutViewer();
    // count already limits i to the overview's elements; the second test covers a shorter list of
    // boxes.
    for (int i = 0; i < count && i < overview.secondList.size(); ++i) {
        tq::CheckBoxElement* box = qobject_cast<tq::CheckBoxElement*>(overview.secondList.at(i));
        if (!box || !viewer)
            continue;
        const QRect image = overview.elements.at(i) ? overview.elements.at(i)->sizeRect() : QRect();
        // An image at 30, 24 gets its box at 6, 24, ending just where the image begins.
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
    tq::LayoutViewer* viewer = m_shell.layoutViewer();
    if (!viewer)
        return;
    // Hidden elements are left out before arranging, so they take no cell, and rectangle i belongs
    // to shown element i and not to element i of the list passed in.
    QList<tq::LayoutElement*> shown;
    for (tq::VideoElement* element : elements) {
        if (element && viewer->elementShown(element))
            shown.append(element);
    }
    QList<QRect> rects;
    const QSize aspect = LiveViewGeometry::aspectRatio(m_shared.state().panoramaLayout);
    // When the viewer finds no arrangement, the elements keep their old rectangles.
    if (!viewer->autoArrange(shown, area, rects, alignment, left, top, right, bottom, columnSpacing, rowSpacing,
                             aspect))
        return;
    for (int i = 0; i < shown.size() && i < rects.size(); ++i)
        shown.at(i)->setSizeRect(rects.at(i));
}

int LiveViewLayouts::shownElementCount(const QList<tq::VideoElement*>& elements) const
{
    tq::LayoutViewer* viewer = m_shell.layoutViewer();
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
    // isVisibleTo(main) also counts bars while the main window itself is still hidden, so the size
    // is right before the first show. A horizontal bar adds height and a vertical one width: 640
    // by 480 with a vertical bar 40 wide becomes 680 by 480.
    for (QToolBar* bar : m_actions.menuHandler().toolBars()) {
        if (!bar || !bar->isVisibleTo(main))
            continue;
        if (bar->orientation() == Qt::Horizontal)
            size.rheight() += bar->sizeHint().height();
        else
            size.rwidth() += bar->sizeHint().width();
    }
    // QMainWindow creates an empty menu bar or status bar when asked for one it lacks, so the
    // visibility test is what decides whether its height counts.
    if (main->menuBar() && main->menuBar()->isVisibleTo(main))
        size.rheight() += main->menuBar()->sizeHint().height();
    if (main->statusBar() && main->statusBar()->isVisibleTo(main))
        size.rheight() += main->statusBar()->sizeHint().height();
    return size;
}

void LiveViewLayouts::setWindowSize()
{
    const LiveViewShared::State& state = m_shared.state();
    QWidget* widget = m_shell.windowWidget();
    const bool mini = state.currentView == LiveViewShared::eMiniViewer;
    if (widget->windowState() & kLargeStates) {
        widget->setMinimumSize(kMinimumSize);
        widget->setMaximumSize(kUnlimited);
        // The window keeps its size, but its bars may change theirs (a
        // language's longer texts widen the tool bars): once they have,
        // the view is laid out again for the area it has then, as a start
        // would lay it out.
        QTimer::singleShot(0, widget, [this] { autoAdjustLayout(); });
        return;
    }
    widget->setMinimumSize(mini ? kMiniMinimumSize : kMinimumSize);
    if (!mini)
        widget->setMaximumSize(kUnlimited);

    tq::LayoutViewer* viewer = m_shell.layoutViewer();
    // The free size and the Mini Viewer leave the window as the user has it; for the other sizes
    // the window follows the layout.
    if (viewer && state.layoutSize != LiveViewGeometry::sFreeSize && !mini) {
        const QSize wanted = getWindowSize(viewer->sizeHint(QString(), false));
        const QSize screen = tq::PrimaryScreen::instance()->size();
        // The window must be smaller than the screen in both directions. On a 1920 by 1080 screen,
        // a wanted 1920 by 900 asks for maximising instead.
        if (wanted.width() < screen.width() && wanted.height() < screen.height())
            widget->resize(wanted);
        else
            emit maximiseWanted();
    }
    if (QMainWindow* main = window())
        main->statusBar()->setSizeGripEnabled(true);
}

void LiveViewLayouts::autoAdjustLayout()
{
    const LiveViewShared::State& state = m_shared.state();
    QWidget* widget = m_shell.windowWidget();
    tq::LayoutViewer* viewer = m_shell.layoutViewer();
    const int view = state.currentView;
    // A hidden window is arranged without applying a size, so the geometry stored for the Mini
    // Viewer survives the start.
    if (view == LiveViewShared::eMiniViewer) {
        if (widget->isVisible())
            applyLayoutSize(state.layoutSize);
        else
            emit secondViewArrangeWanted();
        return;
    }
    const bool overview = view == LiveViewShared::eCameraOverview;
    // Nothing is stored here: the view is laid out for the present state and state.layoutSize
    // keeps the user's choice.
    if (widget->windowState() & kLargeStates || !widget->isVisible()) {
        if (overview)
            arrangeCameraOverview(shownSize());
        else
            layoutGeometry(shownSize());
        return;
    }
    // Without a viewer the window's own size stands in, so the comparison below finds no
    // difference and nothing changes.
    const QSize wanted = viewer ? getWindowSize(viewer->sizeHint(viewName(view), false)) : widget->size();
    // A window that no longer matches its layout was resized by other means and becomes
    // free-sized: with 800 by 700 wanted, 810 by 700 switches to sFreeSize, for which
    // setWindowSize does not pull the window back.
    if (widget->size() != wanted)
        applyLayoutSize(LiveViewGeometry::sFreeSize);
}
