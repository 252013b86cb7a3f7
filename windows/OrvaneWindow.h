#pragma once

#include "TqTypes.h"
#include "control/LiveViewActions.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewOnScreen.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewStore.h"
#include "control/LiveViewViews.h"
#include "core/EPreferencesPage.h"
#include "devicestore/NodeView.h"
#include "printkit/PrintDialog.h"
#include "RequestID.h"
#include "deviceproperties/SBellAddressee.h"
#include "deviceproperties/SBellProfiles.h"
#include "devicedriverkit/SubViewFlags.h"
#include "vocabulary/TStatusInfo.h"
#include "windows/TqLayoutWindow.h"

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <memory>

class LiveViewFamilies;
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
// layouts, cameras, alarms, camera control ...), composed by
// LiveViewFamilies. Each family is a QObject and a child of the window that
// owns its state, timers and slots, and sees the window only through the
// roles its constructor names: the window plays the shared state, the shell,
// the store and the on-screen display itself; WindowSessions, WindowViews and
// WindowActions play the cameras' sessions, the views and the actions over
// the window's base classes. The menu handler finds an action row's slot on
// the window, then on the families; families ask each other through signals
// that LiveViewFamilies connects. The window keeps its own shell:
// construction, teardown, events and printing (OrvaneWindow.cpp), and the
// roles it plays and its bases' callbacks (OrvaneWindowRoles.cpp).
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
                     public LiveViewStore,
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
    bool nodesUpToDate() const;
    // The cameras of the current view.
    tq::NodeIDList layoutNodeIds() const;

    // The roles the window's helpers play for the families: what the
    // cameras are and show, the cameras' sessions, the views and the actions.
    LiveViewCameraFacts& cameraFacts();
    LiveViewSessions& sessions();
    LiveViewViews& views();
    LiveViewActions& actions();

    // ---- The roles the window plays itself (LiveViewShared, LiveViewShell, LiveViewStore,
    // LiveViewOnScreen).
    State& state() override;
    QWidget* windowWidget() override;
    // Changes the window state (normal, maximised, full screen, minimised).
    void setFullScreen(Qt::WindowStates newState, Qt::WindowStates oldState) override;
    tq::LayoutViewer* layoutViewer() const override;
    tq::PlayerAggregate& playerAggregate() override;
    QTimer* windowTimer(const char* name) const override;
    void writeSettings() override;
    void emitSaveNodes() override;
    tq::NodeIDList readNodeArray(const char* arrayKey, int maximum) const override;
    void writeNodeArray(const char* arrayKey, const tq::NodeIDList& nodes) override;
    void showOptionsDialog(bool doorStation, const tq::NodeID& id, const QStringList& nodes, int page,
                           int flags) override;
    tq::UpdateAgent* updateAgent() const override;
    tq::UserManager* userManager() const override;
    bool startAlarmSound(const QString& path) override;
    void stopAlarmSound() override;
    bool openHTTPServer(int port) override;
    QAbstractSocket::SocketError httpServerError() const override;
    void clearOnScreenDisplay(bool clearTexts, bool clearProgress) override;
    tq::OnScreenDisplay* onScreenDisplay() override;
    void showCommitProgress() override;
    void showCommitText(const QString& text) override;

    // ---- The session window's callbacks the window answers itself: the
    // listener opens with the first observed camera, an acknowledgement
    // reaches the alarms family, the sets to retrieve come from the
    // session actions.
    void observeNodes(const QStringList& nodes, bool observe) override;
    void acknowledgeNode(const tq::NodeID& id, tq::AlarmEvent::AckStatus status) override;
    QVector<tq::EPropertySet> retrieveProperties(const tq::NodeID& id) override;

public slots:
    // Printing and focus (OrvaneWindow.cpp): prints the images the current
    // view shows.
    void print(tq::PrintDialog kind) override;
    void focusGained(tq::LayoutElement* element) override;
    void focusLost(tq::LayoutElement* element) override;
    void focusChanged() override;
    // The base's slots of the layouts, window states and cameras families.
    void autoAdjustLayout() override;
    void fullScreen() override;
    void switchNodes() override;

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
    // The slot families, composed.
    std::unique_ptr<LiveViewFamilies> m_families;
};
