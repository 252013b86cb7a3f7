/*
 * Writes one log line for each call and leaves the display itself untouched.
 */
#include "os/DisplayKeepAwake.h"

#include "LogQt.h"

namespace tq {

DisplayKeepAwake::DisplayKeepAwake() = default;

DisplayKeepAwake::~DisplayKeepAwake() = default;

void DisplayKeepAwake::keepDisplayAwake()
{
    TQ_LOG(1) << L"tq::DisplayKeepAwake::keepDisplayAwake";
}

} // namespace tq
