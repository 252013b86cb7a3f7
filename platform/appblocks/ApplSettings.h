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

    using QSettings::beginReadArray;
    // Opens an array for reading; its count is held to bound
    // (tq::boundedCount), since a settings file can be edited.
    int beginReadArray(const QString& prefix, int bound);
};

} // namespace tq
