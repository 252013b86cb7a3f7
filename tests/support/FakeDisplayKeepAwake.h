/*
 * Declares a counter that lets a test read how often keepDisplayAwake() was called.
 */
#pragma once

#include "os/DisplayKeepAwake.h"

namespace tq {

// Counts the calls.
class FakeDisplayKeepAwake : public DisplayKeepAwake
{
public:
    FakeDisplayKeepAwake();
    ~FakeDisplayKeepAwake() override;

    void keepDisplayAwake() override;
    int calls() const;

private:
    int m_calls;
};

} // namespace tq
