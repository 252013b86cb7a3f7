#pragma once

#include "basis/TqTypes.h"
#include "devicedriverkit/AlarmEvent.h"
#include "devicedriverkit/EPropertySet.h"
#include "devicedriverkit/PropertyID.h"
#include "devicestore/NodeView.h"
#include "tqcodec/TqPEGTime.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSize>
#include <QObject> // QGenericArgument
#include <QString>
#include <QVector>
#include <Qt>

#include <boost/shared_ptr.hpp>

class QAction;
class QMenu;
class QPoint;
class QTimer;
class QWidget;

namespace tq {
class IFormattingControlSession;
class IConciergeSession;
class IRecordingDiskSession;
class INodeConfigSession;
class UpdateAgent;
class UserManager;
class LayoutViewer;
class MenuHandler;
class NodeWidget;
class OnScreenControl;
class OnScreenDisplay;
class PictureElement;
class PlayerAggregate;
class TextElement;
class TqFrameTimeEdit;
class TqVoipProfileDialog;
class VideoElement;
struct SPreviewSettings;
} // namespace tq

// What a slot family of the live-view window sees of the window. The
// window (OrvaneWindow) has well over a hundred slots; each family of them
// is a class of its own that owns its state and timers and reaches the
// window only through this interface, so that a family can be built, read
// and tested without the rest (tests drive a family against a fake of this
// interface).
//
// Kept narrow on purpose: an operation goes in only when a family needs it.
// State that one family alone uses stays in that family; state that several
// families read is in the shared record State below, which the window holds.
//
// A family reaches the work of another family through the window's slot of
// that name (invokeWhenPresent): the same entry the action table and other
// code use. A slot that is not built yet is simply not there.
class LiveViewContext
{
public:
    // ---- The layout views

    enum EView { eDefaultView = 0, eMiniViewer = 1, eCameraOverview = 2 };
    static constexpr int sViewCount = 3;
    // The layout names of the views. Fixed texts, never translated: the
    // layout engine and the settings compare them.
    static const char* const sViewNames[sViewCount];
    // The most cameras a camera list holds.
    static constexpr int sMaxNodes = 16;

    // One record per layout view.
    struct ViewRecord
    {
        // Elements that the operations of the view loop over.
        int elementCount = 0;
        // The cameras of the view in element order.
        tq::NodeIDList nodes;
        // The video elements, the main image first.
        QList<tq::VideoElement*> elements;
        // Camera Overview: the activation check boxes, index-aligned with
        // the video elements; empty elsewhere.
        QList<QObject*> secondList;
        // Default View and Camera Overview: the tool-bar context (0..6);
        // Mini Viewer: the kind of its second view.
        int context = 0;
    };

    // The elements of the views besides the video elements and check boxes
    // (null until the layout is built). The layout building makes them;
    // the layouts family places them and the menus family gives them their
    // texts and pictures.
    struct Displays
    {
        // Default View header.
        tq::PictureElement* recordingState = nullptr;
        tq::TextElement* cameraTime = nullptr;
        tq::TextElement* frameRate = nullptr;
        tq::PictureElement* bandwidth = nullptr;
        tq::PictureElement* controlMode = nullptr;
        tq::PictureElement* recordingTarget = nullptr;
        // Default View footer.
        tq::TextElement* footerLeft = nullptr;
        tq::TextElement* footerCentre = nullptr;
        tq::TextElement* footerRight = nullptr;
        tq::TqFrameTimeEdit* frameTimeEditor = nullptr;
        tq::PictureElement* busy = nullptr;
        tq::PictureElement* busyBackground = nullptr;
        // The Camera Overview's title and the Mini Viewer's second-view
        // caption.
        tq::TextElement* overviewTitle = nullptr;
        tq::TextElement* secondCaption = nullptr;
        // Caption and logo of each view, by view number.
        tq::TextElement* captions[sViewCount] = {};
        tq::PictureElement* logos[sViewCount] = {};
    };

