/*
 * Converts points and polygons between a lens's image and the rectangle it fills on a widget,
 * scaling each axis on its own. The conversion methods divide by the stored sizes without checking
 * them, so the free functions test isValid first and return an empty result when it fails.
 * Clipping and turning work purely in camera pixels and need only the image size.
 */
#include "viewwidgets/TOEParameters.h"

#include <QtGlobal>

namespace tq {

TOEParameters::TOEParameters() = default;

TOEParameters::TOEParameters(const QSize& image, const QRect& display, bool lensTransformed)
    : m_image(image)
    , m_display(display)
    , m_lensTransformed(lensTransformed)
{
}

bool TOEParameters::lensTransformed() const
{
    return isValid() && m_lensTransformed;
}

bool TOEParameters::isValid() const
{
    // Rules out a zero width or height on either side, which toDisplay and toCamera would
    // otherwise divide by.
    return m_image.isValid() && !m_image.isEmpty() && m_display.isValid();
}

QSize TOEParameters::image() const
{
    return m_image;
}

QRect TOEParameters::display() const
{
    return m_display;
}

// Pixel centres map onto pixel centres, so that a round trip lands on the
// pixel it started from.
QPointF TOEParameters::toDisplay(const QPointF& camera) const
{
    const double sx = double(m_display.width()) / m_image.width();
    const double sy = double(m_display.height()) / m_image.height();
    // With an image 640 wide shown 320 wide at left 10, camera x 0 gives 10 + 0.5 * 0.5 - 0.5 =
    // 9.75, and toCamera turns 9.75 back into 0.
    return QPointF(m_display.left() + (camera.x() + 0.5) * sx - 0.5, m_display.top() + (camera.y() + 0.5) * sy - 0.5);
}

QPointF TOEParameters::toCamera(const QPointF& display) const
{
    const double sx = double(m_image.width()) / m_display.width();
    const double sy = double(m_image.height()) / m_display.height();
    return QPointF((display.x() - m_display.left() + 0.5) * sx - 0.5, (display.y() - m_display.top() + 0.5) * sy - 0.5);
}

QList<int> TOEParameters::subWindows() const
{
    return m_subWindows;
}

void TOEParameters::setSubWindows(const QList<int>& lensBits)
{
    m_subWindows = lensBits;
}

int getSubWindowId(const TOEParameters& parameters, int lens)
{
    if (lens < 0 || lens > 1)
        return -1;
    const QList<int> windows = parameters.subWindows();
    for (int index = 0; index < windows.size(); ++index) {
        // The first match wins: with the list {1, 2} lens 1 is found at index 1, with {3} both
        // lenses are found at index 0.
        if (windows.at(index) & (1 << lens))
            return index;
    }
    return -1;
}

QPointF mapImageCoordsToDisplayCoords(const QPointF& image, const TOEParameters& display)
{
    // The fallback is (0, 0), which can also be a real position, so a caller that must tell them
    // apart checks isValid itself.
    return display.isValid() ? display.toDisplay(image) : QPointF();
}

void camera2displayPolygons(const QList<QPolygonF>& camera, QList<QPolygonF>& display,
                            const TOEParameters& parameters, bool, bool)
{
    // Cleared before the input is read, so the two arguments must be different lists.
    display.clear();
    for (const QPolygonF& polygon : camera) {
        QPolygonF converted;
        if (parameters.isValid()) {
            for (const QPointF& point : polygon)
                converted.append(parameters.toDisplay(point));
        }
        display.append(converted);
    }
}

void display2cameraPolygons(const QList<QPolygonF>& display, QList<QPolygonF>& camera,
                            const TOEParameters& parameters, bool, bool)
{
    camera.clear();
    for (const QPolygonF& polygon : display) {
        QPolygonF converted;
        if (parameters.isValid()) {
            for (const QPointF& point : polygon)
                converted.append(parameters.toCamera(point));
        }
        camera.append(converted);
    }
}

QPolygon clipCameraPolygon(const QPolygon& polygon, const QSize& image)
{
    QPolygon clipped;
    // Without pixels the upper bound would be -1, below the lower bound of 0.
    if (image.isEmpty())
        return clipped;
    // Each corner is clamped separately, so the corner count stays but slanted edges can change
    // direction: in an image 640 wide, x 700 becomes 639 and x -5 becomes 0.
    for (const QPoint& point : polygon)
        clipped.append(QPoint(qBound(0, point.x(), image.width() - 1), qBound(0, point.y(), image.height() - 1)));
    return clipped;
}

void rotateCameraPolygonList(QList<QPolygonF>& polygons, const QSize& image)
{
    for (QPolygonF& polygon : polygons) {
        // In a 640 x 480 image (0, 0) becomes (639, 479); the - 1 keeps corner pixels inside the
        // image.
        for (QPointF& point : polygon)
            point = QPointF(image.width() - 1 - point.x(), image.height() - 1 - point.y());
    }
}

} // namespace tq
