#include "windows/OrvaneWindow.h"

#include "appblocks/ApplActionIds.h"
#include "appblocks/ApplActions.h"
#include "appblocks/LayoutViewer.h"
#include "appblocks/NodeAlarms.h"
#include "appblocks/PlayerAggregate.h"
#include "appblocks/VideoElement.h"
#include "appscreens/ConnectionsDialog.h"
#include "appscreens/ExportContainer.h"
#include "basis/LogQt.h"
#include "core/TqMessageBox.h"
#include "guiwidgets/StatusBar.h"
#include "printkit/SimplePrintContext.h"
#include "os/KeyboardState.h"
#include "windows/LiveViewAlarms.h"
#include "windows/LiveViewCentralLayout.h"
#include "windows/LiveViewEvents.h"
#include "windows/LiveViewInput.h"
#include "windows/LiveViewLayouts.h"
#include "windows/LiveViewMemoryButtons.h"
#include "windows/LiveViewMenus.h"
#include "windows/LiveViewNodes.h"
#include "windows/LiveViewSecondView.h"
#include "windows/LiveViewSettings.h"
#include "windows/LiveViewStreams.h"
#include "windows/LiveViewStyleSheets.h"
#include "windows/LiveViewWindowStates.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMetaObject>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QWindowStateChangeEvent>

namespace {

// How long the window system may take to report a window state again.
constexpr qint64 kStateEchoMs = 1000;

// The look of the user button for the users 0 to 3.
constexpr EApplAction kUserLooks[] = { tq::kActionUser, tq::kLookUserUser, tq::kLookUserOwner,
                                       tq::kLookUserAdministrator };

} // namespace

OrvaneWindow::OrvaneWindow(tq::UserManager* users, const tq::NodeViewPtr& nodes, const tq::NodeViewPtr& usedNodes,
                           const tq::NodeViewPtr& environmentNodes, QMap<QString, tq::NodeViewPtr>* environmentViews,
                           tq::UpdateAgent* updateAgent, QWidget* parent, Qt::WindowFlags flags)
    : TqLayoutWindow(users, nodes, usedNodes, environmentNodes, environmentViews, parent, flags)
    , m_updateAgent(updateAgent)
    , m_player(new tq::PlayerAggregate(this, this))
    , m_styleSheets(new LiveViewStyleSheets(*this))
    , m_settings(new LiveViewSettings(*this))
    , m_layouts(new LiveViewLayouts(*this))
    , m_windowStates(new LiveViewWindowStates(*this))
    , m_menus(new LiveViewMenus(*this))
    , m_central(new LiveViewCentralLayout(*this))
    , m_streams(new LiveViewStreams(*this))
    , m_secondView(new LiveViewSecondView(*this))
    , m_memoryButtons(new LiveViewMemoryButtons(*this))
    , m_input(new LiveViewInput(*this))
    , m_nodes(new LiveViewNodes(*this))
    , m_alarms(new LiveViewAlarms(*this))
    , m_events(new LiveViewEvents(*this))
{
    setFocus(Qt::OtherFocusReason);
    setObjectName(QStringLiteral("Orvane"));

    tq::ConnectionsDialog::getDefault();

    tq::StatusBar* bar = new tq::StatusBar(this);
    setStatusBar(bar);
    if (hasSlot("setWindowSize()"))
        connect(bar, SIGNAL(resized()), this, SLOT(setWindowSize()), Qt::QueuedConnection);

    setContextMenuPolicy(Qt::NoContextMenu);
    // Acknowledgements come from the alarm list on a later turn, so that
    // one made inside a notification's handling does not run into it.
    connect(tq::NodeAlarms::getNodeAlarms(), SIGNAL(nodeAcknowledged(tq::NodeID, tq::EAlarmType)), this,
            SLOT(nodeAcknowledged(tq::NodeID, tq::EAlarmType)), Qt::QueuedConnection);
    openNodeObserver();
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
    Q_UNUSED(firstTime)

    m_settings->readAudioSettings();
    m_settings->readSettings();
    // The viewer keeps the colour of the style sheets (a background brush
    // would be drawn over it).
    m_layouts->createLayouts();
    createCentralLayout();
    m_settings->restoreWindowGeometry();
    m_settings->restoreNodeLists();

    setMainToolTips();
    rebuildMenus();
    m_settings->restoreBars();

    m_styleSheets->apply(tq::MenuHandler::sStyleSheetName);
    m_styleSheets->fillMenu();

    setMainNode(m_state.mainNode, false, false);
    startViewing(true, true);

    updateEnvironmentMenu();
    m_layouts->checkLayoutSizeActions(m_state.layoutSize);

    const int user = qBound(0, int(authenticatedUser()), 3);
    setToolBarActionButton(tq::kActionUser, kUserLooks[user]);

    // Recent clips open in the application.
    clipManager().setRecentClipMenu(getSubMenu(tq::kSubMenuRecentClips), qApp,
                                    "1openClip (tq::ENodeType, const QString&)");

    updateWindowTitle(m_state.views[m_state.currentView].context);
    createShortcuts();
    m_settings->restoreWindowSettings();
    m_events->restoreNotifications();
    return true;
}