    // The state of the window that more than one family reads. Each field
    // has one family that changes it in the running window (named); the
    // settings family restores the fields at start and stores them at the
    // end.
    struct State
    {
        // Layouts and cameras: the view records, by view number.
        ViewRecord views[sViewCount];
        // Layouts: the view shown and the one shown before it.
        int currentView = eDefaultView;
        int previousView = eDefaultView;
        // Layouts: the saved geometry of the size not shown (normal window
        // or mini viewer).
        QByteArray otherGeometry;
        // Layouts: the Camera Overview was opened to choose cameras.
        bool orgaMode = false;
        // Window states: which bars are shown.
        bool toolBarsShown = true;
        bool miniBarShown = false;
        bool pictureBarShown = true;
        // Layouts: the layout size (12 = native size of the main image),
        // the panoramic row and the one-to-one scale.
        int layoutSize = 0;
        bool panoramaLayout = false;
        bool one2One = false;
        // Cameras: the main camera (first camera of the Default View) and
        // whether the main cameras' firmware is in the supported range.
        tq::NodeID mainNode;
        bool nodesUpToDate = true;
        // Status displays: the Default View shows recorded images (player
        // context), and the player's actions were enabled by an event range
        // of the main camera (cleared by the baseline of the actions).
        bool playerShown = false;
        bool playerActionsEnabled = false;
        // Memory buttons: the memory-button action last pressed (199 to 208
        // the views 1 to 10, 209 the home view; 0 none), by a tool button,
        // a digit key or a joystick button (the input family presses too).
        EApplAction memoryButtonAction = 0;
        // Memory buttons and PTZ modes: what waits for the main camera to
        // report its new display mode (20 load the memory view, 24 to 36
        // run that PTZ mode; 0 nothing).
        int pendingAction = 0;
        // Layout building: the elements of the views.
        Displays displays;
        // Second view (and later the display-mode controls): the display
        // mode the window committed last.
        QString displayMode;
        // Cameras: the time of the recorded image that the player takes
        // over from a small image (the window's second time), and the
        // area-editing mode (0: none), which a change of tool-bar context
        // ends.
        tq::TqPEGTime secondTime;
        int areaEditMode = 0;
        // Camera list: the cameras a removal question asks about, and those
        // of them asked from the application's camera list (they leave the
        // device store as well). Kept from the question until the next one,
        // or until the removal or the restore that it chose has finished.
        tq::NodeIDList removalNodes;
        tq::NodeIDList storeRemovalNodes;
        // Camera control (the slots that put them on the main image):
        // the one on-screen text and the one frame shown there; the
        // status displays forget them (null: none shown).
        tq::OnScreenControl* onScreenText = nullptr;
        tq::OnScreenControl* onScreenFrame = nullptr;
        // Launchers: the VoIP profile dialog while it is open (the call
        // action's menu opens it); editing the accounts refills its rows.
        QPointer<tq::TqVoipProfileDialog> voipProfileDialog;
    };

    virtual ~LiveViewContext();

    // ---- The window

    // The window as a widget: parent of the dialogs, message boxes and menu
    // entries that a family makes, and the widget whose geometry and window
    // state the settings keep.
    virtual QWidget* windowWidget() = 0;
    // Runs the window's slot of this signature ("miniViewer(bool)") with
    // up to two arguments (Q_ARG) when the window has it; false when not.
    virtual bool invokeWhenPresent(const char* signature, QGenericArgument first = QGenericArgument(),
                                   QGenericArgument second = QGenericArgument()) = 0;
    // Changes the window state (normal, maximised, full screen, minimised).
    virtual void setFullScreen(Qt::WindowStates newState, Qt::WindowStates oldState) = 0;
    // The widget that shows the views' layouts; null when there is none.
    virtual tq::LayoutViewer* layoutViewer() const = 0;
    // The player of recorded images, which the window holds.
    virtual tq::PlayerAggregate& playerAggregate() = 0;
    // The window's timer of this object name ("memoryButtonTimer",
    // "sequencerTimer"), which the family that runs it made with the
    // window as parent; null while there is none.
    virtual QTimer* windowTimer(const char* name) const = 0;

    // ---- Layouts (what a family asks of the layouts family)

    // Stores the layout size, checks its actions and lays the current view
    // out for it; then fits the window.
    virtual void applyLayoutSize(int size) = 0;
    // Lays out the Default View, and arranges the Camera Overview, for a
    // layout size.
    virtual void layoutGeometry(int size) = 0;
    virtual void arrangeCameraOverview(int size) = 0;

    // ---- Work of later families, called where it belongs (empty until
    // their families are built)

