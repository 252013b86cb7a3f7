#include "devicelink/KeptCameraState.h"

#include "sim/SimCameraState.h"
#include "sim/SimFactorySecret.h"

namespace tq {

bool KeptCameraState::start(QString* problem)
{
    return sim::SimCameraState::start(problem);
}

void KeptCameraState::finish()
{
    sim::SimCameraState::finish();
}

QStringList KeptCameraState::keptFiles()
{
    // The secret of the factory values is written beside them, as they are.
    return sim::SimCameraState::keptFiles() + QStringList{ sim::SimFactorySecret::filePath() };
}

void KeptCameraState::judgeKeyBy(const QStringList& files)
{
    sim::SimCameraState::judgeKeyBy(files);
}

} // namespace tq
