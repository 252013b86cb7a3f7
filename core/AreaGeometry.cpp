/*
 * Converts area outlines between camera coordinates and the display, in both directions, for one
 * picture and its camera. The version tests tell callers which road to take: the per-lens
 * functions, or the deskew functions that end in showDeskewed and deskewedWindow. Those two are
 * counterparts and must choose the same conversion, or a window would come back from its control
 * displaced. Nothing is cached: the picture's parameters are read at each call, so a result holds
 * only for the picture as it was then.
 */
#include "core/AreaGeometry.h"

#include "cameramanagers/CoreManager.h"
#include "sessionwindow/NodeHelper.h"
#include "nodewidgets/NodeWidget.h"
#include "CameraPropertyIds.h"
#include "VersionNumber.h"
#include "deviceproperties/BaseDefWindow.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "deviceproperties/Properties.h"
#include "viewwidgets/CoordinateSystem.h"
#include "viewwidgets/OnScreenControl.h"
#include "viewwidgets/OnScreenHelper.h"
#include "viewwidgets/OnScreenPolygonControl.h"
#include "viewwidgets/OnScreenRectControl.h"
#include "viewwidgets/TOEParameters.h"

#include <QCoreApplication>

namespace {

// The first firmware that keeps a rectangle area as a polygon.
const tq::VersionNumber kPolygonVersion(3, 5, 2, 23);

// The picture's mirroring value for both ways.
constexpr int kMirroredBothWays = 3;

// Built anew for each conversion from the current frame pane. Without a picture both sides are
// empty rectangles, so the deskew functions can call it unchecked.
tq::CoordinateSystem coordinateSystemOf(const tq::NodeWidget* picture, const tq::NodeID& id)
{
    if (!picture)
        return tq::CoordinateSystem(QRect(), QRect(), QRectF());
    return tq::CoordinateSystem(picture->framePane(), tq::NodeHelper().getCoordSystem(id, true), QRectF(0, 0, 0, 0));
}

} // namespace

AreaGeometry::AreaGeometry(const tq::NodeWidget* picture, const tq::NodeID& node)
    : m_picture(picture)
    , m_node(node)
{
}

QString AreaGeometry::lensName(int lens)
{
    return lens == 1 ? QCoreApplication::translate("OrvaneWindow", "left")
                     : QCoreApplication::translate("OrvaneWindow", "right");
}

QPolygonF AreaGeometry::polygonOf(const tq::BaseDefWindow& window)
{
    return QPolygonF(window.corners());
}

// The values add up like bits: vertical 1 and horizontal 2 make 3 for both. A null session, a
// missing property or an unknown value counts as not mirrored.
int AreaGeometry::mirroringOf(const boost::shared_ptr<tq::INodeConfigSession>& session)
{
    const tq::StringProperty* mirroring =
        session ? session->property(tq::EStringProperty(CameraPropertyIds::kMirroring)) : nullptr;
    if (!mirroring)
        return 0;
    const QString value = mirroring->value();
    if (value == QLatin1String("BOTH"))
        return kMirroredBothWays;
    if (value == QLatin1String("HORIZONTAL"))
        return 2;
    if (value == QLatin1String("VERTICAL"))
        return 1;
    return 0;
}

void AreaGeometry::keepOffLeftEdge(tq::BaseDefWindow& window)
{
    // A rectangle keeps its form here: corners (0, 10) and (40, 50) become (1, 10) and (40, 50),
    // one column narrower but not shifted.
    if (!window.isPolygon()) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        window.getCoords(&x1, &y1, &x2, &y2);
        window.setCoords(qMax(x1, 1), y1, qMax(x2, 1), y2);
        return;
    }
    QPolygon points = window.getPolygon(false);
    for (QPoint& point : points) {
        if (point.x() == 0)
            point.setX(1);
    }
    // The points were changed in a local copy, so they must be set again to reach the window.
    window.setPolygon(points);
}

// The comparison is strict: a camera with exactly this version still takes the deskew road.
bool AreaGeometry::lensTransformRoad() const
{
    return tq::CoreManager::nodeVersion(m_node) > tq::sTOEVersion;
}

bool AreaGeometry::polygonFirmware() const
{
    return tq::CoreManager::nodeVersion(m_node) > kPolygonVersion;
}

bool AreaGeometry::streamLensTransformed() const
{
    return m_picture && m_picture->getTOEParameters(-1).lensTransformed();
}

bool AreaGeometry::turnedDoorStation(int mirroring) const
{
    // Mirroring both ways maps a point to the opposite corner just as a half turn does, so turning
    // the areas as well would undo it.
    return tq::CoreManager::doorstationNode(m_node) && !lensTransformRoad() && mirroring != kMirroredBothWays;
}

// Without a picture the list has no entries at all, not one empty polygon per input, so callers
// should read it with value() rather than by index.
QList<QPolygonF> AreaGeometry::toDisplay(int lens, const QList<QPolygonF>& camera, bool dualPanorama) const
{
    QList<QPolygonF> result;
    if (m_picture)
        tq::camera2displayPolygons(camera, result, m_picture->getTOEParameters(lens), true, dualPanorama);
    return result;
}

QList<QPolygonF> AreaGeometry::toCamera(int lens, const QList<QPolygonF>& display, bool dualPanorama) const
{
    QList<QPolygonF> result;
    if (m_picture)
        tq::display2cameraPolygons(display, result, m_picture->getTOEParameters(lens), true, dualPanorama);
    return result;
}

