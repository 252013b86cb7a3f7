#include "os/ProcessorCount.h"

#include <QThread>

#ifdef Q_OS_LINUX
#include <sched.h>

#include <cerrno>

#include <vector>
#endif

namespace tq {

ProcessorCount::ProcessorCount() = default;

ProcessorCount::~ProcessorCount() = default;

int ProcessorCount::idealThreadCount() const
{
#ifdef Q_OS_LINUX
    // The processors this thread may run on (its affinity mask, which a
    // cpu set of the container or of taskset narrows), not every processor
    // of the machine. The mask grows until it holds every processor the
    // kernel knows of.
    for (size_t processors = 1024; processors <= 65536; processors *= 2) {
        const size_t bytes = CPU_ALLOC_SIZE(processors);
        std::vector<unsigned char> buffer(bytes);
        cpu_set_t* const set = reinterpret_cast<cpu_set_t*>(buffer.data());
        if (sched_getaffinity(0, bytes, set) == 0)
            return qMax(1, CPU_COUNT_S(bytes, set));
        if (errno != EINVAL)
            break;
    }
#endif
    return qMax(1, QThread::idealThreadCount());
}

} // namespace tq
