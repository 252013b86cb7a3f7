#pragma once

#include "control/LiveViewShared.h"

namespace orvanetest {

// The window's shared state as a plain record that a test fills and reads.
class FakeLiveViewShared : public LiveViewShared
{
public:
    FakeLiveViewShared();
    ~FakeLiveViewShared() override;

    State& state() override;

private:
    State m_state;
};

} // namespace orvanetest
