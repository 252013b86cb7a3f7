/*
 * Lets a test drive family code through the one LiveViewContext interface and look at what came of
 * it. A test stores answers with the methods that are not overrides, hands the object over by
 * reference, runs the code, then compares calls() or the stored state. The members are held by
 * value and live exactly as long as the context, so references to them are not to be kept beyond
 * that. Their order of declaration is also their order of construction, on which the constructor
 * depends.
 */
#pragma once

#include "control/LiveViewContext.h"
#include "support/CallJournal.h"
#include "support/FakeLiveViewActions.h"
#include "support/FakeLiveViewOnScreen.h"
#include "support/FakeLiveViewSessions.h"
#include "support/FakeLiveViewShared.h"
#include "support/FakeLiveViewShell.h"
#include "support/FakeLiveViewViews.h"
#include "support/FakeLiveViewWork.h"

namespace orvanetest {

// The live-view window as its slot families see it, without the window:
// the fakes of its seven roles over one journal, played as one context, for
// the tests that want the whole window at once (families of many roles,
// families joined through the window's slots). A family's test otherwise
// builds the role fakes its family names (FakeLiveViewShared,
// FakeLiveViewShell, FakeLiveViewViews, FakeLiveViewSessions,
// FakeLiveViewActions, FakeLiveViewOnScreen, FakeLiveViewWork), whose
// headers say what each answers and records.
//
// Here the player's buttons are the fake actions, and the fake window
// parents the actions and sub-menus a test adds.
class FakeLiveViewContext : public LiveViewContext
{
public:
    // A new context has no actions or sub-menus, and no action is denied. It cannot be copied,
    // since FakeLiveViewActions holds references and a unique_ptr; pass it by reference.
    FakeLiveViewContext();
    ~FakeLiveViewContext() override;

    // ---- Set-up (FakeLiveViewShell)
    void addSlot(const char* signature);
    // run takes no arguments, so what it needs comes from its captures; test variables captured by
    // reference have to outlive the last possible call.
    void addSlot(const char* signature, const std::function<void()>& run);
    void setStoredNodeArray(const char* arrayKey, const tq::NodeIDList& nodes);
    // For the test to look at an array, as readNodeArray() is for the family; there is no maximum
    // to give.
    tq::NodeIDList storedNodeArray(const char* arrayKey) const;
    // Goes to the shell alone; setHelperResult() is the separate switch for the sessions, so a
    // test that wants both false has to make both calls.
    void setListenerResult(bool result);

    // ---- Set-up (FakeLiveViewViews)
    void setNodeViews(const tq::NodeViewPtr& used, const tq::NodeViewPtr& environment);
    // The view of all nodes is set on its own and is not put together here from the views given to
    // setNodeViews().
    void setAllNodesView(const tq::NodeViewPtr& all);
    void setShownNodes(const tq::NodeIDList& nodes);
    void setFocusedVideoElement(tq::VideoElement* element);
    void setMainNodePano(bool dualPano, bool configActive);
    void setMainTimes(const tq::TqPEGTime& frame, double rate, const tq::TqPEGTime& event);

    // ---- Set-up (FakeLiveViewSessions)
    void setConfigSession(const tq::NodeID& id, const boost::shared_ptr<tq::INodeConfigSession>& session);
    void setSupportedSets(const tq::NodeID& id, const QList<int>& sets);
    void setDisplayMode(const tq::NodeID& id, const QString& mode);
    // The node is enough here, though multiViewShown() also asks for a lens.
    void setMultiView(const tq::NodeID& id, bool shown);
    void setViewShown(const tq::NodeID& id, bool panorama, bool surround, bool onScreenControl);
    void setMounting(const tq::NodeID& id, int lens, EControlMode mounting);
    void setNodeHostAndPort(const tq::NodeID& id, const QString& hostAndPort);
    void setHelperResult(bool result);

