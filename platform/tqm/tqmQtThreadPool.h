#pragma once

#include <QThreadPool>

namespace tq {

// Worker threads of the libraries' background jobs. The global pool is created on
// first use and deleted by deleteGlobalInstance(), which waits for the
// running jobs; it must be deleted before the application object goes.
class tqmQtThreadPool : public QThreadPool
{
    Q_OBJECT
public:
    static tqmQtThreadPool* globalInstance();
    static bool hasGlobalInstance();
    static void deleteGlobalInstance();

private:
    tqmQtThreadPool();
    ~tqmQtThreadPool() override;
    static tqmQtThreadPool*& current();
};

} // namespace tq
