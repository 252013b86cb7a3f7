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
// and a journal of what the family asked. A family's test builds the family
// over this fake and reads calls().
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
    void enableSessions(bool enable) override;
    void retrieveNodes(const tq::NodeIDList& nodes, bool enable) override;
    void fillCameraOverview() override;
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
    // What nodeState answers for a camera (default 3, reachable).
    void setNodeState(const tq::NodeID& id, int state);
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

    // ---- Alarms, rings, the notification listener and the event store:
    // shown cameras are those set here; the sound, the acknowledgement and
    // the listener are journaled; openHTTPServer answers as set (default
    // true); no camera has a session; the stream values are set here.
    void setShownNodes(const tq::NodeIDList& ids);
    void setListenerResult(bool result);
    void setStreamValues(double frameRate, const tq::TqPEGTime& streamTime, const tq::TqPEGTime& eventTime);
    bool nodeShown(const tq::NodeID& id) const override;
    bool allNodesShown(const tq::NodeIDList& ids) const override;
    bool startAlarmSound(const QString& path) override;
    void stopAlarmSound() override;
    void acknowledgeNode(const tq::NodeID& id, tq::AlarmEvent::AckStatus status) override;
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
    QStringList m_calls;
    bool m_helperResult;
    std::unique_ptr<tq::MenuHandler> m_menuHandler;
    std::unique_ptr<tq::PlayerAggregate> m_player;
    tq::NodeIDList m_shownNodes;
    bool m_listenerResult = true;
    double m_frameRate = 0.0;
    tq::TqPEGTime m_streamTime;
    tq::TqPEGTime m_eventTime;
};

// The entries of a journal ("name(arguments)") whose name is one of names,
// in their order: what a test compares of a family's or an element's calls.
QStringList callsNamed(const QStringList& calls, const QStringList& names);

} // namespace orvanetest