QPolygon AreaGeometry::toCameraClipped(int lens, const QPolygonF& display, bool dualPanorama) const
{
    if (!m_picture)
        return QPolygon();
    // value(0) yields an empty polygon when the conversion returned no entry, which covers both
    // kinds of failure with one test.
    const QPolygonF camera = toCamera(lens, { display }, dualPanorama).value(0);
    if (camera.isEmpty())
        return QPolygon();
    return tq::clipCameraPolygon(camera.toPolygon(), m_picture->getTOEParameters(lens).image());
}

QList<QPolygonF> AreaGeometry::transformedToDisplay(const QList<QPolygonF>& camera, bool rectified, bool turned) const
{
    QList<QPolygonF> result;
    if (!m_picture)
        return result;
    const tq::TOEParameters lens = m_picture->getTOEParameters(-1);
    QList<QPolygonF> shown = camera;
    // The half turn is done in camera coordinates, against the lens image, so it comes before the
    // conversion here and after it in transformedToCamera. The turn works in place, hence the
    // copy.
    if (turned)
        tq::rotateCameraPolygonList(shown, lens.image());
    tq::camera2displayPolygons(shown, result, lens, rectified, false);
    return result;
}

QList<QPolygon> AreaGeometry::transformedToCamera(const QList<QPolygonF>& display, bool rectified, bool turned) const
{
    QList<QPolygon> result;
    if (!m_picture)
        return result;
    const tq::TOEParameters lens = m_picture->getTOEParameters(-1);
    QList<QPolygonF> camera;
    tq::display2cameraPolygons(display, camera, lens, rectified, false);
    if (turned)
        tq::rotateCameraPolygonList(camera, lens.image());
    // A polygon that failed keeps its place as an empty entry, so the later ones don't move up to
    // a wrong index.
    for (const QPolygonF& polygon : camera)
        result.append(polygon.isEmpty() ? QPolygon() : tq::clipCameraPolygon(polygon.toPolygon(), lens.image()));
    return result;
}

QPolygonF AreaGeometry::deskewToDisplay(const QPolygonF& camera) const
{
    return coordinateSystemOf(m_picture, m_node)
        .mapToScreen(camera, m_picture ? m_picture->getDeskewParams(nullptr) : tq::SDeskewParams());
}

QRect AreaGeometry::deskewRectToDisplay(const QRect& corners) const
{
    // The corners are inclusive, so the size needs the added 1: from 10 to 19 is a width of 10.
    // Without it each rectangle would lose a column and a row.
    const QRectF rect(corners.left(), corners.top(), corners.right() - corners.left() + 1,
                      corners.bottom() - corners.top() + 1);
    return coordinateSystemOf(m_picture, m_node).mapToScreen(rect).toRect();
}

QPolygon AreaGeometry::deskewToCamera(const QPolygonF& display) const
{
    if (!m_picture)
        return QPolygon();
    QPolygon camera =
        coordinateSystemOf(m_picture, m_node).mapToApplication(display, m_picture->getDeskewParams(nullptr)).toPolygon();
    // This runs after rounding, so that an x of 0.3, rounded to 0, is also moved to 1.
    for (QPoint& point : camera) {
        if (point.x() == 0)
            point.setX(1);
    }
    return tq::clipCameraPolygon(camera, tq::NodeHelper().getCoordSystem(m_node, true).size());
}

QRect AreaGeometry::deskewRectToCamera(const QRect& display) const
{
    return coordinateSystemOf(m_picture, m_node)
        .mapToApplication(QRectF(display), tq::CoordinateSystem::IGNORE_ASPECT_RATIO, Qt::AlignLeft | Qt::AlignTop)
        .toRect();
}

tq::OnScreenControl* AreaGeometry::showDeskewed(QObject* owner, tq::OnScreenDisplay* display,
                                                const tq::BaseDefWindow& window, bool asPolygon, int colour,
                                                bool turned) const
{
    if (!m_picture)
        return nullptr;
    const QRect pane = m_picture->framePane();
    QPolygonF shown;
    // The lens transformation comes first, whatever the window's form: a rectangle then goes
    // through its corners and is shown as a polygon control.
    if (streamLensTransformed()) {
        shown = transformedToDisplay({ polygonOf(window) }, false, turned).value(0);
    } else if (window.isPolygon() || asPolygon) {
        shown = deskewToDisplay(polygonOf(window));
    } else {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        window.getCoords(&x1, &y1, &x2, &y2);
        return tq::OnScreenHelper::showOnScreenRect(owner, display,
                                                    deskewRectToDisplay(QRect(QPoint(x1, y1), QPoint(x2, y2))), pane,
                                                    colour, nullptr, true);
    }
    if (shown.isEmpty())
        return nullptr;
    return tq::OnScreenHelper::showOnScreenPolygon(owner, display, shown, pane, colour, nullptr);
}

bool AreaGeometry::deskewedWindow(const tq::OnScreenControl* control, tq::BaseDefWindow* window, bool turned) const
{
    // The same test as in showDeskewed, made before the control's type is looked at. The control
    // must not be null, and the window is written only when true is returned.
    if (streamLensTransformed()) {
        const QPolygon camera = transformedToCamera({ control->shape() }, false, turned).value(0);
        if (camera.isEmpty())
            return false;
        window->setPolygon(camera);
        return true;
    }
    // The type check is what makes the cast below valid.
    if (control->type() == tq::OnScreenControl::eRectControl) {
        const QRect rect = deskewRectToCamera(static_cast<const tq::OnScreenRectControl*>(control)->rect());
        if (rect.isEmpty())
            return false;
        // QRect's right() and bottom() are inclusive (left 10 and width 10 give 19), which matches
        // the corners deskewRectToDisplay expects.
        window->setCoords(rect.left(), rect.top(), rect.right(), rect.bottom());
        return true;
    }
    const QPolygon camera = deskewToCamera(control->shape());
    if (camera.isEmpty())
        return false;
    window->setPolygon(camera);
    return true;
}
