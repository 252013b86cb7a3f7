#pragma once

#include "TqTypes.h"

#include <QObject>
#include <QString>
#include <QTimer>

class LiveViewShared;
class LiveViewShell;
class LiveViewViews;
class LiveViewCameraFacts;
class LiveViewActions;
class LiveViewOnScreen;
class QObject;

namespace tq {
class VideoElement;
}

// The memory buttons of the live-view window: ten stored views (actions
// 199 to 208) and the home view (209) per camera. A short press recalls a
// view; holding a button for two seconds stores the current view under it.
// A view is a preset of the video element (its pan, tilt and zoom) with the
// camera's display mode and the element's soft-PTZ values, which are kept
// in the settings (kGroupVideoSources/<camera>/kPresetViews, entry action -
// 199).
//
// The buttons are the tool buttons (pressed), the digit keys and the
// joystick buttons (the input family sets the action and starts the timer,
// then signals the release). The states: idle; held
// (an action and a running programming timer, "memoryButtonTimer", 2000
// ms); stored (the timer ran out and stored the view, so that the release
// does nothing). A release while held recalls the view.
//
// The element worked on: the main image with the main camera in the
// Default View, the single focused element in the Camera Overview; the
// Mini Viewer has no memory buttons. Action 118 lets the user recall views
// (and start the timer from a tool button), 234 store them.
class LiveViewMemoryButtons : public QObject
{
    Q_OBJECT

public:
    // One stored view as the settings keep it.
    struct StoredView
    {
        // False when the camera has no view at the entry.
        bool stored = false;
        QString displayMode;
        float pan = 0.0f;
        float tilt = 0.0f;
        float zoom = 0.0f;
    };

    static constexpr int kHoldMs = 2000;

    LiveViewMemoryButtons(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                          LiveViewCameraFacts& facts, LiveViewActions& actions, LiveViewOnScreen& onScreen);
    ~LiveViewMemoryButtons();

    // memoryButtonPressed(): sender is the pressed tool button (its object
    // name is the action's code); without one the current action is reset.
    void pressed(const QObject* sender);
    // memoryButtonReleased()
    void released();
    // memoryButtonProgrammed(): the programming timer ran out.
    void programmed();
    // memoryButtonAction(element, action): recalls the view on the element.
    void recall(tq::VideoElement* element, EApplAction action);
    // setHomeView(): only when sender is the window's action 209.
    void setHomeView(const QObject* sender);

    // The view stored for the camera at the entry (action - 199); empty
    // values (and stored false) when there is none. The views are the
    // camera's, whichever element shows it, and outlast the program.
    static StoredView storedView(const tq::NodeID& camera, int entry);

public slots:
    // Memory buttons: a tool button pressed and released, the programming
    // timer ran out, a view recalled on an element; the home view (action
    // 209) and the presets context (118).
    void memoryButtonPressed();
    void memoryButtonReleased();
    void memoryButtonProgrammed();
    void memoryButtonAction(tq::VideoElement* element, EApplAction action);
    void setHomeView();
    void setPresetsContext(bool on);

signals:
    // A recalled view needs another display mode of the main camera
    // (commit: sent to the camera); the view is loaded when the camera
    // reports it.
    void displayModeWanted(const QString& mode, bool commit);
    // The presets context shows the frame around the active lens.
    void activeEyeFrameWanted();

private:
    struct Target
    {
        tq::VideoElement* element = nullptr;
        tq::NodeID camera;
    };

    bool inButtonView() const;
    Target target() const;
    // The Default View's main image and its active lens.
    tq::VideoElement* mainElement() const;
    int mainLens() const;
    bool refusedForDisplayMode(const Target& target, EApplAction action);
    void store(const Target& target, EApplAction action);
    void writeView(const tq::NodeID& camera, EApplAction action, const StoredView& view) const;
    void showHint();
    bool switchesDisplayMode(const tq::NodeID& camera, const StoredView& view) const;

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewViews& m_views;
    LiveViewCameraFacts& m_facts;
    LiveViewActions& m_actions;
    LiveViewOnScreen& m_onScreen;
    QTimer m_timer;
};
