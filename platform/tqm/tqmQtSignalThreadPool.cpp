/*
 * The name given to the base is what deleteGlobalInstance() logs.
 */
#include "tqm/tqmQtSignalThreadPool.h"

namespace tq {

tqmQtSignalThreadPool::tqmQtSignalThreadPool()
    : GlobalThreadPool<tqmQtSignalThreadPool>("tqmQtSignalThreadPool")
{
}

tqmQtSignalThreadPool::~tqmQtSignalThreadPool() = default;

} // namespace tq
