#pragma once

#include <QObject>
#include <QTimer>

class LiveViewShared;
class LiveViewShell;
class LiveViewViews;
class LiveViewActions;
class LiveViewOnScreen;
class QJoyStickAxisMotionEvent;
class QJoyStickButtonPressEvent;
class QJoyStickButtonReleaseEvent;
class QKeyEvent;
class QWheelEvent;

namespace tq {
class VideoElement;
}

// Keys, mouse wheel and joystick of the live-view window. Digit keys and
// joystick buttons 0 to 9 are memory buttons (digit 0 and button 9 are
// view 10): a press sets the memory-button action and starts the
// programming timer ("memoryButtonTimer"), the release signals
// memoryButtonReleased(), the memory-button family does the rest.
// Ctrl+Space pauses and resumes a running sequencer ("sequencerTimer"),
// Escape leaves full screen or the maximised state, Ctrl+Shift+U, Z and I
// are the stream engine's audio diagnostics; every other key, the wheel and
// the joystick's axes go to the video element of the main camera (the
// Default View's main image, the Mini Viewer's image; axes also the Camera
// Overview's focused element).
//
// A handler accepts what it used and declines (ignore()) what it did not;
// the key handlers answer false when the window's base handler is to get
// the event.
//
// A held key repeats. Under X11 the repeats come as a release and a press
// of the key with one time stamp, marked as repeats only when the toolkit
// saw both at once; it does not always. So the release of a digit key is
// held back until the events waiting have been delivered (a zero-time
// call): a press of the same key with the release's time stamp arriving
// before it makes the pair a repeat, declined as a marked one; otherwise
// the held release runs, before any other key. Events without a time
// stamp (0) pair with nothing and run at once.
class LiveViewInput : public QObject
{
    Q_OBJECT

public:
    LiveViewInput(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views, LiveViewActions& actions,
                  LiveViewOnScreen& onScreen);

    // keyPressEvent: false to pass the event to the main window's handler.
    bool keyPress(QKeyEvent* event);
    // keyReleaseEvent: false to pass the event to the widget's handler.
    bool keyRelease(QKeyEvent* event);
    // wheelEvent (the base handler is never called).
    void wheel(QWheelEvent* event);
    void joyStickButtonPress(QJoyStickButtonPressEvent* event);
    void joyStickButtonRelease(QJoyStickButtonReleaseEvent* event);
    void joyStickAxisMotion(QJoyStickAxisMotionEvent* event);

public slots:
    // The stream engine's audio diagnostics (Ctrl+Shift+U, Z, I); each ends
    // with a short text on the main view.
    void toggleAudioProcessing();
    void reloadAudioConfig();
    void logAudioInfos();

signals:
    // A digit key or joystick button of a memory button was let go: the
    // memory buttons recall or have stored the view.
    void memoryButtonReleased();

private:
    bool leaveFullScreen(QKeyEvent* event);
    bool pressMemoryKey(QKeyEvent* event);
    bool pauseSequencer(QKeyEvent* event);
    bool keyToViewer(QKeyEvent* event);
    // A digit key's release held back to see whether it is a repeat.
    bool holdDigitRelease(QKeyEvent* event);
    // The held release's press of a repeat: the release was none.
    bool isRepeatOfHeldRelease(const QKeyEvent* event);
    void runHeldRelease();
    bool audioDiagnostics(QKeyEvent* event);
    void startHoldTimer();
    bool inButtonView() const;
    tq::VideoElement* viewElement(int view) const;

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewViews& m_views;
    LiveViewActions& m_actions;
    LiveViewOnScreen& m_onScreen;
    // The held release of a digit key: its key and time stamp.
    QTimer m_heldRelease;
    int m_heldKey = 0;
    ulong m_heldTimestamp = 0;
};