void OrvaneWindow::createShortcuts()
{
    struct Shortcut
    {
        const char* keys;
        const char* slot;
    };
    const Shortcut shortcuts[] = { { "Ctrl+Shift+L", "openBrowserLink()" },
                                   { "Ctrl+Shift+A", "openBrowserAdmin()" },
                                   { "Ctrl+Shift+Y", "openBrowserControl()" },
                                   { "Ctrl+Shift+C", "openBrowserConfig()" },
                                   { "Ctrl+Shift+D", "openHTTPDebug()" } };
    for (const Shortcut& shortcut : shortcuts) {
        if (!hasSlot(shortcut.slot))
            continue;
        QShortcut* key = new QShortcut(QKeySequence(QString::fromLatin1(shortcut.keys)), this);
        key->setContext(Qt::WindowShortcut);
        connect(key, SIGNAL(activated()), this, (QByteArray("1") + shortcut.slot).constData());
    }
}

// ---- Main window -----------------------------------------------------------------

void OrvaneWindow::retranslate()
{
    TqLayoutWindow::retranslate();
    setMenuTitles();
    setActionTexts();
    setControlTexts();
    setMainToolTips();
    setActionToolTips(false);
    updateWindowTitle(m_state.views[m_state.currentView].context);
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
}

void OrvaneWindow::setToolBarContext(int context)
{
    m_menus->setToolBarContext(context);
}

void OrvaneWindow::updateWindowTitle(int context)
{
    m_menus->updateWindowTitle(context);
}

// ---- Texts and tool tips -----------------------------------------------------------

void OrvaneWindow::setActionTexts()
{
    m_menus->setActionTexts();
}

void OrvaneWindow::setControlTexts()
{
    m_menus->setControlTexts();
}

void OrvaneWindow::setMainToolTips()
{
    m_menus->setMainToolTips();
}

void OrvaneWindow::setActionToolTips(bool toggle)
{
    m_menus->setActionToolTips(toggle, sender() && sender() == getAction(tq::kActionToolTips));
}

// ---- Layouts and sizes ---------------------------------------------------------------

void OrvaneWindow::switchLayout(bool overview)
{
    m_layouts->switchLayout(overview);
}

bool OrvaneWindow::switchLayout(const QString& name, bool orga)
{
    return m_layouts->switchLayout(name, orga);
}

void OrvaneWindow::orgaLayout(bool on)
{
    m_layouts->orgaLayout(on);
}

void OrvaneWindow::setLayoutSize()
{
    m_layouts->setLayoutSize(qobject_cast<QAction*>(sender()));
    m_settings->writeSettings();
}

void OrvaneWindow::toMiniViewer()
{
    m_layouts->miniViewer(true);
}

void OrvaneWindow::fromMiniViewer()
{
    m_layouts->miniViewer(false);
}

void OrvaneWindow::miniViewer(bool on)
{
    m_layouts->miniViewer(on);
}

void OrvaneWindow::autoAdjustLayout()
{
    m_layouts->autoAdjustLayout();
}

void OrvaneWindow::setWindowSize()
{
    m_layouts->setWindowSize();
}

