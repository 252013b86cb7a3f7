#pragma once

#include "TqTypes.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

class LiveViewShared;
class LiveViewShell;
class LiveViewViews;
class LiveViewCameraFacts;
class LiveViewActions;
class LiveViewOnScreen;
class QMainWindow;
class QObject;

// The live view's menus, tool bars and actions: the menu records of the
// window (it builds its menus itself, without the base's), the seven
// context tool bars, the tool-button menus, the wiring of the window's
// widgets to its slots (on the window or its slot families), the baseline of which actions are enabled for the
// current view and main camera, the texts and tool tips of actions and
// on-screen elements, the window title and the tool-bar context switch.
//
// A widget is wired to the slot's owner as windowSlotOwner finds it; a slot
// that neither the window nor a family has stays unconnected, with one
// level-2 line naming the slot.
class LiveViewMenus : public QObject
{
    Q_OBJECT

public:
    // The tool tips of the Default View's header and footer elements.
    struct MainToolTips
    {
        QString recordingState;
        QString cameraTime;
        QString frameRate;
        QString footerLeft;
        QString footerCentre;
        QString footerRight;
        QString frameTimeEditor;
        QString recordingTarget;
        QString bandwidth;
        QString controlMode;
    };

    LiveViewMenus(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views, LiveViewCameraFacts& facts,
                  LiveViewActions& actions, LiveViewOnScreen& onScreen);

    void setupMenus();
    // After the base's tool bars: the seven context tool bars.
    void setupToolBars();
    // After the base's addToolBars: the tool-button menus and the player.
    void addToolBars();
    // After the base's connectActions.
    void connectActions();
    // The device store's signals to the window's camera list (also again
    // after a restore stopped them), and stopped.
    void connectNodeStore();
    void disconnectNodeStore();
    // After the base's enableActions: the baseline.
    void enableActions();

    // toggle: the user switched the tool tips (fromAction: with action 74,
    // whose check mark is the new setting), else the stored setting is
    // inverted; then every action gets its tool tip and status tip.
    void setActionToolTips(bool toggle, bool fromAction);
    MainToolTips mainToolTips() const;
    // The texts for the player (recorded images) or the live image.
    static MainToolTips mainToolTips(bool player);
    // "Orvane", and for the contexts 1 to 6 the context's action.
    void updateWindowTitle(int context);
    static QString windowTitle(int context);

    // The main camera is in privacy mode (node state 7).
    static bool mainInPrivacyMode(LiveViewShared& shared, LiveViewCameraFacts& facts);
    // Access Control (121) and the logon dialog's Camera Access are offered
    // on these terms alone: the main camera is not in privacy mode (its
    // cameras refuse every patch), the Mini Viewer does not show, and the
    // Default View has cameras, each with a firmware in the supported range
    // (only those take the access data).
    static bool accessControlOffered(LiveViewShared& shared, LiveViewCameraFacts& facts);

    // Leaves the current view's tool-bar context and enters another.
    void setToolBarContext(int context);

    // Shows the window's tool bars as its state has them: the main or mini
    // viewer's bars and the current context's bar while the tool bars are
    // shown, none while they are hidden.
    void showToolBarsOfState();
    // The Default View's time display runs.
    bool timeDisplayRunning() const;

public slots:
    // Texts and tool tips.
    void setActionTexts();
    void setControlTexts();
    // In the Default View: the tool tips of its header and footer.
    void setMainToolTips();
    // Action 74 (its check mark is the setting), or with toggle true the
    // stored setting inverted; then every action's tool tip.
    void setActionToolTips(bool toggle = false);

signals:
    // A tool-bar context is left: the leave step of its editors.
    void eventContextLeft();
    void imageContextLeft();
    void formatContextLeft();
    void analyticsContextLeft();
    // A double click on the Default View's caption (renaming the main
    // camera, a road of Camera Options) and on the bandwidth or
    // control-mode indicator (a road of Camera Inspector), admitted.
    void nodeRenameWanted();
    void nodeInspectorWanted();

private:
    QMainWindow* window() const;
    // The slot when the window or a family has it (and its receiver, by
    // windowSlotOwner); else null, logged once.
    const char* presentSlot(const char* signature, QObject** receiver);
    void connectSignal(QObject* sender, const char* signal, const char* slot, bool direct);
    void connectVideoElements();
    void setBaseline();
    bool mainIsTarnPano();
    void leaveToolBarContext(int context);
    void resetStatusDisplays();

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewViews& m_views;
    LiveViewCameraFacts& m_facts;
    LiveViewActions& m_actions;
    LiveViewOnScreen& m_onScreen;
    QSet<QByteArray> m_missingSlots;
    MainToolTips m_mainToolTips;
    // The time display of the Default View (500 ms).
    QTimer m_timeDisplay;
    bool m_memoryButtonsWired = false;
    // The main camera of the last baseline: the player's actions stay as
    // its recording's range left them until another camera is the main one.
    tq::NodeID m_baselineCamera;
};
