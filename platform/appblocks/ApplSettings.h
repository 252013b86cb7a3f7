#pragma once

#include "appblocks/ApplSettingsKeys.h"

#include <QSettings>

namespace tq {

// The per-user application settings (organisation "Velmora", application
// "Orvane" as set on the application object). Create one for each access;
// it caches nothing between accesses and writes back when destroyed.
class ApplSettings : public QSettings
{
    Q_OBJECT
public:
    explicit ApplSettings(QObject* parent = nullptr);
    ~ApplSettings() override;

    // Removes the empty lock files an earlier run may have left beside the
    // application settings and the given settings files (the device
    // store), as tq::Settings::removeStaleEmptyLock tells. Call it at start,
    // before the first settings access.
    static void removeStaleLocks(const QStringList& otherFiles);

    using QSettings::beginReadArray;
    // Opens an array for reading; its count is held to bound
    // (tq::boundedCount), since a settings file can be edited.
    int beginReadArray(const QString& prefix, int bound);
};

} // namespace tq
