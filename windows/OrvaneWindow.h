#pragma once

#include "basis/TqTypes.h"
#include "control/LiveViewContext.h"
#include "core/EPreferencesPage.h"
#include "devicestore/NodeView.h"
#include "printkit/PrintDialog.h"
#include "windows/TqLayoutWindow.h"

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <memory>

class LiveViewAlarms;
class LiveViewCentralLayout;
class LiveViewEvents;
class LiveViewInput;
class LiveViewLayouts;
class LiveViewMemoryButtons;
class LiveViewMenus;
class LiveViewNodes;
class LiveViewSecondView;
class LiveViewSettings;
class LiveViewStreams;
class LiveViewStyleSheets;
class LiveViewWindowStates;
class QAction;
class QEvent;
class QJoyStickAxisMotionEvent;
class QJoyStickButtonPressEvent;
class QJoyStickButtonReleaseEvent;
class QKeyEvent;
class QResizeEvent;
class QWheelEvent;

class TqAlarmPlanner;

namespace tq {
class NodeInquiryWindow;
class PlayerAggregate;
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
// window only through LiveViewContext, which the window implements. The
// window keeps every slot as a one-line forwarder to its family (the action
// table connects to the window's slots by signature, and other code calls
// them by name), the state that several families read (LiveViewContext::
// State), and its own shell: construction, teardown, events and printing.
// See docs/architecture.md, "Live-view window composition".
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
    // The Default View's time display runs.
    bool timeDisplayRunning() const;
    // The window title for a tool-bar context.
    void updateWindowTitle(int context);
    const ViewRecord& viewRecord(int view) const;
    tq::NodeID mainNode() const;
    // A camera is shown by the current view's elements; every one of the
    // list is (true for none).
    bool nodeShown(const tq::NodeID& id) const override;
    bool allNodesShown(const tq::NodeIDList& ids) const override;
    // Tells every video element of the current view that the user acted.
    void clickAllWidgets();
    bool nodesUpToDate() const;
    tq::UpdateAgent* updateAgent() const;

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
    void openSecondView(int kind);
    void closeSecondView() override;
    void arrangeSecondView() override;
    QString displayModeOf(const tq::NodeID& id, int lens) const override;
    QSize nodePreviewSize(const tq::NodeID& id, bool minimised) const override;
    void enablePTZ(tq::NodeWidget* widget, bool enable, bool flag) override;
    // Later work (main camera, camera arrival, sessions, alarms, status
    // displays, display mode, audio, image and PTZ actions): empty until
    // its families are built.
    void setMainNode(const tq::NodeID& id, bool retrieve, bool force) override;
    void addNewNodes(const tq::NodeIDList& nodes) override;
    void getNewNodes(const tq::NodeIDList& nodes) override;
    void setDisplayMode() override;
    void showBusyState(const tq::NodeID& id) override;
    void hideBusyState(const tq::NodeID& id) override;
    void enableSessions(bool enable) override;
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
    // mode and the active lens's frame are later work (empty).
    QTimer* windowTimer(const char* name) const override;
    void changeDisplayMode(const QString& mode, bool commit) override;
    void showActiveEyeFrame() override;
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

    // ---- Alarms, rings and the notification listener: the session
    // window's callbacks, and what the alarms and events families ask.
    void nodeAlarm(const tq::NodeID& id, const quint64& time) override;
    void nodeAlarm(const tq::NodeID& id, tq::EAlarmType type, const quint64& time) override;
    void nodeAckRequest(const tq::NodeID& id, const quint64& time) override;
    void nodeAckRequestCancelled(const tq::NodeID& id, const quint64& time) override;
    void acknowledgeNode(const tq::NodeID& id, tq::AlarmEvent::AckStatus status) override;
    void showBusyBackgroundError(const tq::NodeID& id) override;
    bool openHTTPServer(int port) override;
    bool startAlarmSound(const QString& path) override;
    void stopAlarmSound() override;
    QMap<tq::NodeID, boost::shared_ptr<tq::INodeConfigSession>> nodeConfigSessions() const override;
    boost::shared_ptr<tq::IConciergeSession> nodeConciergeSession(const tq::NodeID& id) const override;
    void setNodePreviewSettings(const tq::NodeID& id, bool flag, const tq::SPreviewSettings& settings) override;
    double streamFrameRate() const override;
    tq::TqPEGTime lastStreamTime() const override;
    tq::TqPEGTime currentEventTime() const override;
    // The "Accept Call" question; the camera's own alarm sound stored and
    // checked in the menu of action 112.
    void askAcceptCall(const tq::NodeID& id, bool switchToMain);
    void setNodeAlarmSound(const QString& sound);
    // The explorer, a camera's mailbox window and the alarm planner while
    // they are open (null otherwise).
    tq::NodeInquiryWindow* explorerWindow() const;
    tq::NodeInquiryWindow* mailboxWindow(const tq::NodeID& id) const;
    TqAlarmPlanner* alarmPlanner() const;

public slots:
    // Prints the images the current view shows.
    void print(tq::PrintDialog kind) override;
    // Style sheets: loads the style sheet of a chosen entry of the
    // style-sheet sub-menu.
    void setStyleSheet(QAction* action);

    // Texts and tool tips.
    void setActionTexts();
    void setControlTexts();
    void setMainToolTips();
    // Action 74 (its check mark is the setting), or with toggle true the
    // stored setting inverted; then every action's tool tip.
    void setActionToolTips(bool toggle = false);

    // Layouts and sizes.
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

    // Window states and bars.
    void showToolBars(bool show);
    void showMiniBar(bool show);
    void showPictureBar(bool show);
    void setScaleLimit(bool limit);
    void maxScreen();
    void fullScreen() override;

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

    // Alarms and rings: an acknowledgement (from the alarm list, queued;
    // askAgain asks "Accept Call" once more), new recorded events of a
    // camera, the cameras' own alarm sounds (action 112 and its menu).
    void setAlarmBehaviour() override;
    void nodeAcknowledged(const tq::NodeID& id, tq::EAlarmType type, bool askAgain = false);
    void eventCount(const tq::NodeID& id, int count);
    void playAlarmSound();
    void setAlarmSound();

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

    // Cameras of the Camera Overview: a check box toggled, a camera dropped
    // onto a video element.
    void nodeToggled(bool checked);
    void nodeDropped(tq::NodeID id);

    // Streams: the stream preferences changed (every stream restarts).
    void setStreamSettings();
    void setChannelDisplays();
    // Action 90: the Default View's main image plays recorded images.
    void setPlayerContext(bool on);

    void focusGained(tq::LayoutElement* element) override;
    void focusLost(tq::LayoutElement* element) override;
    void focusChanged() override;

    // Memory buttons: a tool button pressed and released, the programming
    // timer ran out, a view recalled on an element; the home view (action
    // 209) and the presets context (118).
    void memoryButtonPressed();
    void memoryButtonReleased();
    void memoryButtonProgrammed();
    void memoryButtonAction(tq::VideoElement* element, EApplAction action);
    void setHomeView();
    void setPresetsContext(bool on);

    // The stream engine's audio diagnostics (Ctrl+Shift+U, Z, I).
    void toggleAudioProcessing();
    void reloadAudioConfig();
    void logAudioInfos();

signals:
    void showPreferences(EPreferencesPage page);
    void nodeSwitched(tq::NodeID id);
    void saveNodes();

protected slots:
    // The live-view window has no layout name.
    void setLayoutName(const QString& name) override;

protected:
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
    std::unique_ptr<LiveViewAlarms> m_alarms;
    std::unique_ptr<LiveViewEvents> m_events;
};
