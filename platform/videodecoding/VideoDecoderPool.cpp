#include "videodecoding/VideoDecoderPool.h"

#include <QCoreApplication>

#include <chrono>

namespace tq {

void VideoDecoderPool::endDecoding()
{
    if (hasGlobalInstance())
        globalInstance()->stopWatching();
    deleteGlobalInstance();
}

VideoDecoderPool::VideoDecoderPool()
    : GlobalThreadPool<VideoDecoderPool>("VideoDecoderPool")
    , m_draining(0)
    , m_heldSince(0)
    , m_deliveryPosted(false)
    , m_courier(new QObject)
    , m_watching(true)
{
    // Half of the cores: sixteen panes of a grid keep them busy enough, and
    // fewer threads wake less often.
    setMaxThreadCount(qMax(2, QThread::idealThreadCount() / 2));
    m_maxDraining = maxThreadCount();
    m_clock.start();
    if (QCoreApplication* application = QCoreApplication::instance())
        m_courier->moveToThread(application->thread());
    qAddPostRoutine(endDecoding);
    m_watcher = std::thread([this] { watch(); });
}

VideoDecoderPool::~VideoDecoderPool()
{
    // The workers use the queue: they end before it goes. Jobs still
    // waiting (their drain taken off by clear()) are dropped unrun, and so
    // are deliveries not yet made: their widgets go with the application.
    stopWatching();
    waitForDone();
    delete m_courier;
}

void VideoDecoderPool::stopWatching()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_watching = false;
        m_watcherWake.notify_one();
    }
    if (m_watcher.joinable())
        m_watcher.join();
}

void VideoDecoderPool::wakeWatcher()
{
    m_watcherWake.notify_one();
}

qint64 VideoDecoderPool::deliverDue(qint64 now)
{
    if (m_held.empty() || m_deliveryPosted)
        return -1;
    if (now - m_heldSince < kHoldMs)
        return m_heldSince + kHoldMs;
    m_deliveryPosted = true;
    QMetaObject::invokeMethod(m_courier, [this] { deliver(); }, Qt::QueuedConnection);
    return -1;
}

void VideoDecoderPool::watch()
{
    // Looks only when something is held or waiting, at the time it falls
    // due: a worker in a long decode neither holds back the pictures the
    // others are done with nor keeps the other widgets' frames waiting.
    std::unique_lock<std::mutex> lock(m_mutex);
    while (m_watching) {
        const qint64 now = m_clock.elapsed();
        qint64 next = deliverDue(now);
        if (takeHelper()) {
            lock.unlock();
            startDrain();
            lock.lock();
            continue;
        }
        if (!m_waiting.empty() && m_draining < m_maxDraining) {
            const qint64 help = m_waiting.front().posted + kHelpAfterMs;
            next = next < 0 ? help : qMin(next, help);
        }
        if (next < 0)
            m_watcherWake.wait(lock);
        else
            m_watcherWake.wait_for(lock, std::chrono::milliseconds(qMax<qint64>(1, next - now)));
    }
}

void VideoDecoderPool::startDrain()
{
    start([this] { drain(); });
}

bool VideoDecoderPool::takeHelper()
{
    if (m_waiting.empty() || m_draining >= m_maxDraining
        || m_clock.elapsed() - m_waiting.front().posted < kHelpAfterMs)
        return false;
    ++m_draining;
    return true;
}

void VideoDecoderPool::post(Job job)
{
    bool startOne = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_waiting.empty())
            wakeWatcher();
        m_waiting.push_back({ m_clock.elapsed(), std::move(job) });
        if (m_draining == 0) {
            ++m_draining;
            startOne = true;
        } else {
            // The workers fall behind: one more takes the waiting jobs.
            startOne = takeHelper();
        }
    }
    if (startOne)
        startDrain();
}

bool VideoDecoderPool::hold(Delivery&& delivery)
{
    if (delivery) {
        if (m_held.empty()) {
            m_heldSince = m_clock.elapsed();
            wakeWatcher();
        }
        m_held.push_back(std::move(delivery));
    }
    // A delivery posted and not yet made takes the ones held since.
    if (m_held.empty() || m_deliveryPosted)
        return false;
    if (!m_waiting.empty() && m_clock.elapsed() - m_heldSince < kHoldMs)
        return false;
    m_deliveryPosted = true;
    return true;
}

void VideoDecoderPool::deliver()
{
    std::vector<Delivery> deliveries;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        deliveries.swap(m_held);
        m_deliveryPosted = false;
    }
    for (const Delivery& delivery : deliveries)
        delivery();
}

void VideoDecoderPool::drain()
{
    Delivery delivery;
    for (;;) {
        Job job;
        bool startAnother = false;
        bool deliverNow = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            deliverNow = hold(std::move(delivery));
            delivery = Delivery();
            if (m_waiting.empty()) {
                --m_draining;
            } else {
                job = std::move(m_waiting.front().job);
                m_waiting.pop_front();
                startAnother = takeHelper();
            }
        }
        if (deliverNow)
            QMetaObject::invokeMethod(m_courier, [this] { deliver(); }, Qt::QueuedConnection);
        if (!job)
            return;
        if (startAnother)
            startDrain();
        delivery = job();
    }
}

} // namespace tq
