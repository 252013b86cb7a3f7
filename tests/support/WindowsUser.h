#pragma once

#include "guitools/UserManager.h"

namespace orvanetest {

// Logs users on as the user of every window made without a user manager of
// its own (the menu handlers' shared one), as the application's login does:
// a test of a window's own work runs as the Administrator, who may use
// every action.
void logOnForWindows(tq::UserManager& users, tq::EUserID user = tq::EUserID(3));

} // namespace orvanetest
