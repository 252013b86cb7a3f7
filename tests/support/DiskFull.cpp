#include "support/DiskFull.h"

#include <csignal>
#include <sys/resource.h>

namespace orvanetest {

DiskFull::DiskFull(unsigned long long roomBytes)
{
    // A write past the limit would end the process with SIGXFSZ; ignored,
    // it fails with EFBIG as a write to a full disk fails with ENOSPC.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_oldLimit = limit.rlim_cur;
    limit.rlim_cur = static_cast<rlim_t>(roomBytes);
    m_full = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

DiskFull::~DiskFull()
{
    freeRoom();
}

void DiskFull::freeRoom()
{
    if (!m_full)
        return;
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(m_oldLimit);
    setrlimit(RLIMIT_FSIZE, &limit);
    m_full = false;
}

} // namespace orvanetest
