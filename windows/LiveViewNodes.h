#pragma once

#include "TqTypes.h"
#include "devicestore/NodeView.h"

#include <QMap>
#include <QObject>
#include <QTimer>

class LiveViewShared;
class LiveViewShell;
class LiveViewStore;
class LiveViewViews;
class LiveViewCameraFacts;
class LiveViewSessions;
class LiveViewActions;

namespace tq {
class VideoElement;
}

// The cameras of the live-view window's views: which camera is in the main
// image, swapping and rotating a camera to the front, stepping through the
// cameras by hand and with the sequencer, and which cameras are shown.
//
// The sequencer ("sequencerTimer", single-shot) shows each camera for the
// preferences' interval of N seconds: N - 2 seconds of plain viewing, then
// 2 seconds in which the next camera's stream is prepared when it is not
// shown already, then the step. It runs in the Default View and the Mini
// Viewer while action 85 is checked, and stops by itself with fewer than
// two cameras (85 stays checked).
class LiveViewNodes : public QObject
{
    Q_OBJECT

public:
    // The sequencer interval's range in seconds, and the preparation of
    // the next camera before the step.
    static constexpr int kMinSequenceSeconds = 5;
    static constexpr int kMaxSequenceSeconds = 60;
    static constexpr int kPrepareMs = 2000;
    static constexpr int kPrepareStreamMs = 2500;

    LiveViewNodes(LiveViewShared& shared, LiveViewShell& shell, LiveViewStore& store, LiveViewViews& views,
                  LiveViewCameraFacts& facts, LiveViewSessions& sessions, LiveViewActions& actions);
    ~LiveViewNodes();

    // ---- Camera lists (the current view's and its partner's)

    // The id and the first camera change places; a list without the id
    // stays as it is.
    static tq::NodeIDList swappedToFront(const tq::NodeIDList& nodes, const tq::NodeID& id);
    // Cameras move from the front to the back until the id is first (the
    // cyclic order is kept); a list without the id stays as it is.
    static tq::NodeIDList rotatedToFront(const tq::NodeIDList& nodes, const tq::NodeID& id);
    // The id leaves its place for the front; the others keep their order.
    static tq::NodeIDList movedToFront(const tq::NodeIDList& nodes, const tq::NodeID& id);
    // One step: forwards the first camera goes to the back, backwards the
    // last to the front.
    static tq::NodeIDList stepped(const tq::NodeIDList& nodes, bool back);

    // setMainNode(id, retrieve, reload): the camera becomes the main camera;
    // retrieve: the actions' baseline and the camera's session follow.
    void setMainNode(const tq::NodeID& id, bool retrieve, bool reload);
    // The three views' captions show the camera's name ("No source" for a
    // camera unknown to the device store), the header its bandwidth and
    // control mode.
    void updateNodeLabels(const tq::NodeID& id);
    // Action 99 follows the camera's privacy mode (node state 7).
    void updatePrivacyAction(const tq::NodeID& id);

public slots:
    // retrieveActions(id, enable, previous): the sessions of the shown
    // elements and the camera's properties (Default View and Mini Viewer);
    // the retrieve of a previous camera known to the device store ends.
    void retrieveActions(const tq::NodeID& id, bool enable = true, const tq::NodeID& previous = tq::NodeID());
    // retrieveActions(ids, enable, cancel), in any view; cancel: the
    // cameras' running retrieves end first.
    void retrieveActions(const tq::NodeIDList& ids, bool enable = true, bool cancel = false);

public:
    // enableSessions(enable): PTZ and inputs and outputs of the shown video
    // elements (the main image's as enabled, the small images' off).
    void enableSessions(bool enable);

    // ---- The node view of the active network environment

    // setNodeView(view): the window follows the view's cameras (its
    // nodeAdded and nodeRemoved reach nodeActivated and nodeDeactivated);
    // a view holding the Default View's cameras is taken without rebuilding.
    void setNodeView(const tq::NodeViewPtr& view);
    tq::NodeViewPtr nodeView() const;
    // The view gained or lost a camera. In the Camera Overview's
    // organisation mode only its check box follows; otherwise the Default
    // View and the Mini Viewer take the camera at the front, or lose it.
    void nodeActivated(const tq::NodeID& id);
    void nodeDeactivated(const tq::NodeID& id);

    // The Camera Overview changed the camera lists and the node view
    // (added, removed) in one step: the cameras are observed or no longer,
    // and the lists written once, whole.
    void overviewListsChanged(const tq::NodeIDList& added, const tq::NodeIDList& removed);

public slots:
    // The node view's nodeAdded and nodeRemoved (the index is not used).
    void nodeActivated(const tq::NodeID& id, int index);
    void nodeDeactivated(const tq::NodeID& id, int index);

public:

    // ---- Panorama configuration warning

