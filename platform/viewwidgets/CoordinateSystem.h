#pragma once

#include <QPolygonF>
#include <QRect>
#include <QRectF>

namespace tq {

// How a camera of older firmware skews its picture: the horizontal scale of
// its top and bottom rows about the picture's centre line (1: as taken).
// The simulated cameras send their pictures unskewed.
struct SDeskewParams
{
    double topScale = 1.0;
    double bottomScale = 1.0;
};

// The deskew road between a camera's application coordinates (pixels of its
// image, corners on pixel edges) and the screen: the camera's coordinate
// rectangle is stretched onto the frame pane, each direction on its own, the
// skew of the deskew parameters taken out on the way to the screen and put
// back on the way to the camera. The area editors of cameras older than the
// lens-transformation version convert their areas with it.
class CoordinateSystem
{
public:
    enum EAspect { KEEP_ASPECT_RATIO = 0, IGNORE_ASPECT_RATIO = 1 };

    // framePane: where the picture lies on the widget; coordinates: the
    // camera's coordinate rectangle; view: the part of it shown (empty: all).
    CoordinateSystem(const QRect& framePane, const QRect& coordinates, const QRectF& view);

    bool isValid() const;
    QPolygonF mapToScreen(const QPolygonF& polygon, const SDeskewParams& deskew) const;
    QRectF mapToScreen(const QRectF& rect) const;
    QPolygonF mapToApplication(const QPolygonF& polygon, const SDeskewParams& deskew) const;
    QRectF mapToApplication(const QRectF& rect, EAspect aspect, Qt::Alignment alignment) const;

private:
    QPointF toScreen(const QPointF& point) const;
    QPointF toApplication(const QPointF& point) const;
    double scaleAt(double y, const SDeskewParams& deskew) const;

    QRectF m_pane;
    QRectF m_view;
};

} // namespace tq
