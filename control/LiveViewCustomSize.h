#pragma once

#include "control/LiveViewEditorFrame.h"
#include "control/LiveViewPropertyRoad.h"
#include "viewwidgets/CoordinateSystem.h"

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

class QObject;
class LiveViewActions;
class LiveViewOnScreen;
class LiveViewCameraFacts;
class LiveViewSessions;
class LiveViewShared;
class LiveViewShell;
class LiveViewViews;

// The custom image size of the main camera (action 187, Format context):
// a rectangle cut out of the camera's full image, drawn on the picture.
//
// The camera first shows its default size ("640x480"; both lenses of a
// two-lens picture: 1280 x 480), so that the drawing and the size agree;
// when that frame has arrived the editor shows one rectangle per lens (the
// camera's custom window when it is on "customize", else empty for the
// user to draw). Unchecking the action commits the drawn rectangle as the
// custom window and the custom size ("%1x%2", each side scaled to the
// frame, plus 8, rounded down to a multiple of 16), selecting "customize".
// Without a drawing (or one so small that a side rounds to 0) the camera
// goes back to the image size it was set to, unless it was on "customize".
//
// On a two-lens picture the two rectangles stand for one custom window:
// drawing or moving one puts the other at the same place of its lens.
// Firmware older than the lens transformation takes the picture's
// coordinate system instead, one lens at a time (a picture of both lenses
// is refused).
class LiveViewCustomSize : public QObject
{
    Q_OBJECT

public:
    static constexpr int kProgressMs = 15000;
    static constexpr int kHintMs = 3000;
    static constexpr int kBorderColour = 12;
    static constexpr int kFillColour = 13;

    LiveViewCustomSize(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views, LiveViewCameraFacts& facts,
                       LiveViewSessions& sessions, LiveViewActions& actions, LiveViewOnScreen& onScreen);
    ~LiveViewCustomSize();

    // customSize(bool): the show step (true) and the commit-and-leave step.
    void toggle(bool on);
    // customCustomSizeWindow(): a rectangle of a two-lens picture drawn,
    // moved or emptied by the user (the sender).
    void mirror(QObject* sender);

    // The custom size of a rectangle in camera pixels at a scale (frame
    // pixels per camera pixel): each side scaled and truncated, plus 8,
    // rounded down to a multiple of 16; a side may come out 0.
    static QSize sizeOf(const QRect& camera, float scale);

public slots:
    // The custom image size (187).
    void customSize(bool on);
    // A rectangle of a two-lens picture drawn, moved or emptied (the
    // control that signalled).
    void customCustomSizeWindow();

signals:
    // The main camera's image actions follow its options again (the custom
    // size's action among them).
    void imageActionsWanted(const tq::NodeID& id);

private:
    void show();
    void commit();
    bool refused(const QString& text);
    QSize defaultFrameSize() const;
    bool twoLensFrame() const;
    bool fullImage(int lens) const;
    QString refusalText(const QList<int>& lenses, const QList<bool>& passed, bool older) const;
    // Older firmware: the custom window through the picture's coordinate
    // system, without the lens transformation.
    tq::CoordinateSystem coordinateSystem() const;
    // Takes the original frame size, the customize flag and the scale,
    // once per editing.
    void takeOriginal();
    // A picture of both lenses: the other lens at its full view.
    void bringOtherLensBack();
    tq::OnScreenControl* showRectangle(int lens, const QRect& rect, bool connect);

    LiveViewShared& m_shared;
    LiveViewViews& m_views;
    LiveViewCameraFacts& m_facts;
    LiveViewActions& m_actions;
    LiveViewPropertyRoad m_road;
    LiveViewEditorFrame m_frame;
    QSize m_originalSize;
    QString m_originalOption;
    bool m_customize;
    float m_scale;
};
