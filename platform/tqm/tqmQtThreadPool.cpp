#include "tqm/tqmQtThreadPool.h"

#include "basis/LogQt.h"

namespace tq {

tqmQtThreadPool::tqmQtThreadPool()
    : QThreadPool(nullptr)
{
    setObjectName(QStringLiteral("tqmQtThreadPool"));
}

tqmQtThreadPool::~tqmQtThreadPool() = default;

tqmQtThreadPool*& tqmQtThreadPool::current()
{
    static tqmQtThreadPool* pool = nullptr;
    return pool;
}

tqmQtThreadPool* tqmQtThreadPool::globalInstance()
{
    tqmQtThreadPool*& pool = current();
    if (!pool)
        pool = new tqmQtThreadPool;
    return pool;
}

bool tqmQtThreadPool::hasGlobalInstance()
{
    return current() != nullptr;
}

void tqmQtThreadPool::deleteGlobalInstance()
{
    tqmQtThreadPool*& pool = current();
    if (!pool)
        return;
    pool->clear();
    pool->waitForDone();
    delete pool;
    pool = nullptr;
    TQ_LOG(1) << L"tq::tqmQtThreadPool::deleteGlobalInstance";
}

} // namespace tq