    // ---- Set-up (FakeLiveViewActions)
    QAction* addAction(EApplAction action, bool checkable);
    // The menu belongs to the fake window, as the actions do. A second menu for the same key takes
    // its place in later lookups without deleting the first.
    QMenu* addSubMenu(EApplAction action);
    // Only denials are stored, so allowing an action that was not denied changes nothing.
    void setActionAllowed(EApplAction action, bool allowed);

    // ---- What the family asked, oldest first
    QStringList calls() const;
    // Call it after set-up or between two steps to keep earlier records out of the next
    // comparison.
    void clearCalls();
    // The journal itself: a test records there what the family signals
    // for other families (the window connects those).
    CallJournal& journal();

    // ---- LiveViewShared
    State& state() override;

    // ---- LiveViewShell
    QWidget* windowWidget() override;
    // Default arguments come from the type the call is made through, so these serve calls on this
    // class; a call through a base reference uses the defaults of that base. Both sets have to
    // agree for the two calls to mean the same.
    bool invokeWhenPresent(const char* signature, QGenericArgument first = QGenericArgument(),
                           QGenericArgument second = QGenericArgument()) override;
    void setFullScreen(Qt::WindowStates newState, Qt::WindowStates oldState) override;
    tq::LayoutViewer* layoutViewer() const override;
    tq::PlayerAggregate& playerAggregate() override;
    QTimer* windowTimer(const char* name) const override;
    void writeSettings() override;
    void emitSaveNodes() override;
    // Const, while writeNodeArray() is not: code holding a const context can read the arrays but
    // not store them.
    tq::NodeIDList readNodeArray(const char* arrayKey, int maximum) const override;
    void writeNodeArray(const char* arrayKey, const tq::NodeIDList& nodes) override;
    // page and flags are both int, so a swapped pair compiles; page comes first.
    void showOptionsDialog(bool doorStation, const tq::NodeID& id, const QStringList& nodes, int page,
                           int flags) override;
    tq::UpdateAgent* updateAgent() const override;
    tq::UserManager* userManager() const override;
    bool startAlarmSound(const QString& path) override;
    void stopAlarmSound() override;
    bool openHTTPServer(int port) override;
    // Goes to the same shell that openHTTPServer() asks, so the attempt and its error come from
    // one object.
    QAbstractSocket::SocketError httpServerError() const override;

    // ---- LiveViewViews
    bool mainNodePanoConfigActive() const override;
    void enableNodeIO(tq::NodeWidget* widget, bool enable, bool flag) override;
    tq::VideoElement* mainVideoElement() const override;
    tq::NodeViewPtr usedNodesView() const override;
    tq::NodeViewPtr environmentNodesView() const override;
    tq::VideoElement* focusedVideoElement() const override;
    void enablePTZ(tq::NodeWidget* widget, bool enable, bool flag) override;
    void deactivateOnScreenControl(tq::NodeWidget* widget, bool ptz, bool softPTZ) override;
    tq::NodeViewPtr allNodesView() const override;
    QList<tq::NodeViewPtr> environmentNodeViews() const override;
    bool nodeShown(const tq::NodeID& id) const override;
    // The frame, stream and event queries of this role are separate questions; none is derived
    // from another in this class, though setMainTimes() is the only set-up call for times.
    tq::TqPEGTime frameTime() const override;
    double frameRate() const override;
    tq::TqPEGTime eventTime() const override;
    void enableSoftPTZ(tq::NodeWidget* widget, bool enable) override;
    bool mainNodeIsDualPano() override;
    bool activateOnScreenControl(tq::NodeWidget* widget, bool checkZoom, int lens) override;
    // Takes the whole list in one call; it is not split into nodeShown() calls, so an empty list
    // reaches the views fake too.
    bool allNodesShown(const tq::NodeIDList& ids) const override;
    double streamFrameRate() const override;
    tq::TqPEGTime lastStreamTime() const override;
    tq::TqPEGTime currentEventTime() const override;

