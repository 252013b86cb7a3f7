#include "devicelink/KeptCameraState.h"

#include "sim/SimCameraState.h"

namespace tq {

bool KeptCameraState::start(QString* problem, const std::function<void(const QString&)>& notWritten)
{
    return sim::SimCameraState::start(problem, notWritten);
}

void KeptCameraState::finish()
{
    sim::SimCameraState::finish();
}

QStringList KeptCameraState::keptFiles()
{
    return sim::SimCameraState::keptFiles();
}

} // namespace tq
