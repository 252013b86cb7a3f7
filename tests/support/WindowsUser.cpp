#include "support/WindowsUser.h"

#include "menuhandler/MenuHandler.h"

#include <QMainWindow>

namespace orvanetest {

void logOnForWindows(tq::UserManager& users, tq::EUserID user)
{
    users.setUserID(user);
    // The first handler made with a user manager makes it the one of the
    // handlers made without.
    QMainWindow owner;
    const tq::MenuHandler handler(&owner, &owner, owner.menuBar(), &users);
}

} // namespace orvanetest
