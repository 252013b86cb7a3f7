#pragma once

#include "interfaces/INodeConfigSession.h"
#include "devicedriverkit/EPropertySet.h"

#include <boost/shared_ptr.hpp>

namespace tq {

// The camera library's knowledge of how features map onto a camera's
// properties. So far: which property sets hold a camera's event
// configuration.
class SessionConfigurator
{
public:
    // The event configuration sets (25 to 31) the camera has, ascending;
    // empty without a session.
    static PropertySetList getEventConfigSets(const boost::shared_ptr<INodeConfigSession>& session);
    static PropertySetList getEventConfigSets(const INodeConfigSession* session);

private:
    SessionConfigurator() = delete;
};

} // namespace tq
