#pragma once

#include "tqm/GlobalThreadPool.h"

#include <QElapsedTimer>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace tq {

// Worker threads that decode the video widgets' frames, on half of the
// processors the program may run on (ProcessorCount). Ended (waiting for
// the running decodes) when the application object goes.
//
// post() queues a job without waking a thread for each: the first job of
// a burst (the frames of one tick of the frame clock) starts one worker,
// which decodes the burst on its own while it keeps up, its decoder's
// tables and buffers warm in its core's caches. Only a job that has waited
// kHelpAfterMs brings in another worker (up to the pool's threads), looked
// at whenever a job is posted or taken; so the thread that posts (the GUI
// thread) pays a queue entry per frame and a thread start per burst, and a
// load one thread cannot carry spreads over the others. Jobs start in the
// order posted.
//
// What a job hands back (its picture for its widget) runs on the GUI
// thread, together with what the other jobs of the burst handed back: the
// results are held until no job waits any more or the first of them has
// been held kHoldMs, then delivered in one call. So a burst wakes the GUI
// thread once or twice, and its widgets are repainted in one pass instead
// of one pass each.
//
// A decode may take long (a large frame of many scans: up to a second and
// more). Neither the pictures held nor the other widgets' frames wait for
// it: a watching thread of the pool hands the held pictures over once the
// first has been held kHoldMs, whatever the workers are doing, and brings
// in another worker for a job that has waited kHelpAfterMs while no worker
// took it. A worker whose job has run kLongDecodeMs no longer counts
// against the pool's threads: as many widgets as the pool has threads,
// each in a long decode, leave the others their threads, which are started
// beside them. A widget has one decode at a time (VideoFrameDecoder), so
// the workers in long decodes are at most one per widget. The watcher
// sleeps while nothing is held or waiting.
class VideoDecoderPool : public GlobalThreadPool<VideoDecoderPool>
{
    friend class GlobalThreadPool<VideoDecoderPool>;

public:
    // Run on the GUI thread; empty when there is nothing to deliver.
    using Delivery = std::function<void()>;
    using Job = std::function<Delivery()>;

    static const int kHelpAfterMs = 8;
    static const int kHoldMs = 4;
    // A frame interval of the 25 per second clock: a decode that long
    // cannot keep its camera's rate, and its worker leaves the pool's
    // threads to the other widgets.
    static const int kLongDecodeMs = 40;

    void post(Job job);
    // The threads that decode at once while no decode is long.
    int threadCount() const;

private:
    VideoDecoderPool();
    ~VideoDecoderPool() override;

    // Run when the application object goes: the watcher ends before the
    // pool, so that it starts no worker while the pool drops its jobs.
    static void endDecoding();
    void stopWatching();
    void watch();
    // Under m_mutex: posts the held deliveries to the GUI thread when they
    // are due; the time (of m_clock) of the next look, or -1 for none.
    qint64 deliverDue(qint64 now);
    // Under m_mutex, at a change the watcher has to look at.
    void wakeWatcher();
    void startDrain();
    void drain();
    // Under m_mutex: whether a job has waited long enough for another
    // worker, counted in m_draining when so (and the threads of the pool
    // raised to the workers running).
    bool takeHelper();
    // Under m_mutex: the workers not in a long decode; the time (of
    // m_clock) at which the next running decode becomes long, -1 for none.
    int shortWorkers(qint64 now, qint64* nextLong) const;
    // Under m_mutex: the pool's threads follow the workers, never below
    // m_maxDraining.
    void fitThreads();
    // Under m_mutex: holds what a job handed back; whether the deliveries
    // held are to go to the GUI thread now, marked as posted when so.
    bool hold(Delivery&& delivery);
    void deliver();

    struct Waiting
    {
        qint64 posted;
        Job job;
    };

    std::mutex m_mutex;
    QElapsedTimer m_clock;
    std::deque<Waiting> m_waiting;
    // When each worker's job started, by worker; absent between jobs.
    std::map<int, qint64> m_running;
    int m_nextWorker;
    int m_draining;
    int m_maxDraining;
    std::vector<Delivery> m_held;
    qint64 m_heldSince;
    bool m_deliveryPosted;
    // Lives on the GUI thread: the held deliveries are posted to it.
    QObject* m_courier;
    std::condition_variable m_watcherWake;
    bool m_watching;
    std::thread m_watcher;
};

} // namespace tq
