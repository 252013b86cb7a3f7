#pragma once

#include "TqTypes.h"
#include "core/AreaGeometry.h"

#include <QList>
#include <QPair>
#include <QPolygonF>
#include <QRect>
#include <QString>

class QMouseEvent;
class QObject;
class LiveViewActions;
class LiveViewOnScreen;
class LiveViewCameraFacts;
class LiveViewShared;
class LiveViewShell;
class LiveViewViews;

namespace tq {
class BaseDefWindow;
class OnScreenControl;
class OnScreenDisplay;
class SubViewWindow;
class VideoElement;
} // namespace tq

// What the on-screen area editors (obscured areas, exposure windows,
// video-motion windows) share: the main camera and its image, the text and
// limit rectangles, the gatekeeping of a show step with its refusal texts,
// the editor's one hint (the shared state's on-screen text), the zoom-out
// wait, the press connection of the window's display, the conversion of
// areas between camera and display per lens, and the leave step. An editor
// family holds one frame, as it holds the property road, and never walks
// these steps on its own.
//
// Waits are kept in the shared state's pending action (the window's one
// redraw code): 11 exposure windows, 12 obscured areas of a dual-lens
// panorama, 15 the edit-context refresh, 83 to 95 the video-motion mode to
// show again.
class LiveViewEditorFrame
{
public:
    // The refusal and hint texts of one editor ("%1" of the per-lens text:
    // the lens name).
    struct Texts
    {
        QString multiView;
        QString subView;
        QString fullImage;
        QString perLens;
        QString sensor;
        QString hint;
    };

    static constexpr int kHintMs = 2000;
    static constexpr int kWaitMs = 15000;
    static constexpr int kCodeExposure = 11;
    static constexpr int kCodeObscured = 12;
    static constexpr int kCodeRefresh = 15;

    LiveViewEditorFrame(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views, LiveViewCameraFacts& facts,
                        LiveViewActions& actions, LiveViewOnScreen& onScreen);

    bool inDefaultView() const;
    tq::NodeID mainNode() const;
    tq::VideoElement* mainWidget() const;
    tq::OnScreenDisplay* display() const;
    // The object the editors' controls belong to: the window.
    QObject* owner() const;
    // The object whose slots the controls and the press reach: the family
    // that set itself here, else the window.
    QObject* slotReceiver() const;
    void setSlotReceiver(QObject* receiver);

    // Both lenses of a two-lens camera shown side by side.
    bool dualSensor() const;
    int activeLens() const;
    // The lenses a show or commit step treats: both for a dual-sensor image
    // (the inactive one first when asked), else the active one.
    QList<int> lenses(bool inactiveFirst) const;
    bool multiViewShown(int lens) const;

    // The frame pane (or the lens's part of it) with 5 pixels off the left
    // and 10 off the right edge.
    QRect textRect() const;
    QRect lensTextRect(int lens) const;
    // Where a control of the lens may lie: on a picture of both lenses the
    // lens's sub-view of the camera's sub-view set, or its half of the
    // picture when the camera has no sub-view of it; else the frame pane.
    QRect limitRect(int lens) const;
    // The lens's part of the picture as the widget lays it out (its half of
    // a picture of both lenses, else the frame pane).
    QRect lensPicture(int lens) const;
    // The camera's sub-view of the lens on the display (the stream's
    // sub-window of the lens in the camera's sub-view set); invalid when the
    // camera has no sub-view set or no sub-view of the lens.
    QRect subViewRect(int lens) const;

    // Takes the window's controls and texts off the picture.
    void clearControls();
    // Gatekeeping after the support test: clears the window's controls and
    // refuses (activation without zoom check, the refusal as the hint) when
    // the picture cannot be edited. True when editing may go on.
    bool admit(const Texts& texts);
    void refuse(const QString& text, const QRect& rect);
    // A refusal of one lens kept as the editor's one text, the editing of
    // the other going on.
    void showRefusal(const QString& text, const QRect& rect);
    // The hint kept as the editor's one text (a new one replaces it).
    void showHint(const QString& text, const QRect& rect, bool background = true);
    // A text that tells that the editor was switched off (not kept).
    void showSwitchedOff(const QString& text);
    // Takes the editor's hint off.
    void clearHint();

