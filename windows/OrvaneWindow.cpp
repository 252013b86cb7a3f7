#include "windows/OrvaneWindow.h"

#include "windows/LiveViewFamilies.h"
#include "windows/LiveViewAccess.h"
#include "windows/LiveViewAlarms.h"
#include "windows/LiveViewCameraList.h"
#include "windows/LiveViewCentralLayout.h"
#include "windows/LiveViewEvents.h"
#include "windows/LiveViewInput.h"
#include "windows/LiveViewLaunchers.h"
#include "windows/LiveViewLayouts.h"
#include "windows/LiveViewMaintenance.h"
#include "windows/LiveViewMenus.h"
#include "windows/LiveViewNodes.h"
#include "windows/LiveViewSettings.h"
#include "windows/LiveViewStatus.h"
#include "windows/LiveViewStreams.h"
#include "windows/LiveViewStyleSheets.h"
#include "windows/LiveViewWindowStates.h"

#include "actiontable/ApplActionIds.h"
#include "actiontable/ApplActions.h"
#include "layoutengine/LayoutViewer.h"
#include "nodewidgets/NodeAlarms.h"
#include "clipplayer/PlayerAggregate.h"
#include "layoutengine/VideoElement.h"
#include "appscreens/ConnectionsDialog.h"
#include "appscreens/ExportContainer.h"
#include "LogQt.h"
#include "core/TqMessageBox.h"
#include "guiwidgets/StatusBar.h"
#include "printkit/SimplePrintContext.h"
#include "windows/WindowSessions.h"
#include "windows/WindowViews.h"
#include "windows/WindowActions.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMetaObject>
#include <QPushButton>
#include <QShortcut>
#include <QWindowStateChangeEvent>

#include <functional>

namespace {

// How long the window system may take to report a window state again.
constexpr qint64 kStateEchoMs = 1000;

// The node state of a camera in privacy mode.
constexpr int kNodeStatePrivacy = 7;

} // namespace

OrvaneWindow::OrvaneWindow(tq::UserManager* users, const tq::NodeViewPtr& nodes, const tq::NodeViewPtr& usedNodes,
                           const tq::NodeViewPtr& environmentNodes, QMap<QString, tq::NodeViewPtr>* environmentViews,
                           tq::UpdateAgent* updateAgent, QWidget* parent, Qt::WindowFlags flags)
    : TqLayoutWindow(users, nodes, usedNodes, environmentNodes, environmentViews, parent, flags)
    , m_updateAgent(updateAgent)
    , m_player(new tq::PlayerAggregate(this, this))
    , m_sessionsRole(new WindowSessions(*this))
    , m_viewsRole(new WindowViews(*this, *this))
    , m_actionsRole(new WindowActions(*this))
    , m_families(new LiveViewFamilies(*this, *this, *this, *this, *this, *m_sessionsRole, *m_sessionsRole, *m_viewsRole,
                                    *m_actionsRole))
{
    setFocus(Qt::OtherFocusReason);
    setObjectName(QStringLiteral("Orvane"));
    m_sessionsRole->setNodes(m_families->nodes());
    m_viewsRole->setFamilies(m_families->nodes(), m_families->events());
    m_actionsRole->setMenus(m_families->menus());
    // A new main camera asked for by the cameras, camera-list and layouts
    // families is the window's camera switch as well, after the switch.
    connect(m_families->nodes(), &LiveViewNodes::mainNodeWanted, this, &OrvaneWindow::nodeSwitched);
    connect(m_families->cameraList(), &LiveViewCameraList::mainNodeWanted, this, &OrvaneWindow::nodeSwitched);
    connect(m_families->layouts(), &LiveViewLayouts::mainNodeWanted, this, &OrvaneWindow::nodeSwitched);

    tq::ConnectionsDialog::getDefault();

    tq::StatusBar* bar = new tq::StatusBar(this);
    setStatusBar(bar);
    connect(bar, &tq::StatusBar::resized, m_families->layouts(), &LiveViewLayouts::setWindowSize, Qt::QueuedConnection);

    setContextMenuPolicy(Qt::NoContextMenu);
    // Acknowledgements come from the alarm list on a later turn, so that
    // one made inside a notification's handling does not run into it.
    connect(tq::NodeAlarms::getNodeAlarms(), SIGNAL(nodeAcknowledged(tq::NodeID, tq::EAlarmType)), m_families->alarms(),
            SLOT(nodeAcknowledged(tq::NodeID, tq::EAlarmType)), Qt::QueuedConnection);
    openNodeObserver();
    m_families->nodes()->setNodeView(environmentNodes);
}

