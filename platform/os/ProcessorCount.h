#pragma once

#include "os/SeamInstance.h"

namespace tq {

// How many threads the machine runs at once (QThread::idealThreadCount),
// which bounds work the program spreads over the processors, such as the
// camera list's simultaneous camera connections.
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
