#include "appblocks/VideoDecoderPool.h"

#include <QCoreApplication>

namespace tq {

namespace {

void endDecoding()
{
    VideoDecoderPool::deleteGlobalInstance();
}

} // namespace

VideoDecoderPool::VideoDecoderPool()
    : GlobalThreadPool<VideoDecoderPool>("VideoDecoderPool")
    , m_draining(0)
    , m_heldSince(0)
    , m_deliveryPosted(false)
    , m_courier(new QObject)
{
    // Half of the cores: sixteen panes of a grid keep them busy enough, and
    // fewer threads wake less often.
    setMaxThreadCount(qMax(2, QThread::idealThreadCount() / 2));
    m_maxDraining = maxThreadCount();
    m_clock.start();
    if (QCoreApplication* application = QCoreApplication::instance())
        m_courier->moveToThread(application->thread());
    qAddPostRoutine(endDecoding);
}

VideoDecoderPool::~VideoDecoderPool()
{
    // The workers use the queue: they end before it goes. Jobs still
    // waiting (their drain taken off by clear()) are dropped unrun, and so
    // are deliveries not yet made: their widgets go with the application.
    waitForDone();
    delete m_courier;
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
        start([this] { drain(); });
}

bool VideoDecoderPool::hold(Delivery&& delivery)
{
    if (delivery) {
        if (m_held.empty())
            m_heldSince = m_clock.elapsed();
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
            start([this] { drain(); });
        delivery = job();
    }
}

} // namespace tq
