#pragma once

#include <QVariant>

namespace orvanetest {

// A value of the live-view window's settings group (kGroupOrvane), read or
// written the way the window does: one settings object per access.
QVariant windowValue(const char* key);
void setWindowValue(const char* key, const QVariant& value);

} // namespace orvanetest
