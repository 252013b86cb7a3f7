#pragma once

#include "TqTypes.h"

#include <QList>
#include <QObject>

class LiveViewShared;
class LiveViewShell;
class LiveViewViews;
class LiveViewCameraFacts;
class LiveViewSessions;
class LiveViewActions;
class LiveViewOnScreen;

namespace tq {
class NodeWidget;
} // namespace tq

// Moving the picture: the PTZ modes of the PTZ menu (zoom, zoom on click,
// soft PTZ, the camera's PTZ locks, the automatic movements over fixed
// positions or the stored views, going to a position, deleting the stored
// views), the camera's own PTZ (action 117), the PTZ context with its
// "Live PTZ" second view, the auto-move state shown in the menu, the preset
// overlays of the memory buttons and the camera I/O actions.
//
// An automatic movement needs a display mode without lens distortion; in
// another mode the user is asked to switch, and the mode waits as the
// window's pending action until the camera reports its new display mode
// (runPendingAction).
class QAction;

class LiveViewPTZ : public QObject
{
    Q_OBJECT

public:
    // The camera's fixed positions that the tour visits, in its order.
    static const QList<int> kTourPositions;
    // The display mode the automatic movements switch to.
    static const char kAutoMoveDisplayMode[];

    LiveViewPTZ(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views, LiveViewCameraFacts& facts,
                LiveViewSessions& sessions, LiveViewActions& actions, LiveViewOnScreen& onScreen);

    // The modes of the PTZ menu (13 to 37).
    void applyPTZMode(EControlMode mode, bool on);
    // An entry of the PTZ-mode menus (data its control mode) applied with
    // on (the plain entries: true).
    void setPTZMode(QAction* action, bool on);
    // The main camera reported its new display mode: the PTZ mode or the
    // memory view that waited for it runs now.
    void runPendingAction();

public slots:
    // Camera PTZ (action 117), the PTZ context with its second view, and
    // what the video elements report (auto move, PTZ, camera I/O).
    void setPTZActive(bool on);
    void setPTZContext(bool on);
    void autoMoveChanged(const tq::NodeID& id, uint state);
    void enablePTZActions(const tq::NodeID& id, bool active);
    void enableIOActions(const tq::NodeID& id, bool enabled);
    // The menu choices of the PTZ modes (the sender's data).
    void setPTZMode();
    void setPTZMode(bool on);

signals:
    // The main camera switched to a display mode (commit: sent to the
    // camera); the camera reports the new mode later.
    void displayModeChangeWanted(const QString& mode, bool commit);
    // The Mini Viewer's second view opened for a kind of view, and closed.
    void secondViewWanted(int kind);
    void secondViewCloseWanted();

private:
    tq::NodeWidget* mainWidget() const;
    // The element a PTZ mode works on; null in the Mini Viewer.
    tq::NodeWidget* element() const;
    QList<tq::NodeWidget*> allWidgets() const;
    int activeLens() const;
    void setZoomOnClick(bool on);
    void setSoftPTZ(bool on);
    void setPTZLock(EControlMode mode);
    // Modes 24 to 36: runs the movement, or asks to switch the display mode.
    void startMovement(tq::NodeWidget* widget, EControlMode mode, const QList<int>& views);
    void runMovement(tq::NodeWidget* widget, EControlMode mode, const QList<int>& views);
    void loadMemoryView();

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewViews& m_views;
    LiveViewCameraFacts& m_facts;
    LiveViewSessions& m_sessions;
    LiveViewActions& m_actions;
    LiveViewOnScreen& m_onScreen;
};
