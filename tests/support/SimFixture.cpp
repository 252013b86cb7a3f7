#include "support/SimFixture.h"

#include "devicedriverkit/NodeDevice.h"
#include "devicestore/NodeDB.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimDispatcher.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"

#include <QCoreApplication>
#include <QSet>

namespace orvanetest {

void resetSimulation()
{
    tq::sim::SimDispatcher::instance()->reset();
    tq::sim::SimNetwork* const network = tq::sim::SimNetwork::instance();
    network->loadDemo();
    // Answers on the next event-loop turn, so that settle() lets them through.
    for (const tq::NodeID& camera : network->cameraIds())
        network->camera(camera)->answerDelay = 0;
    tq::sim::SimCameraConfig::resetAll();
    tq::sim::SimJournal::instance().clear();
    tq::NodeDevice::resetAll();
    tq::NodeDB::getDB()->stopScanners(QSet<QString>());
    tq::NodeDB::getDB()->clear();
}

void settle()
{
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

} // namespace orvanetest
