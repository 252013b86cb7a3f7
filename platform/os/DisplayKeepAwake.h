#pragma once

namespace tq {

// Keeps the display on for a while, called once for every alarm and every
// door-bell ring so that the user sees the picture. On Linux the program
// does not manage the screen saver: the call is only logged.
//
// Tests install a FakeDisplayKeepAwake with setInstance().
class DisplayKeepAwake
{
public:
    virtual ~DisplayKeepAwake();

    static DisplayKeepAwake* instance();
    // Installs a seam (not owned; null goes back to the system's) and
    // answers the one installed before.
    static DisplayKeepAwake* setInstance(DisplayKeepAwake* seam);

    virtual void keepDisplayAwake();

protected:
    DisplayKeepAwake();

private:
    DisplayKeepAwake(const DisplayKeepAwake&) = delete;
    DisplayKeepAwake& operator=(const DisplayKeepAwake&) = delete;
};

} // namespace tq
