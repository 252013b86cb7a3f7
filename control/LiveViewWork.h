#pragma once

#include "TqTypes.h"

#include "devicedriverkit/SBellAddressee.h"
#include "devicedriverkit/SBellProfiles.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

// Work that belongs to another family (or to the window's shell) and that
// a family asks for where its own work needs it: laying a view out, the
// main camera, the streams, the second view, the status pictures, the
// audio and PTZ actions. The window runs each through the family that owns
// it; an operation whose family is not built yet does nothing.
class LiveViewWork
{
public:
    virtual ~LiveViewWork();

    // Stores the layout size, checks its actions and lays the current view
    // out for it; then fits the window.
    virtual void applyLayoutSize(int size) = 0;

    // Lays out the Default View, and arranges the Camera Overview, for a
    // layout size.
    virtual void layoutGeometry(int size) = 0;
    virtual void arrangeCameraOverview(int size) = 0;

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
    virtual void fillCameraOverview() = 0;
    virtual void connectAudioActions() = 0;
    virtual void enableImageActions(const tq::NodeID& id) = 0;
    virtual void updatePTZActions() = 0;

    // Switches the main camera to a display mode (commit: send it to the
    // camera); the camera reports the new mode later.
    virtual void changeDisplayMode(const QString& mode, bool commit) = 0;

    // The frame around the main image's active lens.
    virtual void showActiveEyeFrame() = 0;

    // The camera's busy pictures (over and behind the main image) end.
    virtual void hideBusyState(const tq::NodeID& id) = 0;
    virtual void hideBusyBackgroundState(const tq::NodeID& id) = 0;

    // The audio, microphone, intercom, door and light actions follow the
    // camera.
    virtual void updateAudioActions(const tq::NodeID& id) = 0;

    // The privacy button's look for privacy on or off.
    virtual void showPrivacyState(bool on) = 0;

    // The mailbox menu of an action: a sub-menu per addressee with its bell
    // profiles, the active one checked.
    virtual void fillBellProfileMenu(EApplAction action, const QMap<long, tq::SBellAddressee>& addressees,
                                     const QMap<long, tq::SBellProfiles>& profiles) = 0;

    // The versions of the Default View's cameras go to the update client.
    virtual void nodesForUpdate() = 0;

    // The Mini Viewer's second-view caption shows the camera's name.
    virtual void showSecondViewName(const tq::NodeID& id) = 0;

    // Opens the Mini Viewer's second view of a kind (8: a second camera).
    virtual void openSecondView(int kind) = 0;

    // The views' captions show the camera's name again.
    virtual void updateNodeLabels(const tq::NodeID& id) = 0;

    // Action 99 follows the camera's privacy mode.
    virtual void updatePrivacyAction(const tq::NodeID& id) = 0;

    // The door-station actions of the camera (the session window's
    // enableConcierge callback).
    virtual void enableConciergeActions(const tq::NodeID& id) = 0;

    // The camera's sessions and properties are read again (the cameras
    // family's retrieveActions).
    virtual void retrieveNodeActions(const tq::NodeID& id, bool enable) = 0;

    // The device store's signals reach the window again (after a restore
    // stopped them).
    virtual void connectNodeStore() = 0;

    // Camera control's modes of the image: the quality (50 to 52) and the
    // frame-rate limit (53 to 58) applied as chosen, the mounting of the
    // main image, the status tip of an action for one or two modes (one
    // per lens).
    virtual void setImageQualityMode(EControlMode mode) = 0;
    virtual void setFrameRateMode(EControlMode mode) = 0;
    virtual void applyMountingMode(EControlMode mode) = 0;
    virtual void setControlModesStatusTip(const QVector<EControlMode>& modes) = 0;
    // The camera's current modes of the other event families, carried by
    // every change of a mode (a start event being switched on first).
    virtual QList<EControlMode> currentControlModes(EControlMode mode, const bool* selected) const = 0;

    // What the image actions ask of the families that own it: the
    // per-lens mounting lists of an action, the mounting check marks, and
    // the panorama-configuration warning when it is due for the camera.
    virtual QVector<QList<EControlMode>> eyeControlModeMenus(EApplAction action) const = 0;
    virtual void checkMountingActions(const tq::NodeID& id) = 0;
    virtual void panoConfigModeActive(const tq::NodeID& id) = 0;
    // The current quality (50 to 52) and frame-rate (53 to 58) modes follow
    // the camera's values, checked in their menus (nothing committed).
    virtual void followCameraImageModes(const tq::NodeID& id) = 0;
};
