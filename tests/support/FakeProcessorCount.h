#pragma once

#include "os/ProcessorCount.h"

namespace tq {

// A machine with the number of processor threads a test gives (default 4).
class FakeProcessorCount : public ProcessorCount
{
public:
    explicit FakeProcessorCount(int threads = 4);
    ~FakeProcessorCount() override;

    int idealThreadCount() const override;
    void setIdealThreadCount(int threads);

private:
    int m_threads;
};

} // namespace tq
