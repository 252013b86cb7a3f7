#include "windows/OrvaneWindow.h"

#include "appblocks/ApplActionIds.h"
#include "appblocks/ApplActions.h"
#include "appblocks/LayoutViewer.h"
#include "appblocks/NodeAlarms.h"
#include "appblocks/PlayerAggregate.h"
#include "appblocks/VideoElement.h"
#include "appscreens/ConnectionsDialog.h"
#include "control/LiveViewAudio.h"
#include "appscreens/ExportContainer.h"
#include "LogQt.h"
#include "control/LiveViewEditContext.h"
#include "control/LiveViewExposureWindows.h"
#include "control/LiveViewGauges.h"
#include "control/LiveViewObscuredAreas.h"
#include "control/LiveViewImageActions.h"
#include "control/LiveViewCustomSize.h"
#include "control/LiveViewGeometryCorrections.h"
#include "control/LiveViewVideoMotionWindows.h"
#include "control/LiveViewAnalytics.h"
#include "control/LiveViewOperationMode.h"
#include "control/LiveViewSessionActions.h"
#include "core/TqMessageBox.h"
#include "guiwidgets/StatusBar.h"
#include "printkit/SimplePrintContext.h"
#include "windows/LiveViewCameraList.h"
#include "windows/LiveViewAccess.h"
#include "control/LiveViewControlModes.h"
#include "control/LiveViewDisplayMode.h"
#include "control/LiveViewDoorStation.h"
#include "control/LiveViewPrivacy.h"
#include "control/LiveViewNotifications.h"
#include "control/LiveViewPTZ.h"
#include "control/LiveViewPlayerContext.h"
#include "windows/LiveViewAlarms.h"
#include "windows/LiveViewCentralLayout.h"
#include "windows/LiveViewEvents.h"
#include "windows/LiveViewInput.h"
#include "windows/LiveViewLaunchers.h"
#include "windows/LiveViewLayouts.h"
#include "windows/LiveViewMaintenance.h"
#include "windows/LiveViewMemoryButtons.h"
#include "windows/LiveViewMenus.h"
#include "windows/LiveViewNodes.h"
#include "windows/LiveViewSecondView.h"
#include "windows/LiveViewSettings.h"
#include "windows/LiveViewStatus.h"
#include "windows/LiveViewStreams.h"
#include "windows/LiveViewStyleSheets.h"
#include "windows/LiveViewWindowStates.h"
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
    , m_viewsRole(new WindowViews(*this))
    , m_actionsRole(new WindowActions(*this))
    , m_styleSheets(new LiveViewStyleSheets(*this, *m_actionsRole))
    , m_settings(new LiveViewSettings(*this, *this, *m_viewsRole, *m_sessionsRole, *m_actionsRole))
    , m_layouts(new LiveViewLayouts(*this, *this, *m_sessionsRole, *m_actionsRole, *this))
    , m_windowStates(new LiveViewWindowStates(*this, *this, *m_actionsRole, *this))
    , m_menus(new LiveViewMenus(*this, *this, *m_viewsRole, *m_sessionsRole, *m_actionsRole, *this))
    , m_central(new LiveViewCentralLayout(*this, *this, *m_viewsRole, *m_actionsRole, *this))
    , m_streams(new LiveViewStreams(*this, *this, *m_sessionsRole, *m_actionsRole))
    , m_secondView(new LiveViewSecondView(*this, *this, *m_sessionsRole, *m_sessionsRole, *m_actionsRole))
    , m_memoryButtons(new LiveViewMemoryButtons(*this, *this, *m_viewsRole, *m_sessionsRole, *m_actionsRole, *this))
    , m_input(new LiveViewInput(*this, *this, *m_viewsRole, *m_actionsRole, *this))
    , m_nodes(new LiveViewNodes(*this, *this, *m_viewsRole, *m_sessionsRole, *m_sessionsRole, *m_actionsRole, *this))
    , m_launchers(new LiveViewLaunchers(*this, *this, *m_viewsRole, *m_sessionsRole, *m_sessionsRole, *m_actionsRole, *this))
    , m_audio(new LiveViewAudio(*this, *this, *m_sessionsRole, *m_sessionsRole, *m_actionsRole, *this))
    , m_doorStation(new LiveViewDoorStation(*this, *this, *m_viewsRole, *m_sessionsRole, *m_sessionsRole, *m_actionsRole, *this))
    , m_privacy(new LiveViewPrivacy(*this, *this, *m_viewsRole, *m_sessionsRole, *m_actionsRole, *this))
    , m_cameraList(new LiveViewCameraList(*this, *this, *m_viewsRole, *m_sessionsRole, *m_sessionsRole, *m_actionsRole, *this))
    , m_status(new LiveViewStatus(*this, *this, *m_viewsRole, *m_sessionsRole, *m_actionsRole))
    , m_gauges(new LiveViewGauges(*this, *this, *m_viewsRole, *m_sessionsRole, *m_sessionsRole, *this))
    , m_sessionActions(new LiveViewSessionActions(*this, *this, *m_viewsRole, *m_sessionsRole, *m_sessionsRole, *m_actionsRole))
    , m_operationMode(new LiveViewOperationMode(*this, *this, *m_viewsRole, *m_sessionsRole, *m_sessionsRole, *m_actionsRole, *this))
    , m_maintenance(new LiveViewMaintenance(*this, *this, *m_viewsRole, *m_sessionsRole, *m_sessionsRole, *m_actionsRole))
    , m_access(new LiveViewAccess(*this, *this, *m_actionsRole))
    , m_displayMode(new LiveViewDisplayMode(*this, *this, *m_viewsRole, *m_sessionsRole, *m_sessionsRole, *m_actionsRole, *this))
    , m_ptz(new LiveViewPTZ(*this, *this, *m_viewsRole, *m_sessionsRole, *m_sessionsRole, *m_actionsRole, *this))
    , m_alarms(new LiveViewAlarms(*this, *this, *m_viewsRole, *m_sessionsRole, *m_actionsRole))
    , m_events(new LiveViewEvents(*this, *this, *m_viewsRole, *m_sessionsRole, *m_sessionsRole, *m_actionsRole))
    , m_controlModes(new LiveViewControlModes(*this, *this, *m_viewsRole, *m_sessionsRole, *m_sessionsRole, *m_actionsRole, *this))
    , m_notifications(new LiveViewNotifications(*this, *this, *m_viewsRole, *m_sessionsRole, *m_sessionsRole, *m_actionsRole, *this))
    , m_editContext(new LiveViewEditContext(*this, *m_viewsRole, *m_actionsRole, *this))
    , m_obscuredAreas(new LiveViewObscuredAreas(*this, *this, *m_viewsRole, *m_sessionsRole, *m_sessionsRole, *m_actionsRole, *this))
    , m_corrections(new LiveViewGeometryCorrections(*this, *this, *m_viewsRole, *m_sessionsRole, *m_sessionsRole, *m_actionsRole, *this))
    , m_exposureWindows(new LiveViewExposureWindows(*this, *this, *m_viewsRole, *m_sessionsRole, *m_sessionsRole, *m_actionsRole, *this))
    , m_videoMotionWindows(new LiveViewVideoMotionWindows(*this, *this, *m_viewsRole, *m_sessionsRole, *m_sessionsRole, *m_actionsRole, *this))
    , m_imageActions(new LiveViewImageActions(*this, *this, *m_viewsRole, *m_sessionsRole, *m_sessionsRole, *m_actionsRole, *this))
    , m_customSize(new LiveViewCustomSize(*this, *this, *m_viewsRole, *m_sessionsRole, *m_sessionsRole, *m_actionsRole, *this))
    , m_analytics(new LiveViewAnalytics(*this, *this, *m_viewsRole, *m_sessionsRole, *m_sessionsRole, *m_actionsRole, *this))
    , m_playerContext(new LiveViewPlayerContext(*this, *this, *m_viewsRole, *m_sessionsRole, *m_sessionsRole, *m_actionsRole, *this))
{
    setFocus(Qt::OtherFocusReason);
    setObjectName(QStringLiteral("Orvane"));
    // The families answer the action table's rows and the calls by slot
    // name in the window's place; they are the window's children, so that
    // what holds the window finds a family by its class (findChild).
    const std::initializer_list<QObject*> families{
        m_styleSheets.get(), m_settings.get(), m_layouts.get(), m_windowStates.get(), m_menus.get(),
        m_central.get(), m_streams.get(), m_secondView.get(), m_memoryButtons.get(), m_input.get(),
        m_nodes.get(), m_launchers.get(), m_audio.get(), m_doorStation.get(), m_privacy.get(),
        m_cameraList.get(), m_status.get(), m_gauges.get(), m_sessionActions.get(), m_operationMode.get(),
        m_maintenance.get(), m_access.get(), m_displayMode.get(), m_ptz.get(), m_alarms.get(),
        m_events.get(), m_controlModes.get(), m_notifications.get(), m_editContext.get(),
        m_obscuredAreas.get(), m_corrections.get(), m_exposureWindows.get(), m_videoMotionWindows.get(),
        m_imageActions.get(), m_customSize.get(), m_analytics.get(), m_playerContext.get() };
    for (QObject* family : families) {
        family->setParent(this);
        addSlotFamily(family);
    }
    connectFamilies();

    tq::ConnectionsDialog::getDefault();

    tq::StatusBar* bar = new tq::StatusBar(this);
    setStatusBar(bar);
    connect(bar, &tq::StatusBar::resized, m_layouts.get(), &LiveViewLayouts::setWindowSize, Qt::QueuedConnection);

    setContextMenuPolicy(Qt::NoContextMenu);
    // Acknowledgements come from the alarm list on a later turn, so that
    // one made inside a notification's handling does not run into it.
    connect(tq::NodeAlarms::getNodeAlarms(), SIGNAL(nodeAcknowledged(tq::NodeID, tq::EAlarmType)), m_alarms.get(),
            SLOT(nodeAcknowledged(tq::NodeID, tq::EAlarmType)), Qt::QueuedConnection);
    openNodeObserver();
    m_nodes->setNodeView(environmentNodes);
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

    m_settings->writeAudioSettings();
    m_settings->writeSettings();
    if (m_state.currentView == eDefaultView && m_state.views[eDefaultView].context == 1)
        m_player->writeSettings();
}

