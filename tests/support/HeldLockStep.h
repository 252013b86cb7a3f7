#pragma once

#include "coreapplication/DataFolderLock.h"

#include <functional>

namespace orvanetest {

// Holds the start of this process at a step of taking the data folder's
// lock (tq::DataFolderLock::setStepHook) for holdMs, once, as a process
// descheduled on a loaded machine is held there. It says "held" (a line of
// its own) on the standard output as the hold begins, so that the test that
// started this process starts a second one beside it at that moment.
void holdAtLockStep(tq::DataFolderLock::EStep step, int holdMs);

// Runs the action once, as the start of this process reaches the step for
// the count-th time (1: the first).
void atLockStep(tq::DataFolderLock::EStep step, int count, const std::function<void()>& action);

} // namespace orvanetest
