#include "support/FakeLiveViewContext.h"

#include "appblocks/CoreManager.h"
#include "appblocks/MenuHandler.h"
#include "appblocks/PlayerAggregate.h"
#include "appblocks/VideoElement.h"
#include "devicedriverkit/INodeConfigSession.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMetaObject>
#include <QPoint>
#include <QTimer>

namespace orvanetest {

namespace {

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The value of a Q_ARG for the journal: bool, int and QString as text, any
// other type by its name.
QString argumentText(const QGenericArgument& argument)
{
    const QByteArray type(argument.name());
    if (type == "bool")
        return flag(*static_cast<const bool*>(argument.data()));
    if (type == "int")
        return QString::number(*static_cast<const int*>(argument.data()));
    if (type == "QString" || type == "tq::NodeID")
        return *static_cast<const QString*>(argument.data());
    return QString::fromLatin1(type);
}

QString setList(const QVector<tq::EPropertySet>& sets)
{
    QStringList numbers;
    for (tq::EPropertySet set : sets)
        numbers.append(QString::number(int(set)));
    return numbers.join(QLatin1Char(' '));
}

} // namespace

FakeLiveViewContext::FakeLiveViewContext()
    : m_helperResult(true)
{
    m_window.setObjectName(QStringLiteral("Orvane"));
}

FakeLiveViewContext::~FakeLiveViewContext() = default;

tq::MenuHandler& FakeLiveViewContext::menuHandler()
{
    if (!m_menuHandler)
        m_menuHandler.reset(new tq::MenuHandler(&m_window, &m_window, nullptr, nullptr));
    return *m_menuHandler;
}

tq::PlayerAggregate& FakeLiveViewContext::playerAggregate()
{
    if (!m_player)
        m_player.reset(new tq::PlayerAggregate(&m_window, &menuHandler()));
    return *m_player;
}

tq::LayoutViewer* FakeLiveViewContext::layoutViewer() const
{
    return nullptr;
}

void FakeLiveViewContext::setToolBarContext(int context)
{
    record("setToolBarContext", { QString::number(context) });
}

// ---- Camera maintenance

void FakeLiveViewContext::cancelNodes(const QStringList& nodes)
{
    record("cancelNodes", { nodes.join(QLatin1Char(' ')) });
}

void FakeLiveViewContext::flashNodes(const QStringList& nodes, bool store)
{
    record("flashNodes", { nodes.join(QLatin1Char(' ')), flag(store) });
}

void FakeLiveViewContext::rebootNodes(const QStringList& nodes)
{
    record("rebootNodes", { nodes.join(QLatin1Char(' ')) });
}

void FakeLiveViewContext::retrieveNodeActions(const tq::NodeID& id, bool enable)
{
    record("retrieveActions", { id, flag(enable) });
}

void FakeLiveViewContext::connectNodeStore()
{
    record("connectNodeStore", {});
}

tq::UpdateAgent* FakeLiveViewContext::updateAgent() const
{
    return nullptr;
}

tq::UserManager* FakeLiveViewContext::userManager() const
{
    return nullptr;
}

void FakeLiveViewContext::applyLayoutSize(int size)
{
    record("applyLayoutSize", { QString::number(size) });
}

void FakeLiveViewContext::layoutGeometry(int size)
{
    record("layoutGeometry", { QString::number(size) });
}

void FakeLiveViewContext::arrangeCameraOverview(int size)
{
    record("arrangeCameraOverview", { QString::number(size) });
}

void FakeLiveViewContext::setMainNode(const tq::NodeID& id, bool retrieve, bool force)
{
    record("setMainNode", { id, flag(retrieve), flag(force) });
}

void FakeLiveViewContext::startViewing(bool extraImages, bool start)
{
    record("startViewing", { flag(extraImages), flag(start) });
}

void FakeLiveViewContext::arrangeSecondView()
{
    record("arrangeSecondView", {});
}

void FakeLiveViewContext::closeSecondView()
{
    record("closeSecondView", {});
}

void FakeLiveViewContext::setAlarmBehaviour()
{
    record("setAlarmBehaviour", {});
}

void FakeLiveViewContext::setDisplayMode()
{
    record("setDisplayMode", {});
}

void FakeLiveViewContext::switchMainNode(const tq::NodeID& id, bool force)
{
    record("switchMainNode", { id, flag(force) });
}

void FakeLiveViewContext::addNewNodes(const tq::NodeIDList& nodes)
{
    record("addNewNodes", { nodes.join(QLatin1Char(' ')) });
}

void FakeLiveViewContext::getNewNodes(const tq::NodeIDList& nodes)
{
    record("getNewNodes", { nodes.join(QLatin1Char(' ')) });
}

QString FakeLiveViewContext::displayModeOf(const tq::NodeID&, int) const
{
    return QString();
}

QSize FakeLiveViewContext::nodePreviewSize(const tq::NodeID&, bool) const
{
    return QSize();
}

void FakeLiveViewContext::enablePTZ(tq::NodeWidget*, bool enable, bool second)
{
    record("enablePTZ", { flag(enable), flag(second) });
}

// ---- Audio, microphone, intercom and door

void FakeLiveViewContext::acknowledgeNode(const tq::NodeID& id, tq::AlarmEvent::AckStatus status)
{
    record("acknowledgeNode", { id, QString::number(int(status)) });
}

bool FakeLiveViewContext::supportsPropertySet(const tq::NodeID& id, tq::EPropertySet set) const
{
    // The sets given for the camera, else its session's; a camera given
    // neither has every set.
    if (m_supportedSets.contains(id))
        return m_supportedSets.value(id).contains(int(set));
    const boost::shared_ptr<tq::INodeConfigSession> session = m_sessions.value(id);
    return !m_sessions.contains(id) || (session && session->hasPropertySet(set));
}

bool FakeLiveViewContext::supportsProperty(const tq::NodeID& id, tq::PropertyID property) const
{
    const boost::shared_ptr<tq::INodeConfigSession> session = m_sessions.value(id);
    return !m_sessions.contains(id) || (session && session->supports(property));
}

bool FakeLiveViewContext::defaultProperty(const tq::NodeID& id, tq::EPropertySet set, tq::PropertyID property,
                                          int lens, bool commit)
{
    return recordHelper("defaultProperty", { id, QString::number(int(set)), QString::number(property.value()),
                                             QString::number(lens), flag(commit) });
}

void FakeLiveViewContext::enableSessions(bool enable)
{
    record("enableSessions", { flag(enable) });
}

void FakeLiveViewContext::retrieveNodes(const tq::NodeIDList& nodes, bool enable)
{
    record("retrieveNodes", { nodes.join(QLatin1Char(' ')), flag(enable) });
}

void FakeLiveViewContext::fillCameraOverview()
{
    record("fillCameraOverview", {});
}

void FakeLiveViewContext::connectAudioActions()
{
    record("connectAudioActions", {});
}

void FakeLiveViewContext::enableImageActions(const tq::NodeID& id)
{
    record("enableImageActions", { id });
}

int FakeLiveViewContext::nodeState(const tq::NodeID& id) const
{
    return m_nodeStates.value(id, 3);
}

bool FakeLiveViewContext::supportsIntercom(const tq::NodeID& id) const
{
    return tq::CoreManager::doorstationNode(id);
}

bool FakeLiveViewContext::supportsPrivacyMode(const tq::NodeIDList& nodes) const
{
    return !nodes.isEmpty();
}

void FakeLiveViewContext::setNodeState(const tq::NodeID& id, int state)
{
    m_nodeStates.insert(id, state);
}

void FakeLiveViewContext::updatePTZActions()
{
    record("updatePTZActions", {});
}

void FakeLiveViewContext::setImageQualityMode(EControlMode mode)
{
    record("setImageQualityMode", { QString::number(mode) });
}

void FakeLiveViewContext::setFrameRateMode(EControlMode mode)
{
    record("setFrameRateMode", { QString::number(mode) });
}

void FakeLiveViewContext::applyMountingMode(EControlMode mode)
{
    record("applyMountingMode", { QString::number(mode) });
}

QList<EControlMode> FakeLiveViewContext::currentControlModes(EControlMode, const bool*) const
{
    return QList<EControlMode>();
}

bool FakeLiveViewContext::hasMultiDisplays(const tq::NodeID&, int) const
{
    return false;
}

bool FakeLiveViewContext::lenseCorrection(const tq::NodeID&, int) const
{
    return false;
}

bool FakeLiveViewContext::supportsHorizontCorrection(const tq::NodeID&, int) const
{
    return false;
}

QRect FakeLiveViewContext::getCoordSystem(const tq::NodeID&, bool) const
{
    return QRect();
}

QVector<QList<EControlMode>> FakeLiveViewContext::eyeControlModeMenus(EApplAction) const
{
    return QVector<QList<EControlMode>>();
}

void FakeLiveViewContext::checkMountingActions(const tq::NodeID& id)
{
    record("checkMountingActions", { id });
}

void FakeLiveViewContext::panoConfigModeActive(const tq::NodeID& id)
{
    record("panoConfigModeActive", { id });
}

void FakeLiveViewContext::followCameraImageModes(const tq::NodeID& id)
{
    record("followCameraImageModes", { id });
}

void FakeLiveViewContext::setControlModesStatusTip(const QVector<EControlMode>& modes)
{
    QStringList numbers;
    for (const EControlMode mode : modes)
        numbers << QString::number(mode);
    record("setControlModesStatusTip", { numbers.join(' ') });
}

QAction* FakeLiveViewContext::addAction(EApplAction action, bool checkable)
{
    QAction* entry = new QAction(QString::number(action), &m_window);
    entry->setCheckable(checkable);
    m_actions.insert(action, entry);
    return entry;
}

QMenu* FakeLiveViewContext::addSubMenu(EApplAction action)
{
    QMenu* menu = new QMenu(&m_window);
    m_menus.insert(action, menu);
    return menu;
}

void FakeLiveViewContext::addSlot(const char* signature)
{
    m_slots.insert(QMetaObject::normalizedSignature(signature));
}

void FakeLiveViewContext::addSlot(const char* signature, const std::function<void()>& run)
{
    addSlot(signature);
    m_slotBodies.insert(QMetaObject::normalizedSignature(signature), run);
}

void FakeLiveViewContext::setFocusedVideoElement(tq::VideoElement* element)
{
    m_focused = element;
}

void FakeLiveViewContext::setDisplayMode(const tq::NodeID& id, const QString& mode)
{
    m_displayModes.insert(id, mode);
}

void FakeLiveViewContext::setMultiView(const tq::NodeID& id, bool shown)
{
    if (shown)
        m_multiViews.insert(id);
    else
        m_multiViews.remove(id);
}

void FakeLiveViewContext::setActionAllowed(EApplAction action, bool allowed)
{
    if (allowed)
        m_denied.remove(action);
    else
        m_denied.insert(action);
}

void FakeLiveViewContext::setNodeViews(const tq::NodeViewPtr& used, const tq::NodeViewPtr& environment)
{
    m_used = used;
    m_environment = environment;
}

void FakeLiveViewContext::setHelperResult(bool result)
{
    m_helperResult = result;
}

QStringList FakeLiveViewContext::calls() const
{
    return m_calls;
}

void FakeLiveViewContext::clearCalls()
{
    m_calls.clear();
}

void FakeLiveViewContext::record(const char* name, const QStringList& arguments)
{
    m_calls.append(QString::fromLatin1(name) + QLatin1Char('(') + arguments.join(QLatin1Char(',')) +
                   QLatin1Char(')'));
}

bool FakeLiveViewContext::recordHelper(const char* name, const QStringList& arguments)
{
    record(name, arguments);
    return m_helperResult;
}

// ---- The window

QWidget* FakeLiveViewContext::windowWidget()
{
    return &m_window;
}

bool FakeLiveViewContext::invokeWhenPresent(const char* signature, QGenericArgument first, QGenericArgument second)
{
    if (!m_slots.contains(QMetaObject::normalizedSignature(signature)))
        return false;
    QByteArray name(signature);
    name.truncate(name.indexOf('('));
    QStringList arguments;
    for (const QGenericArgument& argument : { first, second }) {
        if (argument.name())
            arguments.append(argumentText(argument));
    }
    record(name.constData(), arguments);
    const std::function<void()> body = m_slotBodies.value(QMetaObject::normalizedSignature(signature));
    if (body)
        body();
    return true;
}

void FakeLiveViewContext::setFullScreen(Qt::WindowStates newState, Qt::WindowStates oldState)
{
    record("setFullScreen", { QString::number(int(newState)), QString::number(int(oldState)) });
}

// ---- Views and cameras

LiveViewContext::State& FakeLiveViewContext::state()
{
    return m_state;
}

tq::VideoElement* FakeLiveViewContext::mainVideoElement() const
{
    return m_state.views[qBound(0, m_state.currentView, sViewCount - 1)].elements.value(0);
}

tq::NodeViewPtr FakeLiveViewContext::usedNodesView() const
{
    return m_used;
}

tq::NodeViewPtr FakeLiveViewContext::environmentNodesView() const
{
    return m_environment;
}

// ---- Camera sessions

boost::shared_ptr<tq::INodeConfigSession> FakeLiveViewContext::getConfigSession(const tq::NodeID& id)
{
    return m_sessions.value(id);
}

bool FakeLiveViewContext::commitNode(const tq::NodeID& id, const QVector<tq::EPropertySet>& sets, bool flag)
{
    return recordHelper("commitNode", { id, setList(sets), QString::number(flag) });
}

bool FakeLiveViewContext::commitNode(const tq::NodeID& id, bool flag)
{
    return recordHelper("commitNode", { id, QString::number(flag) });
}

void FakeLiveViewContext::observeNodes(const QStringList& nodes, bool observe)
{
    record("observeNodes", { nodes.join(QLatin1Char(' ')), flag(observe) });
}

// ---- Property helpers

bool FakeLiveViewContext::setPTZProperty(const tq::NodeID& id, tq::PropertyID property, bool value)
{
    return recordHelper("setPTZProperty", { id, QString::number(quint32(property), 16), flag(value) });
}

bool FakeLiveViewContext::setPTZLock(const tq::NodeID& id, bool value)
{
    return recordHelper("setPTZLock", { id, flag(value) });
}

bool FakeLiveViewContext::setPanoramaPTZLock(const tq::NodeID& id, bool value)
{
    return recordHelper("setPanoramaPTZLock", { id, flag(value) });
}

bool FakeLiveViewContext::setPanoramaPTZFlag(const tq::NodeID& id)
{
    return recordHelper("setPanoramaPTZFlag", { id });
}

bool FakeLiveViewContext::commitDisplayMode(const tq::NodeID& id, const QString& mode, bool commit, int lens)
{
    return recordHelper("commitDisplayMode", { id, mode, flag(commit), QString::number(lens) });
}

bool FakeLiveViewContext::commitCameraEye(const tq::NodeID& id, const QString& lens)
{
    return recordHelper("commitCameraEye", { id, lens });
}

bool FakeLiveViewContext::commitShowExposureWindow(const tq::NodeID& id, const QString& value)
{
    return recordHelper("commitShowExposureWindow", { id, value });
}

bool FakeLiveViewContext::commitShowVideoMotionWindow(const tq::NodeID& id, const QString& value)
{
    return recordHelper("commitShowVideoMotionWindow", { id, value });
}

bool FakeLiveViewContext::commitExposureControl(const tq::NodeID& id, const QString& value, bool commit, int lens)
{
    return recordHelper("commitExposureControl", { id, value, flag(commit), QString::number(lens) });
}

bool FakeLiveViewContext::commitExposureWindow(const tq::NodeID& id, const QString& value, bool commit, int lens)
{
    return recordHelper("commitExposureWindow", { id, value, flag(commit), QString::number(lens) });
}

bool FakeLiveViewContext::setAudioRecording(const tq::NodeID& id, bool on)
{
    return recordHelper("setAudioRecording", { id, flag(on) });
}

bool FakeLiveViewContext::setRecordedImage(const tq::NodeID& id, bool fullImage)
{
    return recordHelper("setRecordedImage", { id, flag(fullImage) });
}

bool FakeLiveViewContext::setHandsFreeIntercom(const tq::NodeID& id)
{
    return recordHelper("setHandsFreeIntercom", { id });
}

// ---- On-screen display

tq::OnScreenDisplay* FakeLiveViewContext::onScreenDisplay()
{
    return &m_display;
}

void FakeLiveViewContext::showCommitProgress()
{
    record("showCommitProgress", {});
}

void FakeLiveViewContext::showCommitText(const QString& text)
{
    record("showCommitText", { text });
}

// ---- Actions and menus

QAction* FakeLiveViewContext::getAction(EApplAction action) const
{
    return m_actions.value(action);
}

bool FakeLiveViewContext::actionChecked(EApplAction action) const
{
    const QAction* entry = getAction(action);
    return entry && entry->isChecked();
}

void FakeLiveViewContext::setActionChecked(EApplAction action, bool checked, bool silent)
{
    QAction* entry = getAction(action);
    if (!entry || !entry->isCheckable())
        return;
    const bool blocked = entry->blockSignals(silent || entry->signalsBlocked());
    entry->setChecked(checked);
    entry->blockSignals(blocked);
}

bool FakeLiveViewContext::actionEnabled(EApplAction action) const
{
    const QAction* entry = getAction(action);
    return entry && entry->isEnabled();
}

void FakeLiveViewContext::setActionEnabled(EApplAction action, bool enabled, int)
{
    if (QAction* entry = getAction(action))
        entry->setEnabled(enabled);
}

QMenu* FakeLiveViewContext::getSubMenu(EApplAction action) const
{
    return m_menus.value(action);
}

void FakeLiveViewContext::setStyleSheetFile(const QString& path)
{
    record("setStyleSheetFile", { path });
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    tq::MenuHandler::sStyleSheetName = QFileInfo(path).completeBaseName();
    tq::MenuHandler::sStyleSheetString = QString::fromUtf8(file.readAll());
}

// ---- Memory buttons and input

QTimer* FakeLiveViewContext::windowTimer(const char* name) const
{
    return m_window.findChild<QTimer*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

void FakeLiveViewContext::changeDisplayMode(const QString& mode, bool commit)
{
    record("changeDisplayMode", { mode, flag(commit) });
}

void FakeLiveViewContext::showActiveEyeFrame()
{
    record("showActiveEyeFrame", {});
}

// ---- The cameras family's calls into later work

void FakeLiveViewContext::clearOnScreenDisplay(bool clearTexts, bool clearProgress)
{
    record("clearOnScreenDisplay", { flag(clearTexts), flag(clearProgress) });
}

void FakeLiveViewContext::hideBusyState(const tq::NodeID& id)
{
    record("hideBusyState", { id });
}

void FakeLiveViewContext::hideBusyBackgroundState(const tq::NodeID& id)
{
    record("hideBusyBackgroundState", { id });
}

void FakeLiveViewContext::updateAudioActions(const tq::NodeID& id)
{
    record("updateAudioActions", { id });
}

void FakeLiveViewContext::showPrivacyState(bool on)
{
    record("showPrivacyState", { flag(on) });
}

void FakeLiveViewContext::fillBellProfileMenu(EApplAction action, const QMap<long, tq::SBellAddressee>& addressees,
                                              const QMap<long, tq::SBellProfiles>&)
{
    record("fillBellProfileMenu", { QString::number(action), QString::number(addressees.size()) });
}

void FakeLiveViewContext::nodesForUpdate()
{
    record("nodesForUpdate", {});
}

void FakeLiveViewContext::showSecondViewName(const tq::NodeID& id)
{
    record("showSecondViewName", { id });
}

bool FakeLiveViewContext::mainNodePanoConfigActive() const
{
    return m_panoConfigActive || m_panoConfig;
}

void FakeLiveViewContext::setPanoConfigActive(bool active)
{
    m_panoConfigActive = active;
}

void FakeLiveViewContext::writeSettings()
{
    record("writeSettings", {});
}

void FakeLiveViewContext::openSecondView(int kind)
{
    record("openSecondView", { QString::number(kind) });
}

void FakeLiveViewContext::enableNodeIO(tq::NodeWidget*, bool enable, bool second)
{
    record("enableNodeIO", { flag(enable), flag(second) });
}

tq::VideoElement* FakeLiveViewContext::focusedVideoElement() const
{
    return m_focused;
}

QString FakeLiveViewContext::displayMode(const tq::NodeID& id, int) const
{
    return m_displayModes.value(id);
}

bool FakeLiveViewContext::multiViewShown(const tq::NodeID& id, int) const
{
    return m_multiViews.contains(id);
}

bool FakeLiveViewContext::actionAllowed(EApplAction action) const
{
    return !m_denied.contains(action);
}

void FakeLiveViewContext::startAnimatingAction(EApplAction action)
{
    record("startAnimatingAction", { QString::number(action) });
}

void FakeLiveViewContext::stopAnimatingAction(EApplAction action)
{
    record("stopAnimatingAction", { QString::number(action) });
}

void FakeLiveViewContext::animateActionOnce(EApplAction action)
{
    record("animateActionOnce", { QString::number(action) });
}

void FakeLiveViewContext::animateActionClicked(EApplAction action, int ms)
{
    record("animateActionClicked", { QString::number(action), QString::number(ms) });
}

void FakeLiveViewContext::setActionOverlay(EApplAction action, const QString& picture, Qt::Alignment alignment,
                                           const QPoint&)
{
    record("setActionOverlay", { QString::number(action), picture, QString::number(int(alignment), 16) });
}

// ---- Camera arrival, addition and removal

void FakeLiveViewContext::setAllNodesView(const tq::NodeViewPtr& all)
{
    m_all = all;
}

void FakeLiveViewContext::setNodeHostAndPort(const tq::NodeID& id, const QString& hostAndPort)
{
    m_hostAndPorts.insert(id, hostAndPort);
}

void FakeLiveViewContext::setShownNodes(const tq::NodeIDList& nodes)
{
    m_shownNodes = nodes;
    m_shownNodesGiven = true;
}

void FakeLiveViewContext::setStoredNodeArray(const char* arrayKey, const tq::NodeIDList& nodes)
{
    m_nodeArrays.insert(QByteArray(arrayKey), nodes);
}

tq::NodeIDList FakeLiveViewContext::storedNodeArray(const char* arrayKey) const
{
    return m_nodeArrays.value(QByteArray(arrayKey));
}

tq::NodeViewPtr FakeLiveViewContext::allNodesView() const
{
    return m_all;
}

QList<tq::NodeViewPtr> FakeLiveViewContext::environmentNodeViews() const
{
    return m_environment ? QList<tq::NodeViewPtr>{ m_environment } : QList<tq::NodeViewPtr>();
}

QString FakeLiveViewContext::nodeHostAndPort(const tq::NodeID& id) const
{
    return m_hostAndPorts.value(id);
}

void FakeLiveViewContext::updateNodeLabels(const tq::NodeID& id)
{
    record("updateNodeLabels", { id });
}

bool FakeLiveViewContext::nodeShown(const tq::NodeID& id) const
{
    if (m_shownNodesGiven)
        return m_shownNodes.contains(id);
    return m_state.views[qBound(0, m_state.currentView, sViewCount - 1)].nodes.contains(id);
}

void FakeLiveViewContext::emitSaveNodes()
{
    record("saveNodes", {});
}

tq::NodeIDList FakeLiveViewContext::readNodeArray(const char* arrayKey, int maximum) const
{
    return m_nodeArrays.value(QByteArray(arrayKey)).mid(0, maximum);
}

void FakeLiveViewContext::writeNodeArray(const char* arrayKey, const tq::NodeIDList& nodes)
{
    record("writeNodeArray", { QString::fromLatin1(arrayKey), nodes.join(QLatin1Char(' ')) });
    m_nodeArrays.insert(QByteArray(arrayKey), nodes);
}

QStringList callsNamed(const QStringList& calls, const QStringList& names)
{
    QStringList found;
    for (const QString& call : calls) {
        if (names.contains(call.section(QLatin1Char('('), 0, 0)))
            found.append(call);
    }
    return found;
}


QMap<tq::NodeID, boost::shared_ptr<tq::IFormattingControlSession>> FakeLiveViewContext::formattingSessions()
{
    return {};
}

boost::shared_ptr<tq::IRecordingDiskSession> FakeLiveViewContext::getRecordingDiskSession(const tq::NodeID&)
{
    return {};
}

// ---- Display mode, resolution and PTZ

void FakeLiveViewContext::setSupportedSets(const tq::NodeID& id, const QList<int>& sets)
{
    m_supportedSets.insert(id, sets);
}

void FakeLiveViewContext::setViewShown(const tq::NodeID& id, bool panorama, bool surround, bool onScreenControl)
{
    m_viewsShown.insert(id, { panorama, surround, onScreenControl });
}

void FakeLiveViewContext::setMounting(const tq::NodeID& id, int lens, EControlMode mounting)
{
    m_mountings.insert(qMakePair(id, lens), mounting);
}

void FakeLiveViewContext::setMainNodePano(bool dualPano, bool configActive)
{
    m_dualPano = dualPano;
    m_panoConfig = configActive;
}

bool FakeLiveViewContext::panoramaViewShown(const tq::NodeID& id, int) const
{
    return m_viewsShown.value(id, { false, false, false }).at(0);
}

bool FakeLiveViewContext::surroundViewShown(const tq::NodeID& id, int) const
{
    return m_viewsShown.value(id, { false, false, false }).at(1);
}

bool FakeLiveViewContext::cameraOSCShown(const tq::NodeID& id, int) const
{
    return m_viewsShown.value(id, { false, false, false }).at(2);
}

bool FakeLiveViewContext::mountedAs(const tq::NodeID& id, int lens, EControlMode mounting) const
{
    return m_mountings.value(qMakePair(id, lens), 0) == mounting;
}

bool FakeLiveViewContext::mainNodeIsDualPano()
{
    return m_dualPano;
}

bool FakeLiveViewContext::activateOnScreenControl(tq::NodeWidget*, bool checkZoom, int lens)
{
    return recordHelper("activateOnScreenControl", { flag(checkZoom), QString::number(lens) });
}

void FakeLiveViewContext::deactivateOnScreenControl(tq::NodeWidget*, bool ptz, bool softPTZ)
{
    record("deactivateOnScreenControl", { flag(ptz), flag(softPTZ) });
}

// ---- Status displays, gauges and session callbacks

void FakeLiveViewContext::setMainTimes(const tq::TqPEGTime& frame, double rate, const tq::TqPEGTime& event)
{
    m_frameTime = frame;
    m_frameRate = rate;
    m_eventTime = event;
}

void FakeLiveViewContext::setConfigSession(const tq::NodeID& id,
                                           const boost::shared_ptr<tq::INodeConfigSession>& session)
{
    m_sessions.insert(id, session);
}

tq::TqPEGTime FakeLiveViewContext::frameTime() const
{
    return m_frameTime;
}

double FakeLiveViewContext::frameRate() const
{
    return m_frameRate;
}

tq::TqPEGTime FakeLiveViewContext::eventTime() const
{
    return m_eventTime;
}

void FakeLiveViewContext::updatePrivacyAction(const tq::NodeID& id)
{
    record("updatePrivacyAction", { id });
}

void FakeLiveViewContext::retrieveNode(const tq::NodeID& id, bool enable)
{
    record("retrieveNode", { id, flag(enable) });
}

QVector<tq::EPropertySet> FakeLiveViewContext::defaultRetrieveProperties(const tq::NodeID&)
{
    return { tq::ePsImage, tq::ePsEvents };
}

void FakeLiveViewContext::enableSoftPTZ(tq::NodeWidget*, bool enable)
{
    record("enableSoftPTZ", { flag(enable) });
}

void FakeLiveViewContext::enableConciergeActions(const tq::NodeID& id)
{
    record("enableConciergeActions", { id });
}

void FakeLiveViewContext::showProperty(const tq::NodeID& id, tq::EPropertySet set, tq::ELongProperty property,
                                       int lens)
{
    record("showProperty",
           { id, QString::number(int(set)), QString::number(quint32(property)), QString::number(lens) });
}

void FakeLiveViewContext::incrementProperty(const tq::NodeID& id, tq::EPropertySet set, tq::ELongProperty property,
                                            bool up, int lens)
{
    record("incrementProperty", { id, QString::number(int(set)), QString::number(quint32(property)), flag(up),
                                  QString::number(lens) });
}

void FakeLiveViewContext::showOptionsDialog(bool doorStation, const tq::NodeID& id, const QStringList& nodes,
                                            int page, int flags)
{
    record("showOptionsDialog",
           { flag(doorStation), id, nodes.join(QLatin1Char(' ')), QString::number(page), QString::number(flags) });
}

bool FakeLiveViewContext::setCameraProperty(const tq::NodeID& id, tq::EPropertySet set, tq::PropertyID property,
                                            const QString& value, bool commit)
{
    return recordHelper("setCameraProperty", { id, QString::number(int(set)),
                                               QStringLiteral("0x") + QString::number(property.value(), 16), value,
                                               flag(commit) });
}

// ---- Alarms, rings, the notification listener and the event store

void FakeLiveViewContext::setListenerResult(bool result)
{
    m_listenerResult = result;
}

void FakeLiveViewContext::setStreamValues(double frameRate, const tq::TqPEGTime& streamTime,
                                          const tq::TqPEGTime& eventTime)
{
    m_frameRate = frameRate;
    m_frameTime = streamTime;
    m_eventTime = eventTime;
}

bool FakeLiveViewContext::allNodesShown(const tq::NodeIDList& ids) const
{
    for (const tq::NodeID& id : ids) {
        if (!nodeShown(id))
            return false;
    }
    return true;
}

bool FakeLiveViewContext::startAlarmSound(const QString& path)
{
    record("startAlarmSound", { path });
    return true;
}

void FakeLiveViewContext::stopAlarmSound()
{
    record("stopAlarmSound", {});
}

bool FakeLiveViewContext::openHTTPServer(int port)
{
    record("openHTTPServer", { QString::number(port) });
    return m_listenerResult;
}

QMap<tq::NodeID, boost::shared_ptr<tq::INodeConfigSession>> FakeLiveViewContext::nodeConfigSessions() const
{
    return {};
}

boost::shared_ptr<tq::IConciergeSession> FakeLiveViewContext::nodeConciergeSession(const tq::NodeID&) const
{
    return {};
}

void FakeLiveViewContext::setNodePreviewSettings(const tq::NodeID& id, bool flag, const tq::SPreviewSettings&)
{
    record("setNodePreviewSettings", { id, flag ? QStringLiteral("true") : QStringLiteral("false") });
}

double FakeLiveViewContext::streamFrameRate() const
{
    return m_frameRate;
}

tq::TqPEGTime FakeLiveViewContext::lastStreamTime() const
{
    return m_frameTime;
}

tq::TqPEGTime FakeLiveViewContext::currentEventTime() const
{
    return m_eventTime;
}

} // namespace orvanetest
