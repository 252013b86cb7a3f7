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
};

} // namespace tq
