#pragma once

#include "os/SeamInstance.h"

namespace tq {

// How many threads the program runs at once: the processors it may run on
// (on Linux its affinity, which a container's cpu set or taskset narrows;
// QThread::idealThreadCount counts every processor of the machine), which
// bounds work the program spreads over the processors, such as the camera
// list's simultaneous camera connections and the decoder threads.
//
// Tests install a FakeProcessorCount (tests/support) with setInstance().
class ProcessorCount : public SeamInstance<ProcessorCount>
{
    friend class SeamInstance<ProcessorCount>;

public:
    virtual ~ProcessorCount();

    // At least 1.
    virtual int idealThreadCount() const;

protected:
    ProcessorCount();

private:
    ProcessorCount(const ProcessorCount&) = delete;
    ProcessorCount& operator=(const ProcessorCount&) = delete;
};

} // namespace tq
