/*
 * Shows the stored counting lines as line controls and writes changes made on the picture back to
 * the stored list. Unlike a rebuild from the picture, a commit starts from the stored lines and
 * alters just the line whose control signalled, so the other lines keep their data. The id in a
 * control's user data is the link between the two sides. A sender that is no longer on the picture
 * means a deletion, which is worked out by comparing stored ids with those still shown.
 */
#include "control/LiveViewAnalyticsLines.h"

#include "CameraPropertyIds.h"
#include "control/LiveViewEditorFrame.h"
#include "control/LiveViewPropertyRoad.h"
#include "deviceproperties/Properties.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "viewwidgets/OnScreenHelper.h"
#include "viewwidgets/OnScreenObjectTrackingLine.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSet>

namespace {

typedef tq::VideoMotionAnalysisLine Line;
typedef tq::OnScreenControl Control;

tq::VideoMotionAnalysisLineListProperty* lineList(LiveViewEditorFrame& frame, LiveViewPropertyRoad& road)
{
    return road.read<tq::VideoMotionAnalysisLineListProperty>(frame.mainNode(), CameraPropertyIds::kCountingLines, 0);
}

// The receiver needs two slots of the same name: changed(bool) passes on whether the geometry
// changed, while created and deleted use the overload without an argument. These signatures are
// matched as strings at run time, so the compiler does not notice a mismatch.
void connectLine(tq::OnScreenObjectTrackingLine* control, QObject* receiver, bool created)
{
    // UniqueConnection keeps a repeated call for the same control from committing twice per
    // signal.
    const Qt::ConnectionType type = Qt::ConnectionType(Qt::AutoConnection | Qt::UniqueConnection);
    if (created)
        QObject::connect(control, SIGNAL(created(QLine)), receiver, SLOT(customVmaLine()), type);
    QObject::connect(control, SIGNAL(changed(bool)), receiver, SLOT(customVmaLine(bool)), type);
    QObject::connect(control, SIGNAL(deleted()), receiver, SLOT(customVmaLine()), type);
}

} // namespace

LiveViewAnalyticsLines::LiveViewAnalyticsLines(LiveViewEditorFrame& frame, LiveViewPropertyRoad& road)
    : m_frame(frame)
    , m_road(road)
{
}

// Gaps are filled first: ids 1, 2 and 4 give 3, and an empty list gives 1. An id freed by a
// deletion can therefore be given to a later line.
int LiveViewAnalyticsLines::nextId(const tq::VideoMotionAnalysisLineList& lines)
{
    QSet<int> used;
    for (const Line& line : lines)
        used.insert(line.id());
    int id = 1;
    while (used.contains(id))
        ++id;
    return id;
}

QString LiveViewAnalyticsLines::lineName(int id)
{
    return QCoreApplication::translate("OrvaneWindow", "Line%1", "Refers to counting line").arg(id);
}

// A missing property gives the same empty list as a camera without lines, so a caller that must
// tell them apart checks lineList() itself, as commit() does.
tq::VideoMotionAnalysisLineList LiveViewAnalyticsLines::lines() const
{
    const tq::VideoMotionAnalysisLineListProperty* list = lineList(m_frame, m_road);
    return list ? list->getAnalysisLines(-1, tq::VMALineSelection(tq::VMALineSelection::k_open,
                                                                  tq::VMALineSelection::k_open))
                : tq::VideoMotionAnalysisLineList();
}

// Replaces the stored lines as a whole: pass the complete list, since a line left out is dropped.
void LiveViewAnalyticsLines::store(const tq::VideoMotionAnalysisLineList& lines)
{
    tq::VideoMotionAnalysisLineListProperty* list = lineList(m_frame, m_road);
    if (!list)
        return;
    list->setAnalysisLines(lines);
    m_road.commit(m_frame.mainNode(), LiveViewPropertyRoad::eAnalytics);
}

