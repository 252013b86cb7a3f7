#pragma once

#include "TqTypes.h"

#include <QObject>
#include <QString>
#include <Qt>

class LiveViewShared;
class LiveViewShell;
class LiveViewActions;
class LiveViewOnScreen;
class QMainWindow;

// The live-view window's states (normal, maximised, full screen,
// minimised) and its bars: the main and context tool bars, the mini
// viewer's tool bar, the picture bar (the Default View's small images) and
// the one-to-one limit of the images' scale.
//
// Every change of the window state, the user's and the window's own, ends
// in setFullScreen, which lays the current view out for it, switches the
// menu and status bars and the actions 64 (maximised) and 88 (full
// screen), and slows the live streams down while minimised.
class LiveViewWindowStates : public QObject
{
    Q_OBJECT

public:
    LiveViewWindowStates(LiveViewShared& shared, LiveViewShell& shell, LiveViewActions& actions,
                         LiveViewOnScreen& onScreen);

    // newState: the state to take; oldState: the one before.
    void setFullScreen(Qt::WindowStates newState, Qt::WindowStates oldState);
    // Full screen from normal or maximised; back to normal from full screen.
    void fullScreen();

public slots:
    // Maximised from normal or full screen; back to normal from maximised.
    void maxScreen();
    void showToolBars(bool show);
    void showMiniBar(bool show);
    void showPictureBar(bool show);
    void setScaleLimit(bool limit);

signals:
    // The window's size is to follow the layout size again.
    void windowSizeWanted();
    // The current view is to be laid out again for the window's size.
    void layoutAdjustWanted();
    // The streams of the current view start again (the minimised window's
    // quality, or back from it).
    void viewingWanted(bool extraImages, bool start);
    // The current view is laid out for the layout size, and the window
    // fitted to it.
    void layoutSizeWanted(int size);
    // The Default View and the Camera Overview laid out for a layout size.
    void layoutGeometryWanted(int size);
    void overviewArrangementWanted(int size);
    // The tool bars are back: the main camera's image and PTZ actions
    // follow it again.
    void imageActionsWanted(const tq::NodeID& id);
    void ptzActionsWanted(const tq::NodeID& id);

private:
    QMainWindow* window() const;
    bool layoutView() const;
    // Shows the main tool bars, or the mini viewer's, and the context bar of
    // the current view.
    void showMainToolBars(bool mini);
    void hideAllToolBars();
    void setWindowState(Qt::WindowStates state);
    void setBarsShown(bool shown);
    void checkStateActions(bool maximized, bool fullScreen);

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewActions& m_actions;
    LiveViewOnScreen& m_onScreen;
};
