#pragma once

#include "guitools/UserManager.h"

namespace tq {
class MenuHandler;
}

namespace orvanetest {

// Logs users on as the user of every window made without a user manager of
// its own (the menu handlers' shared one), as the application's login does:
// a test of a window's own work runs as the Administrator, who may use
// every action.
void logOnForWindows(tq::UserManager& users, tq::EUserID user = tq::EUserID(3));

// File > Log On... of a window (its action 89) as the user takes it: the
// user chosen in the logon dialog (no password set) and "Log On" pressed.
// True once that user is logged on and nothing else was asked.
bool logOnThroughDialog(tq::MenuHandler& window, tq::EUserID user);

} // namespace orvanetest