OrvaneWindow::~OrvaneWindow()
{
    observeNodes(m_state.views[eCameraOverview].nodes, false);
    closeNodeObserver();

    onScreenDisplay()->clear();
    tq::LayoutViewer* viewer = layoutViewer();
    for (ViewRecord& view : m_state.views) {
        for (tq::VideoElement* element : view.elements) {
            if (!element)
                continue;
            element->setOnScreenDisplay(nullptr);
            if (!viewer || !viewer->hasElement(element))
                delete element;
        }
        view.elements.clear();
    }

    m_families->settings()->writeAudioSettings();
    m_families->settings()->writeSettings();
    if (m_state.currentView == eDefaultView && m_state.views[eDefaultView].context == 1)
        m_player->writeSettings();
}

// ---- Construction, second stage ------------------------------------------------

bool OrvaneWindow::initWindow(bool firstTime)
{
    m_families->settings()->readAudioSettings();
    m_families->settings()->readSettings();
    // The viewer keeps the colour of the style sheets (a background brush
    // would be drawn over it).
    m_families->layouts()->createLayouts();
    m_families->central()->createCentralLayout();
    m_families->status()->connectDisplays();
    m_families->settings()->restoreWindowGeometry();
    m_families->settings()->restoreNodeLists();
    // A change of the cameras' access data that an earlier run left
    // unfinished: the device store takes what the cameras hold before any
    // session uses it.
    m_families->access()->finishAccessChange();

    m_families->menus()->setMainToolTips();
    rebuildMenus();
    m_families->settings()->restoreBars();

    m_families->styleSheets()->apply(tq::MenuHandler::sStyleSheetName);
    m_families->styleSheets()->fillMenu();

    m_families->nodes()->setMainNode(m_state.mainNode, false, false);
    emit nodeSwitched(m_state.mainNode);
    m_families->streams()->startViewing(true, true);
    m_families->nodes()->enableSessions(true);
    retrieveNodes(m_state.views[eDefaultView].nodes, true);
    // What an earlier run left unfinished between the cameras and the files.
    m_families->maintenance()->finishDueSteps();
    m_families->cameraList()->commitDueProxyConfiguration();

    updateEnvironmentMenu();
    m_families->layouts()->checkLayoutSizeActions(m_state.layoutSize);

    m_families->access()->setUserActionButton(authenticatedUser());

    // Recent clips open in the application.
    clipManager().setRecentClipMenu(getSubMenu(tq::kSubMenuRecentClips), qApp,
                                    "1openClip (tq::ENodeType, const QString&)");

    // No camera in use yet: the wizard offers to add cameras.
    if (m_state.views[eCameraOverview].nodes.isEmpty())
        m_families->cameraList()->getNewNodes(tq::NodeIDList(), windowName());

    m_families->menus()->updateWindowTitle(m_state.views[m_state.currentView].context);
    createShortcuts();
    m_families->settings()->restoreWindowSettings();

    if (authenticatedUser() > tq::eGuest && getNodeState(m_state.mainNode) != kNodeStatePrivacy)
        m_families->maintenance()->connectBackupManager(firstTime);
    m_families->maintenance()->scheduleUpToDateCheck();
    m_families->events()->restoreNotifications();
    return true;
}

void OrvaneWindow::createShortcuts()
{
    LiveViewLaunchers* launchers = m_families->launchers();
    // The camera's web pages are roads of their actions (80 to 83): each
    // key opens its page only for a user that the action's row admits.
    struct Shortcut
    {
        const char* keys;
        EApplAction action;
        std::function<void()> run;
    };
    const Shortcut shortcuts[] = {
        { "Ctrl+Shift+L", tq::kActionCameraWebPage, [launchers] { launchers->openBrowserLink(); } },
        { "Ctrl+Shift+A", tq::kActionCameraAdministration, [launchers] { launchers->openBrowserAdmin(); } },
        { "Ctrl+Shift+Y", tq::kActionCameraControlPage, [launchers] { launchers->openBrowserControl(); } },
        { "Ctrl+Shift+C", tq::kActionCameraConfigurationPage, [launchers] { launchers->openBrowserConfig(); } },
    };
    for (const Shortcut& shortcut : shortcuts) {
        QShortcut* key = new QShortcut(QKeySequence(QString::fromLatin1(shortcut.keys)), this);
        key->setContext(Qt::WindowShortcut);
        connectRoad(shortcut.action, key, &QShortcut::activated, launchers, shortcut.run);
    }
    // The connections window only lists the requests this program made
    // (no secret); no action stands for it.
    QShortcut* debug = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+D")), this);
    debug->setContext(Qt::WindowShortcut);
    connect(debug, &QShortcut::activated, launchers, &LiveViewLaunchers::openHTTPDebug);
}

