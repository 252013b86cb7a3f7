#pragma once

#include "control/LiveViewEditorFrame.h"
#include "control/LiveViewPropertyRoad.h"
#include "deviceproperties/ExposureWindow.h"

#include <QObject>

class QAction;
class QMouseEvent;
class LiveViewActions;
class LiveViewOnScreen;
class LiveViewCameraFacts;
class LiveViewSessions;
class LiveViewShared;
class LiveViewShell;
class LiveViewViews;

// The exposure windows of the main camera, drawn on its picture in the
// Image context (3): the windows the camera measures its exposure in, per
// lens, with the three menus of action 184 (the exposure source "vptz" or
// "recording", the preset, and whether the camera shows its windows). The
// user's own windows are the preset "extra" (list kExposureWindows, else
// kExposureWindowsSecond or kExposureWindowsThird); a window drawn with Alt held is flagged (weighted) and
// drawn in its own colour. Drawing, moving or deleting a window of the
// active lens makes the preset "extra" and commits set 1.
class LiveViewExposureWindows : public QObject
{
    Q_OBJECT

public:
    static constexpr int kFlaggedColour = 7;
    static constexpr int kColour = 6;
    static constexpr int kPresetColour = 5;

    LiveViewExposureWindows(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                            LiveViewCameraFacts& facts, LiveViewSessions& sessions, LiveViewActions& actions,
                            LiveViewOnScreen& onScreen);
    ~LiveViewExposureWindows();

    // leaveImageContext(): the leave step, whichever way the Image context
    // is left (the press no longer starts a window).
    void leave();
    // exposureWindow(bool), and exposureWindow() (false, in the Default
    // View with set 1)
    void show(bool fade);
    // newExposureWindow(QMouseEvent*)
    void newWindow(QMouseEvent* event);
    // customExposureWindow()
    void commit();
    // setupExposureActions(tq::NodeID)
    void setupActions(const tq::NodeID& id);
    // setExposureWindow(): the preset of the sending menu entry.
    void setExposureWindow(QAction* sender);

public slots:
    void setImageContext(bool on);
    void setExposureMode(bool on);
    // The exposure windows of the Image context (184), under the names the
    // action table and the on-screen controls use.
    void leaveImageContext();
    void exposureWindow(bool fade);
    void exposureWindow();
    void newExposureWindow(QMouseEvent* event);
    void customExposureWindow();
    void setupExposureActions(const tq::NodeID& id);
    // The preset of the sending menu entry.
    void setExposureWindow();

signals:
    // The frame around the main image's active lens.
    void activeEyeFrameWanted();
    // The other lens of a two-sensor picture covered. It is left
    // unconnected: the editors and the video-motion commit count every
    // rectangle on the picture, and would count a cover among them.
    void inactiveEyeCoverWanted();
    // The menu's entry that shows the camera's exposure windows (on) or
    // leaves them to the camera (off), as button 184 does.
    void showExposureWindowsWanted(bool on);

private slots:
    void showWindowsChosen(bool on);

private:
    static LiveViewEditorFrame::Texts texts();
    bool supported() const;
    tq::ExposureWindowListProperty* list(int lens, bool create) const;
    QString source(int lens) const;
    QString preset(int lens) const;
    // The preset stands for the user's own windows ("extra", or no preset).
    static bool isOwn(const QString& presetValue);
    tq::ExposureWindowList presetWindows(const QString& presetValue) const;
    // Older firmware: through the picture's coordinate system, one sensor
    // at a time; a named preset's windows cannot be changed there.
    void showDeskewed(bool fade, const LiveViewEditorFrame::Texts& text);
    void commitDeskewed();
    static void logCoordinates(const tq::OnScreenControl* control);

    LiveViewShared& m_shared;
    LiveViewActions& m_actions;
    LiveViewSessions& m_sessions;
    LiveViewPropertyRoad m_road;
    LiveViewEditorFrame m_frame;
};
