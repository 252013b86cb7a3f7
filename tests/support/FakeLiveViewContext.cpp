/*
 * Turns one object into the whole window by handing each call to the member fake that plays its
 * role, with the arguments in the same order and the result returned as it came. Nothing is
 * checked, cached or worked out on the way, and no forward calls another. Set-up calls and
 * interface calls take the same path to the same member, which is how an answer stored by a test
 * reaches the family that asks for it. The constructor does the only wiring between the roles.
 */
#include "support/FakeLiveViewContext.h"

namespace orvanetest {

// The initialisers run in the order the members are declared, m_journal and m_shared first.
// m_actions needs the window from m_shell.windowWidget(), so the shell has to be complete by then,
// and the dereference needs that call to return a widget, not null. m_shared is the one role built
// without the journal; m_views is built over both.
FakeLiveViewContext::FakeLiveViewContext()
    : m_shell(m_journal)
    , m_views(m_journal, m_shared)
    , m_sessions(m_journal)
    , m_actions(m_journal, *m_shell.windowWidget())
    , m_onScreen(m_journal)
    , m_work(m_journal)
{
    // Done in the body because m_shell is built before m_actions: only here do both exist, and the
    // shell can be given the finished actions.
    m_shell.setPlayerActions(m_actions);
}

// Members are destroyed in reverse order, so m_actions, with the menu handler it may have made,
// goes before the shell that supplied its window.
FakeLiveViewContext::~FakeLiveViewContext() = default;

// The list is returned by value, so one taken earlier keeps its entries after clearCalls().
QStringList FakeLiveViewContext::calls() const
{
    return m_journal.calls();
}

// The same journal the role fakes were built with, so a test's own records fall into one sequence
// with theirs, and clearCalls() drops both.
CallJournal& FakeLiveViewContext::journal()
{
    return m_journal;
}

// Empties the journal alone; actions, sub-menus and denials that were set up stay, so a test can
// clear between two steps.
void FakeLiveViewContext::clearCalls()
{
    m_journal.clear();
}

void FakeLiveViewContext::addSlot(const char* signature)
{
    m_shell.addSlot(signature);
}

void FakeLiveViewContext::addSlot(const char* signature, const std::function<void()>& run)
{
    m_shell.addSlot(signature, run);
}

void FakeLiveViewContext::setStoredNodeArray(const char* arrayKey, const tq::NodeIDList& nodes)
{
    m_shell.setStoredNodeArray(arrayKey, nodes);
}

tq::NodeIDList FakeLiveViewContext::storedNodeArray(const char* arrayKey) const
{
    return m_shell.storedNodeArray(arrayKey);
}

void FakeLiveViewContext::setListenerResult(bool result)
{
    m_shell.setListenerResult(result);
}

// Both views travel in one call, so a test that changes one has to pass the other again.
void FakeLiveViewContext::setNodeViews(const tq::NodeViewPtr& used, const tq::NodeViewPtr& environment)
{
    m_views.setNodeViews(used, environment);
}

void FakeLiveViewContext::setAllNodesView(const tq::NodeViewPtr& all)
{
    m_views.setAllNodesView(all);
}

void FakeLiveViewContext::setShownNodes(const tq::NodeIDList& nodes)
{
    m_views.setShownNodes(nodes);
}

void FakeLiveViewContext::setFocusedVideoElement(tq::VideoElement* element)
{
    m_views.setFocusedVideoElement(element);
}

// The two flags are of one type and a swapped call compiles: (true, false) passes dualPano as true
// and configActive as false.
void FakeLiveViewContext::setMainNodePano(bool dualPano, bool configActive)
{
    m_views.setMainNodePano(dualPano, configActive);
}

// The rate stands between two times of the same type, so frame comes first and event last;
// swapping them is not caught by the compiler.
void FakeLiveViewContext::setMainTimes(const tq::TqPEGTime& frame, double rate, const tq::TqPEGTime& event)
{
    m_views.setMainTimes(frame, rate, event);
}

void FakeLiveViewContext::setConfigSession(const tq::NodeID& id,
                                           const boost::shared_ptr<tq::INodeConfigSession>& session)
{
    m_sessions.setConfigSession(id, session);
}

// Sets are listed as plain int while supportsPropertySet() asks with a tq::EPropertySet, so a test
// lists the enumerators' numeric values.
void FakeLiveViewContext::setSupportedSets(const tq::NodeID& id, const QList<int>& sets)
{
    m_sessions.setSupportedSets(id, sets);
}

// Told from the setDisplayMode() of the work role by its arguments: with an id and a mode the call
// reaches m_sessions, with none it reaches m_work.
void FakeLiveViewContext::setDisplayMode(const tq::NodeID& id, const QString& mode)
{
    m_sessions.setDisplayMode(id, mode);
}

void FakeLiveViewContext::setMultiView(const tq::NodeID& id, bool shown)
{
    m_sessions.setMultiView(id, shown);
}

// All three flags are given each time. For example (id, true, false, false) passes panorama as
// true and the other two as false, so a test adding surround must repeat the panorama flag.
void FakeLiveViewContext::setViewShown(const tq::NodeID& id, bool panorama, bool surround, bool onScreenControl)
{
    m_sessions.setViewShown(id, panorama, surround, onScreenControl);
}

// Takes the lens as well, in the same order as mountedAs(): id, lens, mounting.
void FakeLiveViewContext::setMounting(const tq::NodeID& id, int lens, EControlMode mounting)
{
    m_sessions.setMounting(id, lens, mounting);
}

void FakeLiveViewContext::setNodeHostAndPort(const tq::NodeID& id, const QString& hostAndPort)
{
    m_sessions.setNodeHostAndPort(id, hostAndPort);
}

void FakeLiveViewContext::setHelperResult(bool result)
{
    m_sessions.setHelperResult(result);
}

// The action is a child of the fake window and m_actions keeps a bare pointer to it, so the caller
// must not delete it while the context is in use.
QAction* FakeLiveViewContext::addAction(EApplAction action, bool checkable)
{
    return m_actions.addAction(action, checkable);
}

// Sub-menus have a map of their own: adding one for a key does not make getAction() find an action
// for it.
QMenu* FakeLiveViewContext::addSubMenu(EApplAction action)
{
    return m_actions.addSubMenu(action);
}

// Rights and enabling are separate states: an added action that is denied here still answers true
// from actionEnabled() until it is disabled.
void FakeLiveViewContext::setActionAllowed(EApplAction action, bool allowed)
{
    m_actions.setActionAllowed(action, allowed);
}

// A reference, not a copy, so a test and the family change one state; m_views was built over the
// same m_shared.
LiveViewShared::State& FakeLiveViewContext::state()
{
    return m_shared.state();
}

QWidget* FakeLiveViewContext::windowWidget()
{
    return m_shell.windowWidget();
}

// A QGenericArgument made by Q_ARG only points at the caller's value, so both are passed on during
// the call and not kept here. An omitted one arrives as an empty argument and is passed on like
// any other.
bool FakeLiveViewContext::invokeWhenPresent(const char* signature, QGenericArgument first, QGenericArgument second)
{
    return m_shell.invokeWhenPresent(signature, first, second);
}

void FakeLiveViewContext::setFullScreen(Qt::WindowStates newState, Qt::WindowStates oldState)
{
    m_shell.setFullScreen(newState, oldState);
}

tq::LayoutViewer* FakeLiveViewContext::layoutViewer() const
{
    return m_shell.layoutViewer();
}

tq::PlayerAggregate& FakeLiveViewContext::playerAggregate()
{
    return m_shell.playerAggregate();
}

QTimer* FakeLiveViewContext::windowTimer(const char* name) const
{
    return m_shell.windowTimer(name);
}

void FakeLiveViewContext::writeSettings()
{
    m_shell.writeSettings();
}

void FakeLiveViewContext::emitSaveNodes()
{
    m_shell.emitSaveNodes();
}

// The limit is not applied here; the shell receives it unchanged, zero or negative values
// included.
tq::NodeIDList FakeLiveViewContext::readNodeArray(const char* arrayKey, int maximum) const
{
    return m_shell.readNodeArray(arrayKey, maximum);
}

void FakeLiveViewContext::writeNodeArray(const char* arrayKey, const tq::NodeIDList& nodes)
{
    m_shell.writeNodeArray(arrayKey, nodes);
}

void FakeLiveViewContext::showOptionsDialog(bool doorStation, const tq::NodeID& id, const QStringList& nodes, int page,
                                            int flags)
{
    m_shell.showOptionsDialog(doorStation, id, nodes, page, flags);
}

tq::UpdateAgent* FakeLiveViewContext::updateAgent() const
{
    return m_shell.updateAgent();
}

tq::UserManager* FakeLiveViewContext::userManager() const
{
    return m_shell.userManager();
}

bool FakeLiveViewContext::startAlarmSound(const QString& path)
{
    return m_shell.startAlarmSound(path);
}

void FakeLiveViewContext::stopAlarmSound()
{
    m_shell.stopAlarmSound();
}

bool FakeLiveViewContext::openHTTPServer(int port)
{
    return m_shell.openHTTPServer(port);
}

QAbstractSocket::SocketError FakeLiveViewContext::httpServerError() const
{
    return m_shell.httpServerError();
}

bool FakeLiveViewContext::mainNodePanoConfigActive() const
{
    return m_views.mainNodePanoConfigActive();
}

// The widget pointer goes on without a check, null included, as in the other methods that take a
// NodeWidget.
void FakeLiveViewContext::enableNodeIO(tq::NodeWidget* widget, bool enable, bool flag)
{
    m_views.enableNodeIO(widget, enable, flag);
}

tq::VideoElement* FakeLiveViewContext::mainVideoElement() const
{
    return m_views.mainVideoElement();
}

tq::NodeViewPtr FakeLiveViewContext::usedNodesView() const
{
    return m_views.usedNodesView();
}

tq::NodeViewPtr FakeLiveViewContext::environmentNodesView() const
{
    return m_views.environmentNodesView();
}

tq::VideoElement* FakeLiveViewContext::focusedVideoElement() const
{
    return m_views.focusedVideoElement();
}

void FakeLiveViewContext::enablePTZ(tq::NodeWidget* widget, bool enable, bool flag)
{
    m_views.enablePTZ(widget, enable, flag);
}

void FakeLiveViewContext::deactivateOnScreenControl(tq::NodeWidget* widget, bool ptz, bool softPTZ)
{
    m_views.deactivateOnScreenControl(widget, ptz, softPTZ);
}

tq::NodeViewPtr FakeLiveViewContext::allNodesView() const
{
    return m_views.allNodesView();
}

QList<tq::NodeViewPtr> FakeLiveViewContext::environmentNodeViews() const
{
    return m_views.environmentNodeViews();
}

bool FakeLiveViewContext::nodeShown(const tq::NodeID& id) const
{
    return m_views.nodeShown(id);
}

tq::TqPEGTime FakeLiveViewContext::frameTime() const
{
    return m_views.frameTime();
}

double FakeLiveViewContext::frameRate() const
{
    return m_views.frameRate();
}

tq::TqPEGTime FakeLiveViewContext::eventTime() const
{
    return m_views.eventTime();
}

void FakeLiveViewContext::enableSoftPTZ(tq::NodeWidget* widget, bool enable)
{
    m_views.enableSoftPTZ(widget, enable);
}

// Not const, so unlike mainNodePanoConfigActive() it cannot be asked through a const context.
bool FakeLiveViewContext::mainNodeIsDualPano()
{
    return m_views.mainNodeIsDualPano();
}

bool FakeLiveViewContext::activateOnScreenControl(tq::NodeWidget* widget, bool checkZoom, int lens)
{
    return m_views.activateOnScreenControl(widget, checkZoom, lens);
}

bool FakeLiveViewContext::allNodesShown(const tq::NodeIDList& ids) const
{
    return m_views.allNodesShown(ids);
}

double FakeLiveViewContext::streamFrameRate() const
{
    return m_views.streamFrameRate();
}

tq::TqPEGTime FakeLiveViewContext::lastStreamTime() const
{
    return m_views.lastStreamTime();
}

tq::TqPEGTime FakeLiveViewContext::currentEventTime() const
{
    return m_views.currentEventTime();
}

void FakeLiveViewContext::enableSessions(bool enable)
{
    m_sessions.enableSessions(enable);
}

void FakeLiveViewContext::retrieveNodes(const tq::NodeIDList& nodes, bool enable)
{
    m_sessions.retrieveNodes(nodes, enable);
}

void FakeLiveViewContext::cancelNodes(const QStringList& nodes)
{
    m_sessions.cancelNodes(nodes);
}

QString FakeLiveViewContext::displayModeOf(const tq::NodeID& id, int lens) const
{
    return m_sessions.displayModeOf(id, lens);
}

QSize FakeLiveViewContext::nodePreviewSize(const tq::NodeID& id, bool minimised) const
{
    return m_sessions.nodePreviewSize(id, minimised);
}

boost::shared_ptr<tq::INodeConfigSession> FakeLiveViewContext::getConfigSession(const tq::NodeID& id)
{
    return m_sessions.getConfigSession(id);
}

// Names the property sets to commit; the two-argument overload below passes none. The argument
// count picks the overload again in the forward, so the sets must be kept there or the other
// commit would be reached.
bool FakeLiveViewContext::commitNode(const tq::NodeID& id, const QVector<tq::EPropertySet>& sets, bool flag)
{
    return m_sessions.commitNode(id, sets, flag);
}

bool FakeLiveViewContext::commitNode(const tq::NodeID& id, bool flag)
{
    return m_sessions.commitNode(id, flag);
}

void FakeLiveViewContext::observeNodes(const QStringList& nodes, bool observe)
{
    m_sessions.observeNodes(nodes, observe);
}

int FakeLiveViewContext::nodeState(const tq::NodeID& id) const
{
    return m_sessions.nodeState(id);
}

bool FakeLiveViewContext::supportsPrivacyMode(const tq::NodeIDList& nodes) const
{
    return m_sessions.supportsPrivacyMode(nodes);
}

bool FakeLiveViewContext::supportsIntercom(const tq::NodeID& id) const
{
    return m_sessions.supportsIntercom(id);
}

QString FakeLiveViewContext::displayMode(const tq::NodeID& id, int lens) const
{
    return m_sessions.displayMode(id, lens);
}

bool FakeLiveViewContext::multiViewShown(const tq::NodeID& id, int lens) const
{
    return m_sessions.multiViewShown(id, lens);
}

void FakeLiveViewContext::acknowledgeNode(const tq::NodeID& id, tq::AlarmEvent::AckStatus status)
{
    m_sessions.acknowledgeNode(id, status);
}

bool FakeLiveViewContext::supportsPropertySet(const tq::NodeID& id, tq::EPropertySet set) const
{
    return m_sessions.supportsPropertySet(id, set);
}

bool FakeLiveViewContext::setPTZProperty(const tq::NodeID& id, tq::PropertyID property, bool value)
{
    return m_sessions.setPTZProperty(id, property, value);
}

bool FakeLiveViewContext::setPTZLock(const tq::NodeID& id, bool value)
{
    return m_sessions.setPTZLock(id, value);
}

bool FakeLiveViewContext::setPanoramaPTZLock(const tq::NodeID& id, bool value)
{
    return m_sessions.setPanoramaPTZLock(id, value);
}

bool FakeLiveViewContext::setPanoramaPTZFlag(const tq::NodeID& id)
{
    return m_sessions.setPanoramaPTZFlag(id);
}

// commit comes before lens, and bool and int convert silently: (id, mode, 0, true) would be taken
// as commit false and lens 1. The two exposure commits share this order, while defaultProperty()
// puts the lens first.
bool FakeLiveViewContext::commitDisplayMode(const tq::NodeID& id, const QString& mode, bool commit, int lens)
{
    return m_sessions.commitDisplayMode(id, mode, commit, lens);
}

bool FakeLiveViewContext::commitCameraEye(const tq::NodeID& id, const QString& lens)
{
    return m_sessions.commitCameraEye(id, lens);
}

bool FakeLiveViewContext::commitShowExposureWindow(const tq::NodeID& id, const QString& value)
{
    return m_sessions.commitShowExposureWindow(id, value);
}

bool FakeLiveViewContext::commitShowVideoMotionWindow(const tq::NodeID& id, const QString& value)
{
    return m_sessions.commitShowVideoMotionWindow(id, value);
}

bool FakeLiveViewContext::commitExposureControl(const tq::NodeID& id, const QString& value, bool commit, int lens)
{
    return m_sessions.commitExposureControl(id, value, commit, lens);
}

bool FakeLiveViewContext::commitExposureWindow(const tq::NodeID& id, const QString& value, bool commit, int lens)
{
    return m_sessions.commitExposureWindow(id, value, commit, lens);
}

bool FakeLiveViewContext::setAudioRecording(const tq::NodeID& id, bool on)
{
    return m_sessions.setAudioRecording(id, on);
}

bool FakeLiveViewContext::setRecordedImage(const tq::NodeID& id, bool fullImage)
{
    return m_sessions.setRecordedImage(id, fullImage);
}

bool FakeLiveViewContext::setHandsFreeIntercom(const tq::NodeID& id)
{
    return m_sessions.setHandsFreeIntercom(id);
}

QMap<tq::NodeID, boost::shared_ptr<tq::IFormattingControlSession>> FakeLiveViewContext::formattingSessions()
{
    return m_sessions.formattingSessions();
}

void FakeLiveViewContext::setNodeState(const tq::NodeID& id, int state)
{
    m_sessions.setNodeState(id, state);
}

boost::shared_ptr<tq::IRecordingDiskSession> FakeLiveViewContext::getRecordingDiskSession(const tq::NodeID& id)
{
    return m_sessions.getRecordingDiskSession(id);
}

QString FakeLiveViewContext::nodeHostAndPort(const tq::NodeID& id) const
{
    return m_sessions.nodeHostAndPort(id);
}

bool FakeLiveViewContext::surroundViewShown(const tq::NodeID& id, int lens) const
{
    return m_sessions.surroundViewShown(id, lens);
}

bool FakeLiveViewContext::cameraOSCShown(const tq::NodeID& id, int lens) const
{
    return m_sessions.cameraOSCShown(id, lens);
}

void FakeLiveViewContext::retrieveNode(const tq::NodeID& id, bool enable)
{
    m_sessions.retrieveNode(id, enable);
}

QVector<tq::EPropertySet> FakeLiveViewContext::defaultRetrieveProperties(const tq::NodeID& id)
{
    return m_sessions.defaultRetrieveProperties(id);
}

void FakeLiveViewContext::showProperty(const tq::NodeID& id, tq::EPropertySet set, tq::ELongProperty property, int lens)
{
    m_sessions.showProperty(id, set, property, lens);
}

// up and lens convert into each other silently: (true, 0) written as (0, true) would arrive as up
// false and lens 1.
void FakeLiveViewContext::incrementProperty(const tq::NodeID& id, tq::EPropertySet set, tq::ELongProperty property,
                                            bool up, int lens)
{
    m_sessions.incrementProperty(id, set, property, up, lens);
}

void FakeLiveViewContext::flashNodes(const QStringList& nodes, bool store)
{
    m_sessions.flashNodes(nodes, store);
}

void FakeLiveViewContext::rebootNodes(const QStringList& nodes)
{
    m_sessions.rebootNodes(nodes);
}

bool FakeLiveViewContext::panoramaViewShown(const tq::NodeID& id, int lens) const
{
    return m_sessions.panoramaViewShown(id, lens);
}

bool FakeLiveViewContext::mountedAs(const tq::NodeID& id, int lens, EControlMode mounting) const
{
    return m_sessions.mountedAs(id, lens, mounting);
}

bool FakeLiveViewContext::setCameraProperty(const tq::NodeID& id, tq::EPropertySet set, tq::PropertyID property,
                                            const QString& value, bool commit)
{
    return m_sessions.setCameraProperty(id, set, property, value, commit);
}

QMap<tq::NodeID, boost::shared_ptr<tq::INodeConfigSession>> FakeLiveViewContext::nodeConfigSessions() const
{
    return m_sessions.nodeConfigSessions();
}

boost::shared_ptr<tq::IConciergeSession> FakeLiveViewContext::nodeConciergeSession(const tq::NodeID& id) const
{
    return m_sessions.nodeConciergeSession(id);
}

void FakeLiveViewContext::setNodePreviewSettings(const tq::NodeID& id, bool flag, const tq::SPreviewSettings& settings)
{
    m_sessions.setNodePreviewSettings(id, flag, settings);
}

bool FakeLiveViewContext::supportsProperty(const tq::NodeID& id, tq::PropertyID property) const
{
    return m_sessions.supportsProperty(id, property);
}

// Here lens precedes commit, the reverse of commitDisplayMode(): ending in (2, false) means lens 2
// without commit, and the swapped (false, 2) would become lens 0 with commit.
bool FakeLiveViewContext::defaultProperty(const tq::NodeID& id, tq::EPropertySet set, tq::PropertyID property,
                                          int lens, bool commit)
{
    return m_sessions.defaultProperty(id, set, property, lens, commit);
}

bool FakeLiveViewContext::hasMultiDisplays(const tq::NodeID& id, int lens) const
{
    return m_sessions.hasMultiDisplays(id, lens);
}

bool FakeLiveViewContext::lenseCorrection(const tq::NodeID& id, int lens) const
{
    return m_sessions.lenseCorrection(id, lens);
}

bool FakeLiveViewContext::supportsHorizontCorrection(const tq::NodeID& id, int lens) const
{
    return m_sessions.supportsHorizontCorrection(id, lens);
}

QRect FakeLiveViewContext::getCoordSystem(const tq::NodeID& id, bool lensOnly) const
{
    return m_sessions.getCoordSystem(id, lensOnly);
}

// Null for a key that was never passed to addAction(), so the caller has to test the pointer.
QAction* FakeLiveViewContext::getAction(EApplAction action) const
{
    return m_actions.getAction(action);
}

// False stands both for an unchecked action and for one never added; getAction() tells them apart.
bool FakeLiveViewContext::actionChecked(EApplAction action) const
{
    return m_actions.actionChecked(action);
}

// With silent true the mark changes without the action's signals, so slots connected to toggled()
// do not run. A missing or uncheckable action is left alone.
void FakeLiveViewContext::setActionChecked(EApplAction action, bool checked, bool silent)
{
    m_actions.setActionChecked(action, checked, silent);
}

bool FakeLiveViewContext::actionEnabled(EApplAction action) const
{
    return m_actions.actionEnabled(action);
}

// m_actions takes the scope and does not use it, so the action ends up the same whether 0 or
// another value is passed.
void FakeLiveViewContext::setActionEnabled(EApplAction action, bool enabled, int scope)
{
    m_actions.setActionEnabled(action, enabled, scope);
}

// True for any key that is not denied, even one without an action behind it.
bool FakeLiveViewContext::actionAllowed(EApplAction action) const
{
    return m_actions.actionAllowed(action);
}

// Like the other three animation calls it leaves only a journal entry, under the action's number,
// and works for keys never added.
void FakeLiveViewContext::startAnimatingAction(EApplAction action)
{
    m_actions.startAnimatingAction(action);
}

void FakeLiveViewContext::stopAnimatingAction(EApplAction action)
{
    m_actions.stopAnimatingAction(action);
}

void FakeLiveViewContext::animateActionOnce(EApplAction action)
{
    m_actions.animateActionOnce(action);
}

void FakeLiveViewContext::animateActionClicked(EApplAction action, int ms)
{
    m_actions.animateActionClicked(action, ms);
}

// The offset is handed on but not recorded by m_actions, so calls() cannot tell apart two overlays
// that differ only in it.
void FakeLiveViewContext::setActionOverlay(EApplAction action, const QString& picture, Qt::Alignment alignment,
                                           const QPoint& offset)
{
    m_actions.setActionOverlay(action, picture, alignment, offset);
}

QMenu* FakeLiveViewContext::getSubMenu(EApplAction action) const
{
    return m_actions.getSubMenu(action);
}

// A relative path is resolved against the test's working directory. Only the last suffix is
// dropped for the name, so theme.dark.css gives theme.dark.
void FakeLiveViewContext::setStyleSheetFile(const QString& path)
{
    m_actions.setStyleSheetFile(path);
}

// The handler is made at the first call and the same one is returned after that. The reference is
// good until the context is destroyed.
tq::MenuHandler& FakeLiveViewContext::menuHandler()
{
    return m_actions.menuHandler();
}

void FakeLiveViewContext::setToolBarContext(int context)
{
    m_actions.setToolBarContext(context);
}

void FakeLiveViewContext::clearOnScreenDisplay(bool clearTexts, bool clearProgress)
{
    m_onScreen.clearOnScreenDisplay(clearTexts, clearProgress);
}

tq::OnScreenDisplay* FakeLiveViewContext::onScreenDisplay()
{
    return m_onScreen.onScreenDisplay();
}

void FakeLiveViewContext::showCommitProgress()
{
    m_onScreen.showCommitProgress();
}

void FakeLiveViewContext::showCommitText(const QString& text)
{
    m_onScreen.showCommitText(text);
}

// Leads to no further work: applyLayoutSize(4) does not go on to layoutGeometry(4) or
// arrangeCameraOverview(4) here, so a family that needs them has to ask for each.
void FakeLiveViewContext::applyLayoutSize(int size)
{
    m_work.applyLayoutSize(size);
}

void FakeLiveViewContext::layoutGeometry(int size)
{
    m_work.layoutGeometry(size);
}

void FakeLiveViewContext::arrangeCameraOverview(int size)
{
    m_work.arrangeCameraOverview(size);
}

// retrieve stands before force. switchMainNode() has no retrieve flag and is a request of its own,
// not a short form of this one.
void FakeLiveViewContext::setMainNode(const tq::NodeID& id, bool retrieve, bool force)
{
    m_work.setMainNode(id, retrieve, force);
}

void FakeLiveViewContext::startViewing(bool extraImages, bool start)
{
    m_work.startViewing(extraImages, start);
}

void FakeLiveViewContext::arrangeSecondView()
{
    m_work.arrangeSecondView();
}

void FakeLiveViewContext::closeSecondView()
{
    m_work.closeSecondView();
}

void FakeLiveViewContext::setAlarmBehaviour()
{
    m_work.setAlarmBehaviour();
}

// Leaves the modes given to the two-argument setDisplayMode() alone: those went to m_sessions, and
// m_work was built with the journal only.
void FakeLiveViewContext::setDisplayMode()
{
    m_work.setDisplayMode();
}

void FakeLiveViewContext::switchMainNode(const tq::NodeID& id, bool force)
{
    m_work.switchMainNode(id, force);
}

void FakeLiveViewContext::addNewNodes(const tq::NodeIDList& nodes)
{
    m_work.addNewNodes(nodes);
}

void FakeLiveViewContext::getNewNodes(const tq::NodeIDList& nodes)
{
    m_work.getNewNodes(nodes);
}

void FakeLiveViewContext::fillCameraOverview()
{
    m_work.fillCameraOverview();
}

void FakeLiveViewContext::connectAudioActions()
{
    m_work.connectAudioActions();
}

void FakeLiveViewContext::enableImageActions(const tq::NodeID& id)
{
    m_work.enableImageActions(id);
}

void FakeLiveViewContext::updatePTZActions()
{
    m_work.updatePTZActions();
}

// Names no node, unlike commitDisplayMode(), and goes to m_work; it does not become a commit in
// m_sessions.
void FakeLiveViewContext::changeDisplayMode(const QString& mode, bool commit)
{
    m_work.changeDisplayMode(mode, commit);
}

void FakeLiveViewContext::showActiveEyeFrame()
{
    m_work.showActiveEyeFrame();
}

void FakeLiveViewContext::hideBusyState(const tq::NodeID& id)
{
    m_work.hideBusyState(id);
}

void FakeLiveViewContext::hideBusyBackgroundState(const tq::NodeID& id)
{
    m_work.hideBusyBackgroundState(id);
}

void FakeLiveViewContext::updateAudioActions(const tq::NodeID& id)
{
    m_work.updateAudioActions(id);
}

void FakeLiveViewContext::showPrivacyState(bool on)
{
    m_work.showPrivacyState(on);
}

void FakeLiveViewContext::fillBellProfileMenu(EApplAction action, const QMap<long, tq::SBellAddressee>& addressees,
                                              const QMap<long, tq::SBellProfiles>& profiles)
{
    m_work.fillBellProfileMenu(action, addressees, profiles);
}

void FakeLiveViewContext::nodesForUpdate()
{
    m_work.nodesForUpdate();
}

void FakeLiveViewContext::showSecondViewName(const tq::NodeID& id)
{
    m_work.showSecondViewName(id);
}

void FakeLiveViewContext::openSecondView(int kind)
{
    m_work.openSecondView(kind);
}

void FakeLiveViewContext::updateNodeLabels(const tq::NodeID& id)
{
    m_work.updateNodeLabels(id);
}

void FakeLiveViewContext::updatePrivacyAction(const tq::NodeID& id)
{
    m_work.updatePrivacyAction(id);
}

void FakeLiveViewContext::enableConciergeActions(const tq::NodeID& id)
{
    m_work.enableConciergeActions(id);
}

// Concerns m_work only; the node itself is retrieved through retrieveNode() in m_sessions, which
// this does not call.
void FakeLiveViewContext::retrieveNodeActions(const tq::NodeID& id, bool enable)
{
    m_work.retrieveNodeActions(id, enable);
}

void FakeLiveViewContext::connectNodeStore()
{
    m_work.connectNodeStore();
}

// The image-quality, frame-rate and mounting setters all take an EControlMode, so a mode passed to
// the wrong one of the three still compiles.
void FakeLiveViewContext::setImageQualityMode(EControlMode mode)
{
    m_work.setImageQualityMode(mode);
}

void FakeLiveViewContext::setFrameRateMode(EControlMode mode)
{
    m_work.setFrameRateMode(mode);
}

void FakeLiveViewContext::applyMountingMode(EControlMode mode)
{
    m_work.applyMountingMode(mode);
}

void FakeLiveViewContext::setControlModesStatusTip(const QVector<EControlMode>& modes)
{
    m_work.setControlModesStatusTip(modes);
}

QList<EControlMode> FakeLiveViewContext::currentControlModes(EControlMode mode, const bool* selected) const
{
    return m_work.currentControlModes(mode, selected);
}

QVector<QList<EControlMode>> FakeLiveViewContext::eyeControlModeMenus(EApplAction action) const
{
    return m_work.eyeControlModeMenus(action);
}

void FakeLiveViewContext::checkMountingActions(const tq::NodeID& id)
{
    m_work.checkMountingActions(id);
}

// Despite the wording this is a request that returns nothing; the question whether the mode is
// active is mainNodePanoConfigActive() in m_views.
void FakeLiveViewContext::panoConfigModeActive(const tq::NodeID& id)
{
    m_work.panoConfigModeActive(id);
}

void FakeLiveViewContext::followCameraImageModes(const tq::NodeID& id)
{
    m_work.followCameraImageModes(id);
}

} // namespace orvanetest