    // Makes the camera the main camera of the current view.
    virtual void setMainNode(const tq::NodeID& id, bool retrieve, bool force) = 0;
    // Gives the elements of the current view their cameras, modes and frame
    // rates; start: their streams start (else only that); extraImages: the
    // Default View's further images of the main camera restart as well.
    virtual void startViewing(bool extraImages, bool start) = 0;
    // The Mini Viewer's second view: laid out for the viewer's rectangle,
    // and closed.
    virtual void arrangeSecondView() = 0;
    virtual void closeSecondView() = 0;
    // Hands the alarm switches to the elements of the current view.
    virtual void setAlarmBehaviour() = 0;
    // Applies the display mode that the display-mode menu holds.
    virtual void setDisplayMode() = 0;
    // Makes a camera of the current view the main camera.
    virtual void switchMainNode(const tq::NodeID& id, bool force) = 0;
    // Offers cameras as new cameras to take into use: added at once, or
    // through the choice of cameras.
    virtual void addNewNodes(const tq::NodeIDList& nodes) = 0;
    virtual void getNewNodes(const tq::NodeIDList& nodes) = 0;
    virtual void enableSessions(bool enable) = 0;
    // Reads the cameras' properties (tq::SessionWindow::retrieveNodes).
    virtual void retrieveNodes(const tq::NodeIDList& nodes, bool enable) = 0;
    virtual void fillCameraOverview() = 0;
    virtual void connectAudioActions() = 0;
    virtual void enableImageActions(const tq::NodeID& id) = 0;
    virtual void updatePTZActions() = 0;
    // Switches the main camera to a display mode (commit: send it to the
    // camera); the camera reports the new mode later.
    virtual void changeDisplayMode(const QString& mode, bool commit) = 0;
    // The frame around the main image's active lens.
    virtual void showActiveEyeFrame() = 0;

    // ---- The cameras family's calls into later work (status displays,
    // audio actions, camera maintenance, the second view's caption, PTZ
    // modes; empty until their families are built)

    // Clears the window's on-screen display (texts, progress bars).
    virtual void clearOnScreenDisplay(bool clearTexts, bool clearProgress) = 0;
    // The camera's busy pictures (over and behind the main image) end.
    virtual void hideBusyState(const tq::NodeID& id) = 0;
    virtual void hideBusyBackgroundState(const tq::NodeID& id) = 0;
    // The audio, microphone, intercom, door and light actions follow the
    // camera.
    virtual void updateAudioActions(const tq::NodeID& id) = 0;
    // The privacy button's look for privacy on or off.
    virtual void showPrivacyState(bool on) = 0;
    // The versions of the Default View's cameras go to the update client.
    virtual void nodesForUpdate() = 0;
    // The Mini Viewer's second-view caption shows the camera's name.
    virtual void showSecondViewName(const tq::NodeID& id) = 0;
    // The main camera's panorama configuration is active.
    virtual bool mainNodePanoConfigActive() const = 0;

    // ---- What the cameras family asks of the window

    // Writes the window's settings (camera lists, view, bars).
    virtual void writeSettings() = 0;
    // Forgets the cameras' running retrieves (tq::SessionWindow).
    virtual void cancelNodes(const QStringList& nodes) = 0;
    // The element's inputs and outputs may be used as far as the user may
    // (TqLayoutWindow).
    virtual void enableNodeIO(tq::NodeWidget* widget, bool enable, bool flag) = 0;
    // Opens the Mini Viewer's second view of a kind (8: a second camera).
    virtual void openSecondView(int kind) = 0;

    // ---- Views and cameras

    virtual State& state() = 0;
    // The main image of the current view; null while it has none.
    virtual tq::VideoElement* mainVideoElement() const = 0;
    // The cameras in use, and the cameras of the active network environment
    // (the window's node view; it holds the main cameras).
    virtual tq::NodeViewPtr usedNodesView() const = 0;
    virtual tq::NodeViewPtr environmentNodesView() const = 0;
    // The Camera Overview's focused video element when exactly one element
    // has the focus; null otherwise.
    virtual tq::VideoElement* focusedVideoElement() const = 0;

    // ---- Camera sessions (tq::SessionWindow)

    // The camera's display mode for a lens as its session holds it.
    virtual QString displayModeOf(const tq::NodeID& id, int lens) const = 0;
    // The size of the camera's preview picture, for a minimised window.
    virtual QSize nodePreviewSize(const tq::NodeID& id, bool minimised) const = 0;

