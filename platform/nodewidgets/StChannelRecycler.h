#pragma once

namespace tq {

// A scope during which the channel resources given up by video elements are
// kept for reuse instead of being released: a window holds it while it
// switches views, so that a camera shown before and after the switch keeps
// its channel stream. Scopes nest; depth() tells how deep they are held
// (0: none is).
class StChannelRecycler
{
public:
    StChannelRecycler() { ++s_depth; }
    ~StChannelRecycler() { --s_depth; }

    static int depth() { return s_depth; }

private:
    StChannelRecycler(const StChannelRecycler&) = delete;
    StChannelRecycler& operator=(const StChannelRecycler&) = delete;

    static inline int s_depth = 0;
};

} // namespace tq
