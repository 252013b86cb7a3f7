#pragma once

#include "control/LiveViewContext.h"
#include "viewwidgets/OnScreenDisplay.h"

#include <QMainWindow>

#include <QMap>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace orvanetest {

// The live-view window as a slot family sees it, without the window: a
// plain widget, a state record, the actions and sub-menus a test gives it,
// and a journal of what the family asked. It plays every role of the
// window; a family's test builds the family over this fake, passed once for
// each role the family's constructor names, and reads calls().
//
// Journal entries are "name(arguments)", arguments separated by ",", lists
// joined with " " ("commitNode(cam-01,0 2,1)", "switchLayout(Camera
// Overview,false)"). invokeWhenPresent records only slots the fake has
// (addSlot); the rest, like a slot of the window not built yet, is absent.
// The window is a plain main window with a menu handler of its own over
// it (menuHandler) and a player aggregate; it has no layout viewer. The
// layouts operations, the tool-bar context and the work of later families
// are only recorded; so are the animations and overlays of the actions.
// A slot given with a body (addSlot(signature, run)) also runs it, so that a
// test can join two families through the window's slot as the window does.
// windowTimer finds the timers that families made with the fake window as
// parent. setStyleSheetFile does what the family relies on of the menu handler: a
// readable file's base name becomes sStyleSheetName and its text
// sStyleSheetString; an unreadable one changes nothing.
class FakeLiveViewContext : public LiveViewContext
{
public:
    FakeLiveViewContext();
    ~FakeLiveViewContext() override;

    // ---- Set-up
    QAction* addAction(EApplAction action, bool checkable);
    QMenu* addSubMenu(EApplAction action);
    void addSlot(const char* signature);
    void addSlot(const char* signature, const std::function<void()>& run);
    void setFocusedVideoElement(tq::VideoElement* element);
    // What displayMode and multiViewShown answer for a camera (any lens).
    void setDisplayMode(const tq::NodeID& id, const QString& mode);
    void setMultiView(const tq::NodeID& id, bool shown);
    // Every action is allowed until denied here.
    void setActionAllowed(EApplAction action, bool allowed);
    void setNodeViews(const tq::NodeViewPtr& used, const tq::NodeViewPtr& environment);
    // What the property helpers and commitNode answer (default true).
    void setHelperResult(bool result);
    // Camera arrival and removal: the all-cameras view (the environment
    // view is the one environment of environmentNodeViews), the address
    // the window last saw a camera at, the cameras the current view shows,
    // and the stored camera lists (writeNodeArray records and keeps them).
    void setAllNodesView(const tq::NodeViewPtr& all);
    void setNodeHostAndPort(const tq::NodeID& id, const QString& hostAndPort);
    void setShownNodes(const tq::NodeIDList& nodes);
    void setStoredNodeArray(const char* arrayKey, const tq::NodeIDList& nodes);
    tq::NodeIDList storedNodeArray(const char* arrayKey) const;
    // Display mode, resolution and PTZ: the property sets a camera supports
    // (none until given), what it shows (any lens), the mountings it reports
    // per lens, and whether the main camera is the dual-lens panorama model
    // and in its configuration mode.
    void setSupportedSets(const tq::NodeID& id, const QList<int>& sets);
    void setViewShown(const tq::NodeID& id, bool panorama, bool surround, bool onScreenControl);
    void setMounting(const tq::NodeID& id, int lens, EControlMode mounting);
    void setMainNodePano(bool dualPano, bool configActive);

    // ---- What the family asked, oldest first
    QStringList calls() const;
    void clearCalls();

