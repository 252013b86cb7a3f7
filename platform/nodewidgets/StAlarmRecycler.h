#pragma once

namespace tq {

// A scope during which the alarm resources given up by video elements are
// kept for reuse instead of being released: a window holds it while it
// switches views, so that a camera shown before and after the switch keeps
// its alarm subscription. Scopes nest; depth() tells how deep they are held
// (0: none is).
class StAlarmRecycler
{
public:
    StAlarmRecycler() { ++s_depth; }
    ~StAlarmRecycler() { --s_depth; }

    static int depth() { return s_depth; }

private:
    StAlarmRecycler(const StAlarmRecycler&) = delete;
    StAlarmRecycler& operator=(const StAlarmRecycler&) = delete;

    static inline int s_depth = 0;
};

} // namespace tq
