#pragma once

#include "TqTypes.h"

#include <QList>
#include <QPolygon>
#include <QPolygonF>
#include <QRect>
#include <QString>

#include <boost/shared_ptr.hpp>

class QObject;

namespace tq {
class BaseDefWindow;
class INodeConfigSession;
class NodeWidget;
class OnScreenControl;
class OnScreenDisplay;
} // namespace tq

// Where a camera's areas (obscured areas, exposure windows, video-motion
// windows) lie on its picture and back: the conversion of polygons between
// camera and display per lens, and the two roads a camera's firmware takes.
// Newer firmware converts per lens with the lens transformation; older
// firmware takes the deskew road through the picture's coordinate system.
// Shared by the live view's area editors and the alarm planner's
// video-motion windows, which draw the same windows on the same pictures;
// it holds no state of either, only the picture and its camera.
class AreaGeometry
{
public:
    // The colours of a video-motion window: drawn as such, and flagged (Alt
    // held while drawing).
    static constexpr int kVideoMotionColour = 8;
    static constexpr int kVideoMotionAltColour = 9;

    // The picture may be null (no picture shown): every conversion is then
    // empty.
    AreaGeometry(const tq::NodeWidget* picture, const tq::NodeID& node);

    // "right" for lens 0, "left" for lens 1.
    static QString lensName(int lens);
    static QPolygonF polygonOf(const tq::BaseDefWindow& window);

    // The mirroring of a camera's picture: 0 none, 1 vertical, 2 horizontal,
    // 3 both.
    static int mirroringOf(const boost::shared_ptr<tq::INodeConfigSession>& session);
    // The older firmware takes no point on the left edge of its image:
    // corners at x 0 are moved to x 1.
    static void keepOffLeftEdge(tq::BaseDefWindow& window);

    // ---- The two roads
    // The camera's firmware is newer than the lens-transformation version:
    // its areas are converted per lens with the lens transformation; older
    // firmware takes the deskew road of the picture's coordinate system.
    bool lensTransformRoad() const;
    // Firmware newer than 3.5.2.23 takes areas as polygons; older firmware
    // knows rectangles only (new areas are drawn as rectangles).
    bool polygonFirmware() const;
    // Deskew road: the stream header lists a lens transformation, so the
    // areas go through the lens transformation after all.
    bool streamLensTransformed() const;
    // Deskew road: a door station's sensor is mounted half turned, and
    // its areas are turned half round between picture and camera unless
    // the picture is mirrored both ways.
    bool turnedDoorStation(int mirroring) const;

    // Camera polygons of a lens to display polygons and back (an empty
    // polygon where a polygon cannot be converted); dualPanorama: the
    // picture is a panorama of both lenses.
    QList<QPolygonF> toDisplay(int lens, const QList<QPolygonF>& camera, bool dualPanorama) const;
    QList<QPolygonF> toCamera(int lens, const QList<QPolygonF>& display, bool dualPanorama) const;
    // A display polygon in camera coordinates, rounded and clipped to the
    // lens image; empty when it cannot be converted.
    QPolygon toCameraClipped(int lens, const QPolygonF& display, bool dualPanorama) const;

    // Deskew road through the stream's lens transformation; turned: a door
    // station whose areas are turned half round between picture and camera.
    QList<QPolygonF> transformedToDisplay(const QList<QPolygonF>& camera, bool rectified, bool turned) const;
    // Rounded and clipped; an empty polygon where one cannot be converted.
    QList<QPolygon> transformedToCamera(const QList<QPolygonF>& display, bool rectified, bool turned) const;
    // Deskew road through the coordinate system: a polygon, and a
    // rectangle of inclusive corners (x1, y1, x2, y2) as the camera keeps
    // it.
    QPolygonF deskewToDisplay(const QPolygonF& camera) const;
    QRect deskewRectToDisplay(const QRect& corners) const;
    // Rounded and clipped; a point on the left edge (x 0) is stored at x 1,
    // which the older firmware takes.
    QPolygon deskewToCamera(const QPolygonF& display) const;
    QRect deskewRectToCamera(const QRect& display) const;
    // Deskew road, one camera window as a control of the owner on the
    // frame pane: through the lens transformation when the stream header
    // lists one, else a polygon control (a polygon, or a rectangle's
    // corners when asPolygon) or a rectangle control through the coordinate
    // system. Null when nothing is left to show.
    tq::OnScreenControl* showDeskewed(QObject* owner, tq::OnScreenDisplay* display, const tq::BaseDefWindow& window,
                                      bool asPolygon, int colour, bool turned) const;
    // Deskew road, the camera window of a control the same way back (a
    // rectangle control as a rectangle); false when nothing is left.
    bool deskewedWindow(const tq::OnScreenControl* control, tq::BaseDefWindow* window, bool turned) const;

private:
    const tq::NodeWidget* m_picture;
    tq::NodeID m_node;
};