QSize OrvaneWindow::getWindowSize(const QSize& layout)
{
    return m_layouts->getWindowSize(layout);
}

void OrvaneWindow::applyLayoutSize(int size)
{
    m_layouts->applyLayoutSize(size);
}

void OrvaneWindow::layoutGeometry(int size)
{
    m_layouts->layoutGeometry(size);
}

void OrvaneWindow::arrangeCameraOverview(int size)
{
    m_layouts->arrangeCameraOverview(size);
}

// ---- Window states and bars --------------------------------------------------------

void OrvaneWindow::showToolBars(bool show)
{
    m_windowStates->showToolBars(show);
}

void OrvaneWindow::showMiniBar(bool show)
{
    m_windowStates->showMiniBar(show);
}

void OrvaneWindow::showPictureBar(bool show)
{
    m_windowStates->showPictureBar(show);
}

void OrvaneWindow::setScaleLimit(bool limit)
{
    m_windowStates->setScaleLimit(limit);
}

void OrvaneWindow::maxScreen()
{
    m_windowStates->maxScreen();
}

void OrvaneWindow::fullScreen()
{
    m_windowStates->fullScreen();
}

// ---- Live layout and streams ----------------------------------------------------------

void OrvaneWindow::createCentralLayout()
{
    m_central->createCentralLayout();
}

void OrvaneWindow::fillCameraOverview()
{
    m_central->fillCameraOverview();
}

void OrvaneWindow::nodeToggled(bool checked)
{
    const bool alt = tq::KeyboardState::instance()->modifiers() & Qt::AltModifier;
    m_central->nodeToggled(checked, alt);
}

void OrvaneWindow::nodeDropped(tq::NodeID id)
{
    const bool alt = tq::KeyboardState::instance()->modifiers() & Qt::AltModifier;
    m_central->nodeDropped(id, sender(), alt);
}

void OrvaneWindow::startViewing(bool extraImages, bool start)
{
    m_streams->startViewing(extraImages, start);
}

void OrvaneWindow::setStreamSettings()
{
    m_streams->setStreamSettings();
}

void OrvaneWindow::setChannelDisplays()
{
    m_streams->setChannelDisplays();
}

void OrvaneWindow::setPlayerContext(bool on)
{
    m_streams->setPlayerContext(on);
}

void OrvaneWindow::openSecondView(int kind)
{
    m_secondView->openSecondView(kind);
}

void OrvaneWindow::closeSecondView()
{
    m_secondView->closeSecondView();
}

void OrvaneWindow::arrangeSecondView()
{
    m_secondView->arrangeSecondView();
}

QString OrvaneWindow::displayModeOf(const tq::NodeID& id, int lens) const
{
    return getDisplayMode(id, lens);
}

QSize OrvaneWindow::nodePreviewSize(const tq::NodeID& id, bool minimised) const
{
    return tq::NodeHelper::nodePreviewSize(id, minimised);
}

void OrvaneWindow::enablePTZ(tq::NodeWidget* widget, bool enable, bool flag)
{
    TqLayoutWindow::enablePTZ(widget, enable, flag);
}

// ---- Later work ------------------------------------------------------------------------

void OrvaneWindow::setMainNode(const tq::NodeID& id, bool retrieve, bool reload)
{
    m_nodes->setMainNode(id, retrieve, reload);
    emit nodeSwitched(id);
}

void OrvaneWindow::addNewNodes(const tq::NodeIDList&)
{
}

void OrvaneWindow::getNewNodes(const tq::NodeIDList&)
{
}

void OrvaneWindow::setDisplayMode()
{
}

void OrvaneWindow::showBusyState(const tq::NodeID&)
{
}

void OrvaneWindow::hideBusyState(const tq::NodeID&)
{
}

void OrvaneWindow::enableSessions(bool)
{
}

void OrvaneWindow::retrieveNodes(const tq::NodeIDList& nodes, bool enable)
{
    tq::SessionWindow::retrieveNodes(nodes, enable);
}

void OrvaneWindow::connectAudioActions()
{
}

void OrvaneWindow::enableImageActions(const tq::NodeID&)
{
}

void OrvaneWindow::updatePTZActions()
{
}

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

