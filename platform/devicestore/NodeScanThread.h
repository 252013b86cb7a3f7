#pragma once

#include "TqTypes.h"
#include "devicestore/NodeScanRecord.h"

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

namespace tq {

// The thread of a camera scanner. It announces the cameras it is given the
// way discovery would, one after the other over a short time, and
// afterwards the cameras that appear or are lost. It sends
// nothing to the network. Its signals are emitted on the scanner's thread;
// connect them queued. announce, announceLoss and stop may be called from
// any thread.
class NodeScanThread : public QThread
{
    Q_OBJECT
public:
    // cameras: what the scanner finds at start, spread over spreadMs.
    NodeScanThread(const QString& scannerName, const QList<NodeScanRecord>& cameras, int spreadMs,
                   QObject* parent = nullptr);
    ~NodeScanThread() override;

    QString scannerName() const;

    void announce(const NodeScanRecord& camera, int delayMs);
    void announceLoss(const NodeID& id, int delayMs);
    // Ends the thread soon; pending announcements are dropped.
    void stop();

signals:
    void scanStarted(const QString& scannerName);
    void cameraFound(const tq::NodeScanRecord& camera);
    void cameraLost(const tq::NodeID& id);

protected:
    void run() override;

private:
    struct Announcement
    {
        qint64 due = 0;
        bool found = true;
        NodeScanRecord camera;
        NodeID id;
    };
    void enqueue(const Announcement& announcement);

    const QString m_scannerName;
    QMutex m_mutex;
    QWaitCondition m_wake;
    QList<Announcement> m_queue;
    QElapsedTimer m_clock;
    bool m_stop;
};

} // namespace tq
