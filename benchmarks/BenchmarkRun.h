#ifndef ORVANE_BENCHMARKS_BENCHMARKRUN_H
#define ORVANE_BENCHMARKS_BENCHMARKRUN_H

#include "TqTypes.h"
#include "devicestore/IPDeviceNode.h"

#include <boost/shared_ptr.hpp>

#include <QString>

#include <functional>

// What the benchmark programs that open windows of the program share: a
// home of their own, quiet output on the offscreen platform, and waiting
// while the event loop runs.
namespace orvanebench {

// Settings, data, cache and runtime folders of the run below root, so that
// a run neither reads nor changes the user's; offscreen unless a platform
// is named.
void setHome(const QString& root);

// The offscreen platform says for every pop-up that it cannot raise a
// window or pass on its size hints; that is all it would print.
void quietOffscreenMessages();

// Runs the event loop until done or timeoutMs; false on the timeout.
bool runUntil(const std::function<bool()>& done, int timeoutMs);

// The simulated network anew with count one-lens cameras of current
// firmware, each with an id (and so a scene) of its own, "<prefix>-<n>",
// at <subnet>.<n>, streaming their factory resolution, 640 x 480; their ids.
tq::NodeIDList addSimulatedCameras(int count, const QString& prefix, const QString& subnet);
// A device-store entry for a camera of the network holding the login the
// camera takes, as the user's store does (a camera refuses every request
// without its login).
boost::shared_ptr<tq::IPDeviceNode> storeEntryOf(const tq::NodeID& id);

// Settings of the run: the live view opens in the Camera Overview of the
// free layout size with all of ids used and activated, and the notification
// listener takes any free port (a program holding the usual one must not
// stop the run at the listener's warning).
void writeOverviewOf(const tq::NodeIDList& ids);

// The process's resident memory in megabytes (0 where it cannot be read).
double residentMegabytes();

} // namespace orvanebench

#endif
