#pragma once

#include <QString>

namespace tq {

// The user names and passwords a camera takes for its access data: only
// 'a'..'z', 'A'..'Z', '0'..'9', '.', '-' and '_', a user name of 3 to 16
// and a password of 5 to 8 characters.
bool isValidUsername(const QString& name);
bool isValidPassword(const QString& password);

} // namespace tq
