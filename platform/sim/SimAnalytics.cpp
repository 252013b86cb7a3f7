/*
 * Counts the scene's cars over a camera's counting lines and mirrors the totals into its
 * properties. countLoop() adds the crossings of one scene loop and ends in report(), which drops
 * the totals of vanished lines and writes the rest when the properties differ. The totals live in
 * one process-wide map keyed by camera id, and countsOf() fills an entry from the stored
 * properties when it first meets an id. Nothing here locks that map, so calls have to come from
 * one thread at a time.
 */
#include "sim/SimAnalytics.h"

#include "deviceproperties/Properties.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimScene.h"

#include <QLineF>

namespace tq {
namespace sim {

namespace {

QMap<NodeID, SimAnalytics::Counts>& totals()
{
    static QMap<NodeID, SimAnalytics::Counts> all;
    return all;
}

// The camera's totals; on first use after a start they are what it
// reported before (its stored properties).
SimAnalytics::Counts& countsOf(const SimCameraConfig& config)
{
    if (!totals().contains(config.id())) {
        // Creating the entry first marks the camera as known even when it has no stored totals, so
        // the properties are read once and not again until resetAll().
        SimAnalytics::Counts& counts = totals()[config.id()];
        const auto reported = [&config](quint32 id, int line) {
            const PropertyContainer* container = config.properties().container(id);
            const auto* count =
                container && container->contains(line) ? dynamic_cast<const LongProperty*>(container->property(line))
                                                       : nullptr;
            return count ? count->value() : 0L;
        };
        // The stored in counts decide which lines are taken up. A line with an in count of 7 and
        // no out count starts as (7, 0).
        if (const PropertyContainer* in = config.properties().container(SimAnalytics::kCountIn)) {
            for (const int line : in->contexts())
                counts[line] =
                    qMakePair(reported(SimAnalytics::kCountIn, line), reported(SimAnalytics::kCountOut, line));
        }
    }
    return totals()[config.id()];
}

const VideoMotionAnalysisLineListProperty* linesOf(const SimCameraConfig& config)
{
    return dynamic_cast<const VideoMotionAnalysisLineListProperty*>(
        config.properties().property(SimAnalytics::kLines, PropertyContainer::k_contextIndexDefault));
}

// The segments of a line: its segment, or each piece of its polyline.
QList<QLineF> segmentsOf(const VideoMotionAnalysisLine& line)
{
    QList<QLineF> segments;
    if (line.isPolygon()) {
        const QPolygon points = line.getPolygon(false);
        // Three points give two segments; the last point is not joined back to the first. Fewer
        // than two points give none.
        for (int i = 1; i < points.size(); ++i)
            segments.append(QLineF(points.at(i - 1), points.at(i)));
    } else {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        line.getCoords(&x1, &y1, &x2, &y2);
        segments.append(QLineF(x1, y1, x2, y2));
    }
    return segments;
}

// Whether the properties hold the totals as report() puts them: then the
// camera's properties are left alone (taking them to write would count as a
// change of its settings, and wake whatever waits for one, every loop).
bool reportedAlready(const PropertyMap& properties, const SimAnalytics::Counts& counts)
{
    const auto holds = [&properties](quint32 id, int line, long value) {
        const PropertyContainer* container = properties.container(id);
        const auto* held = container && container->contains(line)
            ? dynamic_cast<const LongProperty*>(container->property(line))
            : nullptr;
        // A freshly built property shows the limits and switch state that report() would write, so
        // a copy with the right value but other limits counts as different.
        const LongProperty written(id, value, 0);
        return held && held->value() == value && held->minimum() == written.minimum()
            && held->maximum() == written.maximum() && held->isSwitchedOn() == written.isSwitchedOn();
    };
    // A context without a total belongs to a line that is gone and still has to be removed, so it
    // counts as a difference too.
    for (const quint32 id : { SimAnalytics::kCountIn, SimAnalytics::kCountOut }) {
        if (const PropertyContainer* container = properties.container(id)) {
            for (const int context : container->contexts()) {
                if (!counts.contains(context))
                    return false;
            }
        }
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (!holds(SimAnalytics::kCountIn, it.key(), it.value().first)
            || !holds(SimAnalytics::kCountOut, it.key(), it.value().second))
            return false;
    }
    return true;
}

} // namespace

void SimAnalytics::countLoop(SimCameraConfig& config)
{
    const SimCameraPtr camera = config.camera();
    const VideoMotionAnalysisLineListProperty* lines = linesOf(config);
    if (!camera || !lines || camera->frameSize.isEmpty()) {
        // There is nothing to count, but the report still runs so that totals of lines no longer
        // listed go away.
        report(config);
        return;
    }
    const QSize image = camera->frameSize;
    const QVector<SimScene::Lane> lanes = SimScene(camera->id, camera->kind).lanes();
    Counts& counts = countsOf(config);
    for (const VideoMotionAnalysisLine& line : lines->value()) {
        if (line.id() == VideoMotionAnalysisLine::NO_ID)
            continue;
        // The lookup creates a 0/0 entry, so a line that no car crosses is reported as well.
        QPair<long, long>& total = counts[line.id()];
        for (const SimScene::Lane& lane : lanes) {
            // The lane's y is a fraction of the image height: 0.5 in an image 1536 high puts the
            // path at 768.
            const double y = lane.y * image.height();
            const QLineF path(0, y, image.width() - 1, y);
            for (const QLineF& segment : segmentsOf(line)) {
                if (segment.length() < 1 || path.intersects(segment, nullptr) != QLineF::BoundedIntersection)
                    continue;
                // The left side lies towards (-dy, dx) of the segment; a
                // car driving towards it crosses from right to left.
                const double towardsLeft = (lane.leftToRight ? 1.0 : -1.0) * -segment.dy();
                // A segment from (100, 200) to (100, 0) has dy = -200. A car driving left to right
                // gets 200 and adds to the out total; one driving right to left gets -200 and adds
                // to the in total.
                if (towardsLeft > 0)
                    ++total.second;
                else if (towardsLeft < 0)
                    ++total.first;
                // A car counts once per line: a polyline met at a joint or in several pieces
                // counts by its first crossed piece.
                break;
            }
        }
    }
    report(config);
}

void SimAnalytics::report(SimCameraConfig& config)
{
    const VideoMotionAnalysisLineListProperty* lines = linesOf(config);
    Counts& counts = countsOf(config);
    QList<int> ids;
    if (lines) {
        for (const VideoMotionAnalysisLine& line : lines->value())
            ids.append(line.id());
    }
    // Without a line list ids is empty and every total goes. This has to come before the
    // comparison below, which expects counts to hold current lines only.
    for (auto it = counts.begin(); it != counts.end();) {
        if (ids.contains(it.key()))
            ++it;
        else
            it = counts.erase(it);
    }
    // The const overload is needed here, as merely calling the other one moves the settings
    // revision.
    if (reportedAlready(qAsConst(config).properties(), counts))
        return;
    PropertyMap& properties = config.properties();
    for (const quint32 id : { kCountIn, kCountOut }) {
        if (PropertyContainer* container = properties.container(id)) {
            for (const int context : container->contexts()) {
                if (!counts.contains(context))
                    container->remove(context);
            }
        }
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        properties.set(std::make_unique<LongProperty>(kCountIn, it.value().first, 0), it.key());
        properties.set(std::make_unique<LongProperty>(kCountOut, it.value().second, 0), it.key());
    }
}

// Gives a copy, empty for a camera that was neither counted nor reported yet; its stored
// properties are not consulted.
SimAnalytics::Counts SimAnalytics::counts(const NodeID& camera)
{
    return totals().value(camera);
}

// The next count or report of a camera seeds its totals from its properties again.
void SimAnalytics::resetAll()
{
    totals().clear();
}

} // namespace sim
} // namespace tq
