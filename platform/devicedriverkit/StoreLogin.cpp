/*
 * Picks the login for a camera and attaches it to requests. of looks it up anew on each call, and
 * both send and admitted go through it, so a login changed in the store counts from the next
 * request on.
 */
#include "devicedriverkit/StoreLogin.h"

#include "LogQt.h"
#include "LogStream.h"
#include "appsettings/ApplDefaults.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"

#include <boost/pointer_cast.hpp>

namespace tq {

DeviceLogin StoreLogin::of(const NodeID& camera)
{
    DeviceLogin login;
    const boost::shared_ptr<IPDeviceNode> known =
        boost::dynamic_pointer_cast<IPDeviceNode>(NodeDB::getDB()->node(camera));
    // The cast gives null for an unknown node and for one that is not an IPDeviceNode; both end
    // with the factory login.
    if (known) {
        login.user = known->userName();
        login.password = known->password();
    }
    // Name and password are replaced together, so a password stored without a user name is never
    // sent with the factory name.
    if (login.user.isEmpty()) {
        login.user = ApplDefaults::factoryUserName();
        login.password = ApplDefaults::factoryPassword();
    }
    return login;
}

void StoreLogin::send(const NodeID& camera, DeviceRequests::ERequest request, const DeviceRequests::Answer& answer)
{
    DeviceRequests::send(camera, request, of(camera), answer);
}

bool StoreLogin::admitted(const NodeID& camera)
{
    if (DeviceRequests::admits(camera, of(camera)))
        return true;
    TQ_LOG(2) << L"StoreLogin::admitted - " << camera << L" refuses the login the device store holds for it";
    return false;
}

} // namespace tq
