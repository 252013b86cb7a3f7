#pragma once

#include <QString>

namespace orvanetest {

// What a user enters in a camera's settings: the device store holds the
// login the simulated camera takes, so that the program's requests reach it
// (a camera refuses every request without its login). The camera is entered
// into the store first when the store does not know it.
void storeLogin(const QString& camera, const QString& user, const QString& password);
// The same for every camera of the simulated network, with the login each
// takes now.
void storeNetworkLogins();

} // namespace orvanetest
