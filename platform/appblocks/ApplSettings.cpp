/*
 * Opens the user's INI settings under the application object's names, which must be set first, and
 * caps array counts.
 */
#include "appblocks/ApplSettings.h"

#include "commontools/BoundedCount.h"

#include <QCoreApplication>

namespace tq {

ApplSettings::ApplSettings(QObject* parent)
    : QSettings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                QCoreApplication::applicationName(), parent)
{
}

ApplSettings::~ApplSettings() = default;

int ApplSettings::beginReadArray(const QString& prefix, int bound)
{
    // The group is read before the array opens, since beginReadArray extends it.
    const QString array = group().isEmpty() ? prefix : group() + QLatin1Char('/') + prefix;
    return boundedCount(QSettings::beginReadArray(prefix), bound, L"tq::ApplSettings::beginReadArray", array);
}

} // namespace tq
