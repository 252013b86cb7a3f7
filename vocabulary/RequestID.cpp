/*
 * Counts a single unlocked function-local static upwards, so the first id is 1.
 */
#include "RequestID.h"

namespace tq {

RequestID nextRequestId()
{
    static RequestID last = 0;
    if (++last == 0)
        ++last;
    return last;
}

} // namespace tq
