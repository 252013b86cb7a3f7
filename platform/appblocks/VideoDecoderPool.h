#pragma once

#include "tqm/GlobalThreadPool.h"

#include <deque>
#include <functional>
#include <mutex>

namespace tq {

// Worker threads that decode the video widgets' frames, on half of the
// cores. Ended (waiting for the running decodes) when the application
// object goes.
//
// post() queues a job without waking a thread for each: the first job of
// a burst (the frames of one tick of the frame clock) starts one worker,
// which starts the next one while jobs are waiting, up to the pool's
// threads; so the thread that posts (the GUI thread) pays a queue entry per
// frame and a thread start per burst. Jobs start in the order posted.
class VideoDecoderPool : public GlobalThreadPool<VideoDecoderPool>
{
    friend class GlobalThreadPool<VideoDecoderPool>;

public:
    void post(std::function<void()> job);

private:
    VideoDecoderPool();
    ~VideoDecoderPool() override;

    void drain();

    std::mutex m_mutex;
    std::deque<std::function<void()>> m_waiting;
    int m_draining;
    int m_maxDraining;
};

} // namespace tq