void LiveViewAnalyticsLines::draw(int lens, bool active, const QRect& limit)
{
    // Each line is shown on its own lens only, where its coordinates lie.
    QList<QPolygonF> camera;
    // Filled in step with camera, so that index i below names the same line in both.
    tq::VideoMotionAnalysisLineList shownLines;
    for (const Line& line : lines()) {
        if (line.lens() != lens && m_frame.dualSensor())
            continue;
        QPolygonF points;
        if (line.isPolygon()) {
            points = QPolygonF(line.getPolygon(false));
        } else {
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            line.getCoords(&x1, &y1, &x2, &y2);
            points << QPointF(x1, y1) << QPointF(x2, y2);
        }
        camera.append(points);
        shownLines.append(line);
    }
    const QList<QPolygonF> shown = m_frame.toDisplay(lens, camera);
    for (int i = shown.size() - 1; i >= 0; --i) {
        // The control is built from points 0 and 1, so a shape with fewer cannot be drawn.
        if (shown.at(i).size() < 2)
            continue;
        const Line& line = shownLines.at(i);
        // The fallback names become the control's own text, which is where commit() reads the side
        // names from.
        const QString left = line.leftName().isEmpty() ? QCoreApplication::translate("OrvaneWindow", "West")
                                                       : line.leftName();
        const QString right = line.rightName().isEmpty() ? QCoreApplication::translate("OrvaneWindow", "East")
                                                         : line.rightName();
        tq::OnScreenObjectTrackingLine* control = tq::OnScreenHelper::showOnScreenObjectTrackingLine(
            m_frame.owner(), m_frame.display(), shown.at(i).at(0).toPoint(), shown.at(i).at(1).toPoint(), limit,
            nullptr, left, right);
        if (!control)
            continue;
        // The inactive lens gets no connections and no editing, so its lines do not start a
        // commit.
        if (active)
            connectLine(control, m_frame.slotReceiver(), false);
        else
            control->setEditable(false);
        // commit() finds the stored line by this id and takes the name from here too; a control
        // without them could not be matched.
        control->setUserData(Control::eSettingLineId, line.id());
        control->setUserData(Control::eSettingLineName, line.name());
    }
}

void LiveViewAnalyticsLines::newLine(QMouseEvent* event, const QRect& limit)
{
    // Null end points together with the press event: the line has no geometry yet and is drawn
    // from the press.
    tq::OnScreenObjectTrackingLine* control = tq::OnScreenHelper::showOnScreenObjectTrackingLine(
        m_frame.owner(), m_frame.display(), QPoint(), QPoint(), limit, event,
        QCoreApplication::translate("QObject", "West"), QCoreApplication::translate("QObject", "East"));
    if (!control)
        return;
    // Id and name are put on the control before its signals are connected, so the first commit
    // already finds them.
    const int id = nextId(lines());
    control->setUserData(Control::eSettingLineId, id);
    control->setUserData(Control::eSettingLineName, lineName(id));
    connectLine(control, m_frame.slotReceiver(), true);
}

void LiveViewAnalyticsLines::commit(bool geometryChanged, QObject* sender)
{
    // Tested first because lines() would turn a missing property into an empty list.
    if (!lineList(m_frame, m_road))
        return;
    tq::VideoMotionAnalysisLineList all = lines();
    tq::OnScreenObjectTrackingLine* control = qobject_cast<tq::OnScreenObjectTrackingLine*>(sender);
    if (!control || !control->display()) {
        // A line was deleted: the lines whose control is gone go with it.
        QSet<int> shown;
        if (m_frame.display()) {
            for (const Control* line : m_frame.display()->line_controls(m_frame.owner()))
                shown.insert(line->userData(Control::eSettingLineId).toInt());
        }
        bool removed = false;
        for (int i = all.size() - 1; i >= 0; --i) {
            if (!shown.contains(all.at(i).id())) {
                all.removeAt(i);
                removed = true;
            }
        }
        // A new line deleted before it was stored has no entry in the list, so nothing is removed
        // and no commit goes out.
        if (removed)
            store(all);
        return;
    }
    const int id = control->userData(Control::eSettingLineId).toInt();
    const int lens = m_frame.lensOfControl(control);
    // Without a geometry change the stored coordinates stay untouched, which avoids rounding them
    // again through the display; just the names are written.
    if (geometryChanged) {
        const QLine drawn = control->line();
        const QPolygonF display(QVector<QPointF>{ QPointF(drawn.p1()), QPointF(drawn.p2()) });
        const QPolygonF camera = m_frame.toCamera(lens, { display }).value(0);
        QLine segment;
        if (camera.size() == 2)
            segment = QLine(camera.at(0).toPoint(), camera.at(1).toPoint());
        int found = -1;
        for (int i = 0; i < all.size() && found < 0; ++i) {
            if (all.at(i).id() == id)
                found = i;
        }
        // An id that is not in the list belongs to a newly drawn line: it gets an entry on the
        // lens it lies on, under the id newLine() reserved on the control.
        if (found < 0) {
            all.append(Line(lens, 0, 0, 0, 0, Line::NO_ID, -2, -1, -1, QString(), QString(), QString()));
            found = all.size() - 1;
            all[found].setId(id);
        }
        all[found].setCoords(segment.x1(), segment.y1(), segment.x2(), segment.y2());
    }
    const QStringList labels = control->getText();
    // Edits the local copy in place; store() below carries it to the property. If no line has the
    // id, the list goes back unchanged. value() gives an empty name where the control returns
    // fewer than two texts.
    for (Line& line : all) {
        if (line.id() != id)
            continue;
        line.setLeftName(labels.value(0));
        line.setRightName(labels.value(1));
        line.setName(control->userData(Control::eSettingLineName).toString());
    }
    store(all);
}
