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

// File > Log On... of the window (its user button, action 89), the user
// chosen in the logon dialog and Log On pressed, as a user does; true once
// the dialog was answered so, nothing else was asked and that user is
// logged on.
bool logOnThroughTheWindow(tq::MenuHandler& window, tq::EUserID user);

} // namespace orvanetest
