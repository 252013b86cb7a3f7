/*
 * Looks a setting up in layers: the application settings first, then the defaults file built into
 * the program, then the caller's fallback. The named getters pass no fallback, so a key found in
 * neither place gives an empty string.
 */
#include "appsettings/ApplDefaults.h"

#include "appsettings/ApplSettings.h"

#include <QSettings>

namespace tq {

QVariant ApplDefaults::value(const QString& group, const QString& key, const QVariant& fallback)
{
    const QString path = group + QLatin1Char('/') + key;
    ApplSettings settings;
    // Asks for presence, not content: a value stored as empty still wins over the shipped one.
    if (settings.contains(path))
        return settings.value(path);
    // The ":/" path is a Qt resource, hence read-only.
    QSettings shipped(QStringLiteral(":/defaults/defaults.ini"), QSettings::IniFormat);
    return shipped.value(path, fallback);
}

QString ApplDefaults::factoryUserName()
{
    return value(kGroupCameraDefaults, kFactoryUserName).toString();
}

QString ApplDefaults::factoryPassword()
{
    return value(kGroupCameraDefaults, kFactoryPassword).toString();
}

QString ApplDefaults::mailSenderDomain()
{
    return value(kGroupMakerServices, kMailSenderDomain).toString();
}

QString ApplDefaults::mailServerPlaceholder()
{
    return value(kGroupMakerServices, kMailServerPlaceholder).toString();
}

QString ApplDefaults::makerDnsServerName()
{
    return value(kGroupMakerServices, kDNSServerName).toString();
}

QString ApplDefaults::makerDnsServerAddress()
{
    return value(kGroupMakerServices, kDNSServerAddress).toString();
}

} // namespace tq
