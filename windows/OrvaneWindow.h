#pragma once

#include "TqTypes.h"
#include "control/LiveViewActions.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewOnScreen.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewViews.h"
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
class WindowSessions;
class WindowViews;
class WindowActions;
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
// Composition: the window is made of slot families (style sheets, settings,
// layouts, cameras, alarms, camera control ...). Each family is a QObject
// and a child of the window that owns its state, timers and slots, and sees
// the window only through the roles of LiveViewContext that its
// constructor names (views, sessions, actions, on-screen display ...),
// which the window implements. The menu handler finds an action row's slot
// on the window, then on the families; families ask each other through
// signals that connectFamilies() connects. The window keeps the state that
// several families read (LiveViewShared::State) and its own shell:
// construction, teardown, events and printing, in OrvaneWindow.cpp. The
// role methods and session callbacks it still hands to a family are in
// OrvaneWindowSlots.cpp (the window's own families) and
// OrvaneWindowControlSlots.cpp (the camera-control families); what the
// families ask of the window's base classes is in OrvaneWindowRoles.cpp.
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
class OrvaneWindow : public TqLayoutWindow,
                     public LiveViewShared,
                     public LiveViewShell,
                     public LiveViewOnScreen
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
    using tq::MenuHandler::print;
    using QWidget::setStyleSheet;

    int currentView() const;
    int layoutSize() const;
    bool toolBarsShown() const;
    bool pictureBarShown() const;
    const ViewRecord& viewRecord(int view) const;
    tq::NodeID mainNode() const;
    // A camera is shown by the current view's elements; every one of the
    // list is (true for none).
    bool nodesUpToDate() const;
    // The cameras of the current view.
    tq::NodeIDList layoutNodeIds() const;
    // The main camera's panorama configuration mode is active: the nodes
    // family warns once each time the camera became the main camera.

    // The roles the window's helpers play for the families: what the
    // cameras are and show, the cameras' sessions, the views and the actions.
    LiveViewCameraFacts& cameraFacts();
    LiveViewSessions& sessions();
    LiveViewViews& views();
    LiveViewActions& actions();

    // ---- LiveViewContext: what the slot families see of the window
    QWidget* windowWidget() override;
    // Changes the window state (normal, maximised, full screen, minimised).
    void setFullScreen(Qt::WindowStates newState, Qt::WindowStates oldState) override;
    tq::LayoutViewer* layoutViewer() const override;
    tq::PlayerAggregate& playerAggregate() override;
    // Live layout and streams.
    void createCentralLayout();
    // The Mini Viewer's second view (LiveViewSecondView::EKind).
    // Work of the families (main camera, PTZ actions); the image actions
    // belong to camera control and stay empty until it is built.
    State& state() override;
    void observeNodes(const QStringList& nodes, bool observe) override;
    tq::OnScreenDisplay* onScreenDisplay() override;
    void showCommitProgress() override;
    void showCommitText(const QString& text) override;
    // Memory buttons and input: the named timers, the focused element, the
    // cameras' display modes, rights and the actions' looks; the display
    // mode the main camera switches to.
    QTimer* windowTimer(const char* name) const override;
    // The cameras family: what it asks of the window, and its calls into
    // later work (status displays, audio actions, camera maintenance, the
    // second view's caption, PTZ modes), empty until those are built.
    void writeSettings() override;
    void clearOnScreenDisplay(bool clearTexts, bool clearProgress) override;
    // Launchers and background results: the formatting sessions, the node
    // state, the on-screen controls.

    // The bell-profile menu of an action: a sub-menu per addressee with its
    // profiles, the active one checked.
    // The mounting mode of the main image (Default View only).
    // Camera arrival, addition and removal: cameras taken into use (also
    // by a drop), the views and settings the camera list reads and writes.
    void emitSaveNodes() override;
    tq::NodeIDList readNodeArray(const char* arrayKey, int maximum) const override;
    void writeNodeArray(const char* arrayKey, const tq::NodeIDList& nodes) override;
    // Status displays, gauges and the session callbacks: the main image's
    // frame time and rate (asked of the element; no event time yet), the
    // session window's helpers and the options dialog.
    void showOptionsDialog(bool doorStation, const tq::NodeID& id, const QStringList& nodes, int page,
                           int flags) override;

    // Status displays: session-window callbacks.
    QVector<tq::EPropertySet> retrieveProperties(const tq::NodeID& id) override;
    // Camera maintenance: the session window's camera work, the cameras'
    // retrieve, the device store's signals and the update client.
    tq::UpdateAgent* updateAgent() const override;
    tq::UserManager* userManager() const override;
    // Display mode, resolution and PTZ.

    // Display mode, resolution and quality: the services of the camera
    // control.
    // Control modes and sensor arming: the camera's current modes of the
    // other event families, the per-lens menus of illumination and
    // mounting; the session window's device callback.

    // ---- Alarms, rings and the notification listener: the session
    // window's callbacks, and what the alarms and events families ask.
    void acknowledgeNode(const tq::NodeID& id, tq::AlarmEvent::AckStatus status) override;
    bool openHTTPServer(int port) override;
    QAbstractSocket::SocketError httpServerError() const override;
    bool startAlarmSound(const QString& path) override;
    void stopAlarmSound() override;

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

    // ---- LiveViewLayouts: layouts and sizes -------------------------------------------------
    void autoAdjustLayout() override;

    // ---- LiveViewWindowStates: window states and bars ---------------------------------------
    void fullScreen() override;


    // ---- LiveViewNodes: the views' cameras, the main camera and the sequencer ---------------
    // A camera made the main camera (rotate: the list turns instead of
    // swapping), the next camera stepped to by hand; the sessions of the
    // shown video elements.
    void switchNodes() override;

    // ---- LiveViewMaintenance: camera maintenance --------------------------------------------
    // The versions for the update client.

    // ---- LiveViewCameraList: camera arrival, addition and removal ---------------------------
    // The setup wizard for new cameras (the window's name is its layout's).

    // ---- LiveViewAlarms: alarms, rings and alarm sounds -------------------------------------
    // The automatic acknowledgement and the elements' flashes.

    // ---- LiveViewStatus: status displays ----------------------------------------------------
    // Status displays: the busy animations (session-window callbacks that
    // are slots too: the player aggregate's busy signals reach them).


    // ---- LiveViewDisplayMode: display mode, resolution and quality --------------------------
    // Display mode (the sender's data) and the active lens's frame.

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
    // The cameras' sessions as the families see them.
    std::unique_ptr<WindowSessions> m_sessionsRole;
    std::unique_ptr<WindowViews> m_viewsRole;
    std::unique_ptr<WindowActions> m_actionsRole;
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
