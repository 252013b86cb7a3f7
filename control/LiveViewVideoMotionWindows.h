#pragma once

#include "control/LiveViewEditorFrame.h"
#include "control/LiveViewPropertyRoad.h"
#include "deviceproperties/VideoMotionWindow.h"

#include <QObject>

class QMouseEvent;
class LiveViewActions;
class LiveViewOnScreen;
class LiveViewCameraFacts;
class LiveViewSessions;
class LiveViewShared;
class LiveViewShell;
class LiveViewViews;
class LiveViewControlModes;

// The video-motion windows of the main camera in the Event context (2):
// the windows of the lens's current video-motion mode drawn on its picture
// (the custom mode 85: the windows the camera holds for the lens; a preset
// 86 to 95: the preset's window), and the
// user's own windows drawn, moved and deleted with the mouse (Alt held:
// flagged, in their own colour). Any change switches the active lens to the
// custom mode with the windows on screen, committed through the control-mode
// road. Waits keep the mode to show as the window's redraw code (83 to 95).
// The windows' colours are AreaGeometry's, shared with the alarm planner.
class LiveViewVideoMotionWindows : public QObject
{
    Q_OBJECT

public:
    LiveViewVideoMotionWindows(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                               LiveViewCameraFacts& facts, LiveViewSessions& sessions, LiveViewActions& actions,
                               LiveViewOnScreen& onScreen);
    ~LiveViewVideoMotionWindows();

    // The control-mode family whose current modes every commit of the
    // custom mode carries (none: no other modes).
    void setControlModes(const LiveViewControlModes* modes);

    // The leave step, whichever way the Event context is left (the press
    // no longer starts a window).
    void leave();
    // Mode 0 is the lens's current mode.
    void show(int mode, bool fade);
    void newWindow(QMouseEvent* event);
    void commit();

public slots:
    // The video-motion windows of the Event context (163), under the names
    // the action table and the on-screen controls use.
    void setEventContext(bool on);
    void leaveEventContext();
    void showVideoMotionWindows(int mode, bool fade);
    void newVideoMotionWindow(QMouseEvent* event);
    void customVideoMotionWindow();

signals:
    // The frame around the main image's active lens.
    void activeEyeFrameWanted();
    // The Event bar's menus show the camera's modes again.
    void eventMenusWanted(const tq::NodeID& id);
    // The other lens of a two-sensor picture covered. It is left
    // unconnected: the editors and the video-motion commit count every
    // rectangle on the picture, and would count a cover among them.
    void inactiveEyeCoverWanted();
    // Checks the mode in the tool-bar menus; with apply also sets it on the
    // main camera and commits.
    void controlModeWanted(int mode, bool apply);

private:
    // The camera's current modes of the other event families.
    QList<EControlMode> currentControlModes(EControlMode mode) const;

    static LiveViewEditorFrame::Texts texts();
    bool supported() const;
    int currentMode(int lens) const;
    bool editable() const;
    // The windows of a mode on the lens: the camera's own (85), a preset's
    // (86 to 95), none for the others.
    tq::VideoMotionWindowList windowsOf(int mode, int lens) const;
    // Older firmware: through the picture's coordinate system, one sensor
    // at a time.
    void showDeskewed(int mode, bool fade, const LiveViewEditorFrame::Texts& text);
    void commitDeskewed();

    LiveViewShared& m_shared;
    LiveViewViews& m_views;
    LiveViewCameraFacts& m_facts;
    LiveViewActions& m_actions;
    const LiveViewControlModes* m_controlModes = nullptr;
    LiveViewPropertyRoad m_road;
    LiveViewEditorFrame m_frame;
};