// ---- Construction, second stage ------------------------------------------------

bool OrvaneWindow::initWindow(bool firstTime)
{
    m_settings->readAudioSettings();
    m_settings->readSettings();
    // The viewer keeps the colour of the style sheets (a background brush
    // would be drawn over it).
    m_layouts->createLayouts();
    createCentralLayout();
    m_settings->restoreWindowGeometry();
    m_settings->restoreNodeLists();

    m_menus->setMainToolTips();
    rebuildMenus();
    m_settings->restoreBars();

    m_styleSheets->apply(tq::MenuHandler::sStyleSheetName);
    m_styleSheets->fillMenu();

    m_nodes->setMainNode(m_state.mainNode, false, false);
    emit nodeSwitched(m_state.mainNode);
    m_streams->startViewing(true, true);
    m_nodes->enableSessions(true);
    retrieveNodes(m_state.views[eDefaultView].nodes, true);

    updateEnvironmentMenu();
    m_layouts->checkLayoutSizeActions(m_state.layoutSize);

    m_access->setUserActionButton(authenticatedUser());

    // Recent clips open in the application.
    clipManager().setRecentClipMenu(getSubMenu(tq::kSubMenuRecentClips), qApp,
                                    "1openClip (tq::ENodeType, const QString&)");

    // No camera in use yet: the wizard offers to add cameras.
    if (m_state.views[eCameraOverview].nodes.isEmpty())
        m_cameraList->getNewNodes(tq::NodeIDList(), windowName());

    m_menus->updateWindowTitle(m_state.views[m_state.currentView].context);
    createShortcuts();
    m_settings->restoreWindowSettings();

    if (authenticatedUser() > tq::eGuest && getNodeState(m_state.mainNode) != kNodeStatePrivacy)
        m_maintenance->connectBackupManager(firstTime);
    m_maintenance->scheduleUpToDateCheck();
    m_events->restoreNotifications();
    return true;
}

