/*
 * Installs step hooks in tq::DataFolderLock that act once, either sleeping or running a given
 * action, when the lock reaches a chosen step.
 */
#include "support/HeldLockStep.h"

#include <QThread>

#include <cstdio>
#include <memory>

namespace orvanetest {

void holdAtLockStep(tq::DataFolderLock::EStep step, int holdMs)
{
    // Shared, so that copies of the hook count as one.
    auto held = std::make_shared<bool>(false);
    tq::DataFolderLock::setStepHook([step, holdMs, held](tq::DataFolderLock::EStep at) {
        if (at != step || *held)
            return;
        *held = true;
        std::fputs("held\n", stdout);
        // Standard output to a pipe is buffered; unflushed, the line could arrive only after the
        // hold.
        std::fflush(stdout);
        QThread::msleep(quint64(holdMs));
    });
}

void atLockStep(tq::DataFolderLock::EStep step, int count, const std::function<void()>& action)
{
    auto reached = std::make_shared<int>(0);
    tq::DataFolderLock::setStepHook([step, count, action, reached](tq::DataFolderLock::EStep at) {
        if (at == step && ++*reached == count)
            action();
    });
}

} // namespace orvanetest
