#include "windows/OrvaneWindow.h"

#include "appblocks/LayoutViewer.h"
#include "appblocks/VideoElement.h"
#include "control/WindowSlotOwner.h"
#include "guitools/WindowFlags.h"
#include "options/TqOptionsDialog.h"

#include <QTimer>

// The window's side of LiveViewContext that no family does: what the
// families ask of the window is handed to the window's base classes (the
// layout window, the session window, the menu handler) and to the cameras'
// helpers. The forwarders to the families are in OrvaneWindowSlots.cpp and
// OrvaneWindowControlSlots.cpp.

tq::NodeViewPtr OrvaneWindow::allNodesView() const
{
    return nodesView();
}

QList<tq::NodeViewPtr> OrvaneWindow::environmentNodeViews() const
{
    QMap<QString, tq::NodeViewPtr>* views = environmentViews();
    return views ? views->values() : QList<tq::NodeViewPtr>();
}

QString OrvaneWindow::nodeHostAndPort(const tq::NodeID& id) const
{
    return tq::SessionWindow::nodeHostAndPort(id);
}

void OrvaneWindow::emitSaveNodes()
{
    emit saveNodes();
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

void OrvaneWindow::retrieveNodes(const tq::NodeIDList& nodes, bool enable)
{
    tq::SessionWindow::retrieveNodes(nodes, enable);
}

void OrvaneWindow::cancelNodes(const QStringList& nodes)
{
    tq::SessionWindow::cancelNodes(nodes);
}

void OrvaneWindow::enableNodeIO(tq::NodeWidget* widget, bool enable, bool flag)
{
    TqLayoutWindow::enableNodeIO(widget, enable, flag);
}

void OrvaneWindow::showOptionsDialog(bool doorStation, const tq::NodeID& id, const QStringList& nodes, int page,
                                     int flags)
{
    flashConfigs();
    QStringList cameras = nodes;
    TqOptionsDialog dialog(doorStation, id, &cameras, configSessions(), recordingDiskSessions(), conciergeSessions(),
                           soundListSessions(), NodeHelper::formattingSessions(), this,
                           tq::dialogFlags(false) & ~Qt::WindowMinimizeButtonHint);
    if (page != -1 && dialog.tabIndex(page) >= 0)
        dialog.tabs()->setCurrentIndex(dialog.tabIndex(page));
    dialog.setDirty(flags);
    const struct
    {
        const char* signal;
        const char* slot;
    } wiring[] = { { SIGNAL(reloadNode(tq::NodeID)), "retrieveActions(tq::NodeID)" },
                   { SIGNAL(nodeRebooted(tq::NodeID,bool)), "nodeRebooted(tq::NodeID,bool)" },
                   { SIGNAL(conciergeCommitted(tq::NodeID,bool)), "conciergeCommitted(tq::NodeID,bool)" },
                   { SIGNAL(nodeFormatting(tq::NodeID)), "showFormattingTool(tq::NodeID)" } };
    for (const auto& wire : wiring) {
        if (QObject* receiver = windowSlotOwner(this, wire.slot))
            connect(&dialog, wire.signal, receiver, (QByteArray("1") + wire.slot).constData());
    }
    dialog.exec();
}

bool OrvaneWindow::startAlarmSound(const QString& path)
{
    return TqLayoutWindow::startAlarmSound(path);
}

void OrvaneWindow::stopAlarmSound()
{
    TqLayoutWindow::stopAlarmSound();
}

bool OrvaneWindow::openHTTPServer(int port)
{
    return TqLayoutWindow::openHTTPServer(port);
}

QAbstractSocket::SocketError OrvaneWindow::httpServerError() const
{
    return TqLayoutWindow::httpServerError();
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

QMap<tq::NodeID, boost::shared_ptr<tq::IFormattingControlSession>> OrvaneWindow::formattingSessions()
{
    return NodeHelper::formattingSessions();
}

void OrvaneWindow::setNodeState(const tq::NodeID& id, int state) { NodeHelper::setNodeState(id, state); }

boost::shared_ptr<tq::IRecordingDiskSession> OrvaneWindow::getRecordingDiskSession(const tq::NodeID& id)
{
    return recordingDiskSessions().value(id);
}

void OrvaneWindow::deactivateOnScreenControl(tq::NodeWidget* widget, bool ptz, bool softPTZ)
{
    TqLayoutWindow::deactivateOnScreenControl(widget, ptz, softPTZ);
}

void OrvaneWindow::flashNodes(const QStringList& nodes, bool store)
{
    TqLayoutWindow::flashNodes(nodes, store);
}

void OrvaneWindow::rebootNodes(const QStringList& nodes)
{
    TqLayoutWindow::rebootNodes(nodes);
}

tq::UserManager* OrvaneWindow::userManager() const
{
    return tq::MenuHandler::userManager();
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

bool OrvaneWindow::supportsIntercom(const tq::NodeID& id) const
{
    return tq::NodeHelper::supportsIntercom(id);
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

tq::TqPEGTime OrvaneWindow::frameTime() const
{
    const tq::VideoElement* main = m_state.views[eDefaultView].elements.value(0);
    return main ? main->frameTime() : tq::TqPEGTime();
}

bool OrvaneWindow::supportsPropertySet(const tq::NodeID& id, tq::EPropertySet set) const
{
    return tq::NodeHelper::supportsPropertySet(id, set);
}

bool OrvaneWindow::supportsProperty(const tq::NodeID& id, tq::PropertyID property) const
{
    return tq::NodeHelper::supportsProperty(id, property);
}

bool OrvaneWindow::hasMultiDisplays(const tq::NodeID& id, int lens) const
{
    return tq::NodeHelper::hasMultiDisplays(id, lens);
}

bool OrvaneWindow::lenseCorrection(const tq::NodeID& id, int lens) const
{
    return tq::NodeHelper::lenseCorrection(id, lens);
}

bool OrvaneWindow::supportsHorizontCorrection(const tq::NodeID& id, int lens) const
{
    return tq::NodeHelper::supportsHorizontCorrection(id, lens);
}

QRect OrvaneWindow::getCoordSystem(const tq::NodeID& id, bool lensOnly) const
{
    return tq::NodeHelper::getCoordSystem(id, lensOnly);
}

bool OrvaneWindow::defaultProperty(const tq::NodeID& id, tq::EPropertySet set, tq::PropertyID property, int lens,
                                   bool commit)
{
    return tq::SessionWindow::defaultProperty(id, set, property, lens, commit);
}

bool OrvaneWindow::panoramaViewShown(const tq::NodeID& id, int lens) const
{
    return TqLayoutWindow::panoramaViewShown(id, lens);
}

bool OrvaneWindow::surroundViewShown(const tq::NodeID& id, int lens) const
{
    return tq::NodeHelper::surroundViewShown(id, lens);
}

bool OrvaneWindow::cameraOSCShown(const tq::NodeID& id, int lens) const
{
    return tq::NodeHelper::cameraOSCShown(id, lens);
}

void OrvaneWindow::retrieveNode(const tq::NodeID& id, bool enable)
{
    tq::SessionWindow::retrieveNode(id, enable);
}

QVector<tq::EPropertySet> OrvaneWindow::defaultRetrieveProperties(const tq::NodeID& id)
{
    return tq::SessionWindow::retrieveProperties(id);
}

void OrvaneWindow::enableSoftPTZ(tq::NodeWidget* widget, bool enable)
{
    TqLayoutWindow::enableSoftPTZ(widget, enable);
}

void OrvaneWindow::showProperty(const tq::NodeID& id, tq::EPropertySet set, tq::ELongProperty property, int lens)
{
    tq::SessionWindow::showProperty(id, set, property, lens);
}

void OrvaneWindow::incrementProperty(const tq::NodeID& id, tq::EPropertySet set, tq::ELongProperty property, bool up,
                                     int lens)
{
    tq::SessionWindow::incrementProperty(id, set, property, up, lens);
}

bool OrvaneWindow::mountedAs(const tq::NodeID& id, int lens, EControlMode mounting) const
{
    switch (mounting) {
    case 39:
        return ceilMounted(id, lens);
    case 40:
        return wallMounted(id, lens);
    case 41:
        return floorMounted(id, lens);
    default:
        return false;
    }
}

bool OrvaneWindow::mainNodeIsDualPano()
{
    if (!m_state.views[eDefaultView].elements.value(0))
        return false;
    return tq::NodeWidget::isTarnPano(m_state.mainNode, getConfigSession(m_state.mainNode));
}

bool OrvaneWindow::mainNodePanoConfigActive() const
{
    if (!m_state.views[eDefaultView].elements.value(0))
        return false;
    return tq::NodeWidget::isPanoViewConfigActive(m_state.mainNode, configSessions().value(m_state.mainNode));
}

bool OrvaneWindow::activateOnScreenControl(tq::NodeWidget* widget, bool checkZoom, int lens)
{
    return TqLayoutWindow::activateOnScreenControl(widget, checkZoom, lens);
}

bool OrvaneWindow::setCameraProperty(const tq::NodeID& id, tq::EPropertySet set, tq::PropertyID property,
                                     const QString& value, bool commit)
{
    return tq::SessionWindow::setProperty(id, set, property, value, commit);
}
