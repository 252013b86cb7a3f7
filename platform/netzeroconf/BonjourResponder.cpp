/*
 * Keeps three process-wide atomic flags: two decide whether each kind of start succeeds, the third
 * tells whether the responder runs. Both starts set the same running flag, so one stop ends
 * either.
 */
#include "netzeroconf/BonjourResponder.h"

#include "LogQt.h"

#include <atomic>

namespace tq {

namespace {

std::atomic<bool> s_serviceAvailable(false);
std::atomic<bool> s_threadAvailable(true);
std::atomic<bool> s_running(false);

} // namespace

bool BonjourResponder::startResponderService()
{
    // A refused start leaves s_running as it was.
    if (!s_serviceAvailable)
        return false;
    s_running = true;
    return true;
}

bool BonjourResponder::startResponderThread()
{
    if (!s_threadAvailable)
        return false;
    s_running = true;
    TQ_LOG(1) << L"BonjourResponder::startResponderThread - simulated, nothing is announced";
    return true;
}

void BonjourResponder::stopResponderThread()
{
    s_running = false;
}

bool BonjourResponder::isRunning()
{
    return s_running;
}

void BonjourResponder::setOutcome(bool serviceAvailable, bool threadAvailable)
{
    s_serviceAvailable = serviceAvailable;
    s_threadAvailable = threadAvailable;
}

} // namespace tq
