#pragma once

#include "tqm/GlobalThreadPool.h"

namespace tq {

// Threads that deliver the libraries' signals to their receivers.
class tqmQtSignalThreadPool : public GlobalThreadPool<tqmQtSignalThreadPool>
{
    Q_OBJECT
    friend class GlobalThreadPool<tqmQtSignalThreadPool>;

private:
    tqmQtSignalThreadPool();
    ~tqmQtSignalThreadPool() override;
};

} // namespace tq
