/*
 * Switches the window between its normal, maximised, full-screen and minimised states and shows or
 * hides its bars. maxScreen and fullScreen only work out the next state and pass it to the shell,
 * while setFullScreen here carries a change out. The bar slots record their result in flags of the
 * shared state and compare against them, so a repeated request rearranges nothing. Layout, window
 * size and stream restarts are requested by signals, whose order relative to the state changes
 * matters.
 */
#include "windows/LiveViewWindowStates.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettingsKeys.h"
#include "layoutengine/LayoutViewer.h"
#include "menuhandler/MenuHandler.h"
#include "nodewidgets/StAlarmRecycler.h"
#include "menuhandler/StBlockActions.h"
#include "nodewidgets/StChannelRecycler.h"
#include "actiontable/ToolBarDefaults.h"
#include "layoutengine/VideoElement.h"
#include "LogQt.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewActions.h"
#include "control/LiveViewOnScreen.h"
#include "viewwidgets/OnScreenHelper.h"
#include "windows/LiveViewGeometry.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace {

// Testing against this mask asks for either large state; clearing it removes both, which leads
// back to normal.
constexpr Qt::WindowStates kLargeStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// The actions that need the tool bars: the image, format and presets
// contexts and the memory buttons.
QList<EApplAction> toolBarOnlyActions()
{
    // The loop below relies on the memory actions having consecutive ids, with both ends included.
    QList<EApplAction> actions{ tq::kActionImage, tq::kActionFormat, tq::kActionPresets };
    for (EApplAction action = tq::kActionMemoryFirst; action <= tq::kActionMemoryLast; ++action)
        actions.append(action);
    return actions;
}

} // namespace

LiveViewWindowStates::LiveViewWindowStates(LiveViewShared& shared, LiveViewShell& shell, LiveViewActions& actions,
                                           LiveViewOnScreen& onScreen)
    : m_shared(shared), m_shell(shell), m_actions(actions), m_onScreen(onScreen)
{
}

QMainWindow* LiveViewWindowStates::window() const
{
    // Null when the window widget is no QMainWindow; setBarsShown then changes nothing.
    return qobject_cast<QMainWindow*>(m_shell.windowWidget());
}

// True for the two views that follow the window's state. In the mini viewer setFullScreen
// therefore sets no large or normal state and leaves the bars alone.
bool LiveViewWindowStates::layoutView() const
{
    const int view = m_shared.state().currentView;
    return view == LiveViewShared::eDefaultView || view == LiveViewShared::eCameraOverview;
}

void LiveViewWindowStates::setWindowState(Qt::WindowStates state)
{
    m_shell.windowWidget()->setWindowState(state);
}

void LiveViewWindowStates::setBarsShown(bool shown)
{
    if (QMainWindow* main = window()) {
        main->menuBar()->setVisible(shown);
        main->statusBar()->setVisible(shown);
    }
}

void LiveViewWindowStates::checkStateActions(bool maximized, bool fullScreen)
{
    // The guard has to be a named object: it keeps both actions blocked until the function
    // returns, and a temporary would be gone before the marks change.
    tq::StBlockActions block(&m_actions.menuHandler(), { tq::kActionMaxScreen, tq::kActionFullScreen });
    m_actions.setActionChecked(tq::kActionFullScreen, fullScreen, true);
    m_actions.setActionChecked(tq::kActionMaxScreen, maximized, true);
}