    // The camera's configuration session, opened on first use; empty for a
    // camera the window cannot open.
    virtual boost::shared_ptr<tq::INodeConfigSession> getConfigSession(const tq::NodeID& id) = 0;
    // Commits the sets, or every set the session has read; false when the
    // camera has no session or no set is given. The result arrives later
    // through the window's nodeCommitted / nodeError.
    virtual bool commitNode(const tq::NodeID& id, const QVector<tq::EPropertySet>& sets, bool flag) = 0;
    virtual bool commitNode(const tq::NodeID& id, bool flag) = 0;
    // Starts (true) or stops observing the cameras.
    virtual void observeNodes(const QStringList& nodes, bool observe) = 0;
    // The camera's node state (7: privacy mode), as the window knows it.
    virtual int nodeState(const tq::NodeID& id) const = 0;
    // Whether the cameras can be put into privacy mode.
    virtual bool supportsPrivacyMode(const tq::NodeIDList& nodes) const = 0;
    // The display mode the camera shows for the lens (-1: the session's
    // current lens); empty when unknown.
    virtual QString displayMode(const tq::NodeID& id, int lens) const = 0;
    // The camera shows a multi view (quad, picture in picture ...) there.
    virtual bool multiViewShown(const tq::NodeID& id, int lens) const = 0;

    // Lets the element's PTZ be used as far as the user may (TqLayoutWindow).
    virtual void enablePTZ(tq::NodeWidget* widget, bool enable, bool flag) = 0;

    // ---- Audio, microphone, intercom and door

    // Tells the camera the answer to its door-bell call (the window's
    // acknowledgeNode: 10 accepted, 20 declined).
    virtual void acknowledgeNode(const tq::NodeID& id, tq::AlarmEvent::AckStatus status) = 0;
    // The camera's session has the property set.
    virtual bool supportsPropertySet(const tq::NodeID& id, tq::EPropertySet set) const = 0;

    // ---- Property helpers (TqLayoutWindow; their return contract is
    // written there: true when the value changed in the session)

    virtual bool setPTZProperty(const tq::NodeID& id, tq::PropertyID property, bool value) = 0;
    virtual bool setPTZLock(const tq::NodeID& id, bool value) = 0;
    virtual bool setPanoramaPTZLock(const tq::NodeID& id, bool value) = 0;
    virtual bool setPanoramaPTZFlag(const tq::NodeID& id) = 0;
    virtual bool commitDisplayMode(const tq::NodeID& id, const QString& mode, bool commit, int lens) = 0;
    virtual bool commitCameraEye(const tq::NodeID& id, const QString& lens) = 0;
    virtual bool commitShowExposureWindow(const tq::NodeID& id, const QString& value) = 0;
    virtual bool commitShowVideoMotionWindow(const tq::NodeID& id, const QString& value) = 0;
    virtual bool commitExposureControl(const tq::NodeID& id, const QString& value, bool commit, int lens) = 0;
    virtual bool commitExposureWindow(const tq::NodeID& id, const QString& value, bool commit, int lens) = 0;
    virtual bool setAudioRecording(const tq::NodeID& id, bool on) = 0;
    virtual bool setRecordedImage(const tq::NodeID& id, bool fullImage) = 0;
    virtual bool setHandsFreeIntercom(const tq::NodeID& id) = 0;

    // ---- On-screen display

    virtual tq::OnScreenDisplay* onScreenDisplay() = 0;
    // The short feedback after a commit: a progress bar, or a text.
    virtual void showCommitProgress() = 0;
    virtual void showCommitText(const QString& text) = 0;

    // ---- Actions and menus (tq::MenuHandler)