// ---- Main window -----------------------------------------------------------------

void OrvaneWindow::retranslate()
{
    TqLayoutWindow::retranslate();
    setMenuTitles();
    m_families->menus()->setActionTexts();
    m_families->menus()->setControlTexts();
    m_families->menus()->setMainToolTips();
    m_families->menus()->setActionToolTips(false, false);
    m_families->menus()->updateWindowTitle(m_state.views[m_state.currentView].context);
    m_families->central()->retranslate();
    // The captions name the main camera, or say that there is none.
    m_families->nodes()->updateNodeLabels(m_state.mainNode);
    m_families->nodes()->retrieveActions(m_state.mainNode, false, tq::NodeID());
    // The tool bars' texts changed their widths: the window grows with them
    // rather than squeezing the images.
    m_families->layouts()->setWindowSize();
}

bool OrvaneWindow::maybeSave()
{
    const int exports = tq::ExportContainer::get()->count();
    if (exports <= 0)
        return true;

    TqMessageBox box(QMessageBox::Warning,
                     exports == 1 ? tr("Do you really want to abort the export?")
                                  : tr("Do you really want to abort the exports?"),
                     QMessageBox::Ok | QMessageBox::Abort, this, tr("Confirm Abort"));
    box.setWindowModal();
    box.button(QMessageBox::Ok)->setText(tr("Abort export"));
    box.button(QMessageBox::Abort)->setText(tr("Continue programm"));
    box.setEscapeButton(QMessageBox::Abort);
    box.setDefaultButton(QMessageBox::Abort);
    // Closing the box counts as "Continue programm".
    return box.ask() == QMessageBox::Ok;
}

void OrvaneWindow::setLayoutName(const QString&)
{
}

// ---- Menu handler ----------------------------------------------------------------

void OrvaneWindow::setupMenus(EUserLevel)
{
    m_families->menus()->setupMenus();
}

void OrvaneWindow::setupToolBars(EUserLevel level)
{
    TqLayoutWindow::setupToolBars(level);
    m_families->menus()->setupToolBars();
}

void OrvaneWindow::addToolBars(QMainWindow* window, EUserLevel level)
{
    TqLayoutWindow::addToolBars(window, level);
    m_families->menus()->addToolBars();
    m_families->menus()->showToolBarsOfState();
}

void OrvaneWindow::connectActions()
{
    TqLayoutWindow::connectActions();
    m_families->menus()->connectActions();
}

void OrvaneWindow::enableActions()
{
    TqMainWindow::enableActions();
    m_families->menus()->enableActions();
    m_families->status()->resetTimeDisplay();
}

// ---- Printing ------------------------------------------------------------------------

void OrvaneWindow::print(tq::PrintDialog kind)
{
    tq::SimplePrintContext context(QString(), this, this);
    const ViewRecord& view = m_state.views[m_state.currentView];
    tq::LayoutViewer* viewer = layoutViewer();
    for (int i = 0; i < view.elementCount && i < view.elements.size(); ++i) {
        tq::VideoElement* element = view.elements.at(i);
        if (element && viewer && viewer->elementShown(element))
            context.addQImage(element->getCurrentImage(), QString(), QString());
    }
    tq::MenuHandler::print(context, kind);
}

// ---- Style sheets ----------------------------------------------------------------

void OrvaneWindow::setStyleSheetFile(const QString& path)
{
    tq::MenuHandler::setStyleSheetFile(path);
}

void OrvaneWindow::setStyleSheetString(const QString& text)
{
    statusBar()->setStyleSheet(text);
    if (tq::LayoutViewer* viewer = layoutViewer())
        viewer->setStyleSheet(text);
    for (const ViewRecord& view : m_state.views) {
        for (tq::VideoElement* element : view.elements) {
            if (element)
                element->setStyleSheet(sStyleSheetString);
        }
    }
}

// ---- Events ------------------------------------------------------------------------

void OrvaneWindow::keyPressEvent(QKeyEvent* event)
{
    if (!m_families->input()->keyPress(event))
        TqLayoutWindow::keyPressEvent(event);
}

void OrvaneWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (!m_families->input()->keyRelease(event))
        TqLayoutWindow::keyReleaseEvent(event);
}

void OrvaneWindow::wheelEvent(QWheelEvent* event)
{
    m_families->input()->wheel(event);
}

void OrvaneWindow::joyStickButtonPressEvent(QJoyStickButtonPressEvent* event)
{
    m_families->input()->joyStickButtonPress(event);
}

