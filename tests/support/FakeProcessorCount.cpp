/*
 * Returns a stored thread count unchanged, with no lower limit, so 0 or negative values come back
 * too.
 */
#include "support/FakeProcessorCount.h"

namespace tq {

FakeProcessorCount::FakeProcessorCount(int threads)
    : m_threads(threads)
{
}

FakeProcessorCount::~FakeProcessorCount() = default;

int FakeProcessorCount::idealThreadCount() const
{
    return m_threads;
}

void FakeProcessorCount::setIdealThreadCount(int threads)
{
    m_threads = threads;
}

} // namespace tq
