#pragma once

#include "TqTypes.h"
#include "tqcodec/TqPEGTime.h"

#include <QDateTime>
#include <QObject>
#include <QString>

class LiveViewShared;
class LiveViewShell;
class LiveViewViews;
class LiveViewCameraFacts;
class LiveViewActions;

namespace tq {
class Fader;
}

// What the live-view window shows of the main camera's state: the Default
// View's camera time (blinking while the camera's clock is more than 15 s
// off this computer's), frame rate and time since the last event, the
// recording-state and recording-target icons, the questions about a
// recording error and a video element's error, the busy animations, the
// camera's name in the second-view caption, the snapshot of the main image
// and the on-screen text and frame that camera control put on it.
//
// The time display runs on the menus family's 500 ms timer, whose timeout
// calls the family's updateTime(); its blink and difference flags persist
// between ticks, so the warning tool tip is set once when a difference
// appears and replaced once when it goes (resetTimeDisplay starts afresh
// with the window's actions).
class LiveViewStatus : public QObject
{
    Q_OBJECT

public:
    // A camera clock further than this from the local time is off.
    static constexpr qint64 kClockToleranceMs = 15000;

    LiveViewStatus(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views, LiveViewCameraFacts& facts,
                   LiveViewActions& actions);
    ~LiveViewStatus();

    // Wires the header elements' double clicks to the window's slots.
    void connectDisplays();

    // ---- Time display
    // The camera clock differs from the local time (exactly 15 s does not).
    static bool clockDiffers(const QDateTime& frame, const QDateTime& local);
    // The time since the event as "hh:mm:ss"; empty when the two are not
    // on the same calendar day or the event lies after the frame.
    static QString timeSinceEvent(const QDateTime& frame, const QDateTime& event);
    void resetTimeDisplay();
    bool recordingErrorShown() const;

    // Forgets the on-screen text and frame without removing them (the
    // display is cleared anyway).
    void forgetOnScreenControls();
    // The camera's name in the second-view caption.
    void showSecondViewName(const tq::NodeID& id);

public slots:
    // ---- Busy animations (main camera, Default View): the session
    // window's callbacks and the player's busy signals reach them.
    void showBusyState(const tq::NodeID& id);
    void hideBusyState(const tq::NodeID& id);
    void showBusyBackgroundState(const tq::NodeID& id);
    void hideBusyBackgroundState(const tq::NodeID& id);

    // ---- Time display: the tick of the menus family's timer, and the
    // camera's clock (the time page of the camera options).
    void updateTime();
    void syncTime();

    // ---- Recording displays and the video elements' errors
    void recordingStateChanged(const tq::NodeID& id, int state);
    // The recording-target icon from the camera's recording file system.
    void showRecordingTarget();
    void showRecordingError();
    void nodeWidgetError(const QString& message, bool keepChecked);

    // ---- On-screen text and frame of camera control
    void clearOnScreenText();
    void clearOnScreenFrame();
    void eraseControl(tq::Fader* fader);

    // The snapshot of the main image.
    void saveSnapshot();

signals:
    // The busy background is gone: the unseen messages' badges are shown
    // again.
    void unseenMessagesWanted();

private:
    bool mainInDefaultView(const tq::NodeID& id) const;
    void showLocalTime();

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewViews& m_views;
    LiveViewCameraFacts& m_facts;
    LiveViewActions& m_actions;
    bool m_blink = true;
    bool m_differs = false;
};
