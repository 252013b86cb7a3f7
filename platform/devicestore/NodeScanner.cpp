#include "devicestore/NodeScanner.h"

#include "devicestore/NodeScanThread.h"
#include "sim/SimNetwork.h"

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
    sim::SimNetwork* network = sim::SimNetwork::instance();
    QList<sim::SimCamera> online;
    for (const sim::SimCamera& camera : network->cameras()) {
        if (camera.online)
            online.append(camera);
    }
    m_thread = new NodeScanThread(name, online, spreadMs);
    connect(m_thread, &NodeScanThread::scanStarted, this, &NodeScanner::started, Qt::QueuedConnection);
    connect(m_thread, &NodeScanThread::cameraFound, this, &NodeScanner::found, Qt::QueuedConnection);
    connect(m_thread, &NodeScanThread::cameraLost, this, &NodeScanner::lost, Qt::QueuedConnection);
    connect(network, &sim::SimNetwork::cameraAppeared, this, &NodeScanner::cameraAppeared);
    connect(network, &sim::SimNetwork::cameraDisappeared, this, &NodeScanner::cameraDisappeared);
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

void NodeScanner::cameraAppeared(const sim::SimCamera& camera)
{
    m_thread->announce(camera, kChangeDelayMs);
}

void NodeScanner::cameraDisappeared(const NodeID& id)
{
    m_thread->announceLoss(id, kChangeDelayMs);
}

} // namespace tq