    // ---- LiveViewContext
    QWidget* windowWidget() override;
    bool invokeWhenPresent(const char* signature, QGenericArgument first = QGenericArgument(),
                           QGenericArgument second = QGenericArgument()) override;
    void setFullScreen(Qt::WindowStates newState, Qt::WindowStates oldState) override;
    tq::LayoutViewer* layoutViewer() const override;
    tq::PlayerAggregate& playerAggregate() override;
    void applyLayoutSize(int size) override;
    void layoutGeometry(int size) override;
    void arrangeCameraOverview(int size) override;
    void setMainNode(const tq::NodeID& id, bool retrieve, bool force) override;
    void startViewing(bool extraImages, bool start) override;
    void arrangeSecondView() override;
    void closeSecondView() override;
    void setAlarmBehaviour() override;
    void setDisplayMode() override;
    void switchMainNode(const tq::NodeID& id, bool force) override;
    void addNewNodes(const tq::NodeIDList& nodes) override;
    void getNewNodes(const tq::NodeIDList& nodes) override;
    // No camera has a session here: no display mode, no preview size.
    QString displayModeOf(const tq::NodeID& id, int lens) const override;
    QSize nodePreviewSize(const tq::NodeID& id, bool minimised) const override;
    void enablePTZ(tq::NodeWidget* widget, bool enable, bool flag) override;
    // Audio, microphone, intercom and door: the acknowledgement is only
    // recorded; every camera supports every property set.
    void acknowledgeNode(const tq::NodeID& id, tq::AlarmEvent::AckStatus status) override;
    bool supportsPropertySet(const tq::NodeID& id, tq::EPropertySet set) const override;
    // A camera's property: its session's (every property without one); the
    // default is only recorded ("defaultProperty(cam-01,0,33554432,1,0)").
    bool supportsProperty(const tq::NodeID& id, tq::PropertyID property) const override;
    // No multi displays, lens or horizon correction; no coordinates.
    bool hasMultiDisplays(const tq::NodeID& id, int lens) const override;
    bool lenseCorrection(const tq::NodeID& id, int lens) const override;
    bool supportsHorizontCorrection(const tq::NodeID& id, int lens) const override;
    QRect getCoordSystem(const tq::NodeID& id, bool lensOnly) const override;
    bool defaultProperty(const tq::NodeID& id, tq::EPropertySet set, tq::PropertyID property, int lens,
                         bool commit) override;
    void enableSessions(bool enable) override;
    void retrieveNodes(const tq::NodeIDList& nodes, bool enable) override;
    void fillCameraOverview() override;
    void connectAudioActions() override;
    void enableImageActions(const tq::NodeID& id) override;
    void updatePTZActions() override;
    // Camera control's image modes and status tips: recorded.
    void setImageQualityMode(EControlMode mode) override;
    void setFrameRateMode(EControlMode mode) override;
    void applyMountingMode(EControlMode mode) override;
    void setControlModesStatusTip(const QVector<EControlMode>& modes) override;
    // No other family's mode: an empty list.
    QList<EControlMode> currentControlModes(EControlMode mode, const bool* selected) const override;
    // What the image actions ask: recorded; no mounting lists.
    QVector<QList<EControlMode>> eyeControlModeMenus(EApplAction action) const override;
    void checkMountingActions(const tq::NodeID& id) override;
    void panoConfigModeActive(const tq::NodeID& id) override;
    void followCameraImageModes(const tq::NodeID& id) override;
    State& state() override;
    tq::VideoElement* mainVideoElement() const override;
    tq::NodeViewPtr usedNodesView() const override;
    tq::NodeViewPtr environmentNodesView() const override;
    boost::shared_ptr<tq::INodeConfigSession> getConfigSession(const tq::NodeID& id) override;
    bool commitNode(const tq::NodeID& id, const QVector<tq::EPropertySet>& sets, bool flag) override;
    bool commitNode(const tq::NodeID& id, bool flag) override;
    void observeNodes(const QStringList& nodes, bool observe) override;
    int nodeState(const tq::NodeID& id) const override;
    bool supportsPrivacyMode(const tq::NodeIDList& nodes) const override;
    // A door station of the simulation has an intercom.
    bool supportsIntercom(const tq::NodeID& id) const override;
    // What nodeState answers for a camera (default 3, reachable); the
    // launchers set it too.
    void setNodeState(const tq::NodeID& id, int state) override;
    bool setPTZProperty(const tq::NodeID& id, tq::PropertyID property, bool value) override;
    bool setPTZLock(const tq::NodeID& id, bool value) override;
    bool setPanoramaPTZLock(const tq::NodeID& id, bool value) override;
    bool setPanoramaPTZFlag(const tq::NodeID& id) override;
    bool commitDisplayMode(const tq::NodeID& id, const QString& mode, bool commit, int lens) override;
    bool commitCameraEye(const tq::NodeID& id, const QString& lens) override;
    bool commitShowExposureWindow(const tq::NodeID& id, const QString& value) override;
    bool commitShowVideoMotionWindow(const tq::NodeID& id, const QString& value) override;
    bool commitExposureControl(const tq::NodeID& id, const QString& value, bool commit, int lens) override;
    bool commitExposureWindow(const tq::NodeID& id, const QString& value, bool commit, int lens) override;
    bool setAudioRecording(const tq::NodeID& id, bool on) override;
    bool setRecordedImage(const tq::NodeID& id, bool fullImage) override;
    bool setHandsFreeIntercom(const tq::NodeID& id) override;
    tq::OnScreenDisplay* onScreenDisplay() override;
    void showCommitProgress() override;
    void showCommitText(const QString& text) override;
    QAction* getAction(EApplAction action) const override;
    bool actionChecked(EApplAction action) const override;
    void setActionChecked(EApplAction action, bool checked, bool silent) override;
    bool actionEnabled(EApplAction action) const override;
    void setActionEnabled(EApplAction action, bool enabled, int scope = 0) override;
    QMenu* getSubMenu(EApplAction action) const override;
    void setStyleSheetFile(const QString& path) override;
    tq::MenuHandler& menuHandler() override;
    void setToolBarContext(int context) override;
    QTimer* windowTimer(const char* name) const override;
    void changeDisplayMode(const QString& mode, bool commit) override;
    void showActiveEyeFrame() override;
    // The cameras family's calls into later work: recorded;
    // mainNodePanoConfigActive answers what setPanoConfigActive gave.
    void clearOnScreenDisplay(bool clearTexts, bool clearProgress) override;
    void hideBusyState(const tq::NodeID& id) override;
    void hideBusyBackgroundState(const tq::NodeID& id) override;
    void updateAudioActions(const tq::NodeID& id) override;
    void showPrivacyState(bool on) override;
    void fillBellProfileMenu(EApplAction action, const QMap<long, tq::SBellAddressee>& addressees,
                             const QMap<long, tq::SBellProfiles>& profiles) override;
    void nodesForUpdate() override;
    void showSecondViewName(const tq::NodeID& id) override;
    bool mainNodePanoConfigActive() const override;
    void setPanoConfigActive(bool active);
    void writeSettings() override;
    void cancelNodes(const QStringList& nodes) override;
    void enableNodeIO(tq::NodeWidget* widget, bool enable, bool flag) override;
    void openSecondView(int kind) override;
    tq::VideoElement* focusedVideoElement() const override;
    QString displayMode(const tq::NodeID& id, int lens) const override;
    bool multiViewShown(const tq::NodeID& id, int lens) const override;
    bool actionAllowed(EApplAction action) const override;
    // Launchers: recorded; no formatting sessions.
    QMap<tq::NodeID, boost::shared_ptr<tq::IFormattingControlSession>> formattingSessions() override;
    void deactivateOnScreenControl(tq::NodeWidget* widget, bool ptz, bool softPTZ) override;
    // Launchers: no recording-disk sessions.
    boost::shared_ptr<tq::IRecordingDiskSession> getRecordingDiskSession(const tq::NodeID& id) override;
    void startAnimatingAction(EApplAction action) override;
    void stopAnimatingAction(EApplAction action) override;
    void animateActionOnce(EApplAction action) override;
    void animateActionClicked(EApplAction action, int ms) override;
    void setActionOverlay(EApplAction action, const QString& picture, Qt::Alignment alignment,
                          const QPoint& offset) override;
    // Camera arrival, addition and removal ("saveNodes()" for emitSaveNodes).
    tq::NodeViewPtr allNodesView() const override;
    QList<tq::NodeViewPtr> environmentNodeViews() const override;
    QString nodeHostAndPort(const tq::NodeID& id) const override;
    void updateNodeLabels(const tq::NodeID& id) override;
    bool nodeShown(const tq::NodeID& id) const override;
    void emitSaveNodes() override;
    tq::NodeIDList readNodeArray(const char* arrayKey, int maximum) const override;
    void writeNodeArray(const char* arrayKey, const tq::NodeIDList& nodes) override;