    // ---- LiveViewSessions
    void enableSessions(bool enable) override;
    void retrieveNodes(const tq::NodeIDList& nodes, bool enable) override;
    void cancelNodes(const QStringList& nodes) override;
    // Same parameters as displayMode() further down, yet a separate question; each is forwarded to
    // its own namesake in the sessions fake.
    QString displayModeOf(const tq::NodeID& id, int lens) const override;
    QSize nodePreviewSize(const tq::NodeID& id, bool minimised) const override;
    boost::shared_ptr<tq::INodeConfigSession> getConfigSession(const tq::NodeID& id) override;
    bool commitNode(const tq::NodeID& id, const QVector<tq::EPropertySet>& sets, bool flag) override;
    // Overload without property sets; a derived class that overrides only one of the two
    // commitNode() methods hides the other.
    bool commitNode(const tq::NodeID& id, bool flag) override;
    void observeNodes(const QStringList& nodes, bool observe) override;
    int nodeState(const tq::NodeID& id) const override;
    bool supportsPrivacyMode(const tq::NodeIDList& nodes) const override;
    bool supportsIntercom(const tq::NodeID& id) const override;
    QString displayMode(const tq::NodeID& id, int lens) const override;
    bool multiViewShown(const tq::NodeID& id, int lens) const override;
    void acknowledgeNode(const tq::NodeID& id, tq::AlarmEvent::AckStatus status) override;
    bool supportsPropertySet(const tq::NodeID& id, tq::EPropertySet set) const override;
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
    // Returned by value, but the shared_ptr entries share their sessions: removing an entry
    // affects the caller's map alone, changing a session is seen by everyone who shares it.
    QMap<tq::NodeID, boost::shared_ptr<tq::IFormattingControlSession>> formattingSessions() override;
    // An override and not a set-up method, so family code can call it as well as a test.
    void setNodeState(const tq::NodeID& id, int state) override;
    boost::shared_ptr<tq::IRecordingDiskSession> getRecordingDiskSession(const tq::NodeID& id) override;
    QString nodeHostAndPort(const tq::NodeID& id) const override;
    bool surroundViewShown(const tq::NodeID& id, int lens) const override;
    bool cameraOSCShown(const tq::NodeID& id, int lens) const override;
    // A single node is not wrapped into a list for retrieveNodes(); the two remain distinct
    // requests.
    void retrieveNode(const tq::NodeID& id, bool enable) override;
    QVector<tq::EPropertySet> defaultRetrieveProperties(const tq::NodeID& id) override;
    void showProperty(const tq::NodeID& id, tq::EPropertySet set, tq::ELongProperty property, int lens) override;
    void incrementProperty(const tq::NodeID& id, tq::EPropertySet set, tq::ELongProperty property, bool up,
                           int lens) override;
    void flashNodes(const QStringList& nodes, bool store) override;
    void rebootNodes(const QStringList& nodes) override;
    bool panoramaViewShown(const tq::NodeID& id, int lens) const override;
    bool mountedAs(const tq::NodeID& id, int lens, EControlMode mounting) const override;
    bool setCameraProperty(const tq::NodeID& id, tq::EPropertySet set, tq::PropertyID property, const QString& value,
                           bool commit) override;
    QMap<tq::NodeID, boost::shared_ptr<tq::INodeConfigSession>> nodeConfigSessions() const override;
    boost::shared_ptr<tq::IConciergeSession> nodeConciergeSession(const tq::NodeID& id) const override;
    void setNodePreviewSettings(const tq::NodeID& id, bool flag, const tq::SPreviewSettings& settings) override;
    bool supportsProperty(const tq::NodeID& id, tq::PropertyID property) const override;
    bool defaultProperty(const tq::NodeID& id, tq::EPropertySet set, tq::PropertyID property, int lens,
                         bool commit) override;
    bool hasMultiDisplays(const tq::NodeID& id, int lens) const override;
    bool lenseCorrection(const tq::NodeID& id, int lens) const override;
    bool supportsHorizontCorrection(const tq::NodeID& id, int lens) const override;
    QRect getCoordSystem(const tq::NodeID& id, bool lensOnly) const override;