    // Null for a number without an action.
    virtual QAction* getAction(EApplAction action) const = 0;
    virtual bool actionChecked(EApplAction action) const = 0;
    // silent: the check mark changes without any signal, so that no
    // connected slot runs.
    virtual void setActionChecked(EApplAction action, bool checked, bool silent) = 0;
    virtual bool actionEnabled(EApplAction action) const = 0;
    virtual void setActionEnabled(EApplAction action, bool enabled, int scope = 0) = 0;
    // The logged-on user may use the action (rights such as 234 included).
    virtual bool actionAllowed(EApplAction action) const = 0;
    // The action's buttons: blinking until stopped, one blink, the pressed
    // look for ms milliseconds (0 ends it), a picture over the icon (empty:
    // none).
    virtual void startAnimatingAction(EApplAction action) = 0;
    virtual void stopAnimatingAction(EApplAction action) = 0;
    virtual void animateActionOnce(EApplAction action) = 0;
    virtual void animateActionClicked(EApplAction action, int ms) = 0;
    virtual void setActionOverlay(EApplAction action, const QString& picture, Qt::Alignment alignment,
                                  const QPoint& offset) = 0;
    // A sub-menu by its action number; null when there is none.
    virtual QMenu* getSubMenu(EApplAction action) const = 0;
    // The menu handler reads the style sheet file and hands its text to the
    // window's parts.
    virtual void setStyleSheetFile(const QString& path) = 0;
    // The window's menu handler, for its tool bars, tool-button menus and
    // action texts; its enableActions is the window's.
    virtual tq::MenuHandler& menuHandler() = 0;
    // Leaves the tool-bar context of the current view and enters another
    // (0 the main tool bar, 1 to 6 the context bars).
    virtual void setToolBarContext(int context) = 0;

    // ---- Launchers and background results (LiveViewLaunchers)

    // The cameras' formatting sessions (tq::NodeHelper).
    virtual QMap<tq::NodeID, boost::shared_ptr<tq::IFormattingControlSession>> formattingSessions() = 0;
    // Sets the camera's node state as the window knows it (7: privacy mode).
    virtual void setNodeState(const tq::NodeID& id, int state) = 0;
    // Ends an on-screen editing control on the element and gives its PTZ
    // and soft PTZ back (TqLayoutWindow).
    virtual void deactivateOnScreenControl(tq::NodeWidget* widget, bool ptz, bool softPTZ) = 0;
    // The camera's recording-disk session (tq::NodeHelper); empty when none.
    virtual boost::shared_ptr<tq::IRecordingDiskSession> getRecordingDiskSession(const tq::NodeID& id) = 0;
    // ---- Camera arrival, addition and removal

    // All cameras ("Nodes"), and the application's views of the network
    // environments (the window's node view among them).
    virtual tq::NodeViewPtr allNodesView() const = 0;
    virtual QList<tq::NodeViewPtr> environmentNodeViews() const = 0;
    // "address:port" of the camera when the window last observed or
    // retrieved it; empty when it never did.
    virtual QString nodeHostAndPort(const tq::NodeID& id) const = 0;
    // The views' captions show the camera's name again.
    virtual void updateNodeLabels(const tq::NodeID& id) = 0;
    // The camera is shown by the current view's elements.
    virtual bool nodeShown(const tq::NodeID& id) const = 0;
    // After writeSettings (both camera lists among them) the window's
    // saveNodes() tells the application to save the node views.
    virtual void emitSaveNodes() = 0;
    // One stored camera list (kArrayUsedNodes, kArrayMainNodes): at most
    // maximum ids that the device store knows; written whole.
    virtual tq::NodeIDList readNodeArray(const char* arrayKey, int maximum) const = 0;
    virtual void writeNodeArray(const char* arrayKey, const tq::NodeIDList& nodes) = 0;
    // ---- Status displays, image gauges and the session callbacks

