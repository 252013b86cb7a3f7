#include "os/ProcessorCount.h"

#include <QThread>

namespace tq {

ProcessorCount::ProcessorCount() = default;

ProcessorCount::~ProcessorCount() = default;

int ProcessorCount::idealThreadCount() const
{
    return qMax(1, QThread::idealThreadCount());
}

} // namespace tq
