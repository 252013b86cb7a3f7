/*
 * The name passed to the base becomes the pool's objectName().
 */
#include "tqm/tqmQtThreadPool.h"

namespace tq {

tqmQtThreadPool::tqmQtThreadPool()
    : GlobalThreadPool<tqmQtThreadPool>("tqmQtThreadPool")
{
}

tqmQtThreadPool::~tqmQtThreadPool() = default;

} // namespace tq