    // ---- Status displays, gauges and session callbacks: the main image's
    // times and rate as set here (unset and 0 at first); a camera's session
    // as given (getConfigSession and supportsPropertySet answer from it);
    // the rest is recorded ("showProperty(cam-01,0,33554435,1)").
    void setMainTimes(const tq::TqPEGTime& frame, double rate, const tq::TqPEGTime& event);
    void setConfigSession(const tq::NodeID& id, const boost::shared_ptr<tq::INodeConfigSession>& session);
    tq::TqPEGTime frameTime() const override;
    double frameRate() const override;
    tq::TqPEGTime eventTime() const override;
    bool surroundViewShown(const tq::NodeID& id, int lens) const override;
    bool cameraOSCShown(const tq::NodeID& id, int lens) const override;
    void updatePrivacyAction(const tq::NodeID& id) override;
    void retrieveNode(const tq::NodeID& id, bool enable) override;
    QVector<tq::EPropertySet> defaultRetrieveProperties(const tq::NodeID& id) override;
    void enableSoftPTZ(tq::NodeWidget* widget, bool enable) override;
    void enableConciergeActions(const tq::NodeID& id) override;
    void showProperty(const tq::NodeID& id, tq::EPropertySet set, tq::ELongProperty property, int lens) override;
    void incrementProperty(const tq::NodeID& id, tq::EPropertySet set, tq::ELongProperty property, bool up,
                           int lens) override;
    void showOptionsDialog(bool doorStation, const tq::NodeID& id, const QStringList& nodes, int page,
                           int flags) override;
    // Camera maintenance: journalled; no update client.
    void flashNodes(const QStringList& nodes, bool store) override;
    void rebootNodes(const QStringList& nodes) override;
    void retrieveNodeActions(const tq::NodeID& id, bool enable) override;
    void connectNodeStore() override;
    tq::UpdateAgent* updateAgent() const override;
    tq::UserManager* userManager() const override;
    // Display mode, resolution and PTZ (the switches, the second view and
    // setCameraProperty are recorded).
    bool panoramaViewShown(const tq::NodeID& id, int lens) const override;
    bool mountedAs(const tq::NodeID& id, int lens, EControlMode mounting) const override;
    bool mainNodeIsDualPano() override;
    bool activateOnScreenControl(tq::NodeWidget* widget, bool checkZoom, int lens) override;
    bool setCameraProperty(const tq::NodeID& id, tq::EPropertySet set, tq::PropertyID property, const QString& value,
                           bool commit) override;

