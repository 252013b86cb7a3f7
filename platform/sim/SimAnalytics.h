#pragma once

#include "TqTypes.h"

#include <QMap>
#include <QPair>

namespace tq {
namespace sim {

class SimCameraConfig;

// What a simulated analytics camera counts: the scene's cars crossing its
// committed counting lines (0xf014000 of set 20, in camera coordinates of
// the line's lens). A car that crosses a line from its left side to its
// right side counts for the line's "in" total, the other way for its "out"
// total (its left side is where the line control shows the left-side
// name).
//
// The totals are the camera's own state: it reports them per line id as
// long properties of set 20 (kCountIn, kCountOut, the line id as context),
// writes them again after every commit (a client sending set 20 back cannot
// turn them back), takes them up again from those properties after a
// restart, and forgets the totals of a line that is gone.
class SimAnalytics
{
public:
    static constexpr quint32 kLines = 0xf014000;
    static constexpr quint32 kCountIn = 0x2014010;
    static constexpr quint32 kCountOut = 0x2014011;

    // In and out crossings per line id.
    typedef QMap<int, QPair<long, long>> Counts;

    // One loop of the scene has passed: both cars crossed the whole width
    // of each lens image once.
    static void countLoop(SimCameraConfig& config);
    // Writes the totals into the camera's properties (after a commit).
    static void report(SimCameraConfig& config);
    static Counts counts(const NodeID& camera);
    // Forgets every camera's totals (tests).
    static void resetAll();

private:
    SimAnalytics() = delete;
};

} // namespace sim
} // namespace tq
