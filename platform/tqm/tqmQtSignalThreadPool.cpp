#include "tqm/tqmQtSignalThreadPool.h"

#include "basis/LogQt.h"

namespace tq {

tqmQtSignalThreadPool::tqmQtSignalThreadPool()
    : QThreadPool(nullptr)
{
    setObjectName(QStringLiteral("tqmQtSignalThreadPool"));
}

tqmQtSignalThreadPool::~tqmQtSignalThreadPool() = default;

tqmQtSignalThreadPool*& tqmQtSignalThreadPool::current()
{
    static tqmQtSignalThreadPool* pool = nullptr;
    return pool;
}

tqmQtSignalThreadPool* tqmQtSignalThreadPool::globalInstance()
{
    tqmQtSignalThreadPool*& pool = current();
    if (!pool)
        pool = new tqmQtSignalThreadPool;
    return pool;
}

bool tqmQtSignalThreadPool::hasGlobalInstance()
{
    return current() != nullptr;
}

void tqmQtSignalThreadPool::deleteGlobalInstance()
{
    tqmQtSignalThreadPool*& pool = current();
    if (!pool)
        return;
    pool->clear();
    pool->waitForDone();
    delete pool;
    pool = nullptr;
    TQ_LOG(1) << L"tq::tqmQtSignalThreadPool::deleteGlobalInstance";
}

} // namespace tq
