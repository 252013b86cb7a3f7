#include "windows/LiveViewWindowStates.h"

#include "appblocks/ApplActionIds.h"
#include "appblocks/ApplSettingsKeys.h"
#include "appblocks/LayoutViewer.h"
#include "appblocks/MenuHandler.h"
#include "appblocks/StAlarmRecycler.h"
#include "appblocks/StBlockActions.h"
#include "appblocks/StChannelRecycler.h"
#include "appblocks/ToolBarDefaults.h"
#include "appblocks/VideoElement.h"
#include "basis/LogQt.h"
#include "control/LiveViewContext.h"
#include "viewwidgets/OnScreenHelper.h"
#include "windows/LiveViewGeometry.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace {

constexpr Qt::WindowStates kLargeStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// The actions that need the tool bars: the image, format and presets
// contexts and the memory buttons.
QList<EApplAction> toolBarOnlyActions()
{
    QList<EApplAction> actions{ tq::kActionImage, tq::kActionFormat, tq::kActionPresets };
    for (EApplAction action = tq::kActionMemoryFirst; action <= tq::kActionMemoryLast; ++action)
        actions.append(action);
    return actions;
}

} // namespace

LiveViewWindowStates::LiveViewWindowStates(LiveViewContext& context)
    : m_context(context)
{
}

QMainWindow* LiveViewWindowStates::window() const
{
    return qobject_cast<QMainWindow*>(m_context.windowWidget());
}

bool LiveViewWindowStates::layoutView() const
{
    const int view = m_context.state().currentView;
    return view == LiveViewContext::eDefaultView || view == LiveViewContext::eCameraOverview;
}

void LiveViewWindowStates::setWindowState(Qt::WindowStates state)
{
    m_context.windowWidget()->setWindowState(state);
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
    tq::StBlockActions block(&m_context.menuHandler(), { tq::kActionMaxScreen, tq::kActionFullScreen });
    m_context.setActionChecked(tq::kActionFullScreen, fullScreen, true);
    m_context.setActionChecked(tq::kActionMaxScreen, maximized, true);
}

void LiveViewWindowStates::setFullScreen(Qt::WindowStates newState, Qt::WindowStates oldState)
{
    LiveViewContext::State& state = m_context.state();
    if ((newState | oldState) & Qt::WindowMinimized) {
        TQ_LOG(1) << L"OrvaneWindow::setFullScreen, minimize/maximize, slow down/speed up live streams!";
        tq::StChannelRecycler channels;
        tq::StAlarmRecycler alarms;
        m_context.startViewing(false, true);
        setWindowState(newState);
    } else if (newState & kLargeStates) {
        if (layoutView()) {
            const bool fullScreen = (newState & Qt::WindowFullScreen) && !(newState & Qt::WindowMaximized);
            if (fullScreen)
                TQ_LOG(1) << L"OrvaneWindow::setFullScreen, set full screen mode!";
            else
                TQ_LOG(1) << L"OrvaneWindow::setFullScreen, set max screen mode!";
            checkStateActions(!fullScreen, fullScreen);
            setBarsShown(!fullScreen);
            setWindowState(newState);
            if (newState & Qt::WindowMaximized) {
                m_context.windowWidget()->setMinimumSize(0, 0);
                m_context.windowWidget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            }
            m_context.invokeWhenPresent("autoAdjustLayout()");
            const QList<tq::VideoElement*>& overview = state.views[LiveViewContext::eCameraOverview].elements;
            tq::LayoutViewer* viewer = m_context.layoutViewer();
            if (state.currentView == LiveViewContext::eCameraOverview && !overview.isEmpty() && viewer)
                viewer->setFocusElement(overview.first());
        }
    } else if (layoutView()) {
        m_context.applyLayoutSize(state.layoutSize);
        setBarsShown(true);
        setWindowState(newState);
        m_context.invokeWhenPresent("setWindowSize()");
        checkStateActions(false, false);
    }
    m_context.windowWidget()->show();
}

void LiveViewWindowStates::maxScreen()
{
    const Qt::WindowStates current = m_context.windowWidget()->windowState();
    Qt::WindowStates next;
    if (current & Qt::WindowFullScreen)
        next = (current & ~Qt::WindowFullScreen) | Qt::WindowMaximized;
    else if (current & Qt::WindowMaximized)
        next = current & ~kLargeStates;
    else
        next = current | Qt::WindowMaximized;
    // Through the window, which keeps track of the states it sets.
    m_context.setFullScreen(next, current);
}

void LiveViewWindowStates::fullScreen()
{
    m_context.windowWidget()->show();
    const Qt::WindowStates current = m_context.windowWidget()->windowState();
    Qt::WindowStates next;
    if (current & Qt::WindowMaximized)
        next = (current & ~Qt::WindowMaximized) | Qt::WindowFullScreen;
    else if (current & Qt::WindowFullScreen)
        next = current & ~kLargeStates;
    else
        next = current | Qt::WindowFullScreen;
    m_context.setFullScreen(next, current);
}