void OrvaneWindow::createShortcuts()
{
    LiveViewLaunchers* launchers = m_launchers.get();
    struct Shortcut
    {
        const char* keys;
        std::function<void()> run;
    };
    const Shortcut shortcuts[] = { { "Ctrl+Shift+L", [launchers] { launchers->openBrowserLink(); } },
                                   { "Ctrl+Shift+A", [launchers] { launchers->openBrowserAdmin(); } },
                                   { "Ctrl+Shift+Y", [launchers] { launchers->openBrowserControl(); } },
                                   { "Ctrl+Shift+C", [launchers] { launchers->openBrowserConfig(); } },
                                   { "Ctrl+Shift+D", [launchers] { launchers->openHTTPDebug(); } } };
    for (const Shortcut& shortcut : shortcuts) {
        QShortcut* key = new QShortcut(QKeySequence(QString::fromLatin1(shortcut.keys)), this);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, launchers, shortcut.run);
    }
}

// ---- Main window -----------------------------------------------------------------

void OrvaneWindow::retranslate()
{
    TqLayoutWindow::retranslate();
    setMenuTitles();
    m_menus->setActionTexts();
    m_menus->setControlTexts();
    m_menus->setMainToolTips();
    m_menus->setActionToolTips(false, false);
    m_menus->updateWindowTitle(m_state.views[m_state.currentView].context);
    m_central->retranslate();
    // The captions name the main camera, or say that there is none.
    m_nodes->updateNodeLabels(m_state.mainNode);
    m_nodes->retrieveActions(m_state.mainNode, false, tq::NodeID());
    // The tool bars' texts changed their widths: the window grows with them
    // rather than squeezing the images.
    m_layouts->setWindowSize();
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
    m_menus->setupMenus();
}

void OrvaneWindow::setupToolBars(EUserLevel level)
{
    TqLayoutWindow::setupToolBars(level);
    m_menus->setupToolBars();
}

void OrvaneWindow::addToolBars(QMainWindow* window, EUserLevel level)
{
    TqLayoutWindow::addToolBars(window, level);
    m_menus->addToolBars();
    m_menus->showToolBarsOfState();
}

void OrvaneWindow::connectActions()
{
    TqLayoutWindow::connectActions();
    m_menus->connectActions();
}

void OrvaneWindow::enableActions()
{
    TqMainWindow::enableActions();
    m_menus->enableActions();
    m_status->resetTimeDisplay();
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
    if (!m_input->keyPress(event))
        TqLayoutWindow::keyPressEvent(event);
}

void OrvaneWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (!m_input->keyRelease(event))
        TqLayoutWindow::keyReleaseEvent(event);
}

void OrvaneWindow::wheelEvent(QWheelEvent* event)
{
    m_input->wheel(event);
}

void OrvaneWindow::joyStickButtonPressEvent(QJoyStickButtonPressEvent* event)
{
    m_input->joyStickButtonPress(event);
}

void OrvaneWindow::joyStickButtonReleaseEvent(QJoyStickButtonReleaseEvent* event)
{
    m_input->joyStickButtonRelease(event);
}

void OrvaneWindow::joyStickAxisMotionEvent(QJoyStickAxisMotionEvent* event)
{
    m_input->joyStickAxisMotion(event);
}

