/*
 * Logs a user on for tests in two ways: directly, through a UserManager handed to a short-lived
 * menu handler, or by driving the logon dialog with answers queued in a ModalAnswerer.
 */
#include "support/WindowsUser.h"

#include "actiontable/ApplActionIds.h"
#include "guidialogs/LogonWidget.h"
#include "menuhandler/MenuHandler.h"
#include "support/ModalAnswerer.h"

#include <QAction>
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

bool logOnThroughDialog(tq::MenuHandler& window, tq::EUserID user)
{
    QAction* logOn = window.getAction(tq::kActionUser);
    if (!logOn)
        return false;
    // Both answers are queued before the trigger, since a modal dialog can hold up trigger() until
    // it closes: first the choice of the user, then the press of the button.
    ModalAnswerer answerer;
    answerer.answer(
        [user](QWidget* modal) {
            tq::LogonWidget* logon = qobject_cast<tq::LogonWidget*>(modal);
            if (logon)
                logon->selectUser(user);
            return logon != nullptr;
        },
        QStringLiteral("Log On"));
    answerer.pressButton(QStringLiteral("logonButton"), QStringLiteral("Log On"));
    logOn->trigger();
    return answerer.waitDone() && answerer.unexpected().isEmpty() && window.authenticatedUser() == user;
}

} // namespace orvanetest