// ---- Bars ----------------------------------------------------------------------------

void LiveViewWindowStates::hideAllToolBars()
{
    for (QToolBar* bar : m_context.menuHandler().toolBars()) {
        if (bar)
            bar->hide();
    }
}

void LiveViewWindowStates::showMainToolBars(bool mini)
{
    tq::MenuHandler& handler = m_context.menuHandler();
    const char* const mainBars[] = { tq::kToolbarNorth, tq::kToolbarWest, tq::kToolbarEast };
    for (const char* id : mainBars) {
        if (QToolBar* bar = handler.toolBar(QString::fromLatin1(id)))
            bar->setVisible(!mini);
    }
    if (QToolBar* bar = handler.toolBar(QString::fromLatin1(tq::kToolbarMini)))
        bar->setVisible(mini);
    const LiveViewContext::State& state = m_context.state();
    const int context = state.views[state.currentView].context;
    for (int i = 0; i < tq::kToolBarContexts; ++i) {
        if (QToolBar* bar = handler.toolBar(tq::sEasyToolBars[i].id))
            bar->setVisible(!mini && i == context);
    }
}

void LiveViewWindowStates::showToolBars(bool show)
{
    LiveViewContext::State& state = m_context.state();
    if (show != state.toolBarsShown) {
        if (show) {
            showMainToolBars(state.currentView == LiveViewContext::eMiniViewer);
            state.toolBarsShown = true;
            if (state.currentView == LiveViewContext::eDefaultView) {
                m_context.enableImageActions(state.mainNode);
                m_context.updatePTZActions();
                tq::OnScreenHelper::clearOnScreenLive(m_context.onScreenDisplay());
            }
        } else {
            hideAllToolBars();
            state.toolBarsShown = false;
            for (const EApplAction action : toolBarOnlyActions())
                m_context.setActionEnabled(action, false);
            for (const EApplAction action : { tq::kActionImage, tq::kActionFormat, tq::kActionPresets })
                m_context.setActionChecked(action, false, true);
            if (state.views[state.currentView].context != 1)
                m_context.setToolBarContext(0);
        }
        if (m_context.windowWidget()->isVisible())
            m_context.invokeWhenPresent("setWindowSize()");
        m_context.invokeWhenPresent("autoAdjustLayout()");
    }
    m_context.setActionChecked(tq::kActionToolBars, state.toolBarsShown, true);
}

void LiveViewWindowStates::showMiniBar(bool show)
{
    LiveViewContext::State& state = m_context.state();
    if (show == state.miniBarShown)
        return;
    state.miniBarShown = show;
    if (show)
        hideAllToolBars();
    if (state.toolBarsShown)
        showMainToolBars(show);
    else if (QToolBar* bar = m_context.menuHandler().toolBar(QString::fromLatin1(tq::kToolbarMini)))
        bar->hide();
}

void LiveViewWindowStates::showPictureBar(bool show)
{
    LiveViewContext::State& state = m_context.state();
    if (show != state.pictureBarShown) {
        state.pictureBarShown = show;
        const QList<tq::VideoElement*> small = state.views[LiveViewContext::eDefaultView].elements.mid(1, 4);
        tq::LayoutViewer* viewer = m_context.layoutViewer();
        const QString layout = QString::fromLatin1(LiveViewContext::sViewNames[LiveViewContext::eDefaultView]);
        for (tq::VideoElement* element : small) {
            if (!element || !viewer)
                continue;
            if (!show) {
                viewer->removeElement(element, false);
                continue;
            }
            viewer->addElement(element, layout);
            if (state.currentView == LiveViewContext::eDefaultView) {
                viewer->showElement(element);
                element->restartViewing(true, false);
            }
        }
        const bool large = m_context.windowWidget()->windowState() & kLargeStates;
        const int size = large ? LiveViewGeometry::sMaximizedSize : state.layoutSize;
        m_context.layoutGeometry(size);
        m_context.arrangeCameraOverview(size);
        if (m_context.windowWidget()->isVisible() && layoutView())
            m_context.invokeWhenPresent("setWindowSize()");
    }
    m_context.setActionChecked(tq::kActionPictureBar, state.pictureBarShown, true);
}

void LiveViewWindowStates::setScaleLimit(bool limit)
{
    LiveViewContext::State& state = m_context.state();
    state.one2One = limit;
    for (const LiveViewContext::ViewRecord& view : state.views) {
        for (tq::VideoElement* element : view.elements) {
            if (element)
                element->setLimitUpScale(limit);
        }
    }
}