    // Activation of on-screen editing. The areas are converted at the full
    // picture, so a zoomed or panned image is zoomed out first: false then,
    // with the code kept and the wait shown until the zoom-out arrives.
    // subWindow: the picture's sub-window that must be at its full view
    // (-1: all of them).
    bool activate(int waitCode, int subWindow = -1);
    // A dual-lens panorama whose stream still lists both lenses as
    // sub-windows cannot be drawn on yet: true then, with the code kept
    // until the stream lists one (numberOfSubWindowsTarnPanoChanged).
    bool dualPanoramaWaits(int waitCode);
    // Editing begins: PTZ and the home view are disabled.
    void disablePTZ();
    // The press on the display reaches the slot (connected once).
    void connectPress(const char* slot);
    void disconnectPress(const char* slot);
    // The leave step: press disconnected, PTZ and soft PTZ given back, the
    // cursor unset when asked, PTZ and home view enabled.
    void leave(const char* slot, bool unsetCursor);
    void setCrossCursor();

    // The lens a press lies on and the rectangle a new area started there
    // may not leave, and whether one may start there (in the frame pane, on
    // a lens that shows no multi-view). On a picture of both lenses the
    // first of the camera's sub-views that holds the press decides; a press
    // outside all of them is limited by the frame pane.
    bool pressAllowed(const QPoint& at, int* lens, QRect* limit) const;
    // A press on the other lens of a picture of both lenses selects that
    // lens (the camera's click-window control is told its sub-view)
    // instead of starting an area: true then.
    bool pressSwitchesLens(const QPoint& at) const;
    // The lens a control lies on (by the centre of its shape).
    int lensOfControl(const tq::OnScreenControl* control) const;

    // Camera polygons of a lens to display polygons and back (an empty
    // polygon where a polygon cannot be converted).
    QList<QPolygonF> toDisplay(int lens, const QList<QPolygonF>& camera) const;
    QList<QPolygonF> toCamera(int lens, const QList<QPolygonF>& display) const;
    // A display polygon in camera coordinates, rounded and clipped to the
    // lens image; empty when it cannot be converted.
    QPolygon toCameraClipped(int lens, const QPolygonF& display) const;

    // ---- The two roads (the conversions themselves: AreaGeometry)
    // The main camera's picture and camera.
    AreaGeometry geometry() const;
    // The main camera's image mirroring: 0 none, 1 vertical, 2 horizontal,
    // 3 both.
    int imageMirroring() const;
    // A door station of older firmware whose picture is not mirrored both
    // ways: its areas are turned half round between picture and camera.
    bool turnedDoorStation() const;
    // Deskew road through the stream's lens transformation (turned for a
    // door station).
    QList<QPolygonF> transformedToDisplay(const QList<QPolygonF>& camera, bool rectified) const;
    // Rounded and clipped; an empty polygon where one cannot be converted.
    QList<QPolygon> transformedToCamera(const QList<QPolygonF>& display, bool rectified) const;
    // Deskew road, one camera window as a control of the window on the
    // frame pane (AreaGeometry::showDeskewed).
    tq::OnScreenControl* showDeskewed(const tq::BaseDefWindow& window, bool asPolygon, int colour) const;
    // Deskew road, the camera window of a control the same way back; false
    // when nothing is left.
    bool deskewedWindow(const tq::OnScreenControl* control, tq::BaseDefWindow* window) const;

    // The control's "created(QRect)" (when asked), "changed()" and
    // "deleted()" reach the commit slot.
    void connectControl(tq::OnScreenControl* control, const char* commitSlot, bool created) const;

    // The window's redraw code (0: nothing waits).
    int pendingRedraw() const;
    void setPendingRedraw(int code);

private:
    // The camera's sub-views on the display, in the set's order, each with
    // its lens; empty without a sub-view set or a picture of both lenses.
    QList<QPair<QRect, int>> subViewsShown() const;
    QRect shownSubView(const tq::SubViewWindow& window) const;

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    QObject* m_slotReceiver = nullptr;
    LiveViewViews& m_views;
    LiveViewCameraFacts& m_facts;
    LiveViewActions& m_actions;
    LiveViewOnScreen& m_onScreen;
};
