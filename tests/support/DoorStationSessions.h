#pragma once

#include "TqTypes.h"

#include <boost/shared_ptr.hpp>

namespace tq {
class ConciergeSession;
class ConfigSession;
}

namespace orvanetest {

// Sessions of a simulated camera of their own, as the program's windows
// hold them, ready to read: a configuration session that has read every
// set of the camera, and an activated concierge session (it has read the
// door station). A camera that does not answer within five seconds is
// named in a warning; the session is returned as it is.
boost::shared_ptr<tq::ConfigSession> readConfigSession(const tq::NodeID& camera);
boost::shared_ptr<tq::ConciergeSession> readConciergeSession(const tq::NodeID& camera);

} // namespace orvanetest
