#pragma once

#include "TqTypes.h"
#include "control/LiveViewContext.h"
#include "core/EPreferencesPage.h"
#include "devicestore/NodeView.h"
#include "printkit/PrintDialog.h"
#include "RequestID.h"
#include "devicedriverkit/SBellAddressee.h"
#include "devicedriverkit/SBellProfiles.h"
#include "devicedriverkit/SubViewFlags.h"
#include "vocabulary/TStatusInfo.h"
#include "windows/TqLayoutWindow.h"

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <memory>

class LiveViewAudio;
class LiveViewCameraList;
class LiveViewAccess;
class LiveViewCentralLayout;
class LiveViewControlModes;
class LiveViewDisplayMode;
class LiveViewDoorStation;
class LiveViewPrivacy;
class LiveViewNotifications;
class LiveViewAlarms;
class LiveViewCentralLayout;
class LiveViewEvents;
class LiveViewInput;
class LiveViewLaunchers;
class LiveViewLayouts;
class LiveViewMaintenance;
class LiveViewMemoryButtons;
class LiveViewMenus;
class LiveViewNodes;
class LiveViewOperationMode;
class LiveViewPTZ;
class LiveViewPlayerContext;
class LiveViewSecondView;
class LiveViewSessionActions;
class LiveViewSettings;
class LiveViewStatus;
class LiveViewGauges;
class LiveViewEditContext;
class LiveViewExposureWindows;
class LiveViewVideoMotionWindows;
class LiveViewAnalytics;
class LiveViewObscuredAreas;
class LiveViewImageActions;
class LiveViewCustomSize;
class LiveViewGeometryCorrections;
class LiveViewStreams;
class LiveViewStyleSheets;
class LiveViewWindowStates;
class QAction;
class QEvent;
class QJoyStickAxisMotionEvent;
class QJoyStickButtonPressEvent;
class QJoyStickButtonReleaseEvent;
class QKeyEvent;
class QMouseEvent;
class QResizeEvent;
class QWheelEvent;

namespace tq {
class TqAlarmPlanner;
} // namespace tq
using tq::TqAlarmPlanner;

namespace tq {
class HttpResponse;
class Fader;
class OnScreenCounter;
class NodeInquiryWindow;
class PlayerAggregate;
class Property;
class UpdateAgent;
class UserManager;
class VideoElement;
} // namespace tq