bool OrvaneWindow::event(QEvent* event)
{
    // The tool-bar button of the title bar toggles the tool bars. Checked
    // before the base, which takes every event as handled.
    if (event->type() == QEvent::ToolBarChange) {
        TQ_LOG(1) << L"OrvaneWindow::event -> ToolBarChange";
        m_windowStates->showToolBars(!m_state.toolBarsShown);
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
void OrvaneWindow::connectFamilies()
{
    m_sessionsRole->setNodes(m_nodes.get());
    m_viewsRole->setFamilies(m_nodes.get(), m_events.get());
    m_actionsRole->setMenus(m_menus.get());

    // The session window's callbacks: the base emits one signal each, and
    // the family that follows it connects here (in the order the window
    // handled them before).
    connect(this, &tq::SessionWindow::busyStateShown, m_status.get(), &LiveViewStatus::showBusyState);
    connect(this, &tq::SessionWindow::busyStateHidden, m_status.get(), &LiveViewStatus::hideBusyState);
    connect(this, &tq::SessionWindow::busyBackgroundStateShown, m_status.get(),
            &LiveViewStatus::showBusyBackgroundState);
    connect(this, &tq::SessionWindow::busyBackgroundStateHidden, m_status.get(),
            &LiveViewStatus::hideBusyBackgroundState);
    connect(this, &tq::SessionWindow::busyBackgroundErrorShown, m_events.get(),
            &LiveViewEvents::showBusyBackgroundError);
    LiveViewGauges* gauges = m_gauges.get();
    connect(this, &tq::SessionWindow::propertyValueShown, gauges,
            [gauges](const tq::NodeID& id, tq::EPropertySet set, int property, int, int value, int lens) {
                gauges->showPropertyValue(id, set, property, value, lens);
            });
    LiveViewSessionActions* sessionActions = m_sessionActions.get();
    connect(this, &tq::SessionWindow::nodeCommitReported, sessionActions, &LiveViewSessionActions::nodeCommitted);
    connect(this, &tq::SessionWindow::propertiesEnabled, sessionActions, &LiveViewSessionActions::enableProperties);
    connect(this, &tq::SessionWindow::nodeErrorReported, sessionActions, &LiveViewSessionActions::nodeError);
    connect(this, &tq::SessionWindow::retrieveErrorReported, sessionActions, &LiveViewSessionActions::retrieveError);
    connect(this, &tq::SessionWindow::recordingEnabled, sessionActions, &LiveViewSessionActions::enableRecording);
    connect(this, &tq::SessionWindow::deviceEnabled, m_controlModes.get(), &LiveViewControlModes::enableDevice);
    connect(this, &tq::SessionWindow::conciergeEnabled, m_doorStation.get(), &LiveViewDoorStation::enableConcierge);
    // A door-bell ring is a pending alarm first, then an alarm of type ring.
    connect(this, &tq::SessionWindow::nodeAlarmReported, m_alarms.get(), &LiveViewAlarms::nodeAlarm);
    connect(this, &tq::SessionWindow::nodeAckRequestReported, m_alarms.get(), &LiveViewAlarms::nodeAckRequest);
    connect(this, &tq::SessionWindow::nodeAckRequestReported, this,
            [this](const tq::NodeID& id, const quint64& time) { nodeAlarm(id, tq::eAlarmTypeRing, time); });
    connect(this, &tq::SessionWindow::nodeAckRequestCancelReported, m_alarms.get(),
            &LiveViewAlarms::nodeAckRequestCancelled);

    // The window's own families (windows/LiveView*), first group.
    LiveViewLayouts* layouts = m_layouts.get();
    LiveViewWindowStates* windowStates = m_windowStates.get();
    connect(m_styleSheets.get(), &LiveViewStyleSheets::windowSizeWanted, layouts, &LiveViewLayouts::setWindowSize);
    connect(windowStates, &LiveViewWindowStates::windowSizeWanted, layouts, &LiveViewLayouts::setWindowSize);
    connect(windowStates, &LiveViewWindowStates::layoutAdjustWanted, layouts, &LiveViewLayouts::autoAdjustLayout);
    connect(layouts, &LiveViewLayouts::sequencerWanted, m_nodes.get(),
            qOverload<bool>(&LiveViewNodes::sequenceNodes));
    connect(layouts, &LiveViewLayouts::miniBarWanted, windowStates, &LiveViewWindowStates::showMiniBar);
    connect(layouts, &LiveViewLayouts::maximiseWanted, windowStates, &LiveViewWindowStates::maxScreen);
    connect(m_nodes.get(), &LiveViewNodes::layoutSwitchWanted, layouts,
            qOverload<const QString&, bool>(&LiveViewLayouts::switchLayout));
    connect(m_events.get(), &LiveViewEvents::emailTargetsChanged, m_launchers.get(),
            &LiveViewLaunchers::updateEmailActions);
    connect(m_events.get(), &LiveViewEvents::phoneTargetsChanged, m_launchers.get(),
            &LiveViewLaunchers::updatePhoneActions);
    connect(m_events.get(), &LiveViewEvents::voipProfilesWanted, m_launchers.get(),
            &LiveViewLaunchers::editVoipProfiles);
    connect(m_launchers.get(), &LiveViewLaunchers::reloadWanted, m_maintenance.get(),
            qOverload<const tq::NodeID&, bool>(&LiveViewMaintenance::reloadNode));
    connect(m_launchers.get(), &LiveViewLaunchers::conciergeRefreshWanted, m_doorStation.get(),
            &LiveViewDoorStation::enableConcierge);

    // The window's own families, second group.
    m_access->setMaintenance(*m_maintenance);
    connect(m_maintenance.get(), &LiveViewMaintenance::accessTaken, m_access.get(), &LiveViewAccess::accessTaken);
    connect(m_maintenance.get(), &LiveViewMaintenance::nodesRemovalWanted, m_cameraList.get(),
            &LiveViewCameraList::nodesRemoved);
    connect(m_maintenance.get(), &LiveViewMaintenance::nodesGone, m_cameraList.get(), &LiveViewCameraList::nodesGone);
    connect(m_maintenance.get(), &LiveViewMaintenance::nodeStoreReleaseWanted, m_menus.get(),
            &LiveViewMenus::disconnectNodeStore);
    connect(m_cameraList.get(), &LiveViewCameraList::streamSettingsWanted, m_streams.get(),
            &LiveViewStreams::setStreamSettings);
    connect(m_cameraList.get(), &LiveViewCameraList::viewReloadWanted, m_maintenance.get(),
            qOverload<bool>(&LiveViewMaintenance::reloadNode));
    connect(m_cameraList.get(), &LiveViewCameraList::nodeReloadWanted, m_maintenance.get(),
            qOverload<const tq::NodeID&, bool>(&LiveViewMaintenance::reloadNode));
    connect(m_cameraList.get(), &LiveViewCameraList::versionsChanged, m_maintenance.get(),
            &LiveViewMaintenance::nodesForUpdate);
    connect(m_cameraList.get(), &LiveViewCameraList::layoutSwitchWanted, m_layouts.get(),
            qOverload<const QString&, bool>(&LiveViewLayouts::switchLayout));
    connect(m_cameraList.get(), &LiveViewCameraList::restoreWanted, m_maintenance.get(),
            &LiveViewMaintenance::startRestore);
    connect(m_access.get(), &LiveViewAccess::layoutSwitchWanted, m_layouts.get(),
            qOverload<const QString&, bool>(&LiveViewLayouts::switchLayout));
    connect(m_access.get(), &LiveViewAccess::viewReloadWanted, m_maintenance.get(),
            qOverload<bool>(&LiveViewMaintenance::reloadNode));
    connect(m_access.get(), &LiveViewAccess::playerContextWanted, m_playerContext.get(),
            &LiveViewPlayerContext::setPlayerContext);
    connect(m_settings.get(), &LiveViewSettings::toolBarsWanted, m_windowStates.get(),
            &LiveViewWindowStates::showToolBars);
    connect(m_settings.get(), &LiveViewSettings::pictureBarWanted, m_windowStates.get(),
            &LiveViewWindowStates::showPictureBar);
    connect(m_settings.get(), &LiveViewSettings::miniViewerWanted, m_layouts.get(), &LiveViewLayouts::miniViewer);
    connect(m_settings.get(), &LiveViewSettings::layoutSwitchWanted, m_layouts.get(),
            qOverload<const QString&, bool>(&LiveViewLayouts::switchLayout));
    connect(m_status.get(), &LiveViewStatus::unseenMessagesWanted, m_events.get(),
            &LiveViewEvents::showUnseenMessages);
    connect(m_input.get(), &LiveViewInput::memoryButtonReleased, m_memoryButtons.get(),
            &LiveViewMemoryButtons::memoryButtonReleased);
    connect(m_menus.get(), &LiveViewMenus::eventContextLeft, m_videoMotionWindows.get(),
            &LiveViewVideoMotionWindows::leave);
    connect(m_menus.get(), &LiveViewMenus::imageContextLeft, m_exposureWindows.get(), &LiveViewExposureWindows::leave);
    connect(m_menus.get(), &LiveViewMenus::formatContextLeft, m_launchers.get(), &LiveViewLaunchers::leaveFormatContext);
    connect(m_menus.get(), &LiveViewMenus::analyticsContextLeft, m_analytics.get(), &LiveViewAnalytics::leave);

    // The camera-control families (control/LiveView*), first group.
    connect(m_controlModes.get(), &LiveViewControlModes::manualAlarmWanted, m_operationMode.get(),
            &LiveViewOperationMode::showManualAlarm);
    connect(m_controlModes.get(), &LiveViewControlModes::operationModeWanted, m_operationMode.get(),
            &LiveViewOperationMode::showOperationMode);
    connect(m_controlModes.get(), &LiveViewControlModes::callActionModeWanted, m_notifications.get(),
            qOverload<bool>(&LiveViewNotifications::setCallActionMode));
    connect(m_controlModes.get(), &LiveViewControlModes::emailActionModeWanted, m_notifications.get(),
            qOverload<bool>(&LiveViewNotifications::setEmailActionMode));
    connect(m_controlModes.get(), &LiveViewControlModes::eventTriggerCheckWanted, m_notifications.get(),
            &LiveViewNotifications::checkEventTrigger);
    connect(m_controlModes.get(), &LiveViewControlModes::videoMotionWindowsWanted, m_videoMotionWindows.get(),
            &LiveViewVideoMotionWindows::show);
    connect(m_controlModes.get(), &LiveViewControlModes::recordingTargetWanted, m_status.get(),
            &LiveViewStatus::showRecordingTarget);
    connect(m_notifications.get(), &LiveViewNotifications::voipProfilesWanted, m_launchers.get(),
            &LiveViewLaunchers::editVoipProfiles);
    connect(m_imageActions.get(), &LiveViewImageActions::autoMoveStateChanged, m_ptz.get(),
            &LiveViewPTZ::autoMoveChanged);
    connect(m_imageActions.get(), &LiveViewImageActions::exposureWindowsWanted, m_exposureWindows.get(),
            &LiveViewExposureWindows::show);
    connect(m_imageActions.get(), &LiveViewImageActions::editContextWanted, m_editContext.get(),
            &LiveViewEditContext::refresh);
    connect(m_privacy.get(), &LiveViewPrivacy::busyStateWanted, m_status.get(), &LiveViewStatus::showBusyState);
    connect(m_privacy.get(), &LiveViewPrivacy::busyStateDone, m_status.get(), &LiveViewStatus::hideBusyState);
    connect(m_privacy.get(), &LiveViewPrivacy::privacyModeResult, m_launchers.get(),
            &LiveViewLaunchers::privacyModeResult);
    connect(m_privacy.get(), &LiveViewPrivacy::privacyModesResult, m_launchers.get(),
            &LiveViewLaunchers::privacyModesResult);

    // The camera-control families, second group.
    connect(m_playerContext.get(), &LiveViewPlayerContext::pendingActionDue, m_ptz.get(),
            &LiveViewPTZ::runPendingAction);

    // Round 2, r2h2: camera control
    const LiveViewControlModes* controlModes = m_controlModes.get();
    m_imageActions->setControlModes(controlModes);
    m_videoMotionWindows->setControlModes(controlModes);
    m_notifications->setControlModes(controlModes);
    LiveViewDisplayMode* displayMode = m_displayMode.get();
    connect(m_imageActions.get(), &LiveViewImageActions::cameraImageModesWanted, displayMode,
            &LiveViewDisplayMode::followCameraImageModes);
    connect(m_imageActions.get(), &LiveViewImageActions::panoConfigWarningWanted, m_nodes.get(),
            &LiveViewNodes::panoConfigModeActive);
    connect(m_imageActions.get(), &LiveViewImageActions::mountingChecksWanted, displayMode,
            &LiveViewDisplayMode::checkMountingActions);
    connect(m_imageActions.get(), &LiveViewImageActions::controlModesStatusTipWanted, displayMode,
            &LiveViewDisplayMode::setControlModesStatusTip);
    connect(m_controlModes.get(), &LiveViewControlModes::imageQualityModeWanted, displayMode,
            &LiveViewDisplayMode::setImageQualityMode);
    connect(m_controlModes.get(), &LiveViewControlModes::frameRateModeWanted, displayMode,
            &LiveViewDisplayMode::setFrameRateMode);
    connect(m_controlModes.get(), &LiveViewControlModes::mountingModeWanted, m_launchers.get(),
            &LiveViewLaunchers::applyMountingMode);
    connect(m_controlModes.get(), &LiveViewControlModes::controlModesStatusTipWanted, displayMode,
            &LiveViewDisplayMode::setControlModesStatusTip);
    connect(m_controlModes.get(), &LiveViewControlModes::audioActionsWanted, m_doorStation.get(),
            &LiveViewDoorStation::updateAudioActions);
    connect(m_controlModes.get(), &LiveViewControlModes::audioActionsConnectWanted, m_audio.get(),
            &LiveViewAudio::connectAudioActions);
    connect(m_analytics.get(), &LiveViewAnalytics::activeEyeFrameWanted, displayMode,
            &LiveViewDisplayMode::showActiveEyeFrame);
    connect(m_corrections.get(), &LiveViewGeometryCorrections::displayModeChangeWanted, displayMode,
            &LiveViewDisplayMode::changeDisplayMode);
    connect(m_videoMotionWindows.get(), &LiveViewVideoMotionWindows::activeEyeFrameWanted, displayMode,
            &LiveViewDisplayMode::showActiveEyeFrame);
    connect(m_videoMotionWindows.get(), &LiveViewVideoMotionWindows::eventMenusWanted, m_controlModes.get(),
            &LiveViewControlModes::setupEventMenus);
    connect(m_videoMotionWindows.get(), &LiveViewVideoMotionWindows::controlModeWanted, m_controlModes.get(),
            &LiveViewControlModes::applyControlMode);
    connect(m_ptz.get(), &LiveViewPTZ::displayModeChangeWanted, displayMode, &LiveViewDisplayMode::changeDisplayMode);
    connect(m_ptz.get(), &LiveViewPTZ::secondViewWanted, m_secondView.get(), &LiveViewSecondView::openSecondView);
    connect(m_ptz.get(), &LiveViewPTZ::secondViewCloseWanted, m_secondView.get(),
            &LiveViewSecondView::closeSecondView);
    // The obscured-area action follows its properties first; the image
    // actions may then disable it for a lens-corrected picture.
    connect(m_customSize.get(), &LiveViewCustomSize::imageActionsWanted, m_obscuredAreas.get(),
            &LiveViewObscuredAreas::enableAction);
    connect(m_customSize.get(), &LiveViewCustomSize::imageActionsWanted, m_imageActions.get(),
            &LiveViewImageActions::enable);
    connect(m_exposureWindows.get(), &LiveViewExposureWindows::activeEyeFrameWanted, displayMode,
            &LiveViewDisplayMode::showActiveEyeFrame);
    connect(m_operationMode.get(), &LiveViewOperationMode::notificationMenusWanted, m_notifications.get(),
            &LiveViewNotifications::updateCallActionMenu);
    connect(m_operationMode.get(), &LiveViewOperationMode::notificationMenusWanted, m_notifications.get(),
            &LiveViewNotifications::updateEmailActionMenu);
    connect(m_operationMode.get(), &LiveViewOperationMode::allWidgetsClickWanted, m_nodes.get(),
            &LiveViewNodes::clickAllWidgets);
    connect(m_operationMode.get(), &LiveViewOperationMode::alarmPlannerWanted, m_events.get(),
            &LiveViewEvents::openAlarmPlanner);
    connect(m_operationMode.get(), &LiveViewOperationMode::eventContextWanted, m_videoMotionWindows.get(),
            &LiveViewVideoMotionWindows::setEventContext);
    LiveViewAlarms* alarms = m_alarms.get();
    connect(m_audio.get(), &LiveViewAudio::nodeAcknowledgeWanted, alarms,
            [alarms](const tq::NodeID& id, tq::EAlarmType type) { alarms->nodeAcknowledged(id, type); });

    // Round 2, r2h1: player and edit context
    LiveViewPlayerContext* player = m_playerContext.get();
    connect(player, &LiveViewPlayerContext::secondViewWanted, m_secondView.get(), &LiveViewSecondView::openSecondView);
    connect(player, &LiveViewPlayerContext::secondViewArrangeWanted, m_secondView.get(),
            &LiveViewSecondView::arrangeSecondView);
    connect(player, &LiveViewPlayerContext::secondViewCloseWanted, m_secondView.get(),
            &LiveViewSecondView::closeSecondView);
    connect(player, &LiveViewPlayerContext::viewingWanted, m_streams.get(), &LiveViewStreams::startViewing);
    connect(player, &LiveViewPlayerContext::nodeActionsWanted, this,
            [this](const tq::NodeID& id, bool enable) { m_nodes->retrieveActions(id, enable, tq::NodeID()); });
    connect(player, &LiveViewPlayerContext::alarmBehaviourWanted, m_alarms.get(), &LiveViewAlarms::setAlarmBehaviour);
    connect(player, &LiveViewPlayerContext::mainToolTipsWanted, m_menus.get(), &LiveViewMenus::setMainToolTips);
    connect(player, &LiveViewPlayerContext::nextAlarmEventWanted, m_events.get(), &LiveViewEvents::showNextAlarmEvent);
    // The obscured-area action follows its properties first; the image
    // actions may then disable it for a lens-corrected picture.
    connect(player, &LiveViewPlayerContext::imageActionsWanted, m_obscuredAreas.get(),
            &LiveViewObscuredAreas::enableAction);
    connect(player, &LiveViewPlayerContext::imageActionsWanted, m_imageActions.get(), &LiveViewImageActions::enable);
    connect(player, &LiveViewPlayerContext::busyStateDone, m_status.get(), &LiveViewStatus::hideBusyState);
    connect(player, &LiveViewPlayerContext::busyBackgroundStateDone, m_status.get(),
            &LiveViewStatus::hideBusyBackgroundState);
    connect(player, &LiveViewPlayerContext::recordingTargetWanted, m_status.get(),
            &LiveViewStatus::showRecordingTarget);
    connect(player, &LiveViewPlayerContext::recordingErrorWanted, m_status.get(), &LiveViewStatus::showRecordingError);
    connect(player, &LiveViewPlayerContext::mountingActionsWanted, m_displayMode.get(),
            &LiveViewDisplayMode::checkMountingActions);
    connect(player, &LiveViewPlayerContext::ptzActionsWanted, m_sessionActions.get(),
            &LiveViewSessionActions::updatePTZActions);
    connect(player, &LiveViewPlayerContext::displayModeChangeWanted, m_displayMode.get(),
            &LiveViewDisplayMode::changeDisplayMode);
    connect(player, &LiveViewPlayerContext::layoutSizeWanted, m_layouts.get(), &LiveViewLayouts::applyLayoutSize);
    connect(player, &LiveViewPlayerContext::exposureWindowsWanted, m_exposureWindows.get(),
            &LiveViewExposureWindows::show);
    connect(player, &LiveViewPlayerContext::videoMotionWindowsWanted, m_videoMotionWindows.get(),
            &LiveViewVideoMotionWindows::show);
    connect(player, &LiveViewPlayerContext::obscuredAreasWanted, m_obscuredAreas.get(),
            &LiveViewObscuredAreas::obscureArea);
    connect(player, &LiveViewPlayerContext::northInstallationWanted, m_corrections.get(),
            qOverload<bool, bool>(&LiveViewGeometryCorrections::northInstallation));
    connect(player, &LiveViewPlayerContext::editContextWanted, m_editContext.get(), &LiveViewEditContext::refresh);
    connect(player, &LiveViewPlayerContext::exposureActionsWanted, m_exposureWindows.get(),
            &LiveViewExposureWindows::setupExposureActions);
    connect(player, &LiveViewPlayerContext::eventMenusWanted, m_controlModes.get(),
            &LiveViewControlModes::setupEventMenus);
    connect(player, &LiveViewPlayerContext::subViewFromSettingsWanted, m_displayMode.get(),
            &LiveViewDisplayMode::setSubViewFromSettings);
    connect(player, &LiveViewPlayerContext::memoryViewWanted, m_memoryButtons.get(),
            &LiveViewMemoryButtons::memoryButtonReleased);
    LiveViewEditContext* editors = m_editContext.get();
    connect(editors, &LiveViewEditContext::videoMotionWindowsWanted, m_videoMotionWindows.get(),
            &LiveViewVideoMotionWindows::show);
    connect(editors, &LiveViewEditContext::exposureWindowsWanted, m_exposureWindows.get(),
            &LiveViewExposureWindows::show);
    connect(editors, &LiveViewEditContext::northInstallationWanted, m_corrections.get(),
            qOverload<bool, bool>(&LiveViewGeometryCorrections::northInstallation));
    connect(editors, &LiveViewEditContext::obscureAreaControlsWanted, m_obscuredAreas.get(),
            &LiveViewObscuredAreas::showObscureAreaControls);
    connect(editors, &LiveViewEditContext::imageResolutionWanted, m_displayMode.get(),
            &LiveViewDisplayMode::imageResolution);
    connect(editors, &LiveViewEditContext::customSizeWanted, m_customSize.get(), &LiveViewCustomSize::customSize);
    connect(editors, &LiveViewEditContext::obscuredAreasWanted, m_obscuredAreas.get(),
            &LiveViewObscuredAreas::obscureArea);
    connect(editors, &LiveViewEditContext::horizonAdjustmentWanted, m_corrections.get(),
            &LiveViewGeometryCorrections::horizontAdjustment);
    connect(editors, &LiveViewEditContext::trapezoidAdjustmentWanted, m_corrections.get(),
            &LiveViewGeometryCorrections::trapezoidAdjustment);
    connect(editors, &LiveViewEditContext::analyticsWindowsWanted, m_analytics.get(),
            &LiveViewAnalytics::showVmaWindows);
    connect(editors, &LiveViewEditContext::analyticsLinesWanted, m_analytics.get(), &LiveViewAnalytics::showVmaLines);
    connect(editors, &LiveViewEditContext::analyticsSizeWanted, m_analytics.get(), &LiveViewAnalytics::showVmaSize);

    // Round 2, r2h3: sessions, door station, window states, maintenance, streams
    LiveViewNodes* nodes = m_nodes.get();
    LiveViewCameraList* cameraList = m_cameraList.get();
    // A camera made the main camera by a drop or an alarm: no element of
    // the view asked for it.
    const auto switchMainNode = [nodes](const tq::NodeID& id, bool rotate) {
        nodes->switchMainNode(id, rotate, nullptr);
    };
    connect(sessionActions, &LiveViewSessionActions::privacyActionWanted, nodes, &LiveViewNodes::updatePrivacyAction);
    // The obscured-area action follows its properties first; the image
    // actions may then disable it for a lens-corrected picture.
    connect(sessionActions, &LiveViewSessionActions::imageActionsWanted, m_obscuredAreas.get(),
            &LiveViewObscuredAreas::enableAction);
    connect(sessionActions, &LiveViewSessionActions::imageActionsWanted, m_imageActions.get(),
            &LiveViewImageActions::enable);
    connect(sessionActions, &LiveViewSessionActions::exposureActionsWanted, m_exposureWindows.get(),
            &LiveViewExposureWindows::setupExposureActions);
    connect(sessionActions, &LiveViewSessionActions::eventMenusWanted, m_controlModes.get(),
            &LiveViewControlModes::setupEventMenus);
    connect(sessionActions, &LiveViewSessionActions::recordingActionsWanted, m_controlModes.get(),
            &LiveViewControlModes::enableRecordingActions);
    connect(sessionActions, &LiveViewSessionActions::notificationActionsWanted, m_notifications.get(),
            &LiveViewNotifications::enableNotificationActions);
    connect(sessionActions, &LiveViewSessionActions::configActionsWanted, m_operationMode.get(),
            &LiveViewOperationMode::enableConfigActions);
    connect(sessionActions, &LiveViewSessionActions::recordingTargetWanted, m_status.get(),
            &LiveViewStatus::showRecordingTarget);
    connect(sessionActions, &LiveViewSessionActions::conciergeActionsWanted, m_doorStation.get(),
            &LiveViewDoorStation::enableConcierge);
    connect(sessionActions, &LiveViewSessionActions::microActionsWanted, m_controlModes.get(),
            &LiveViewControlModes::enableMicroActions);
    connect(m_doorStation.get(), &LiveViewDoorStation::unseenMessagesWanted, m_events.get(),
            &LiveViewEvents::showUnseenMessages);
    connect(m_doorStation.get(), &LiveViewDoorStation::audioActionsWanted, m_audio.get(),
            &LiveViewAudio::connectAudioActions);
    connect(m_doorStation.get(), &LiveViewDoorStation::bellProfileMenuWanted, m_launchers.get(),
            &LiveViewLaunchers::fillBellProfileMenu);
    connect(m_doorStation.get(), &LiveViewDoorStation::busyStateWanted, m_status.get(), &LiveViewStatus::showBusyState);
    connect(windowStates, &LiveViewWindowStates::viewingWanted, m_streams.get(), &LiveViewStreams::startViewing);
    connect(windowStates, &LiveViewWindowStates::layoutSizeWanted, layouts, &LiveViewLayouts::applyLayoutSize);
    connect(windowStates, &LiveViewWindowStates::layoutGeometryWanted, layouts, &LiveViewLayouts::layoutGeometry);
    connect(windowStates, &LiveViewWindowStates::overviewArrangementWanted, layouts,
            &LiveViewLayouts::arrangeCameraOverview);
    connect(windowStates, &LiveViewWindowStates::imageActionsWanted, m_obscuredAreas.get(),
            &LiveViewObscuredAreas::enableAction);
    connect(windowStates, &LiveViewWindowStates::imageActionsWanted, m_imageActions.get(),
            &LiveViewImageActions::enable);
    connect(windowStates, &LiveViewWindowStates::ptzActionsWanted, sessionActions,
            &LiveViewSessionActions::updatePTZActions);
    connect(m_maintenance.get(), &LiveViewMaintenance::nodeStoreWanted, m_menus.get(),
            &LiveViewMenus::connectNodeStore);
    connect(m_maintenance.get(), &LiveViewMaintenance::nodeActionsWanted, this,
            [nodes](const tq::NodeID& id, bool enable) { nodes->retrieveActions(id, enable, tq::NodeID()); });
    connect(m_memoryButtons.get(), &LiveViewMemoryButtons::displayModeWanted, m_displayMode.get(),
            &LiveViewDisplayMode::changeDisplayMode);
    connect(m_memoryButtons.get(), &LiveViewMemoryButtons::activeEyeFrameWanted, m_displayMode.get(),
            &LiveViewDisplayMode::showActiveEyeFrame);
    connect(m_secondView.get(), &LiveViewSecondView::secondViewNameWanted, m_status.get(),
            &LiveViewStatus::showSecondViewName);
    // The display-mode menu's slot applies the menu entry that signalled
    // (none for a family's request).
    connect(m_secondView.get(), &LiveViewSecondView::menuDisplayModeWanted, m_displayMode.get(),
            qOverload<>(&LiveViewDisplayMode::setDisplayMode));
    connect(m_streams.get(), &LiveViewStreams::alarmBehaviourWanted, m_alarms.get(),
            &LiveViewAlarms::setAlarmBehaviour);
    connect(m_central.get(), &LiveViewCentralLayout::layoutGeometryWanted, layouts, &LiveViewLayouts::layoutGeometry);
    connect(m_central.get(), &LiveViewCentralLayout::mainNodeSwitchWanted, this, switchMainNode);
    connect(m_central.get(), &LiveViewCentralLayout::nodesAddWanted, cameraList, &LiveViewCameraList::addNewNodes);
    // The setup wizard's layout is the window's.
    connect(m_central.get(), &LiveViewCentralLayout::nodesOfferWanted, this,
            [this, cameraList](const tq::NodeIDList& offered) { cameraList->getNewNodes(offered, windowName()); });
    connect(m_alarms.get(), &LiveViewAlarms::mainNodeSwitchWanted, this, switchMainNode);

    // Round 2, r2h4: nodes, launchers, camera list, layouts
    {
        LiveViewNodes* nodes = m_nodes.get();
        LiveViewCameraList* cameraList = m_cameraList.get();
        LiveViewStreams* streams = m_streams.get();
        LiveViewSecondView* secondView = m_secondView.get();
        LiveViewStatus* status = m_status.get();
        // A new main camera is the window's camera switch as well.
        connect(nodes, &LiveViewNodes::mainNodeWanted, nodes, &LiveViewNodes::setMainNode);
        connect(nodes, &LiveViewNodes::mainNodeWanted, this, &OrvaneWindow::nodeSwitched);
        connect(nodes, &LiveViewNodes::viewingWanted, streams, &LiveViewStreams::startViewing);
        connect(nodes, &LiveViewNodes::busyStateDone, status, &LiveViewStatus::hideBusyState);
        connect(nodes, &LiveViewNodes::busyBackgroundDone, status, &LiveViewStatus::hideBusyBackgroundState);
        connect(nodes, &LiveViewNodes::audioActionsWanted, m_doorStation.get(),
                &LiveViewDoorStation::updateAudioActions);
        connect(nodes, &LiveViewNodes::audioConnectWanted, m_audio.get(), &LiveViewAudio::connectAudioActions);
        connect(nodes, &LiveViewNodes::privacyStateWanted, m_sessionActions.get(),
                &LiveViewSessionActions::showPrivacyState);
        connect(nodes, &LiveViewNodes::versionsChanged, m_maintenance.get(), &LiveViewMaintenance::nodesForUpdate);
        connect(nodes, &LiveViewNodes::secondViewWanted, secondView, &LiveViewSecondView::openSecondView);
        connect(nodes, &LiveViewNodes::secondViewArrangeWanted, secondView, &LiveViewSecondView::arrangeSecondView);
        connect(nodes, &LiveViewNodes::secondViewCloseWanted, secondView, &LiveViewSecondView::closeSecondView);
        connect(nodes, &LiveViewNodes::secondViewNameWanted, status, &LiveViewStatus::showSecondViewName);

        connect(m_launchers.get(), &LiveViewLaunchers::privacyStateWanted, m_sessionActions.get(),
                &LiveViewSessionActions::showPrivacyState);
        connect(m_launchers.get(), &LiveViewLaunchers::busyStateDone, status, &LiveViewStatus::hideBusyState);
        connect(m_launchers.get(), &LiveViewLaunchers::activeEyeFrameWanted, m_displayMode.get(),
                &LiveViewDisplayMode::showActiveEyeFrame);

        connect(cameraList, &LiveViewCameraList::nodeLabelsWanted, nodes, &LiveViewNodes::updateNodeLabels);
        connect(cameraList, &LiveViewCameraList::mainNodeWanted, nodes, &LiveViewNodes::setMainNode);
        connect(cameraList, &LiveViewCameraList::mainNodeWanted, this, &OrvaneWindow::nodeSwitched);
        connect(cameraList, &LiveViewCameraList::viewingWanted, streams, &LiveViewStreams::startViewing);
        connect(cameraList, &LiveViewCameraList::overviewFillWanted, m_central.get(),
                &LiveViewCentralLayout::fillCameraOverview);
        connect(cameraList, &LiveViewCameraList::overviewArrangeWanted, layouts,
                &LiveViewLayouts::arrangeCameraOverview);
        // The setup wizard names the window's layout.
        connect(cameraList, &LiveViewCameraList::newNodesWanted, this,
                [this](const tq::NodeIDList& preselected) { m_cameraList->getNewNodes(preselected, windowName()); });

        connect(layouts, &LiveViewLayouts::mainNodeWanted, nodes, &LiveViewNodes::setMainNode);
        connect(layouts, &LiveViewLayouts::mainNodeWanted, this, &OrvaneWindow::nodeSwitched);
        connect(layouts, &LiveViewLayouts::viewingWanted, streams, &LiveViewStreams::startViewing);
        connect(layouts, &LiveViewLayouts::overviewFillWanted, m_central.get(),
                &LiveViewCentralLayout::fillCameraOverview);
        connect(layouts, &LiveViewLayouts::audioConnectWanted, m_audio.get(), &LiveViewAudio::connectAudioActions);
        connect(layouts, &LiveViewLayouts::secondViewCloseWanted, secondView, &LiveViewSecondView::closeSecondView);
        connect(layouts, &LiveViewLayouts::secondViewArrangeWanted, secondView,
                &LiveViewSecondView::arrangeSecondView);
    }
}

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
    m_windowStates->setFullScreen(newState, oldState);
    m_changingState = nested;
    if (windowState() != before)
        rememberOwnState();
    m_heldState = windowState();
}