void OrvaneWindow::joyStickButtonReleaseEvent(QJoyStickButtonReleaseEvent* event)
{
    m_families->input()->joyStickButtonRelease(event);
}

void OrvaneWindow::joyStickAxisMotionEvent(QJoyStickAxisMotionEvent* event)
{
    m_families->input()->joyStickAxisMotion(event);
}

bool OrvaneWindow::event(QEvent* event)
{
    // The tool-bar button of the title bar toggles the tool bars. Checked
    // before the base, which takes every event as handled.
    if (event->type() == QEvent::ToolBarChange) {
        TQ_LOG(1) << L"OrvaneWindow::event -> ToolBarChange";
        m_families->windowStates()->showToolBars(!m_state.toolBarsShown);
        return false;
    }
    const bool handled = tq::SessionWindow::event(event);
    // Every change of the window state, also the user's, goes through
    // setFullScreen after the base has taken it; the change that
    // setFullScreen makes itself is only passed on.
    if (event->type() == QEvent::WindowStateChange && !m_changingState) {
        const QWindowStateChangeEvent* change = dynamic_cast<QWindowStateChangeEvent*>(event);
        if (change && !takeStateEcho(event))
            setFullScreen(windowState(), change->oldState());
        return true;
    }
    return handled;
}

// The window system reports a state the window set itself once more, later
// and possibly after the window has moved on to another state, which Qt
// then takes over. Such a report is not the user's: the window returns to
// the state it holds, instead of taking the report for a change (which
// could switch back and forth without end).
bool OrvaneWindow::takeStateEcho(const QEvent* event)
{
    if (!event->spontaneous())
        return false;
    const qint64 now = m_stateClock.isValid() ? m_stateClock.elapsed() : 0;
    while (!m_ownStates.isEmpty() && now - m_ownStates.first().second > kStateEchoMs)
        m_ownStates.removeFirst();
    for (int i = 0; i < m_ownStates.size(); ++i) {
        if (m_ownStates.at(i).first != windowState())
            continue;
        m_ownStates.erase(m_ownStates.begin(), m_ownStates.begin() + i + 1);
        if (windowState() != m_heldState) {
            m_changingState = true;
            setWindowState(m_heldState);
            m_changingState = false;
            rememberOwnState();
        }
        return true;
    }
    return false;
}

void OrvaneWindow::rememberOwnState()
{
    if (!m_stateClock.isValid())
        m_stateClock.start();
    m_ownStates.append(qMakePair(windowState(), m_stateClock.elapsed()));
}

void OrvaneWindow::resizeEvent(QResizeEvent*)
{
    // While the window changes its state itself, setFullScreen lays the
    // view out; only other resizes are the user's.
    if (!m_changingState)
        autoAdjustLayout();
}

// ---- Focus -------------------------------------------------------------------------

void OrvaneWindow::focusGained(tq::LayoutElement*)
{
}

void OrvaneWindow::focusLost(tq::LayoutElement*)
{
}

void OrvaneWindow::focusChanged()
{
}

// ---- Accessors ---------------------------------------------------------------------

int OrvaneWindow::currentView() const
{
    return m_state.currentView;
}

int OrvaneWindow::layoutSize() const
{
    return m_state.layoutSize;
}

bool OrvaneWindow::toolBarsShown() const
{
    return m_state.toolBarsShown;
}

bool OrvaneWindow::pictureBarShown() const
{
    return m_state.pictureBarShown;
}

const OrvaneWindow::ViewRecord& OrvaneWindow::viewRecord(int view) const
{
    return m_state.views[qBound(0, view, sViewCount - 1)];
}

tq::NodeID OrvaneWindow::mainNode() const
{
    return m_state.mainNode;
}

tq::NodeIDList OrvaneWindow::layoutNodeIds() const
{
    return m_state.views[m_state.currentView].nodes;
}

bool OrvaneWindow::nodesUpToDate() const
{
    return m_state.nodesUpToDate;
}

tq::UpdateAgent* OrvaneWindow::updateAgent() const
{
    return m_updateAgent;
}

// What one family asks of another, as typed connections from the asking
// family's signal to the family that does the work.
// ---- LiveViewContext: the window, its slots by name, its state changes ---------------

QWidget* OrvaneWindow::windowWidget()
{
    return this;
}

void OrvaneWindow::setFullScreen(Qt::WindowStates newState, Qt::WindowStates oldState)
{
    const bool nested = m_changingState;
    const Qt::WindowStates before = windowState();
    m_changingState = true;
    m_families->windowStates()->setFullScreen(newState, oldState);
    m_changingState = nested;
    if (windowState() != before)
        rememberOwnState();
    m_heldState = windowState();
}
