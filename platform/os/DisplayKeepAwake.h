#pragma once

#include "os/SeamInstance.h"

namespace tq {

// Keeps the display on for a while, called once for every alarm and every
// door-bell ring so that the user sees the picture. On Linux the program
// does not manage the screen saver: the call is only logged.
//
// Tests install a FakeDisplayKeepAwake (tests/support) with setInstance().
class DisplayKeepAwake : public SeamInstance<DisplayKeepAwake>
{
    friend class SeamInstance<DisplayKeepAwake>;

public:
    virtual ~DisplayKeepAwake();

    virtual void keepDisplayAwake();

protected:
    DisplayKeepAwake();

private:
    DisplayKeepAwake(const DisplayKeepAwake&) = delete;
    DisplayKeepAwake& operator=(const DisplayKeepAwake&) = delete;
};

} // namespace tq
