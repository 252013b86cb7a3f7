/*
 * Adds one for each beep; the count starts at 0 and is not reset.
 */
#include "support/FakeSystemBeep.h"

namespace tq {

FakeSystemBeep::FakeSystemBeep()
    : m_beeps(0)
{
}

FakeSystemBeep::~FakeSystemBeep() = default;

void FakeSystemBeep::beep()
{
    ++m_beeps;
}

int FakeSystemBeep::beeps() const
{
    return m_beeps;
}

} // namespace tq
