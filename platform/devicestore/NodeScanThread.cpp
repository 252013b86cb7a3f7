/*
 * Plays back a queue of announcements, sorted by due time, as signals from a worker thread. The
 * constructor starts the clock and fills the queue, announce and announceLoss insert into it, and
 * run sleeps until the first entry is due, then takes and emits it. m_mutex guards the queue and
 * the stop flag, and m_wake tells run that either changed.
 */
#include "devicestore/NodeScanThread.h"

#include <QMutexLocker>

namespace tq {

NodeScanThread::NodeScanThread(const QString& scannerName, const QList<NodeScanRecord>& cameras, int spreadMs,
                               QObject* parent)
    : QThread(parent)
    , m_scannerName(scannerName)
    , m_stop(false)
{
    m_clock.start();
    // At least 1 ms apart: 3 cameras over 1000 ms are due at 333, 666 and 999, but 50 over 20 ms
    // at 1 to 50, past the spread.
    const int step = cameras.isEmpty() ? 0 : qMax(1, spreadMs / cameras.size());
    for (int i = 0; i < cameras.size(); ++i) {
        Announcement announcement;
        announcement.due = qint64(step) * (i + 1);
        announcement.camera = cameras.at(i);
        announcement.id = cameras.at(i).id;
        m_queue.append(announcement);
    }
}

NodeScanThread::~NodeScanThread()
{
    stop();
    // run uses the members, so it must have returned before they are destroyed.
    wait();
}

QString NodeScanThread::scannerName() const
{
    return m_scannerName;
}

void NodeScanThread::announce(const NodeScanRecord& camera, int delayMs)
{
    Announcement announcement;
    announcement.found = true;
    announcement.camera = camera;
    announcement.id = camera.id;
    QMutexLocker lock(&m_mutex);
    announcement.due = m_clock.elapsed() + delayMs;
    enqueue(announcement);
}

void NodeScanThread::announceLoss(const NodeID& id, int delayMs)
{
    Announcement announcement;
    announcement.found = false;
    announcement.id = id;
    QMutexLocker lock(&m_mutex);
    announcement.due = m_clock.elapsed() + delayMs;
    enqueue(announcement);
}

void NodeScanThread::enqueue(const Announcement& announcement)
{
    // Called with the mutex held. Keeps the queue in the order of due time,
    // announcements due at the same time in the order they came.
    int position = m_queue.size();
    while (position > 0 && m_queue.at(position - 1).due > announcement.due)
        --position;
    m_queue.insert(position, announcement);
    m_wake.wakeAll();
}

void NodeScanThread::stop()
{
    QMutexLocker lock(&m_mutex);
    m_stop = true;
    m_queue.clear();
    m_wake.wakeAll();
}

void NodeScanThread::run()
{
    emit scanStarted(m_scannerName);
    QMutexLocker lock(&m_mutex);
    while (!m_stop) {
        if (m_queue.isEmpty()) {
            m_wake.wait(&m_mutex);
            continue;
        }
        const qint64 wait = m_queue.first().due - m_clock.elapsed();
        if (wait > 0) {
            // May wake early for a new entry or a stop, so the loop checks the flag and the first
            // entry afresh.
            m_wake.wait(&m_mutex, static_cast<unsigned long>(wait));
            continue;
        }
        const Announcement next = m_queue.takeFirst();
        // Emitting unlocked lets a directly connected slot call announce or stop, which lock this
        // same non-recursive mutex.
        lock.unlock();
        if (next.found)
            emit cameraFound(next.camera);
        else
            emit cameraLost(next.id);
        lock.relock();
    }
}

} // namespace tq