QString OrvaneWindow::styleSheetsFolder()
{
    return LiveViewStyleSheets::folder();
}

void OrvaneWindow::applyStyleSheet(const QString& name)
{
    m_styleSheets->apply(name);
}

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

void OrvaneWindow::setStyleSheet(QAction* action)
{
    m_styleSheets->choose(action);
}

// ---- Cameras of the views and the sequencer --------------------------------------------

void OrvaneWindow::switchMainNode(const tq::NodeID& id, bool rotate)
{
    m_nodes->switchMainNode(id, rotate);
}

void OrvaneWindow::switchNodes()
{
    switchNodes(false);
}

void OrvaneWindow::switchNodes(bool back)
{
    m_nodes->switchNodes(back);
}

void OrvaneWindow::switchNodesClockWise()
{
    m_nodes->switchNodesClockWise();
}

void OrvaneWindow::switchMiniNodes(bool back)
{
    m_nodes->switchMiniNodes(back);
}

void OrvaneWindow::sequenceNodes(bool on)
{
    m_nodes->sequenceNodes(on);
}

void OrvaneWindow::sequenceNodes()
{
    m_nodes->sequencerStep();
}

void OrvaneWindow::setSequencerTime()
{
    m_nodes->setSequencerTime();
}

bool OrvaneWindow::nodeShown(const tq::NodeID& id) const
{
    return m_nodes->nodeShown(id);
}

bool OrvaneWindow::allNodesShown(const tq::NodeIDList& ids) const
{
    return m_nodes->allNodesShown(ids);
}

void OrvaneWindow::clickAllWidgets()
{
    m_nodes->clickAllWidgets();
}

// ---- Alarms and rings ------------------------------------------------------------------

void OrvaneWindow::nodeAlarm(const tq::NodeID& id, const quint64& time)
{
    nodeAlarm(id, tq::eAlarmTypeAlarm, time);
}

void OrvaneWindow::nodeAlarm(const tq::NodeID& id, tq::EAlarmType type, const quint64&)
{
    m_alarms->nodeAlarm(id, type);
}

void OrvaneWindow::nodeAckRequest(const tq::NodeID& id, const quint64& time)
{
    m_alarms->nodeAckRequest(id);
    nodeAlarm(id, tq::eAlarmTypeRing, time);
}

void OrvaneWindow::nodeAckRequestCancelled(const tq::NodeID& id, const quint64&)
{
    m_alarms->nodeAckRequestCancelled(id);
}

void OrvaneWindow::acknowledgeNode(const tq::NodeID& id, tq::AlarmEvent::AckStatus status)
{
    TqLayoutWindow::acknowledgeNode(id, status);
    m_alarms->acknowledged(status);
}

void OrvaneWindow::askAcceptCall(const tq::NodeID& id, bool switchToMain)
{
    m_alarms->askAcceptCall(id, switchToMain);
}

void OrvaneWindow::nodeAcknowledged(const tq::NodeID& id, tq::EAlarmType type, bool askAgain)
{
    m_alarms->nodeAcknowledged(id, type, askAgain);
}

void OrvaneWindow::setAlarmBehaviour()
{
    m_alarms->setAlarmBehaviour();
}

void OrvaneWindow::eventCount(const tq::NodeID& id, int)
{
    m_alarms->eventCount(id);
}

void OrvaneWindow::playAlarmSound()
{
    m_alarms->playAlarmSound();
}

void OrvaneWindow::setAlarmSound()
{
    m_alarms->setAlarmSound(sender());
}

void OrvaneWindow::setNodeAlarmSound(const QString& sound)
{
    m_alarms->setNodeAlarmSound(sound);
}

bool OrvaneWindow::startAlarmSound(const QString& path)
{
    return TqLayoutWindow::startAlarmSound(path);
}

void OrvaneWindow::stopAlarmSound()
{
    TqLayoutWindow::stopAlarmSound();
}

// ---- Notification listener and event store ------------------------------------------------

bool OrvaneWindow::openHTTPServer(int port)
{
    return TqLayoutWindow::openHTTPServer(port);
}

void OrvaneWindow::tcpServerError()
{
    m_events->tcpServerError();
}

