#pragma once

#include <QThreadPool>

namespace tq {

// Threads that deliver the libraries' signals to their receivers. The global pool is created on
// first use and deleted by deleteGlobalInstance(), which waits for the
// running jobs; it must be deleted before the application object goes.
class tqmQtSignalThreadPool : public QThreadPool
{
    Q_OBJECT
public:
    static tqmQtSignalThreadPool* globalInstance();
    static bool hasGlobalInstance();
    static void deleteGlobalInstance();

private:
    tqmQtSignalThreadPool();
    ~tqmQtSignalThreadPool() override;
    static tqmQtSignalThreadPool*& current();
};

} // namespace tq
