#pragma once

#include "TqTypes.h"
#include "control/LiveViewActions.h"
#include "deviceproperties/PropertyID.h"
#include "devicedriverkit/SubViewFlags.h"

#include <QObject>
#include <QString>

class LiveViewActions;
class LiveViewCameraFacts;
class LiveViewOnScreen;
class LiveViewSessions;
class LiveViewShared;
class LiveViewShell;
class LiveViewViews;

namespace tq {
class Property;
class VideoElement;
} // namespace tq

// The main image live or as the player of recorded events (action 90), the
// recording-target error of the main camera, and what the window does when
// the main camera or its video element reports a change: a camera property
// (PTZ state, mounting, panorama configuration, display mode), another
// lens, another active image window, another sub-view crop. Each of them
// refreshes the image actions and draws the open editors of the current
// tool-bar context again; a display mode that suits the other row layout
// asks once whether the layout is to follow it ("Switch Layout").
//
// The work of other families is asked for through the signals below; the
// window connects them to the family that does it, so that each family
// keeps its own.
class LiveViewPlayerContext : public QObject
{
    Q_OBJECT

public:
    // The picture of a recording-target error.
    static const char kErrorIcon[];

    LiveViewPlayerContext(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                          LiveViewCameraFacts& facts, LiveViewSessions& sessions, LiveViewActions& actions,
                          LiveViewOnScreen& onScreen);
    ~LiveViewPlayerContext();

    // The reactions to one property of the main camera. Answers the
    // display mode when the property was the display mode (empty
    // otherwise).
    QString propertyReported(const tq::NodeID& id, tq::PropertyID property);
    // The last step of a display-mode report: the ask-once question whether
    // the row layout is to follow the mode.
    void askLayoutSwitch(const QString& mode);

    // The layout size of the other row family for a display mode: panorama
    // wants sizes 4 to 7, every other mode 0 to 3 (-1: the size suits the
    // mode, or it is no row layout).
    static int layoutSizeFor(const QString& mode, int size);

public slots:
    // Action 90: the Default View's main image plays recorded images.
    void setPlayerContext(bool player);
    // 2 is an error of the main camera's recording target; any other
    // status ends one.
    void recordingErrorChanged(const tq::NodeID& id, int status);
    // A property of the main camera changed (propertyReported). After a
    // new display mode the PTZ mode or memory view that waited for it runs
    // (pendingActionDue), then the layout question.
    void propertyChanged(const tq::NodeID& id, tq::PropertyID property);
    // A property reported as an object: the live view shows nothing of it
    // (the display mode arrives by its id).
    void propertyChanged(const tq::NodeID& id, tq::Property* property);
    // The main camera's lens, active image window and sub-view crop
    // reported by its video element.
    void cameraEyeChanged(const tq::NodeID& id, int eye);
    void activeWindowChanged(const tq::NodeID& id);
    void subViewCropChanged(tq::SubViewFlags flags);

signals:
    // The main camera reported its new display mode: what waited for it
    // runs now.
    void pendingActionDue();

    // The Mini Viewer's second view of a kind opens, is laid out for the
    // viewer's rectangle, closes.
    void secondViewWanted(int kind);
    void secondViewArrangeWanted();
    void secondViewCloseWanted();
    // The elements of the current view get their cameras (and streams).
    void viewingWanted(bool extraImages, bool start);
    // The camera's sessions and properties are read again.
    void nodeActionsWanted(const tq::NodeID& id, bool enable);
    // The alarm switches go to the elements of the current view.
    void alarmBehaviourWanted();
    // The main image's tool tips, and the camera's next alarm event.
    void mainToolTipsWanted();
    void nextAlarmEventWanted(const tq::NodeID& id);
    // The image actions follow the camera.
    void imageActionsWanted(const tq::NodeID& id);
    // The camera's busy pictures (over and behind the main image) end.
    void busyStateDone(const tq::NodeID& id);
    void busyBackgroundStateDone(const tq::NodeID& id);
    // The recording target's picture: normal, or its error.
    void recordingTargetWanted();
    void recordingErrorWanted();
    // The mounting check marks, and the PTZ actions of the main camera.
    void mountingActionsWanted(const tq::NodeID& id);
    void ptzActionsWanted(const tq::NodeID& id);
    // The display mode the camera reported (not sent back to it).
    void displayModeChangeWanted(const QString& mode, bool commit);
    // The other row layout's size the user agreed to.
    void layoutSizeWanted(int size);
    // The editors drawn again: the exposure windows, the video-motion
    // windows of a mode, the obscured areas, the north installation, the
    // open editors of the context (all of them for an empty list).
    void exposureWindowsWanted(bool fade);
    void videoMotionWindowsWanted(int mode, bool fade);
    void obscuredAreasWanted(bool on);
    void northInstallationWanted(bool start, bool loadPreset);
    void editContextWanted(const TApplActions& actions);
    // The exposure actions, the event menus and the sub-view follow the
    // camera's lens.
    void exposureActionsWanted(const tq::NodeID& id);
    void eventMenusWanted(const tq::NodeID& id);
    void subViewFromSettingsWanted();
    // The memory view that waited for the camera runs.
    void memoryViewWanted();

private:
    bool isMain(const tq::NodeID& id) const;
    bool inDefaultView() const;
    int toolBarContext() const;
    int activeLens() const;
    tq::VideoElement* mainWidget() const;
    tq::VideoElement* secondImage() const;
    void hideProgress();
    void switchMiniViewer();
    void switchDefaultView(bool player);
    void showLive(const tq::NodeID& id, bool wasPlayer);
    void showPlayer(const tq::NodeID& id, bool wasPlayer);
    void swapEastAction(int from, int to);
    void showRecordingInLiveMode(const tq::NodeID& id);
    void showContextLabel(bool player);
    void enableSensorFilters(const tq::NodeID& id);
    void showRecordingErrorIcon();
    void ptzStateChanged(const tq::NodeID& id);
    void panoramaConfigChanged(const tq::NodeID& id);
    QString displayModeChanged(const tq::NodeID& id);
    void refreshContextEditors(const tq::NodeID& id, bool obscured);

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewViews& m_views;
    LiveViewCameraFacts& m_facts;
    LiveViewSessions& m_sessions;
    LiveViewActions& m_actions;
    LiveViewOnScreen& m_onScreen;
    // The stored playback time: where the player starts when it opens.
    qint64 m_playbackTime = 0;
    // The "Switch Layout" question is open.
    bool m_askingLayout = false;
};
