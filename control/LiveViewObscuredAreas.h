#pragma once

#include "control/LiveViewEditorFrame.h"
#include "control/LiveViewPropertyRoad.h"

#include <QObject>

class QMouseEvent;
class LiveViewActions;
class LiveViewOnScreen;
class LiveViewCameraFacts;
class LiveViewSessions;
class LiveViewShared;
class LiveViewShell;
class LiveViewViews;

// The obscured image areas of the main camera, drawn on its picture in the
// Format context while action 189 is checked: the areas the camera blacks
// out, a window list of set 0 with its obscuring switch (the first pair
// kObscuring / kObscuredAreas when the camera has both, else the second), one
// list per lens. Drawing, moving or deleting an area commits set 0 with
// every area of that lens; the camera turns its switch on with the first
// area and off with the last.
//
// Each lens's list takes only the areas that lie on that lens, so that on
// a two-lens picture an area of one lens is never stored in the other's
// coordinates.
class LiveViewObscuredAreas : public QObject
{
    Q_OBJECT

public:
    static constexpr int kColour = 14;

    LiveViewObscuredAreas(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                          LiveViewCameraFacts& facts, LiveViewSessions& sessions, LiveViewActions& actions,
                          LiveViewOnScreen& onScreen);
    ~LiveViewObscuredAreas();

    // Action 189 is offered for a main camera whose areas can be edited
    // (set 0 read, with a complete pair).
    void enableAction(const tq::NodeID& id);
    // obscureArea(bool): the toggle of action 189.
    void toggle(bool on);
    // showObscureAreaControls()
    void show();
    // newObscureArea(QMouseEvent*)
    void newArea(QMouseEvent* event);
    // customObscureArea()
    void commit();

public slots:
    // The obscured image areas (189), under the names the action table and
    // the on-screen controls use.
    void obscureArea(bool on);
    void showObscureAreaControls();
    void newObscureArea(QMouseEvent* event);
    void customObscureArea();

private:
    static LiveViewEditorFrame::Texts texts();
    // The two roads: per lens with the lens transformation (newer
    // firmware), or through the picture's coordinate system.
    void showTransformed(const LiveViewEditorFrame::Texts& text);
    void showDeskewed(const LiveViewEditorFrame::Texts& text);
    void commitTransformed();
    void commitDeskewed();
    bool supported() const;
    // The switch and list of the lens; false when the pair is incomplete.
    bool pair(int lens, tq::BoolProperty** on, tq::WindowListProperty** list) const;

    LiveViewViews& m_views;
    LiveViewActions& m_actions;
    LiveViewPropertyRoad m_road;
    LiveViewEditorFrame m_frame;
};
