/*
 * Sizes the pool to half the ideal thread count, at least one, and has the application's end clear
 * the stream source first, then delete the pool.
 */
#include "sim/SimEncoderPool.h"

#include "sim/SimStreamSource.h"

#include <QCoreApplication>

namespace tq {
namespace sim {

namespace {

void endEncoding()
{
    SimStreamSource::instance().clear();
    SimEncoderPool::deleteGlobalInstance();
}

} // namespace

SimEncoderPool::SimEncoderPool()
    : GlobalThreadPool<SimEncoderPool>("SimEncoderPool")
{
    setMaxThreadCount(qMax(1, QThread::idealThreadCount() / 2));
    qAddPostRoutine(endEncoding);
}

SimEncoderPool::~SimEncoderPool() = default;

} // namespace sim
} // namespace tq
