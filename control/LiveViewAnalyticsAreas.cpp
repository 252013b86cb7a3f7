/*
 * Turns the stored detection areas into polygon controls on the picture, and turns those controls
 * back into the stored list. Both directions convert coordinates through the frame and reach the
 * camera property through the road. No copy of the areas is kept here: while the editor is on, the
 * controls are the working state, and the area flag travels in their user data. A control's
 * signals lead to the commit slot, where the whole list is rebuilt from the picture.
 */
#include "control/LiveViewAnalyticsAreas.h"

#include "CameraPropertyIds.h"
#include "LogQt.h"
#include "control/LiveViewEditorFrame.h"
#include "control/LiveViewPropertyRoad.h"
#include "core/AreaGeometry.h"
#include "deviceproperties/Properties.h"
#include "viewwidgets/OnScreenControl.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "viewwidgets/OnScreenHelper.h"
#include "viewwidgets/OnScreenPolygonControl.h"

#include <QMouseEvent>

using namespace CameraPropertyIds;

namespace {

typedef tq::VideoMotionAnalysisWindow Area;

// SLOT() makes a string that Qt resolves at run time, so renaming the slot breaks the connection
// without a compile error.
const char* const kCommitSlot = SLOT(customVmaWindow());

} // namespace

LiveViewAnalyticsAreas::LiveViewAnalyticsAreas(LiveViewEditorFrame& frame, LiveViewPropertyRoad& road)
    : m_frame(frame)
    , m_road(road)
{
}

void LiveViewAnalyticsAreas::draw(int lens, bool active, const QRect& limit)
{
    const tq::VideoMotionAnalysisWindowListProperty* list =
        m_road.read<tq::VideoMotionAnalysisWindowListProperty>(m_frame.mainNode(), kDetectionAreas, 0);
    if (!list)
        return;
    // Each area is shown on its own lens only, where its coordinates lie.
    QList<QPolygonF> camera;
    // Runs parallel to camera: entry i holds the flag of polygon i.
    QList<bool> flags;
    for (const Area& area : list->value()) {
        // Without two sensors the stored lens is ignored and the area is shown anyway.
        if (int(area.lens()) != lens && m_frame.dualSensor())
            continue;
        camera.append(AreaGeometry::polygonOf(area));
        flags.append(area.flag());
    }
    const QList<QPolygonF> shown = m_frame.toDisplay(lens, camera);
    for (int i = shown.size() - 1; i >= 0; --i) {
        // Skipped, not removed, so that index i still finds the right flag.
        if (shown.at(i).isEmpty())
            continue;
        const int colour = flags.value(i) ? kFlagColour : kColour;
        tq::OnScreenPolygonControl* control = nullptr;
        if (active) {
            control = tq::OnScreenHelper::showOnScreenPolygon(m_frame.owner(), m_frame.display(), shown.at(i), limit,
                                                              colour, nullptr);
            m_frame.connectControl(control, kCommitSlot, false);
        } else {
            control = tq::OnScreenHelper::showOnScreenPolygon(m_frame.owner(), m_frame.display(), shown.at(i), colour);
            // This overload takes no limit rectangle, so it is set on the control afterwards.
            if (control)
                control->limitRect = limit;
        }
        // commit() sees controls, not the stored areas; without this a flagged area would lose its
        // flag at the next commit.
        if (control)
            control->setUserData(tq::OnScreenControl::eSettingFlag, flags.value(i));
    }
}

void LiveViewAnalyticsAreas::newArea(QMouseEvent* event, const QRect& limit, bool flag)
{
    tq::OnScreenPolygonControl* control = tq::OnScreenHelper::showOnScreenPolygon(
        m_frame.owner(), m_frame.display(), QPolygonF(), limit, flag ? kFlagColour : kColour, event);
    if (!control)
        return;
    control->setUserData(tq::OnScreenControl::eSettingFlag, flag);
    m_frame.connectControl(control, kCommitSlot, true);
}

void LiveViewAnalyticsAreas::commit()
{
    const tq::NodeID id = m_frame.mainNode();
    tq::VideoMotionAnalysisWindowListProperty* list =
        m_road.read<tq::VideoMotionAnalysisWindowListProperty>(id, kDetectionAreas, 0);
    // Leaving here keeps the stored areas: a missing picture must not pass for one without areas.
    if (!list || !m_frame.display())
        return;
    // One list for both lenses: every area on the picture, converted with
    // the parameters of the lens it lies on, and one commit.
    tq::VideoMotionAnalysisWindowList areas;
    for (tq::OnScreenControl* control : m_frame.display()->rect_controls(m_frame.owner())) {
        if (control->userData(tq::OnScreenControl::eSettingCover).toBool())
            continue;
        const int lens = m_frame.lensOfControl(control);
        const QPolygon camera = m_frame.toCameraClipped(lens, control->shape());
        if (camera.isEmpty())
            continue;
        // Must agree with the lens number that draw() compares with area.lens(), or the area would
        // be left out on its own lens.
        Area area(lens == 1 ? Area::eLeftEye : Area::eRightEye, 0, 0, 0, 0, false);
        area.setPolygon(camera);
        if (!area.isValid()) {
            TQ_LOG(3) << L"OrvaneWindow::customVmaWindow: INVALID vmaWindow!!";
            continue;
        }
        area.setFlag(control->userData(tq::OnScreenControl::eSettingFlag).toBool());
        areas.append(area);
    }
    // Replaces the whole list, so a deleted area goes simply by having no control; with no areas
    // left, an empty list is committed.
    list->setValue(areas);
    m_road.commit(id, LiveViewPropertyRoad::eAnalytics);
}