    // The main camera's last live frame time (unset before the first), its
    // frames per second and the time of its last event image (unset
    // while none was seen).
    virtual tq::TqPEGTime frameTime() const = 0;
    virtual double frameRate() const = 0;
    virtual tq::TqPEGTime eventTime() const = 0;
    // The camera shows a surround view / its on-screen control there.
    virtual bool surroundViewShown(const tq::NodeID& id, int lens) const = 0;
    virtual bool cameraOSCShown(const tq::NodeID& id, int lens) const = 0;
    // Action 99 follows the camera's privacy mode.
    virtual void updatePrivacyAction(const tq::NodeID& id) = 0;
    // Reads the camera's properties again (tq::SessionWindow::retrieveNode).
    virtual void retrieveNode(const tq::NodeID& id, bool enable) = 0;
    // The sets the session window reads of a camera by default.
    virtual QVector<tq::EPropertySet> defaultRetrieveProperties(const tq::NodeID& id) = 0;
    // The element's soft PTZ (TqLayoutWindow::enableSoftPTZ).
    virtual void enableSoftPTZ(tq::NodeWidget* widget, bool enable) = 0;
    // The door-station actions of the camera (the session window's
    // enableConcierge callback).
    virtual void enableConciergeActions(const tq::NodeID& id) = 0;
    // Shows or steps a long property of a set on a lens; the value comes
    // back through the window's showPropertyValue.
    virtual void showProperty(const tq::NodeID& id, tq::EPropertySet set, tq::ELongProperty property, int lens) = 0;
    virtual void incrementProperty(const tq::NodeID& id, tq::EPropertySet set, tq::ELongProperty property, bool up,
                                   int lens) = 0;
    // Runs the camera (or door-station) options of a camera modally, at a
    // page (-1: the last one) with change flags preset (OptionsDirtyFlag).
    virtual void showOptionsDialog(bool doorStation, const tq::NodeID& id, const QStringList& nodes, int page,
                                   int flags) = 0;
    // ---- Camera maintenance (tq::SessionWindow's camera work)

    // true: the cameras store their configuration permanently; false: they
    // go back to the one stored last.
    virtual void flashNodes(const QStringList& nodes, bool store) = 0;
    virtual void rebootNodes(const QStringList& nodes) = 0;
    // The camera's sessions and properties are read again (the cameras
    // family's retrieveActions).
    virtual void retrieveNodeActions(const tq::NodeID& id, bool enable) = 0;
    // The device store's signals reach the window again (after a restore
    // stopped them).
    virtual void connectNodeStore() = 0;
    // The application's update client; null when there is none.
    virtual tq::UpdateAgent* updateAgent() const = 0;
    // The application's users (who is logged on); may be null.
    virtual tq::UserManager* userManager() const = 0;
    // ---- Display mode, resolution and PTZ

    // What the camera shows on the lens (-1: the session's current lens).
    virtual bool panoramaViewShown(const tq::NodeID& id, int lens) const = 0;
    // The camera reports the lens mounted so: 39 ceiling, 40 wall, 41 floor.
    virtual bool mountedAs(const tq::NodeID& id, int lens, EControlMode mounting) const = 0;
    // The main camera is the dual-lens panorama model (false without a
    // main image).
    virtual bool mainNodeIsDualPano() = 0;
    // The layout window's on-screen control switch (TqLayoutWindow).
    virtual bool activateOnScreenControl(tq::NodeWidget* widget, bool checkZoom, int lens) = 0;
    // Selects an option value of a property of a set in the camera's
    // session, committing the set with commit (tq::SessionWindow::
    // setProperty); false when the camera lacks it.
    virtual bool setCameraProperty(const tq::NodeID& id, tq::EPropertySet set, tq::PropertyID property,
                                   const QString& value, bool commit) = 0;
    // ---- Alarms, rings, the notification listener and the event store
    // (the alarms and events families)

    // Every camera of the list is shown in the current view (true for
    // none).
    virtual bool allNodesShown(const tq::NodeIDList& ids) const = 0;
    // The looping alarm sound (TqLayoutWindow): a sound playing is replaced.
    virtual bool startAlarmSound(const QString& path) = 0;
    virtual void stopAlarmSound() = 0;
    // Opens the notification listener on the loopback port; false when the
    // port cannot be opened.
    virtual bool openHTTPServer(int port) = 0;
    // The configuration sessions the window holds, and a camera's concierge
    // session (empty without one); neither opens a session.
    virtual QMap<tq::NodeID, boost::shared_ptr<tq::INodeConfigSession>> nodeConfigSessions() const = 0;
    virtual boost::shared_ptr<tq::IConciergeSession> nodeConciergeSession(const tq::NodeID& id) const = 0;
    // The preview pictures of the camera (tq::NodeHelper::setPreviewSettings).
    virtual void setNodePreviewSettings(const tq::NodeID& id, bool flag, const tq::SPreviewSettings& settings) = 0;
    // The main camera's stream as the events family measures it: frames per
    // second (0: none measured), the last stream time, the current event
    // time (for the status displays).
    virtual double streamFrameRate() const = 0;
    virtual tq::TqPEGTime lastStreamTime() const = 0;
    virtual tq::TqPEGTime currentEventTime() const = 0;
};