void OrvaneWindow::connectEventDb()
{
    m_events->connectEventDb();
}

void OrvaneWindow::showUnseenMessages()
{
    m_events->showUnseenMessages();
}

void OrvaneWindow::showBusyBackgroundError(const tq::NodeID& id)
{
    m_events->showBusyBackgroundError(id);
}

void OrvaneWindow::openExplorer(bool mailbox, bool select)
{
    m_events->openExplorer(mailbox, select);
}

void OrvaneWindow::openMailbox()
{
    openExplorer(true, false);
}

void OrvaneWindow::selectMailbox()
{
    openExplorer(true, true);
}

void OrvaneWindow::explorerDone(QObject* object)
{
    m_events->explorerDone(object);
}

tq::NodeInquiryWindow* OrvaneWindow::explorerWindow() const
{
    return m_events->explorer();
}

tq::NodeInquiryWindow* OrvaneWindow::mailboxWindow(const tq::NodeID& id) const
{
    return m_events->mailbox(id);
}

void OrvaneWindow::openAlarmPlanner()
{
    m_events->openAlarmPlanner();
}

void OrvaneWindow::closeAlarmPlanner()
{
    m_events->closeAlarmPlanner();
}

TqAlarmPlanner* OrvaneWindow::alarmPlanner() const
{
    return m_events->planner();
}

void OrvaneWindow::addresseesCommitted(bool ok, tq::SessionStatusInfo)
{
    m_events->addresseesCommitted(ok);
}

void OrvaneWindow::streamTime(const tq::NodeID& id, tq::TqPEGTime time)
{
    m_events->streamTime(id, time);
}

void OrvaneWindow::eventTime(const tq::NodeID& id, tq::TqPEGTime time)
{
    m_events->eventTime(id, time, sender());
}

void OrvaneWindow::eventRange(const tq::NodeID& id, tq::TqPEGTime first, tq::TqPEGTime last)
{
    m_events->eventRange(id, first, last);
}

void OrvaneWindow::showNextAlarmEvent(const tq::NodeID& id)
{
    m_events->showNextAlarmEvent(id);
}

double OrvaneWindow::streamFrameRate() const
{
    return m_events->frameRate();
}

tq::TqPEGTime OrvaneWindow::lastStreamTime() const
{
    return m_events->lastStreamTime();
}

tq::TqPEGTime OrvaneWindow::currentEventTime() const
{
    return m_events->currentEventTime();
}

QMap<tq::NodeID, boost::shared_ptr<tq::INodeConfigSession>> OrvaneWindow::nodeConfigSessions() const
{
    return configSessions();
}

boost::shared_ptr<tq::IConciergeSession> OrvaneWindow::nodeConciergeSession(const tq::NodeID& id) const
{
    return const_cast<OrvaneWindow*>(this)->conciergeSessions().value(id);
}

void OrvaneWindow::setNodePreviewSettings(const tq::NodeID& id, bool flag, const tq::SPreviewSettings& settings)
{
    setPreviewSettings(id, flag, settings);
}

// ---- Memory buttons and audio diagnostics -------------------------------------------

void OrvaneWindow::memoryButtonPressed()
{
    m_memoryButtons->pressed(sender());
}

void OrvaneWindow::memoryButtonReleased()
{
    m_memoryButtons->released();
}

void OrvaneWindow::memoryButtonProgrammed()
{
    m_memoryButtons->programmed();
}

void OrvaneWindow::memoryButtonAction(tq::VideoElement* element, EApplAction action)
{
    m_memoryButtons->recall(element, action);
}

void OrvaneWindow::setHomeView()
{
    m_memoryButtons->setHomeView(sender());
}

void OrvaneWindow::setPresetsContext(bool on)
{
    m_memoryButtons->setPresetsContext(on);
}

void OrvaneWindow::toggleAudioProcessing()
{
    m_input->toggleAudioProcessing();
}

void OrvaneWindow::reloadAudioConfig()
{
    m_input->reloadAudioConfig();
}

