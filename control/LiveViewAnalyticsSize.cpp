/*
 * Shows the minimum object size as a rectangle and turns an edited rectangle back into a size. The
 * camera property holds a single number, the area in camera pixels, so the shape and place of the
 * rectangle are kept in the application settings instead. Drawing combines the two: the remembered
 * rectangle is used while its area still fits the camera's number, otherwise a centred square
 * stands in. A commit updates both together so that they keep matching.
 */
#include "control/LiveViewAnalyticsSize.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "CameraPropertyIds.h"
#include "LogQt.h"
#include "control/LiveViewEditorFrame.h"
#include "control/LiveViewPropertyRoad.h"
#include "core/TqPrefsTable.h"
#include "deviceproperties/Properties.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "viewwidgets/OnScreenHelper.h"
#include "viewwidgets/OnScreenRectControl.h"

#include <QMouseEvent>

#include <cmath>

namespace {

const char* const kCommitSlot = SLOT(customVmaSize());
// The default size rectangle stands on this point of the camera image.
const QPointF kCentre(640, 480);
// Control flags of a rectangle that only shows.
constexpr int kShownOnly = 0x30b;

// The table is built on the first call. Its default is a null QRect, which shownCorners() takes as
// nothing remembered.
const TqPrefsTable& settings()
{
    static const TqPrefsTable table({ tq::kGroupOptions, tq::kGroupVideoMotionAnalysis },
                                    { { tq::kVMASizeMinRect, QRect() } });
    return table;
}

// Group and key must stay the same as in rememberedRect(), or the shape is not found again.
void remember(const QRect& rect)
{
    tq::ApplSettings stored;
    stored.beginGroup(settings().group());
    stored.setValue(tq::kVMASizeMinRect, rect);
}

tq::LongProperty* sizeProperty(LiveViewEditorFrame& frame, LiveViewPropertyRoad& road)
{
    return road.read<tq::LongProperty>(frame.mainNode(), CameraPropertyIds::kMinimumObjectSize, 0);
}

} // namespace

LiveViewAnalyticsSize::LiveViewAnalyticsSize(LiveViewEditorFrame& frame, LiveViewPropertyRoad& road)
    : m_frame(frame)
    , m_road(road)
{
}

QRect LiveViewAnalyticsSize::rememberedRect()
{
    return settings().read(tq::kVMASizeMinRect).toRect();
}

// Returns two opposite corners, not a full outline. With size 10000 a remembered 200 x 50
// rectangle matches exactly and is used as it is; one whose area is off by more than kTolerance is
// ignored, for instance after the size was changed elsewhere.
QPolygonF LiveViewAnalyticsSize::shownCorners(long size, const QRect& remembered)
{
    if (!remembered.isNull()
        && std::labs(long(remembered.width()) * long(remembered.height()) - size) <= kTolerance)
        return QPolygonF(QVector<QPointF>{ QPointF(remembered.topLeft()), QPointF(remembered.bottomRight()) });
    // Size 10000 gives side 100 and half 50, so the corners are (590, 430) and (690, 530). A
    // negative size counts as 0, which keeps the square root valid.
    const double half = std::sqrt(double(qMax(0L, size))) / 2;
    return QPolygonF(QVector<QPointF>{ kCentre - QPointF(half, half), kCentre + QPointF(half, half) });
}

// False means there was nothing to draw: no property, or corners that could not be converted. A
// control that could not be made still returns true.
bool LiveViewAnalyticsSize::draw(int lens, bool active, const QRect& limit)
{
    const tq::LongProperty* size = sizeProperty(m_frame, m_road);
    if (!size)
        return false;
    const QPolygonF corners = m_frame.toDisplay(lens, { shownCorners(size->value(), rememberedRect()) }).value(0);
    if (corners.size() != 2)
        return false;
    // The conversion may swap the corners, for example in a mirrored or turned picture; taking
    // minimum and maximum keeps the QRect from getting a negative width or height.
    const QRect shown(QPoint(int(std::lround(qMin(corners.at(0).x(), corners.at(1).x()))),
                             int(std::lround(qMin(corners.at(0).y(), corners.at(1).y())))),
                      QPoint(int(std::lround(qMax(corners.at(0).x(), corners.at(1).x()))),
                             int(std::lround(qMax(corners.at(0).y(), corners.at(1).y())))));
    tq::OnScreenRectControl* control = nullptr;
    if (active) {
        control = tq::OnScreenHelper::showOnScreenRect(m_frame.owner(), m_frame.display(), shown, limit, kColour,
                                                       nullptr, false);
        m_frame.connectControl(control, kCommitSlot, false);
    } else {
        control = tq::OnScreenHelper::showOnScreenRect(m_frame.owner(), m_frame.display(), shown, kColour, 0,
                                                       kShownOnly);
        if (control)
            control->limitRect = limit;
    }
    if (!control)
        return true;
    control->setMinSize(kMinSide, kMinSide);
    control->setUserData(tq::OnScreenControl::UserData());
    return true;
}

void LiveViewAnalyticsSize::newSize(QMouseEvent* event, const QRect& limit)
{
    tq::OnScreenRectControl* control = tq::OnScreenHelper::showOnScreenRect(m_frame.owner(), m_frame.display(),
                                                                            QRect(), limit, kColour, event, false);
    if (!control)
        return;
    control->setMinSize(kMinSide, kMinSide);
    control->setUserData(tq::OnScreenControl::UserData());
    m_frame.connectControl(control, kCommitSlot, true);
}

void LiveViewAnalyticsSize::commit(QObject* sender)
{
    const tq::NodeID id = m_frame.mainNode();
    tq::LongProperty* size = sizeProperty(m_frame, m_road);
    // Only the rectangle of the active lens can be changed (the other lens
    // shows the same size); a deleted one leaves the size as it is.
    const tq::OnScreenControl* edited = qobject_cast<const tq::OnScreenControl*>(sender);
    // A control off the picture or not editable counts as no edit, so neither the size nor the
    // remembered rectangle changes.
    if (edited && (!edited->display() || !edited->isEditable()))
        edited = nullptr;
    if (size && edited) {
        const int lens = m_frame.activeLens();
        const QRect bounds = tq::OnScreenControl::boundsOf(edited->shape());
        const QPolygon camera = m_frame.toCameraClipped(
            lens, QPolygonF(QVector<QPointF>{ QPointF(bounds.topLeft()), QPointF(bounds.bottomRight()) }));
        // Anything but two points means the corners did not survive conversion and clipping; the
        // old size then stays.
        if (camera.size() == 2) {
            const QRect rect = camera.boundingRect();
            // QRect counts both edge pixels: corners (590, 430) and (690, 530) give 101 x 101 =
            // 10201, not 10000.
            const long area = long(rect.width()) * long(rect.height());
            if (area < size->minimum() || area > size->maximum()) {
                TQ_LOG(3) << L"OrvaneWindow::customVmaSize: INVALID vmaWindow!!";
            } else {
                // Stored together with the size, so the next draw finds a matching area and shows
                // this shape rather than the square.
                remember(rect);
                size->setValue(area);
            }
        }
    }
    // Reached on each path, so the commit also goes out when the size was rejected or left alone.
    m_road.commit(id, LiveViewPropertyRoad::eAnalytics);
}
