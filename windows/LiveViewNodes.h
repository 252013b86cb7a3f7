#pragma once

#include "basis/TqTypes.h"

#include <QMap>
#include <QTimer>

class LiveViewContext;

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
class LiveViewNodes
{
public:
    // The sequencer interval's range in seconds, and the preparation of
    // the next camera before the step.
    static constexpr int kMinSequenceSeconds = 5;
    static constexpr int kMaxSequenceSeconds = 60;
    static constexpr int kPrepareMs = 2000;
    static constexpr int kPrepareStreamMs = 2500;

    explicit LiveViewNodes(LiveViewContext& context);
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
    // retrieveActions(id, enable): the sessions of the shown elements and
    // the camera's properties (Default View and Mini Viewer).
    void retrieveActions(const tq::NodeID& id, bool enable);

    // switchMainNode(id, rotate): the camera becomes the main camera.
    void switchMainNode(const tq::NodeID& id, bool rotate);
    // switchNodes(back); Alt held steps backwards too.
    void switchNodes(bool back);
    // switchNodesClockWise()
    void switchNodesClockWise();
    // switchMiniNodes(back)
    void switchMiniNodes(bool back);

    // ---- Sequencer

    // The timer's interval of plain viewing for an interval of seconds
    // read from the preferences: clamped to the range first, since a value
    // of 2 or less would give no time at all or stop the sequencer.
    static int viewingMs(int seconds);
    // sequenceNodes(on)
    void sequenceNodes(bool on);
    // sequenceNodes(): the timer ran out.
    void sequencerStep();
    // setSequencerTime(): the preferences changed the interval.
    void setSequencerTime();

    // ---- Shown cameras

    bool nodeShown(const tq::NodeID& id) const;
    bool allNodesShown(const tq::NodeIDList& ids) const;
    // Tells every video element of the current view that the user acted.
    void clickAllWidgets();

private:
    bool inMainViews() const;
    int currentCount() const;
    // The view's video elements that the layout engine shows.
    int shownCount(int view) const;
    // The Default View's and the Mini Viewer's lists, each changed alike.
    template <typename Change>
    void changeMainLists(Change change);
    // The door-opener and call actions end when the cameras step.
    void endDoorAndCalls();
    void checkOverviewBoxes();
    // Makes the current view's first camera the main camera and restarts
    // the streams, keeping the channels and alarms of cameras still shown.
    void showFirstCamera();
    void prepareNext();

    LiveViewContext& m_context;
    QTimer m_sequencer;
    // True: the next timeout prepares the next camera; false: it steps.
    bool m_preparePhase = false;
    // Per camera: the panorama-configuration warning is still due (set
    // again whenever the camera becomes the main camera).
    QMap<tq::NodeID, bool> m_warningDue;
};