void OrvaneWindow::logAudioInfos()
{
    m_input->logAudioInfos();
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
        showToolBars(!m_state.toolBarsShown);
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

bool OrvaneWindow::timeDisplayRunning() const
{
    return m_menus->timeDisplayRunning();
}

const OrvaneWindow::ViewRecord& OrvaneWindow::viewRecord(int view) const
{
    return m_state.views[qBound(0, view, sViewCount - 1)];
}

tq::NodeID OrvaneWindow::mainNode() const
{
    return m_state.mainNode;
}

bool OrvaneWindow::nodesUpToDate() const
{
    return m_state.nodesUpToDate;
}

tq::UpdateAgent* OrvaneWindow::updateAgent() const
{
    return m_updateAgent;
}

bool OrvaneWindow::hasSlot(const char* signature) const
{
    return metaObject()->indexOfSlot(QMetaObject::normalizedSignature(signature).constData()) >= 0;
}

// ---- LiveViewContext ----------------------------------------------------------------

QWidget* OrvaneWindow::windowWidget()
{
    return this;
}

bool OrvaneWindow::invokeWhenPresent(const char* signature, QGenericArgument first, QGenericArgument second)
{
    if (!hasSlot(signature))
        return false;
    QByteArray name(signature);
    name.truncate(name.indexOf('('));
    return QMetaObject::invokeMethod(this, name.constData(), first, second);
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

tq::LayoutViewer* OrvaneWindow::layoutViewer() const
{
    return TqLayoutWindow::layoutViewer();
}

tq::PlayerAggregate& OrvaneWindow::playerAggregate()
{
    return *m_player;
}

tq::MenuHandler& OrvaneWindow::menuHandler()
{
    return *this;
}

int OrvaneWindow::nodeState(const tq::NodeID& id) const
{
    return getNodeState(id);
}

bool OrvaneWindow::supportsPrivacyMode(const tq::NodeIDList& nodes) const
{
    return supportsPivacyMode(nodes);
}

LiveViewContext::State& OrvaneWindow::state()
{
    return m_state;
}

tq::VideoElement* OrvaneWindow::mainVideoElement() const
{
    return viewRecord(m_state.currentView).elements.value(0);
}

tq::NodeViewPtr OrvaneWindow::usedNodesView() const
{
    return TqLayoutWindow::usedNodesView();
}

tq::NodeViewPtr OrvaneWindow::environmentNodesView() const
{
    return TqLayoutWindow::environmentNodesView();
}

boost::shared_ptr<tq::INodeConfigSession> OrvaneWindow::getConfigSession(const tq::NodeID& id)
{
    return TqLayoutWindow::getConfigSession(id);
}

bool OrvaneWindow::commitNode(const tq::NodeID& id, const QVector<tq::EPropertySet>& sets, bool flag)
{
    return TqLayoutWindow::commitNode(id, sets, flag);
}

bool OrvaneWindow::commitNode(const tq::NodeID& id, bool flag)
{
    return TqLayoutWindow::commitNode(id, flag);
}

void OrvaneWindow::observeNodes(const QStringList& nodes, bool observe)
{
    TqLayoutWindow::observeNodes(nodes, observe);
    if (observe)
        m_events->openListener();
}

bool OrvaneWindow::setPTZProperty(const tq::NodeID& id, tq::PropertyID property, bool value)
{
    return TqLayoutWindow::setPTZProperty(id, property, value);
}

bool OrvaneWindow::setPTZLock(const tq::NodeID& id, bool value)
{
    return TqLayoutWindow::setPTZLock(id, value);
}

bool OrvaneWindow::setPanoramaPTZLock(const tq::NodeID& id, bool value)
{
    return TqLayoutWindow::setPanoramaPTZLock(id, value);
}

bool OrvaneWindow::setPanoramaPTZFlag(const tq::NodeID& id)
{
    return TqLayoutWindow::setPanoramaPTZFlag(id);
}

bool OrvaneWindow::commitDisplayMode(const tq::NodeID& id, const QString& mode, bool commit, int lens)
{
    return TqLayoutWindow::commitDisplayMode(id, mode, commit, lens);
}

bool OrvaneWindow::commitCameraEye(const tq::NodeID& id, const QString& lens)
{
    return TqLayoutWindow::commitCameraEye(id, lens);
}

bool OrvaneWindow::commitShowExposureWindow(const tq::NodeID& id, const QString& value)
{
    return TqLayoutWindow::commitShowExposureWindow(id, value);
}

bool OrvaneWindow::commitShowVideoMotionWindow(const tq::NodeID& id, const QString& value)
{
    return TqLayoutWindow::commitShowVideoMotionWindow(id, value);
}

bool OrvaneWindow::commitExposureControl(const tq::NodeID& id, const QString& value, bool commit, int lens)
{
    return TqLayoutWindow::commitExposureControl(id, value, commit, lens);
}

bool OrvaneWindow::commitExposureWindow(const tq::NodeID& id, const QString& value, bool commit, int lens)
{
    return TqLayoutWindow::commitExposureWindow(id, value, commit, lens);
}

bool OrvaneWindow::setAudioRecording(const tq::NodeID& id, bool on)
{
    return TqLayoutWindow::setAudioRecording(id, on);
}

bool OrvaneWindow::setRecordedImage(const tq::NodeID& id, bool fullImage)
{
    return TqLayoutWindow::setRecordedImage(id, fullImage);
}

bool OrvaneWindow::setHandsFreeIntercom(const tq::NodeID& id)
{
    return TqLayoutWindow::setHandsFreeIntercom(id);
}

tq::OnScreenDisplay* OrvaneWindow::onScreenDisplay()
{
    return TqLayoutWindow::onScreenDisplay();
}

void OrvaneWindow::showCommitProgress()
{
    TqLayoutWindow::showCommitProgress();
}

void OrvaneWindow::showCommitText(const QString& text)
{
    TqLayoutWindow::showCommitText(text);
}

QAction* OrvaneWindow::getAction(EApplAction action) const
{
    return tq::MenuHandler::getAction(action);
}

bool OrvaneWindow::actionChecked(EApplAction action) const
{
    return tq::MenuHandler::actionChecked(action);
}

void OrvaneWindow::setActionChecked(EApplAction action, bool checked, bool silent)
{
    tq::MenuHandler::setActionChecked(action, checked, silent);
}

bool OrvaneWindow::actionEnabled(EApplAction action) const
{
    return tq::MenuHandler::actionEnabled(action);
}

void OrvaneWindow::setActionEnabled(EApplAction action, bool enabled, int scope)
{
    tq::MenuHandler::setActionEnabled(action, enabled, scope);
}

QMenu* OrvaneWindow::getSubMenu(EApplAction action) const
{
    return tq::MenuHandler::getSubMenu(action);
}

QTimer* OrvaneWindow::windowTimer(const char* name) const
{
    return findChild<QTimer*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

void OrvaneWindow::changeDisplayMode(const QString&, bool)
{
}

void OrvaneWindow::showActiveEyeFrame()
{
}

tq::VideoElement* OrvaneWindow::focusedVideoElement() const
{
    return TqLayoutWindow::focusedVideoElement();
}

QString OrvaneWindow::displayMode(const tq::NodeID& id, int lens) const
{
    return getDisplayMode(id, lens);
}

bool OrvaneWindow::multiViewShown(const tq::NodeID& id, int lens) const
{
    return TqLayoutWindow::multiViewShown(id, lens);
}

bool OrvaneWindow::actionAllowed(EApplAction action) const
{
    return tq::MenuHandler::actionAllowed(action);
}

void OrvaneWindow::startAnimatingAction(EApplAction action)
{
    tq::MenuHandler::startAnimatingAction(action);
}

void OrvaneWindow::stopAnimatingAction(EApplAction action)
{
    tq::MenuHandler::stopAnimatingAction(action);
}

void OrvaneWindow::animateActionOnce(EApplAction action)
{
    tq::MenuHandler::animateActionOnce(action);
}

void OrvaneWindow::animateActionClicked(EApplAction action, int ms)
{
    tq::MenuHandler::animateActionClicked(action, ms);
}

void OrvaneWindow::setActionOverlay(EApplAction action, const QString& picture, Qt::Alignment alignment,
                                    const QPoint& offset)
{
    tq::MenuHandler::setActionOverlay(action, picture, alignment, offset);
}
