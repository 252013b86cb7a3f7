#pragma once

#include <QList>
#include <QPolygon>
#include <QPolygonF>
#include <QRect>
#include <QSize>

namespace tq {

// How one lens of a camera lies on a video widget: the lens's full image in
// camera coordinates (pixels of the camera's full lens image) and the
// rectangle of the widget it is shown in. The area editors convert their
// areas with it in both directions, so that an area drawn, committed, read
// back and drawn again lies where it was drawn (within a pixel).
class TOEParameters
{
public:
    TOEParameters();
    TOEParameters(const QSize& image, const QRect& display, bool lensTransformed = false);

    // Both known: a picture of the lens is shown (the stream header is
    // there).
    bool isValid() const;
    // The stream header lists a lens transformation: the camera rectifies
    // a wide lens's picture itself (door stations, hemispheric lenses). On
    // the deskew road such a camera's areas are converted as on the
    // lens-transform road.
    bool lensTransformed() const;
    QSize image() const;
    QRect display() const;

    QPointF toDisplay(const QPointF& camera) const;
    QPointF toCamera(const QPointF& display) const;

    // The stream header's sub-windows: per sub-window the lenses it shows
    // (bit 0 lens 0, bit 1 lens 1; a stitched panorama shows both).
    QList<int> subWindows() const;
    void setSubWindows(const QList<int>& lensBits);

private:
    QSize m_image;
    QRect m_display;
    bool m_lensTransformed = false;
    QList<int> m_subWindows;
};

// The stream sub-window that shows the lens; -1 when none does.
int getSubWindowId(const TOEParameters& parameters, int lens);

// A point of the camera's full picture (image coordinates) on the widget,
// given where the picture lies there (tq::NodeWidget::getDisplayParameters).
QPointF mapImageCoordsToDisplayCoords(const QPointF& image, const TOEParameters& display);

// Camera polygons of one lens to display polygons and back; a polygon that
// cannot be converted (no picture of the lens) comes out empty, at its
// place in the list. The flags are the lens transformation's (whether the
// frame is rectified; a dual-lens panorama); the simulated lenses are
// rectified already.
void camera2displayPolygons(const QList<QPolygonF>& camera, QList<QPolygonF>& display,
                            const TOEParameters& parameters, bool rectified, bool dualPanorama);
void display2cameraPolygons(const QList<QPolygonF>& display, QList<QPolygonF>& camera,
                            const TOEParameters& parameters, bool rectified, bool dualPanorama);

// The polygon kept inside the lens image (each corner moved onto its edge).
QPolygon clipCameraPolygon(const QPolygon& polygon, const QSize& image);

// A door station's sensor is mounted half turned: unless the picture is
// mirrored in both directions, its areas are turned the same way between
// the picture and the camera (each way, the turn undoes itself).
void rotateCameraPolygonList(QList<QPolygonF>& polygons, const QSize& image);

} // namespace tq
