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
{
    // Half of the cores: sixteen panes of a grid keep them busy enough, and
    // fewer threads wake less often.
    setMaxThreadCount(qMax(2, QThread::idealThreadCount() / 2));
    m_maxDraining = maxThreadCount();
    qAddPostRoutine(endDecoding);
}

VideoDecoderPool::~VideoDecoderPool()
{
    // The workers use the queue: they end before it goes. Jobs still
    // waiting (their drain taken off by clear()) are dropped unrun.
    waitForDone();
}

void VideoDecoderPool::post(std::function<void()> job)
{
    bool startOne = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_waiting.push_back(std::move(job));
        if (m_draining == 0) {
            ++m_draining;
            startOne = true;
        }
    }
    if (startOne)
        start([this] { drain(); });
}

void VideoDecoderPool::drain()
{
    for (;;) {
        std::function<void()> job;
        bool startAnother = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_waiting.empty()) {
                --m_draining;
                return;
            }
            job = std::move(m_waiting.front());
            m_waiting.pop_front();
            // More waiting: another thread takes them while this one works.
            if (!m_waiting.empty() && m_draining < m_maxDraining) {
                ++m_draining;
                startAnother = true;
            }
        }
        if (startAnother)
            start([this] { drain(); });
        job();
    }
}

} // namespace tq
