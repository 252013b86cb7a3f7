#pragma once

#include "tqm/GlobalThreadPool.h"

namespace tq {
namespace sim {

// Worker threads that code the simulated cameras' frame loops, apart from
// the pools that decode, so that a loop being coded never holds up a
// picture on its way to the screen. At most half of the cores. Ended (jobs
// cancelled, threads joined) when the application object goes.
class SimEncoderPool : public GlobalThreadPool<SimEncoderPool>
{
    friend class GlobalThreadPool<SimEncoderPool>;

private:
    SimEncoderPool();
    ~SimEncoderPool() override;
};

} // namespace sim
} // namespace tq
