#pragma once

#include "TqTypes.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>

class LiveViewShared;
class LiveViewShell;
class LiveViewStore;
class LiveViewSessions;
class LiveViewActions;
class LiveViewOnScreen;
class QAction;
class QMainWindow;

namespace tq {
class VideoElement;
} // namespace tq

// The three built-in views of the live-view window and their layout sizes:
// switching between the Default View, the Mini Viewer and the Camera
// Overview, the layout-size actions (53 to 61), the pixel geometry of the
// Default View and the arrangement of the Camera Overview per size
// (LiveViewGeometry), and how the window's size follows the layout size.
//
// The views' elements are built into their layouts by the live layout
// (LiveViewCentralLayout); the Default View's layout is given the size of
// its geometry, so that the window size follows the layout size.
class LiveViewLayouts : public QObject
{
    Q_OBJECT

public:
    LiveViewLayouts(LiveViewShared& shared, LiveViewShell& shell, LiveViewStore& store, LiveViewSessions& sessions,
                    LiveViewActions& actions, LiveViewOnScreen& onScreen);

    // Creates the three views' layouts in the layout viewer and shows the
    // Default View.
    void createLayouts();

public slots:
    // Shows the view of that name (empty: toggles between the Default View
    // and the Camera Overview, and from the Mini Viewer back to the view
    // before it); orga: the overview is opened to choose cameras. False for
    // an unknown name.
    bool switchLayout(const QString& name, bool orga = false);
    // The Camera Overview (true) or the Default View.
    void switchLayout(bool overview);
    void orgaLayout(bool on);
    void miniViewer(bool on);
    // The Mini Viewer's two buttons: to it and back from it.
    void toMiniViewer();
    void fromMiniViewer();
    // The size actions: the sender's number, then the settings written.
    void setLayoutSize();

    // The window size for a layout size: the layout and the visible tool
    // bars, menu bar and status bar.
    QSize getWindowSize(const QSize& layout) const;
    // Fits the window to the layout size (maximised when it does not fit on
    // the primary screen; the free size and the mini viewer keep theirs).
    void setWindowSize();

signals:
    // The sequencer is to run again (true) in the view switched to.
    void sequencerWanted(bool on);
    // The Mini Viewer's tool bar is to be shown or hidden.
    void miniBarWanted(bool show);
    // The window does not fit on the screen at its layout size: it is to be
    // maximised.
    void maximiseWanted();
    // The view's first camera is to become the main camera (as
    // setMainNode), and the streams of the current view are to start
    // (startViewing's switches).
    void mainNodeWanted(const tq::NodeID& id, bool retrieve, bool reload);
    void viewingWanted(bool extraImages, bool start);
    // The Camera Overview is to be filled with the cameras in use.
    void overviewFillWanted();
    // The audio actions are to be wired to the elements of the view.
    void audioConnectWanted();
    // The Mini Viewer's second view is to close, or to be laid out for the
    // viewer.
    void secondViewCloseWanted();
    void secondViewArrangeWanted();

public:
    // The size actions: the action's data is its number.
    void setLayoutSize(const QAction* action);
    void selectLayoutSize(int action);
    void applyLayoutSize(int size);
    // Checks the size actions (53 to 58) for a layout size.
    void checkLayoutSizeActions(int size);
    void layoutGeometry(int size);
    void arrangeCameraOverview(int size);
    // How many of the elements the layout viewer shows.
    int shownElementCount(const QList<tq::VideoElement*>& elements) const;

    // After every resize: lays the current view out again, and takes the
    // free size (10) when the user resized the window away from its size.
    void autoAdjustLayout();

private:
    QMainWindow* window() const;
    // 8 while the window is maximised or full screen, else the layout size.
    int shownSize() const;
    bool chooseView(const QString& name, int* view);
    void enterDefaultView();
    void enterCameraOverview();
    // Stops a timer of the window by its object name, when there is one.
    void stopWindowTimer(const char* name);
    void placeContextLabel(const QRect& main);
    void placeShownElements(const QList<tq::VideoElement*>& elements, const QRect& area, Qt::Alignment alignment,
                            int left, int top, int right, int bottom, int columnSpacing, int rowSpacing);
    void placeCheckBoxes(int count, bool show);
    // The Default View's header and footer rows for a layout width.
    void placeHeaderFooter(int width, int footerTop);
    void swapGeometry(const QSize& minimum, bool unlimited);

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewStore& m_store;
    LiveViewSessions& m_sessions;
    LiveViewActions& m_actions;
    LiveViewOnScreen& m_onScreen;
};