    // The main camera's panorama configuration is active: the warning runs
    // once for each time the camera became the main camera, unless action
    // 194 is enabled and checked.
    void panoConfigModeActive(const tq::NodeID& id);
    // warnPanoConfigMode(): the box that names the main camera.
    void warnPanoConfigMode();

    // switchMainNode(id, rotate): the camera becomes the main camera. The
    // main camera double-clicked on a small image that plays recorded
    // images (caller) hands that time to the Default View's player.
    void switchMainNode(const tq::NodeID& id, bool rotate, tq::VideoElement* caller);

public slots:
    // A camera of the views made the main camera by a double click on its
    // element (the sender).
    void switchMainNode(const tq::NodeID& id, bool rotate = false);
    // switchNodes(back); Alt held steps backwards too.
    void switchNodes(bool back);
    // switchNodesClockWise()
    void switchNodesClockWise();
    // switchMiniNodes(back)
    void switchMiniNodes(bool back = false);

public:

    // ---- Sequencer

    // The timer's interval of plain viewing for an interval of seconds
    // read from the preferences: clamped to the range first, since a value
    // of 2 or less would give no time at all or stop the sequencer.
    static int viewingMs(int seconds);
    // The timer ran out.
    void sequencerStep();

public slots:
    // sequenceNodes(on): action 85.
    void sequenceNodes(bool on);
    // sequenceNodes(): the sequencer's step, as the timer's timeout.
    void sequenceNodes();
    // setSequencerTime(): the preferences changed the interval.
    void setSequencerTime();

public:

    // ---- Shown cameras

    bool nodeShown(const tq::NodeID& id) const;
    bool allNodesShown(const tq::NodeIDList& ids) const;

public slots:
    // Tells every video element of the current view that the user acted
    // (the manual alarm asks for it).
    void clickAllWidgets();

signals:
    // The view of that name is to be shown again or switched to (empty:
    // the Default View from the Camera Overview); orga: the overview's
    // organisation mode.
    void layoutSwitchWanted(const QString& name, bool orga);
    // The camera is to become the main camera (as setMainNode), and the
    // streams of the current view are to start (startViewing's switches).
    void mainNodeWanted(const tq::NodeID& id, bool retrieve, bool reload);
    void viewingWanted(bool extraImages, bool start);
    // The camera before is no longer the main camera: its busy pictures,
    // over and behind the main image, are to end.
    void busyStateDone(const tq::NodeID& id);
    void busyBackgroundDone(const tq::NodeID& id);
    // The window's on-screen display is to be cleared (texts, progress
    // bars): it belonged to the camera before.
    void onScreenClearWanted(bool clearTexts, bool clearProgress);
    // The audio, microphone, intercom, door and light actions are to follow
    // the camera, and to be wired to the element of the current view.
    void audioActionsWanted(const tq::NodeID& id);
    void audioConnectWanted();
    // The privacy button is to show privacy on or off.
    void privacyStateWanted(bool on);
    // The Default View's cameras changed: their versions to the update
    // client.
    void versionsChanged();
    // The Mini Viewer's second view is to open (of a kind: 8, a second
    // camera), to be laid out for the viewer, or to close; its caption is to
    // show the camera's name.
    void secondViewWanted(int kind);
    void secondViewArrangeWanted();
    void secondViewCloseWanted();
    void secondViewNameWanted(const tq::NodeID& id);

private:
    bool inMainViews() const;
    // The Camera Overview is shown to choose the cameras.
    bool inOrganisationMode() const;
    int currentCount() const;
    // The view's video elements that the layout engine shows.
    int shownCount(int view) const;
    // The Default View's and the Mini Viewer's lists, each changed alike.
    template <typename Change>
    void changeMainLists(Change change);
    // The door opener (its timer and actions) and the calls with the timed
    // microphone end when the cameras step.
    void endDoor();
    void endDoorAndLight();
    void endDoorAndCalls();
    void stopWindowTimer(const char* name);
    void checkOverviewBoxes();
    // Makes the current view's first camera the main camera and restarts
    // the streams, keeping the channels and alarms of cameras still shown.
    void showFirstCamera();
    void prepareNext();
    // The current view built again with its cameras (when the viewer has
    // layouts).
    void rebuildCurrentView();
    void setOverviewBox(const tq::NodeID& id, bool checked);
    // The player takes over the recorded image of the small image that was
    // double-clicked.
    void handOverToPlayer(tq::VideoElement* caller);

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewStore& m_store;
    LiveViewViews& m_views;
    LiveViewCameraFacts& m_facts;
    LiveViewSessions& m_sessions;
    LiveViewActions& m_actions;
    QTimer m_sequencer;
    // True: the next timeout prepares the next camera; false: it steps.
    bool m_preparePhase = false;
    // Per camera: the panorama-configuration warning is still due (set
    // again whenever the camera becomes the main camera).
    QMap<tq::NodeID, bool> m_warningDue;
    // The node view of the active network environment.
    tq::NodeViewPtr m_nodeView;
};
