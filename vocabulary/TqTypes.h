#pragma once

#include <QString>
#include <QStringList>

namespace tq {

// A camera ("node") is named by its id string throughout.
typedef QString NodeID;
typedef QStringList NodeIDList;

// The four application users.
enum EUserID { eGuest = 0, eUser = 1, eOwner = 2, eAdministrator = 3 };

} // namespace tq

// User levels of the program: 0 Easy, 1 Beginner, 2 Advanced, 3 Expert.
enum EUserLevel : int { eEasy = 0, eBeginner = 1, eAdvanced = 2, eExpert = 3 };

// Numbers of the action table and of the control-mode table.
typedef int EApplAction;
typedef int EControlMode;