    // ---- Alarms, rings, the notification listener and the event store:
    // shown cameras are those set here; the sound, the acknowledgement and
    // the listener are journaled; openHTTPServer answers as set (default
    // true); no camera has a session; the stream values are set here.
    void setListenerResult(bool result);
    void setStreamValues(double frameRate, const tq::TqPEGTime& streamTime, const tq::TqPEGTime& eventTime);
    bool allNodesShown(const tq::NodeIDList& ids) const override;
    bool startAlarmSound(const QString& path) override;
    void stopAlarmSound() override;
    bool openHTTPServer(int port) override;
    QMap<tq::NodeID, boost::shared_ptr<tq::INodeConfigSession>> nodeConfigSessions() const override;
    boost::shared_ptr<tq::IConciergeSession> nodeConciergeSession(const tq::NodeID& id) const override;
    void setNodePreviewSettings(const tq::NodeID& id, bool flag, const tq::SPreviewSettings& settings) override;
    double streamFrameRate() const override;
    tq::TqPEGTime lastStreamTime() const override;
    tq::TqPEGTime currentEventTime() const override;

private:
    void record(const char* name, const QStringList& arguments);
    bool recordHelper(const char* name, const QStringList& arguments);

    QMainWindow m_window;
    State m_state;
    tq::OnScreenDisplay m_display;
    tq::NodeViewPtr m_used;
    tq::NodeViewPtr m_environment;
    QMap<EApplAction, QAction*> m_actions;
    QMap<EApplAction, QMenu*> m_menus;
    QSet<QByteArray> m_slots;
    QMap<QByteArray, std::function<void()>> m_slotBodies;
    QPointer<tq::VideoElement> m_focused;
    QMap<tq::NodeID, QString> m_displayModes;
    QSet<tq::NodeID> m_multiViews;
    QSet<EApplAction> m_denied;
    QMap<tq::NodeID, int> m_nodeStates;
    bool m_panoConfigActive = false;
    QMap<tq::NodeID, QList<int>> m_supportedSets;
    QMap<tq::NodeID, QList<bool>> m_viewsShown; // panorama, surround, on-screen control
    QMap<QPair<tq::NodeID, int>, EControlMode> m_mountings;
    bool m_dualPano = false;
    bool m_panoConfig = false;
    QStringList m_calls;
    bool m_helperResult;
    tq::TqPEGTime m_frameTime;
    double m_frameRate = 0.0;
    tq::TqPEGTime m_eventTime;
    QMap<tq::NodeID, boost::shared_ptr<tq::INodeConfigSession>> m_sessions;
    std::unique_ptr<tq::MenuHandler> m_menuHandler;
    std::unique_ptr<tq::PlayerAggregate> m_player;
    tq::NodeViewPtr m_all;
    QMap<tq::NodeID, QString> m_hostAndPorts;
    tq::NodeIDList m_shownNodes;
    QMap<QByteArray, tq::NodeIDList> m_nodeArrays;
    // Once a test gives the shown cameras, they alone are shown; before,
    // the current view's cameras are.
    bool m_shownNodesGiven = false;
    bool m_listenerResult = true;
};

// The entries of a journal ("name(arguments)") whose name is one of names,
// in their order: what a test compares of a family's or an element's calls.
QStringList callsNamed(const QStringList& calls, const QStringList& names);

} // namespace orvanetest
