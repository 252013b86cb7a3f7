#include "support/HeldLockStep.h"

#include <QThread>

#include <cstdio>
#include <memory>

namespace orvanetest {

void holdAtLockStep(tq::DataFolderLock::EStep step, int holdMs)
{
    auto held = std::make_shared<bool>(false);
    tq::DataFolderLock::setStepHook([step, holdMs, held](tq::DataFolderLock::EStep at) {
        if (at != step || *held)
            return;
        *held = true;
        std::fputs("held\n", stdout);
        std::fflush(stdout);
        QThread::msleep(quint64(holdMs));
    });
}

} // namespace orvanetest
