/*
 * Writes logins into the device store, each inside a beginUpdateNode and endUpdateNode pair, for
 * one camera or for all of the simulated network.
 */
#include "support/CameraLogins.h"

#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "sim/SimNetwork.h"

#include <boost/pointer_cast.hpp>

namespace orvanetest {

void storeLogin(const QString& camera, const QString& user, const QString& password)
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    if (!db->node(camera))
        db->enterNode(camera);
    if (const tq::NodePtr entry = db->beginUpdateNode(camera, -1)) {
        if (const auto device = boost::dynamic_pointer_cast<tq::IPDeviceNode>(entry)) {
            device->setLogin(user, password);
            device->setLoginValid(true);
        }
        // The update is ended even when the entry is no IPDeviceNode and took no login, so that
        // none stays open.
        db->endUpdateNode(entry);
    }
}

void storeNetworkLogins()
{
    for (const tq::sim::SimCamera& camera : tq::sim::SimNetwork::instance()->cameras())
        storeLogin(camera.id, camera.user, camera.password);
}

} // namespace orvanetest