void LiveViewWindowStates::setFullScreen(Qt::WindowStates newState, Qt::WindowStates oldState)
{
    LiveViewShared::State& state = m_shared.state();
    // Either state being minimised is enough, so restoring a minimised window to maximised also
    // comes here, and bars and check marks stay as they were.
    if ((newState | oldState) & Qt::WindowMinimized) {
        TQ_LOG(1) << L"OrvaneWindow::setFullScreen, minimize/maximize, slow down/speed up live streams!";
        // Both recyclers live to the end of this branch and so span the stream restart as well as
        // the state change.
        tq::StChannelRecycler channels;
        tq::StAlarmRecycler alarms;
        emit viewingWanted(false, true);
        setWindowState(newState);
    } else if (newState & kLargeStates) {
        if (layoutView()) {
            // Maximised wins when both bits are set: Qt's values 2 and 4 together give 6,
            // fullScreen is false, the maximise action is checked and the bars stay visible.
            const bool fullScreen = (newState & Qt::WindowFullScreen) && !(newState & Qt::WindowMaximized);
            if (fullScreen)
                TQ_LOG(1) << L"OrvaneWindow::setFullScreen, set full screen mode!";
            else
                TQ_LOG(1) << L"OrvaneWindow::setFullScreen, set max screen mode!";
            checkStateActions(!fullScreen, fullScreen);
            setBarsShown(!fullScreen);
            setWindowState(newState);
            if (newState & Qt::WindowMaximized) {
                // Size limits left from the normal window would still bound the maximised one.
                // QWIDGETSIZE_MAX is Qt's value for no upper limit.
                m_shell.windowWidget()->setMinimumSize(0, 0);
                m_shell.windowWidget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            }
            emit layoutAdjustWanted();
            const QList<tq::VideoElement*>& overview = state.views[LiveViewShared::eCameraOverview].elements;
            tq::LayoutViewer* viewer = m_shell.layoutViewer();
            if (state.currentView == LiveViewShared::eCameraOverview && !overview.isEmpty() && viewer)
                viewer->setFocusElement(overview.first());
        }
    } else if (layoutView()) {
        // Back to normal: the layout returns to the remembered size first, and the window is
        // fitted only after the bars are back and the large state is gone, since both affect its
        // outer size.
        emit layoutSizeWanted(state.layoutSize);
        setBarsShown(true);
        setWindowState(newState);
        emit windowSizeWanted();
        checkStateActions(false, false);
    }
    // Reached from every branch. Qt applies a state set on a hidden window when the window is
    // shown.
    m_shell.windowWidget()->show();
}

void LiveViewWindowStates::maxScreen()
{
    // With Qt's values, full screen 4 becomes 2, maximised 2 becomes 0 and normal 0 becomes 2.
    // Other bits, such as the active one, pass through unchanged.
    const Qt::WindowStates current = m_shell.windowWidget()->windowState();
    Qt::WindowStates next;
    if (current & Qt::WindowFullScreen)
        next = (current & ~Qt::WindowFullScreen) | Qt::WindowMaximized;
    else if (current & Qt::WindowMaximized)
        next = current & ~kLargeStates;
    else
        next = current | Qt::WindowMaximized;
    // Through the window, which keeps track of the states it sets.
    m_shell.setFullScreen(next, current);
}

void LiveViewWindowStates::fullScreen()
{
    m_shell.windowWidget()->show();
    const Qt::WindowStates current = m_shell.windowWidget()->windowState();
    Qt::WindowStates next;
    // Mirrors maxScreen with the tests swapped, so maximised 2 becomes 4, full screen 4 becomes 0
    // and normal 0 becomes 4.
    if (current & Qt::WindowMaximized)
        next = (current & ~Qt::WindowMaximized) | Qt::WindowFullScreen;
    else if (current & Qt::WindowFullScreen)
        next = current & ~kLargeStates;
    else
        next = current | Qt::WindowFullScreen;
    m_shell.setFullScreen(next, current);
}

// ---- Bars ----------------------------------------------------------------------------

void LiveViewWindowStates::hideAllToolBars()
{
    // Leaves the shared flags untouched; showMiniBar relies on that when it reads toolBarsShown
    // afterwards.
    for (QToolBar* bar : m_actions.menuHandler().toolBars()) {
        if (bar)
            bar->hide();
    }
}

void LiveViewWindowStates::showMainToolBars(bool mini)
{
    // Sets the visibility of each bar it handles both ways, so it also hides the ones that do not
    // belong. The context bar comes from the current view: context 2 shows entry 2 of the table
    // alone, and a context outside the table shows none.
    tq::MenuHandler& handler = m_actions.menuHandler();
    const char* const mainBars[] = { tq::kToolbarNorth, tq::kToolbarWest, tq::kToolbarEast };
    for (const char* id : mainBars) {
        if (QToolBar* bar = handler.toolBar(QString::fromLatin1(id)))
            bar->setVisible(!mini);
    }
    if (QToolBar* bar = handler.toolBar(QString::fromLatin1(tq::kToolbarMini)))
        bar->setVisible(mini);
    const LiveViewShared::State& state = m_shared.state();
    const int context = state.views[state.currentView].context;
    for (int i = 0; i < tq::kToolBarContexts; ++i) {
        if (QToolBar* bar = handler.toolBar(tq::sEasyToolBars[i].id))
            bar->setVisible(!mini && i == context);
    }
}