// The live-view window of user level 0: the one window in which the user
// watches the cameras in use, in one of three built-in layout views.
//
// Composition: the window's slots come in families (style sheets, settings,
// and the many to come: layouts, cameras, alarms, camera control ...). Each
// family is a class of its own that owns its state and timers and sees the
// window only through the roles of LiveViewContext that its constructor
// names (views, sessions, actions, on-screen display ...), which the window
// implements. The window keeps every slot as a one-line forwarder to its
// family (the action table connects to the window's slots by signature, and
// other code calls them by name), the state that several families read
// (LiveViewShared::State), and its own shell: construction, teardown, events and printing.
// The shell is in OrvaneWindow.cpp; the forwarders are in OrvaneWindowSlots.cpp
// (the window's own families) and OrvaneWindowControlSlots.cpp (the
// camera-control families), one group per family; what the families ask of
// the window's base classes is in OrvaneWindowRoles.cpp.
// See docs/live-view.md, "Live-view window composition".
//
// It is built in two stages: the constructor sets the window up (name
// "Orvane", status bar, node observer, the environment's node view), then
// the creator calls initWindow(firstTime), which reads the settings, restores
// geometry and camera lists, builds the menus, applies the style sheet and
// restores the remaining window settings. The creator shows the window when
// initWindow returns true.
//
// The window is deleted when it is closed; while clip exports run, closing
// asks first ("Confirm Abort"). The destructor stops observing, releases the
// video elements the layout engine does not hold and writes the audio and
// window settings.
class OrvaneWindow : public TqLayoutWindow, public LiveViewContext
{
    Q_OBJECT
public:
    // users: the application's user manager; nodes: all cameras ("Nodes");
    // usedNodes: the cameras in use ("UsedNodes"); environmentNodes: the
    // view of the active network environment; environmentViews: the
    // application's views by environment; updateAgent: the application's
    // update client (may be null).
    OrvaneWindow(tq::UserManager* users, const tq::NodeViewPtr& nodes, const tq::NodeViewPtr& usedNodes,
                 const tq::NodeViewPtr& environmentNodes, QMap<QString, tq::NodeViewPtr>* environmentViews,
                 tq::UpdateAgent* updateAgent, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OrvaneWindow() override;

    // The second stage of construction; firstTime is the application's
    // first-run flag. Returns true: the window is to be shown.
    bool initWindow(bool firstTime);

    // Main window
    void retranslate() override;
    // False keeps the window open: the user chose to let running exports
    // continue.
    bool maybeSave() override;

    // Menu handler. The window builds its menus itself (not the base's).
    void setupMenus(EUserLevel level) override;
    void setupToolBars(EUserLevel level) override;
    void addToolBars(QMainWindow* window, EUserLevel level) override;
    void connectActions() override;
    // The baseline of the actions for the current view and main camera.
    void enableActions() override;
    // Gives the text to the status bar, the layout viewer and every video
    // element of the three views.
    void setStyleSheetString(const QString& text) override;
    // Hands the path to the menu handler, which reads the file.
    void setStyleSheetFile(const QString& path) override;
    // Loads the named style sheet of the folder, or its first one when the
    // name is not among them; nothing without style sheets.
    virtual void applyStyleSheet(const QString& name);
    using tq::MenuHandler::print;
    using QWidget::setStyleSheet;

    // The folder of the style sheets: "StyleSheets" beside the program.
    static QString styleSheetsFolder();

    int currentView() const;
    int layoutSize() const;
    bool toolBarsShown() const;
    bool pictureBarShown() const;
    const ViewRecord& viewRecord(int view) const;
    tq::NodeID mainNode() const;
    // A camera is shown by the current view's elements; every one of the
    // list is (true for none).
    bool nodeShown(const tq::NodeID& id) const override;
    bool allNodesShown(const tq::NodeIDList& ids) const override;
    bool nodesUpToDate() const;
    // The window follows the node view of the active network environment
    // (its cameras become the Default View's and the Mini Viewer's).
    void setNodeView(const tq::NodeViewPtr& view);
    // The cameras of the current view.
    tq::NodeIDList layoutNodeIds() const;
    // The main camera's panorama configuration mode is active: warns once
    // each time the camera became the main camera (warnPanoConfigMode).
    void panoConfigModeActive(const tq::NodeID& id) override;
    void followCameraImageModes(const tq::NodeID& id) override;
    void warnPanoConfigMode();

    // ---- LiveViewContext: what the slot families see of the window
    QWidget* windowWidget() override;
    bool invokeWhenPresent(const char* signature, QGenericArgument first = QGenericArgument(),
                           QGenericArgument second = QGenericArgument()) override;
    // Changes the window state (normal, maximised, full screen, minimised).
    void setFullScreen(Qt::WindowStates newState, Qt::WindowStates oldState) override;
    tq::LayoutViewer* layoutViewer() const override;
    tq::PlayerAggregate& playerAggregate() override;
    void applyLayoutSize(int size) override;
    void layoutGeometry(int size) override;
    void arrangeCameraOverview(int size) override;
    // Live layout and streams.
    void createCentralLayout();
    void startViewing(bool extraImages, bool start) override;
    void fillCameraOverview() override;
    // The Mini Viewer's second view (LiveViewSecondView::EKind).
    void openSecondView(int kind) override;
    void closeSecondView() override;
    void arrangeSecondView() override;
    QString displayModeOf(const tq::NodeID& id, int lens) const override;
    QSize nodePreviewSize(const tq::NodeID& id, bool minimised) const override;
    void enablePTZ(tq::NodeWidget* widget, bool enable, bool flag) override;
    bool supportsPropertySet(const tq::NodeID& id, tq::EPropertySet set) const override;
    bool supportsProperty(const tq::NodeID& id, tq::PropertyID property) const override;
    bool hasMultiDisplays(const tq::NodeID& id, int lens) const override;
    bool lenseCorrection(const tq::NodeID& id, int lens) const override;
    bool supportsHorizontCorrection(const tq::NodeID& id, int lens) const override;
    QRect getCoordSystem(const tq::NodeID& id, bool lensOnly) const override;
    bool defaultProperty(const tq::NodeID& id, tq::EPropertySet set, tq::PropertyID property, int lens,
                         bool commit) override;
    // Work of the families (main camera, PTZ actions); the image actions
    // belong to camera control and stay empty until it is built.
    void setMainNode(const tq::NodeID& id, bool retrieve, bool force) override;
    void retrieveNodes(const tq::NodeIDList& nodes, bool enable) override;
    void connectAudioActions() override;
    void enableImageActions(const tq::NodeID& id) override;
    void updatePTZActions() override;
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
    bool supportsIntercom(const tq::NodeID& id) const override;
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
    tq::MenuHandler& menuHandler() override;
    void setToolBarContext(int context) override;
    // Memory buttons and input: the named timers, the focused element, the
    // cameras' display modes, rights and the actions' looks; the display
    // mode the main camera switches to.
    QTimer* windowTimer(const char* name) const override;
    void changeDisplayMode(const QString& mode, bool commit) override;
    // The cameras family: what it asks of the window, and its calls into
    // later work (status displays, audio actions, camera maintenance, the
    // second view's caption, PTZ modes), empty until those are built.
    void writeSettings() override;
    void cancelNodes(const QStringList& nodes) override;
    void enableNodeIO(tq::NodeWidget* widget, bool enable, bool flag) override;
    void clearOnScreenDisplay(bool clearTexts, bool clearProgress) override;
    void updateAudioActions(const tq::NodeID& id) override;
    void showPrivacyState(bool on) override;
    void showSecondViewName(const tq::NodeID& id) override;
    bool mainNodePanoConfigActive() const override;
    tq::VideoElement* focusedVideoElement() const override;
    QString displayMode(const tq::NodeID& id, int lens) const override;
    bool multiViewShown(const tq::NodeID& id, int lens) const override;
    bool actionAllowed(EApplAction action) const override;
    void startAnimatingAction(EApplAction action) override;
    void stopAnimatingAction(EApplAction action) override;
    void animateActionOnce(EApplAction action) override;
    void animateActionClicked(EApplAction action, int ms) override;
    void setActionOverlay(EApplAction action, const QString& picture, Qt::Alignment alignment,
                          const QPoint& offset) override;
    // Launchers and background results: the formatting sessions, the node
    // state, the on-screen controls.
    QMap<tq::NodeID, boost::shared_ptr<tq::IFormattingControlSession>> formattingSessions() override;
    void setNodeState(const tq::NodeID& id, int state) override;
    void deactivateOnScreenControl(tq::NodeWidget* widget, bool ptz, bool softPTZ) override;
    boost::shared_ptr<tq::IRecordingDiskSession> getRecordingDiskSession(const tq::NodeID& id) override;

    // The bell-profile menu of an action: a sub-menu per addressee with its
    // profiles, the active one checked.
    void fillBellProfileMenu(EApplAction action, const QMap<long, tq::SBellAddressee>& addressees,
                             const QMap<long, tq::SBellProfiles>& profiles) override;
    // The mounting mode of the main image (Default View only).
    void applyMountingMode(EControlMode mode) override;
    // Camera arrival, addition and removal: cameras taken into use (also
    // by a drop), the views and settings the camera list reads and writes.
    void addNewNodes(const tq::NodeIDList& nodes) override;
    tq::NodeViewPtr allNodesView() const override;
    QList<tq::NodeViewPtr> environmentNodeViews() const override;
    QString nodeHostAndPort(const tq::NodeID& id) const override;
    void updateNodeLabels(const tq::NodeID& id) override;
    void emitSaveNodes() override;
    tq::NodeIDList readNodeArray(const char* arrayKey, int maximum) const override;
    void writeNodeArray(const char* arrayKey, const tq::NodeIDList& nodes) override;
    // Status displays, gauges and the session callbacks: the main image's
    // frame time and rate (asked of the element; no event time yet), the
    // session window's helpers and the options dialog.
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

    // Status displays: session-window callbacks.
    QVector<tq::EPropertySet> retrieveProperties(const tq::NodeID& id) override;
    void showPropertyValue(const tq::NodeID& id, tq::EPropertySet set, int property, int percent, int value,
                           int lens) override;
    void nodeCommitted(const tq::NodeID& id) override;
    void enableProperties(const tq::NodeID& id, tq::EPropertySet set) override;
    void nodeError(const tq::NodeID& id) override;
    void retrieveError(const tq::NodeID& id) override;
    void enableRecording(const tq::NodeID& id) override;
    // Status displays: the camera's operation mode (2 switched off, 3
    // normal, 4 alarm planner), the operation-mode and privacy buttons,
    // the cover over the inactive lens, the second view's caption, the
    // recording-resolution action and the bell notifications.
    int operationMode(const tq::NodeID& id);
    void setControlModeButtons(int mode);
    // The manual alarm running on the camera (5 none) and its seconds left.
    int suspicionMode(const tq::NodeID& id, int* remaining);
    void coverInactiveEye();
    void updateRecordingResolutionAction(const tq::NodeID& id);
    void updateBellNotifications(const tq::NodeID& id);
    // Camera maintenance: the session window's camera work, the cameras'
    // retrieve, the device store's signals and the update client.
    void flashNodes(const QStringList& nodes, bool store) override;
    void rebootNodes(const QStringList& nodes) override;
    void retrieveNodeActions(const tq::NodeID& id, bool enable) override;
    void connectNodeStore() override;
    tq::UpdateAgent* updateAgent() const override;
    tq::UserManager* userManager() const override;
    // Display mode, resolution and PTZ.
    bool panoramaViewShown(const tq::NodeID& id, int lens) const override;
    bool mountedAs(const tq::NodeID& id, int lens, EControlMode mounting) const override;
    bool mainNodeIsDualPano() override;
    // The main camera shows its own on-screen configuration controls.
    bool checkCameraOscActive() const;
    bool activateOnScreenControl(tq::NodeWidget* widget, bool checkZoom, int lens) override;
    bool setCameraProperty(const tq::NodeID& id, tq::EPropertySet set, tq::PropertyID property, const QString& value,
                           bool commit) override;

    // Display mode, resolution and quality: the services of the camera
    // control.
    void commitImageResolution(const QString& resolution);
    void commitRecordingResolution(const QString& resolution);
    void stepImageResolution(bool up);
    // The frame size expected after the last resolution commit ((-1, -1)
    // before one).
    QSize expectedFrameSize() const;
    void applyImageQuality();
    void applyFrameRateLimit();
    EControlMode imageQualityMode() const;
    EControlMode frameRateMode() const;
    void setControlModeStatusTip(EControlMode mode);
    void setControlModesStatusTip(const QVector<EControlMode>& modes) override;
    void setImageQualityMode(EControlMode mode) override;
    void setFrameRateMode(EControlMode mode) override;
    // Control modes and sensor arming: the camera's current modes of the
    // other event families, the per-lens menus of illumination and
    // mounting; the session window's device callback.
    QList<EControlMode> currentControlModes(EControlMode mode, const bool* selected) const override;
    QVector<QList<EControlMode>> eyeControlModeMenus(EApplAction action) const override;
    void enableDevice(const tq::NodeID& id) override;
    // Notification actions: a mode with its target checked in the menus
    // (with apply set on the main camera and committed), and the questions
    // when the camera lacks a mail server or VoIP settings.
    void applyActionMode(EControlMode mode, const QString& target, bool apply);
    void checkMailServer();
    void checkVoipSettings();
    void checkMountingActions(const tq::NodeID& id) override;
    int imageMirroring();
    // PTZ: the modes of the PTZ menu (13 to 37).
    void applyPTZMode(EControlMode mode, bool on);

    // ---- Alarms, rings and the notification listener: the session
    // window's callbacks, and what the alarms and events families ask.
    void nodeAlarm(const tq::NodeID& id, const quint64& time) override;
    void nodeAlarm(const tq::NodeID& id, tq::EAlarmType type, const quint64& time) override;
    void nodeAckRequest(const tq::NodeID& id, const quint64& time) override;
    void nodeAckRequestCancelled(const tq::NodeID& id, const quint64& time) override;
    void acknowledgeNode(const tq::NodeID& id, tq::AlarmEvent::AckStatus status) override;
    void showBusyBackgroundError(const tq::NodeID& id) override;
    bool openHTTPServer(int port) override;
    QAbstractSocket::SocketError httpServerError() const override;
    bool startAlarmSound(const QString& path) override;
    void stopAlarmSound() override;
    QMap<tq::NodeID, boost::shared_ptr<tq::INodeConfigSession>> nodeConfigSessions() const override;
    boost::shared_ptr<tq::IConciergeSession> nodeConciergeSession(const tq::NodeID& id) const override;
    void setNodePreviewSettings(const tq::NodeID& id, bool flag, const tq::SPreviewSettings& settings) override;
    double streamFrameRate() const override;
    tq::TqPEGTime lastStreamTime() const override;
    tq::TqPEGTime currentEventTime() const override;
    // The explorer, a camera's mailbox window and the alarm planner while
    // they are open (null otherwise).
    tq::NodeInquiryWindow* explorerWindow() const;
    tq::NodeInquiryWindow* mailboxWindow(const tq::NodeID& id) const;
    TqAlarmPlanner* alarmPlanner() const;

public slots:
    // The slots are grouped by where their bodies are: the window's own, then
    // the forwarders of OrvaneWindowSlots.cpp and of OrvaneWindowControlSlots.cpp,
    // one group per family in the order of those files.

    // ---- OrvaneWindow: printing and focus (OrvaneWindow.cpp) --------------------------------
    // Prints the images the current view shows.
    void print(tq::PrintDialog kind) override;
    void focusGained(tq::LayoutElement* element) override;
    void focusLost(tq::LayoutElement* element) override;
    void focusChanged() override;

    // ---- LiveViewEvents: the listener, event store, explorer and alarm planner --------------
    // Notification listener and event store: the listener warning, the
    // store's arrival, unseen mailbox messages, explorer and mailbox
    // windows, the alarm planner, the concierge commit's result, the main
    // camera's stream and event times.
    void tcpServerError();
    void connectEventDb();
    void showUnseenMessages();
    void openExplorer(bool mailbox = false, bool select = false);
    void openMailbox();
    void selectMailbox();
    void explorerDone(QObject* object);
    void openAlarmPlanner();
    void closeAlarmPlanner();
    void addresseesCommitted(bool ok, tq::SessionStatusInfo status);
    void streamTime(const tq::NodeID& id, tq::TqPEGTime time);
    void eventTime(const tq::NodeID& id, tq::TqPEGTime time);
    void eventRange(const tq::NodeID& id, tq::TqPEGTime first, tq::TqPEGTime last);
    void showNextAlarmEvent(const tq::NodeID& id);

    // ---- LiveViewLayouts: layouts and sizes -------------------------------------------------
    void switchLayout(bool overview);
    bool switchLayout(const QString& name, bool orga = false);
    void orgaLayout(bool on);
    void setLayoutSize();
    void toMiniViewer();
    void fromMiniViewer();
    void miniViewer(bool on);
    void autoAdjustLayout() override;
    void setWindowSize();
    QSize getWindowSize(const QSize& layout);

    // ---- LiveViewLaunchers: the dialogs, web pages and tools the window opens ---------------
    // Launchers: the camera and door-station options, the VoIP page, the
    // information dialog, the formatting progress, the camera inspector, the
    // camera's web pages, the connections dialog and the heat-map reference
    // image; results of the privacy switch, the door station and a bell
    // profile; the alarm planner's address lists; image overlays, the
    // panorama pad and the format context.
    void showNodeOptions();
    void showIntercomOptions();
    void editVoipProfiles();
    void showNodeInfo();
    void showFormattingTool(tq::NodeID id);
    void showNodeInspector();
    void openBrowserLink(QString path);
    void openBrowserLink();
    void openBrowserAdmin();
    void openBrowserControl();
    void openBrowserConfig();
    void openBrowserReport();
    void openHTTPDebug();
    void openRefImageGenDialog();
    void openRefImageDelDialog();
    void refImageResult(tq::NodeID id, tq::RequestID request, tq::HttpResponse response);
    void privacyModeSet(tq::NodeID id, bool ok);
    void privacyModeUnset(tq::NodeID id, bool ok);
    void privacyModesSet(bool ok);
    void privacyModesUnset(bool ok);
    void conciergeCommitted(tq::NodeID id, bool ok);
    void activeProfileSet(bool ok, tq::SessionStatusInfo status);
    void updatePhoneActions();
    void updateEmailActions();
    void setShowExposureWindow(bool on);
    void setShowVideoMotionWindow(bool on);
    void showPanoViewConfigControls(int window);
    void setFormatContext(bool on);
    void leaveFormatContext();

    // ---- LiveViewWindowStates: window states and bars ---------------------------------------
    void showToolBars(bool show);
    void showMiniBar(bool show);
    void showPictureBar(bool show);
    void setScaleLimit(bool limit);
    void maxScreen();
    void fullScreen() override;

    // ---- LiveViewStyleSheets: style sheets (sub-menu 73) ------------------------------------
    // Style sheets: loads the style sheet of a chosen entry of the
    // style-sheet sub-menu.
    void setStyleSheet(QAction* action);

    // ---- LiveViewNodes: the views' cameras, the main camera and the sequencer ---------------
    // Cameras of the views: a camera made the main camera (rotate: the
    // list turns instead of swapping), stepped by hand, and the sequencer
    // (action 85; its timer's timeout, and the preferences' new interval).
    void switchMainNode(const tq::NodeID& id, bool rotate = false) override;
    void switchNodes() override;
    void switchNodes(bool back);
    void switchNodesClockWise();
    void switchMiniNodes(bool back = false);
    void sequenceNodes(bool on);
    void sequenceNodes();
    void setSequencerTime();
    // The node view gained or lost a camera (the index is not used).
    void nodeActivated(const tq::NodeID& id, int index);
    void nodeDeactivated(const tq::NodeID& id, int index);
    // PTZ and inputs and outputs of the shown video elements; a camera's
    // session retrieved (cancelling a previous camera's), or several
    // cameras' (optionally cancelling them first).
    void enableSessions(bool enable = true) override;
    void retrieveActions(const tq::NodeID& id, bool enable = true, const tq::NodeID& previous = tq::NodeID());
    void retrieveActions(const tq::NodeIDList& ids, bool enable = true, bool cancel = false);
    // Tells every video element of the current view that the user acted
    // (a slot: the manual alarm asks for it by name).
    void clickAllWidgets();

    // ---- LiveViewMaintenance: camera maintenance --------------------------------------------
    // The versions for the update client.
    void nodesForUpdate() override;

    // ---- LiveViewCameraList: camera arrival, addition and removal ---------------------------
    // The setup wizard for new cameras (the window's name is its layout's).
    void getNewNodes(const tq::NodeIDList& nodes) override;

    // ---- LiveViewAlarms: alarms, rings and alarm sounds -------------------------------------
    // The automatic acknowledgement and the elements' flashes.
    void setAlarmBehaviour() override;

    // ---- LiveViewStatus: status displays ----------------------------------------------------
    // Status displays: the busy animations (session-window callbacks that
    // are slots too: the player aggregate's busy signals reach them).
    void showBusyState(const tq::NodeID& id) override;
    void hideBusyState(const tq::NodeID& id) override;
    void showBusyBackgroundState(const tq::NodeID& id) override;
    void hideBusyBackgroundState(const tq::NodeID& id) override;

    // ---- LiveViewCentralLayout: the live layout and the Camera Overview ---------------------
    // Cameras of the Camera Overview: a check box toggled, a camera dropped
    // onto a video element.
    void nodeToggled(bool checked);
    void nodeDropped(tq::NodeID id);

    // ---- LiveViewStreams: streams -----------------------------------------------------------
    // Streams: the stream preferences changed (every stream restarts).
    void setStreamSettings();
    void setChannelDisplays();

    // ---- LiveViewPlayerContext: the player context and the main camera's changes ------------
    // Player context and camera changes: action 90 (the Default View's
    // main image plays recorded images), the main camera's lens, active
    // image window and sub-view crop reported by its video element.
    void setPlayerContext(bool on);
    void cameraEyeChanged(const tq::NodeID& id, int eye);
    void activeWindowChanged(const tq::NodeID& id);
    void subViewCropChanged(tq::SubViewFlags flags);
    void recordingErrorChanged(const tq::NodeID& id, int error);

    // ---- LiveViewOperationMode: operation mode and manual alarm -----------------------------
    void setOperationMode();
    void setSuspicionMode();
    void clearOnScreenCounter(tq::OnScreenCounter* counter);
    void commitAlarmPlan(tq::NodeIDList nodes);
    void editTimeTable(bool checked);
    void showOperationMode(int mode, bool applyToAll);
    void applyOperationMode(const tq::NodeID& id, int mode);
    void showManualAlarm(int mode);
    void applyManualAlarm(const tq::NodeID& id, int mode);
    void enableConfigActions(const tq::NodeID& id);

    // ---- LiveViewPrivacy: privacy mode ------------------------------------------------------
    // Privacy mode (action 99): every camera locked, or unlocked.
    void setPrivacyMode(bool on);

    // ---- LiveViewAnalytics: the analytics context and its editors ---------------------------
    // The analytics context (6) and its editors: detection areas (210),
    // counting lines (211), minimum object size (212).
    void setTqAnalyticsContext(bool analytics);
    void leaveTqAnalyticsContext();
    void setVmaAreaMode(bool on);
    void setVmaLineMode(bool on);
    void setVmaSizeMode(bool on);
    void vmaWindow();
    void vmaSize();
    void showVmaWindows(bool fade);
    void showVmaLines(bool fade);
    void showVmaSize(bool fade);
    void newVmaWindow(QMouseEvent* event);
    void customVmaWindow();
    void newVmaLine(QMouseEvent* event);
    void customVmaLine(bool geometryChanged);
    void customVmaLine();
    void newVmaSize(QMouseEvent* event);
    void customVmaSize();

    // ---- LiveViewAudio: audio, microphone, intercom and door --------------------------------
    // Audio, microphone, intercom and door: listening (107/124), the
    // push-to-talk buttons pressed and released (105/123), the timed
    // microphone (106), the conversation with a door station (103/125 and
    // 104/126), the door opener (110/129) and its time-out, what the video
    // elements report of light, buzzer and audio, the door-bell recording
    // and the two recording switches.
    void audioOnOff(bool on);
    void microOn();
    void microOff();
    void microOnOff(bool on);
    void pickupPhone(bool on);
    void hangupPhone();
    void openDoor(bool on);
    void closeDoor();
    void lightOn(tq::NodeID id, bool on);
    void buzzerReleased(tq::NodeID id, bool on);
    void enableAudio(tq::NodeID id, bool enabled);
    void setIntercomMode(bool on);
    void recordedImage(bool on);
    void recordAudio(bool on);

    // ---- LiveViewExposureWindows: the exposure windows of the Image context -----------------
    // The exposure windows of the Image context (184).
    void setImageContext(bool on);
    void leaveImageContext();
    void exposureWindow(bool fade);
    void exposureWindow();
    void newExposureWindow(QMouseEvent* event);
    void customExposureWindow();
    void setupExposureActions(const tq::NodeID& id);
    void setExposureMode(bool on);
    void setExposureWindow();

    // ---- LiveViewPTZ: PTZ -------------------------------------------------------------------
    // PTZ: camera PTZ (action 117), the PTZ context with its second view,
    // what the video elements report (auto move, PTZ, camera I/O) and the
    // main camera's new display mode, which runs what waited for it.
    void setPTZActive(bool on);
    void setPTZContext(bool on);
    void autoMoveChanged(const tq::NodeID& id, uint state);
    void enablePTZActions(const tq::NodeID& id, bool active);
    void enableIOActions(const tq::NodeID& id, bool enabled);
    void propertyChanged(const tq::NodeID& id, tq::PropertyID property);
    // The menu choices of the PTZ modes (the sender's data).
    void setPTZMode();
    void setPTZMode(bool on);
    // A property reported as an object: the live view shows nothing of it.
    void propertyChanged(const tq::NodeID& id, tq::Property* property);

    // ---- LiveViewDoorStation: door station --------------------------------------------------
    // Door station: the bars following the main camera, the preferences'
    // intercom mode, muted audio, the concierge's menus, a bell profile
    // chosen, the addressees dialog.
    void setIntercomMode();
    void audioMuted(tq::NodeID id, bool muted);
    void enableConcierge(const tq::NodeID& id) override;
    void setActiveProfile();
    void openAccessControl();

    // ---- LiveViewControlModes: control modes and sensor arming ------------------------------
    // Control modes and sensor arming: a mode applied to the tool bars (and
    // with apply to the main camera), the Event bar's switches, a
    // control-mode menu entry, and the refreshes of the Event bar, the
    // recording and the microphone actions.
    void applyControlMode(int mode, bool apply);
    void setRecordingMode(bool on);
    void setVideoMotionMode(bool on);
    void setPIRMode(bool on);
    void setMicrophoneMode(bool on);
    void setSignalInputMode(bool on);
    void setTemperatureMode(bool on);
    void setIlluminationMode(bool on);
    void setControlMode();
    void setupEventMenus(const tq::NodeID& id);
    void enableRecordingActions(const tq::NodeID& id);
    void enableMicroActions(const tq::NodeID& id);
    void enableMicro(const tq::NodeID& id, bool enable);

    // ---- LiveViewNotifications: notification actions ----------------------------------------
    // Notification actions: the play-sound switch and its menu entries, the
    // hint after an event-recording mode, the call and e-mail menus, the
    // refresh of the notification actions.
    void setPlaySoundMode(bool on);
    void setPlaySoundMode();
    void setCallActionMode(bool on);
    void setCallActionMode();
    void setEmailActionMode(bool on);
    void setEmailActionMode();
    void checkEventTrigger(int mode);
    void updateCallActionMenu();
    void updateEmailActionMenu();
    void enableNotificationActions(const tq::NodeID& id);

    // ---- LiveViewGauges: image-setting gauges -----------------------------------------------
    // Image-setting gauges of the main camera.
    void showSaturation();
    void showBrightness();
    void showContrast();
    void showSharpness();
    void saturationPlus();
    void saturationMinus();
    void brightnessPlus();
    void brightnessMinus();
    void contrastPlus();
    void contrastMinus();
    void sharpnessPlus();
    void sharpnessMinus();
    void editImageSettings(tq::ELongProperty property, bool up);

    // ---- LiveViewImageActions: image actions ------------------------------------------------
    // The image reset, and the image-size entry that follows the frames.
    void resetImage();
    void frameSizeChanged(const tq::NodeID& id, const QSize& size);
    void activeWinIdIsPanoChanged(const tq::NodeID& id, bool pano);

    // ---- LiveViewDisplayMode: display mode, resolution and quality --------------------------
    // Display mode, lens and image mode (the sender's data), the active
    // lens's frame, the stored sub-view crop; the loupe (action 186) and
    // its plus and minus buttons; image quality and frame-rate limit.
    void setDisplayMode() override;
    void setImageMode();
    void setCameraEye();
    void showActiveEyeFrame() override;
    void setSubViewFromSettings();
    void imageResolution(bool on);
    void incrImageResolution();
    void decrImageResolution();
    void imageQuality();
    void frameRateLimit();
    // The menu choices of image size, recording resolution and the
    // sub-view crop (the sender's data).
    void setImageResolution();
    void setFullRecResolution();
    void cropSubviews();

    // ---- LiveViewCustomSize: the custom image size ------------------------------------------
    // The custom image size (187).
    void customSize(bool on);
    void customCustomSizeWindow();

    // ---- LiveViewObscuredAreas: obscured image areas ----------------------------------------
    // The obscured image areas (189).
    void obscureArea(bool on);
    void showObscureAreaControls();
    void newObscureArea(QMouseEvent* event);
    void customObscureArea();

    // ---- LiveViewGeometryCorrections: the Format context's geometry corrections -------------
    // The geometry corrections of the Format context: north (191, or the
    // panorama installation 194), horizon (195), trapezoid (196).
    void northInstallation(bool start, bool loadPreset);
    void northInstallation(bool start);
    void horizontAdjustment(bool start);
    void trapezoidAdjustment(bool start);
    void cameraOscActiveChanged(const tq::NodeID& id, bool active);

    // ---- LiveViewEditContext: the on-screen area editors drawn again ------------------------
    // The on-screen area editors: what draws an open editor again (the
    // edit-context refresh, zoom, frame rectangle, a dual-lens panorama's
    // sub-windows).
    void setEditContext(const TApplActions& actions);
    void setEditContext();
    void zoomChanged(const tq::NodeID& id, int zoom, int x, int y);
    void frameRectChanged(const tq::NodeID& id, const QRect& rect);
    void numberOfSubWindowsTarnPanoChanged(int count);

    // ---- LiveViewVideoMotionWindows: the Event context's video-motion windows ---------------
    // The video-motion windows of the Event context (163).
    void setEventContext(bool on);
    void leaveEventContext();
    void showVideoMotionWindows(int mode, bool fade);
    void newVideoMotionWindow(QMouseEvent* event);
    void customVideoMotionWindow();

signals:
    void showPreferences(EPreferencesPage page);
    void nodeSwitched(tq::NodeID id);
    void saveNodes();

protected slots:
    // The live-view window has no layout name.
    void setLayoutName(const QString& name) override;

protected:
    bool wiresOwnActions() const override { return true; }
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Keys, wheel and joystick go to the input family; a key it declines
    // goes on to the base.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void joyStickButtonPressEvent(QJoyStickButtonPressEvent* event) override;
    void joyStickButtonReleaseEvent(QJoyStickButtonReleaseEvent* event) override;
    void joyStickAxisMotionEvent(QJoyStickAxisMotionEvent* event) override;

private:
    void createShortcuts();
    void connectFamilies();
    bool hasSlot(const char* signature) const;
    // A report of a state the window set itself; the window keeps its state.
    bool takeStateEcho(const QEvent* event);
    void rememberOwnState();

    tq::UpdateAgent* m_updateAgent;
    State m_state;
    std::unique_ptr<tq::PlayerAggregate> m_player;
    // Set while setFullScreen changes the window state itself.
    bool m_changingState = false;
    // The states the window set itself lately (with the time), and the
    // state it holds.
    QList<QPair<Qt::WindowStates, qint64>> m_ownStates;
    QElapsedTimer m_stateClock;
    Qt::WindowStates m_heldState;
    // The slot families.
    std::unique_ptr<LiveViewStyleSheets> m_styleSheets;
    std::unique_ptr<LiveViewSettings> m_settings;
    std::unique_ptr<LiveViewLayouts> m_layouts;
    std::unique_ptr<LiveViewWindowStates> m_windowStates;
    std::unique_ptr<LiveViewMenus> m_menus;
    std::unique_ptr<LiveViewCentralLayout> m_central;
    std::unique_ptr<LiveViewStreams> m_streams;
    std::unique_ptr<LiveViewSecondView> m_secondView;
    std::unique_ptr<LiveViewMemoryButtons> m_memoryButtons;
    std::unique_ptr<LiveViewInput> m_input;
    std::unique_ptr<LiveViewNodes> m_nodes;
    std::unique_ptr<LiveViewLaunchers> m_launchers;
    std::unique_ptr<LiveViewAudio> m_audio;
    std::unique_ptr<LiveViewDoorStation> m_doorStation;
    std::unique_ptr<LiveViewPrivacy> m_privacy;
    std::unique_ptr<LiveViewCameraList> m_cameraList;
    std::unique_ptr<LiveViewStatus> m_status;
    std::unique_ptr<LiveViewGauges> m_gauges;
    std::unique_ptr<LiveViewSessionActions> m_sessionActions;
    std::unique_ptr<LiveViewOperationMode> m_operationMode;
    std::unique_ptr<LiveViewMaintenance> m_maintenance;
    std::unique_ptr<LiveViewAccess> m_access;
    std::unique_ptr<LiveViewDisplayMode> m_displayMode;
    std::unique_ptr<LiveViewPTZ> m_ptz;
    std::unique_ptr<LiveViewAlarms> m_alarms;
    std::unique_ptr<LiveViewEvents> m_events;
    std::unique_ptr<LiveViewControlModes> m_controlModes;
    std::unique_ptr<LiveViewNotifications> m_notifications;
    std::unique_ptr<LiveViewEditContext> m_editContext;
    std::unique_ptr<LiveViewObscuredAreas> m_obscuredAreas;
    std::unique_ptr<LiveViewGeometryCorrections> m_corrections;
    std::unique_ptr<LiveViewExposureWindows> m_exposureWindows;
    std::unique_ptr<LiveViewVideoMotionWindows> m_videoMotionWindows;
    std::unique_ptr<LiveViewImageActions> m_imageActions;
    std::unique_ptr<LiveViewCustomSize> m_customSize;
    std::unique_ptr<LiveViewAnalytics> m_analytics;
    std::unique_ptr<LiveViewPlayerContext> m_playerContext;
};
