/*
 * Each call opens a fresh ApplSettings and enters kGroupOrvane before touching the key, so callers
 * pass keys relative to that group.
 */
#include "support/WindowSettings.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"

namespace orvanetest {

QVariant windowValue(const char* key)
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    return settings.value(key);
}

void setWindowValue(const char* key, const QVariant& value)
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    settings.setValue(key, value);
}

} // namespace orvanetest