void LiveViewWindowStates::showToolBars(bool show)
{
    LiveViewShared::State& state = m_shared.state();
    if (show != state.toolBarsShown) {
        if (show) {
            showMainToolBars(state.currentView == LiveViewShared::eMiniViewer);
            // Set before the signals below, so that directly connected receivers already see the
            // tool bars as shown.
            state.toolBarsShown = true;
            if (state.currentView == LiveViewShared::eDefaultView) {
                emit imageActionsWanted(state.mainNode);
                emit ptzActionsWanted(state.mainNode);
                tq::OnScreenHelper::clearOnScreenLive(m_onScreen.onScreenDisplay());
            }
        } else {
            hideAllToolBars();
            state.toolBarsShown = false;
            // The context is left first: its editors end and give back the
            // home view, which must then stay off with the tool bars.
            if (state.views[state.currentView].context != 1)
                m_actions.setToolBarContext(0);
            for (const EApplAction action : toolBarOnlyActions())
                m_actions.setActionEnabled(action, false);
            for (const EApplAction action : { tq::kActionImage, tq::kActionFormat, tq::kActionPresets })
                m_actions.setActionChecked(action, false, true);
        }
        if (m_shell.windowWidget()->isVisible())
            emit windowSizeWanted();
        emit layoutAdjustWanted();
    }
    // Outside the comparison on purpose: a click toggles the action by itself, so its mark is
    // taken from the flag even when nothing changed.
    m_actions.setActionChecked(tq::kActionToolBars, state.toolBarsShown, true);
}

void LiveViewWindowStates::showMiniBar(bool show)
{
    LiveViewShared::State& state = m_shared.state();
    if (show == state.miniBarShown)
        return;
    state.miniBarShown = show;
    // Everything is hidden first, then the matching set comes back, but only if tool bars are
    // switched on. With them off, asking for the mini bar just records the flag and the bar stays
    // hidden.
    if (show)
        hideAllToolBars();
    if (state.toolBarsShown)
        showMainToolBars(show);
    else if (QToolBar* bar = m_actions.menuHandler().toolBar(QString::fromLatin1(tq::kToolbarMini)))
        bar->hide();
}

void LiveViewWindowStates::showPictureBar(bool show)
{
    LiveViewShared::State& state = m_shared.state();
    if (show != state.pictureBarShown) {
        state.pictureBarShown = show;
        // Skips the main image at index 0 and takes elements 1 to 4; mid simply returns fewer when
        // the list is shorter.
        const QList<tq::VideoElement*> small = state.views[LiveViewShared::eDefaultView].elements.mid(1, 4);
        tq::LayoutViewer* viewer = m_shell.layoutViewer();
        const QString layout = QString::fromLatin1(LiveViewShared::sViewNames[LiveViewShared::eDefaultView]);
        for (tq::VideoElement* element : small) {
            if (!element || !viewer)
                continue;
            if (!show) {
                viewer->removeElement(element, false);
                continue;
            }
            // The element joins the Default View's layout whichever view is current, but is shown
            // and restarted only if that view is on screen.
            viewer->addElement(element, layout);
            if (state.currentView == LiveViewShared::eDefaultView) {
                viewer->showElement(element);
                element->restartViewing(true, false);
            }
        }
        // A maximised or full-screen window uses the fixed maximised size, and any other the
        // remembered layout size. Both layouts are redone for it, including the one not on
        // display.
        const bool large = m_shell.windowWidget()->windowState() & kLargeStates;
        const int size = large ? LiveViewGeometry::sMaximizedSize : state.layoutSize;
        emit layoutGeometryWanted(size);
        emit overviewArrangementWanted(size);
        if (m_shell.windowWidget()->isVisible() && layoutView())
            emit windowSizeWanted();
    }
    m_actions.setActionChecked(tq::kActionPictureBar, state.pictureBarShown, true);
}

void LiveViewWindowStates::setScaleLimit(bool limit)
{
    LiveViewShared::State& state = m_shared.state();
    state.one2One = limit;
    // Goes through the elements of all views, not just the current one, so switching views later
    // finds the limit already applied.
    for (const LiveViewShared::ViewRecord& view : state.views) {
        for (tq::VideoElement* element : view.elements) {
            if (element)
                element->setLimitUpScale(limit);
        }
    }
}
