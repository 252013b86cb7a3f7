#pragma once

#include "tqm/GlobalThreadPool.h"

namespace tq {

// Worker threads of the libraries' background jobs.
class tqmQtThreadPool : public GlobalThreadPool<tqmQtThreadPool>
{
    Q_OBJECT
    friend class GlobalThreadPool<tqmQtThreadPool>;

private:
    tqmQtThreadPool();
    ~tqmQtThreadPool() override;
};

} // namespace tq
