/*
 * Limits a declared entry count and logs only when it cuts: with bound 100, -3 gives 0 and 5000
 * gives 100.
 */
#include "commontools/BoundedCount.h"

#include "LogQt.h"
#include "LogStream.h"

namespace tq {

int boundedCount(int declared, int bound, const wchar_t* reader, const QString& array)
{
    if (declared <= bound)
        return qMax(0, declared);
    TQ_LOG(2) << reader << L" - the array " << array << L" declares " << declared << L" entries; only the first "
              << bound << L" are read";
    return bound;
}

} // namespace tq
