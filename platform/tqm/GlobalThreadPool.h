#pragma once

#include "LogQt.h"

#include <QThreadPool>

namespace tq {

// A process-wide thread pool of the libraries: created on first use and
// deleted by deleteGlobalInstance(), which waits for the running jobs; it
// must be deleted before the application object goes. Pool names the
// concrete pool, which befriends this template for its constructor.
template <typename Pool>
class GlobalThreadPool : public QThreadPool
{
public:
    static Pool* globalInstance()
    {
        Pool*& pool = current();
        if (!pool)
            pool = new Pool;
        return pool;
    }

    static bool hasGlobalInstance() { return current() != nullptr; }

    static void deleteGlobalInstance()
    {
        Pool*& pool = current();
        if (!pool)
            return;
        pool->clear();
        pool->waitForDone();
        const QString name = pool->objectName();
        delete pool;
        pool = nullptr;
        TQ_LOG(1) << L"tq::" << name << L"::deleteGlobalInstance";
    }

protected:
    explicit GlobalThreadPool(const char* name) : QThreadPool(nullptr) { setObjectName(QLatin1String(name)); }
    ~GlobalThreadPool() override = default;

private:
    static Pool*& current()
    {
        static Pool* pool = nullptr;
        return pool;
    }
};

} // namespace tq
