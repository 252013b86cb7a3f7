#include "videodecoding/VideoDecoderPool.h"

#include "os/ProcessorCount.h"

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
    , m_nextWorker(0)
    , m_draining(0)
    , m_heldSince(0)
    , m_deliveryPosted(false)
    , m_courier(new QObject)
    , m_watching(true)
{
    // Half of the processors the program may run on: sixteen panes of a
    // grid keep them busy enough, and fewer threads wake less often.
    m_maxDraining = qMax(2, ProcessorCount::instance()->idealThreadCount() / 2);
    setMaxThreadCount(m_maxDraining);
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

int VideoDecoderPool::threadCount() const
{
    return m_maxDraining;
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
        if (!m_waiting.empty()) {
            // Another worker is due when the first job has waited long
            // enough and a thread is free, or when a running decode
            // becomes long and so frees one.
            qint64 nextLong = -1;
            const qint64 help = shortWorkers(now, &nextLong) < m_maxDraining
                ? m_waiting.front().posted + kHelpAfterMs
                : nextLong;
            if (help >= 0)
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

int VideoDecoderPool::shortWorkers(qint64 now, qint64* nextLong) const
{
    int longWorkers = 0;
    *nextLong = -1;
    for (const auto& running : m_running) {
        const qint64 becomesLong = running.second + kLongDecodeMs;
        if (becomesLong <= now)
            ++longWorkers;
        else if (*nextLong < 0 || becomesLong < *nextLong)
            *nextLong = becomesLong;
    }
    return m_draining - longWorkers;
}

void VideoDecoderPool::fitThreads()
{
    const int threads = qMax(m_maxDraining, m_draining);
    if (maxThreadCount() != threads)
        setMaxThreadCount(threads);
}

bool VideoDecoderPool::takeHelper()
{
    if (m_waiting.empty())
        return false;
    const qint64 now = m_clock.elapsed();
    qint64 nextLong = -1;
    if (now - m_waiting.front().posted < kHelpAfterMs || shortWorkers(now, &nextLong) >= m_maxDraining)
        return false;
    ++m_draining;
    // A worker beside those in long decodes gets a thread of its own at
    // once instead of waiting for theirs.
    fitThreads();
    return true;
}

void VideoDecoderPool::post(Job job)
{
    bool startOne = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_waiting.empty())
            wakeWatcher();
        const qint64 now = m_clock.elapsed();
        m_waiting.push_back({ now, std::move(job) });
        qint64 nextLong = -1;
        if (shortWorkers(now, &nextLong) <= 0) {
            // No worker, or every one in a long decode: the burst gets one
            // at once.
            ++m_draining;
            fitThreads();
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
    int worker = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        worker = m_nextWorker++;
    }
    for (;;) {
        Job job;
        bool startAnother = false;
        bool deliverNow = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_running.erase(worker);
            deliverNow = hold(std::move(delivery));
            delivery = Delivery();
            if (m_waiting.empty()) {
                --m_draining;
                fitThreads();
            } else {
                job = std::move(m_waiting.front().job);
                m_waiting.pop_front();
                m_running[worker] = m_clock.elapsed();
                startAnother = takeHelper();
                // The watcher looks again when this decode becomes long.
                if (!m_waiting.empty())
                    wakeWatcher();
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