    // ---- LiveViewActions
    QAction* getAction(EApplAction action) const override;
    bool actionChecked(EApplAction action) const override;
    void setActionChecked(EApplAction action, bool checked, bool silent) override;
    bool actionEnabled(EApplAction action) const override;
    void setActionEnabled(EApplAction action, bool enabled, int scope = 0) override;
    bool actionAllowed(EApplAction action) const override;
    void startAnimatingAction(EApplAction action) override;
    void stopAnimatingAction(EApplAction action) override;
    void animateActionOnce(EApplAction action) override;
    void animateActionClicked(EApplAction action, int ms) override;
    void setActionOverlay(EApplAction action, const QString& picture, Qt::Alignment alignment,
                          const QPoint& offset) override;
    QMenu* getSubMenu(EApplAction action) const override;
    void setStyleSheetFile(const QString& path) override;
    tq::MenuHandler& menuHandler() override;
    void setToolBarContext(int context) override;

    // ---- LiveViewOnScreen
    void clearOnScreenDisplay(bool clearTexts, bool clearProgress) override;
    tq::OnScreenDisplay* onScreenDisplay() override;
    void showCommitProgress() override;
    void showCommitText(const QString& text) override;

    // ---- LiveViewWork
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
    void fillCameraOverview() override;
    void connectAudioActions() override;
    void enableImageActions(const tq::NodeID& id) override;
    void updatePTZActions() override;
    void changeDisplayMode(const QString& mode, bool commit) override;
    void showActiveEyeFrame() override;
    void hideBusyState(const tq::NodeID& id) override;
    // Separate from hideBusyState(), which it does not call; a node with both states needs both
    // calls.
    void hideBusyBackgroundState(const tq::NodeID& id) override;
    void updateAudioActions(const tq::NodeID& id) override;
    void showPrivacyState(bool on) override;
    void fillBellProfileMenu(EApplAction action, const QMap<long, tq::SBellAddressee>& addressees, const QMap<long,
                             tq::SBellProfiles>& profiles) override;
    void nodesForUpdate() override;
    void showSecondViewName(const tq::NodeID& id) override;
    void openSecondView(int kind) override;
    void updateNodeLabels(const tq::NodeID& id) override;
    void updatePrivacyAction(const tq::NodeID& id) override;
    void enableConciergeActions(const tq::NodeID& id) override;
    void retrieveNodeActions(const tq::NodeID& id, bool enable) override;
    void connectNodeStore() override;
    void setImageQualityMode(EControlMode mode) override;
    void setFrameRateMode(EControlMode mode) override;
    void applyMountingMode(EControlMode mode) override;
    void setControlModesStatusTip(const QVector<EControlMode>& modes) override;
    // selected is a bare pointer with no length beside it; it is passed on without being read in
    // this class.
    QList<EControlMode> currentControlModes(EControlMode mode, const bool* selected) const override;
    // The nested lists come back by value, so the caller's changes stay its own.
    QVector<QList<EControlMode>> eyeControlModeMenus(EApplAction action) const override;
    void checkMountingActions(const tq::NodeID& id) override;
    void panoConfigModeActive(const tq::NodeID& id) override;
    void followCameraImageModes(const tq::NodeID& id) override;
private:
    // Has to stay the first member: each role fake but m_shared is built with it, and being first
    // it is also destroyed last.
    CallJournal m_journal;
    // Declared before m_views, whose constructor takes it; state() exposes its State to tests and
    // families alike.
    FakeLiveViewShared m_shared;
    // Must come before m_actions, which takes its window by reference and parents actions and
    // menus to it.
    FakeLiveViewShell m_shell;
    FakeLiveViewViews m_views;
    FakeLiveViewSessions m_sessions;
    FakeLiveViewActions m_actions;
    FakeLiveViewOnScreen m_onScreen;
    FakeLiveViewWork m_work;
};

} // namespace orvanetest
