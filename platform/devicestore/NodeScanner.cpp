#include "devicestore/NodeScanner.h"

#include "devicestore/NodeProbe.h"
#include "devicestore/NodeScanThread.h"
#include "devicelink/DeviceDirectory.h"

namespace tq {

namespace {

// How long the scanner takes to notice a camera that appears or goes.
const int kChangeDelayMs = 30;

} // namespace

NodeScanner::NodeScanner(const QString& name, int spreadMs, QObject* parent)
    : QObject(parent)
    , m_name(name)
    , m_thread(nullptr)
{
    qRegisterMetaType<NodeScanRecord>("tq::NodeScanRecord");
    m_thread = new NodeScanThread(name, NodeProbe::answeringCameras(), spreadMs);
    connect(m_thread, &NodeScanThread::scanStarted, this, &NodeScanner::started, Qt::QueuedConnection);
    connect(m_thread, &NodeScanThread::cameraFound, this, &NodeScanner::found, Qt::QueuedConnection);
    connect(m_thread, &NodeScanThread::cameraLost, this, &NodeScanner::lost, Qt::QueuedConnection);
    // The network tells of changes on the GUI thread; the thread announces
    // them a little later, as discovery would notice them.
    DeviceDirectory* directory = DeviceDirectory::instance();
    connect(directory, &DeviceDirectory::cameraAppeared, this, [this](const DeviceFacts& camera) {
        NodeScanRecord record;
        if (NodeProbe::probe(camera.id, &record))
            m_thread->announce(record, kChangeDelayMs);
    });
    connect(directory, &DeviceDirectory::cameraDisappeared, this,
            [this](const NodeID& id) { m_thread->announceLoss(id, kChangeDelayMs); });
}

NodeScanner::~NodeScanner()
{
    m_thread->stop();
    m_thread->wait();
    delete m_thread;
    // Whatever the thread still sent is queued for this object and goes with it.
}

QString NodeScanner::name() const
{
    return m_name;
}

void NodeScanner::start()
{
    if (!m_thread->isRunning())
        m_thread->start();
}

} // namespace tq
