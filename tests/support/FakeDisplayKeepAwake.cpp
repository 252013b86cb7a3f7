/*
 * Counts the requests to keep the display awake and does nothing else with them.
 */
#include "support/FakeDisplayKeepAwake.h"

namespace tq {

FakeDisplayKeepAwake::FakeDisplayKeepAwake()
    : m_calls(0)
{
}

FakeDisplayKeepAwake::~FakeDisplayKeepAwake() = default;

void FakeDisplayKeepAwake::keepDisplayAwake()
{
    ++m_calls;
}

int FakeDisplayKeepAwake::calls() const
{
    return m_calls;
}

} // namespace tq
