#include "appblocks/ApplSettings.h"

#include <QCoreApplication>

namespace tq {

ApplSettings::ApplSettings(QObject* parent)
    : QSettings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                QCoreApplication::applicationName(), parent)
{
}

ApplSettings::~ApplSettings() = default;

} // namespace tq
