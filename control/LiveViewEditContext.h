#pragma once

#include "TqTypes.h"
#include "control/LiveViewActions.h"

#include <QObject>
#include <QRect>

class LiveViewActions;
class LiveViewOnScreen;
class LiveViewSessions;
class LiveViewShared;
class LiveViewShell;
class LiveViewViews;

// What makes an open area editor draw itself again: the edit-context
// refresh of the current tool-bar context (setEditContext), a zoom of the
// main image (a full zoom-out ends the zoom-out wait of the editor whose
// code waits), a new frame rectangle, and a dual-lens panorama's stream
// coming down to one sub-window. The editors are reached through the
// window's slots.
class LiveViewEditContext : public QObject
{
    Q_OBJECT

public:
    LiveViewEditContext(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                        LiveViewSessions& sessions, LiveViewActions& actions, LiveViewOnScreen& onScreen);
    ~LiveViewEditContext();

    // setEditContext(TApplActions), setEditContext()
    void refresh(const TApplActions& actions);
    // numberOfSubWindowsTarnPanoChanged(int)
    void subWindowsChanged(int count);

    // The editors an open view is drawn again for after a zoom or a new
    // frame rectangle.
    static TApplActions redrawnEditors();

public slots:
    void setEditContext(const TApplActions& actions);
    void setEditContext();
    void zoomChanged(const tq::NodeID& id, int zoom, int x, int y);
    void frameRectChanged(const tq::NodeID& id, const QRect& rect);
    void numberOfSubWindowsTarnPanoChanged(int count);

private:
    bool inDefaultView() const;
    void hideWait();

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewViews& m_views;
    LiveViewActions& m_actions;
    LiveViewOnScreen& m_onScreen;
};
