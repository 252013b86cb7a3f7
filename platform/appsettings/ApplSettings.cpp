#include "appsettings/ApplSettings.h"

#include "commontools/BoundedCount.h"
#include "commontools/Settings.h"

#include <QCoreApplication>

namespace tq {

ApplSettings::ApplSettings(QObject* parent)
    : ReportingSettings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                        QCoreApplication::applicationName(), parent)
{
    Settings::keepPrivate(fileName());
}

ApplSettings::~ApplSettings() = default;

void ApplSettings::cleanUpEarlierRuns(const QStringList& otherFiles)
{
    // Opening the settings only to learn their file reads it; Qt locks a
    // settings file for writing only.
    const QString own = ApplSettings().fileName();
    for (const QString& file : QStringList(own) + otherFiles) {
        Settings::removeStaleEmptyLock(file);
        Settings::removeInterruptedSaves(file);
    }
}

int ApplSettings::beginReadArray(const QString& prefix, int bound)
{
    const QString array = group().isEmpty() ? prefix : group() + QLatin1Char('/') + prefix;
    return boundedCount(QSettings::beginReadArray(prefix), bound, L"tq::ApplSettings::beginReadArray", array);
}

} // namespace tq
