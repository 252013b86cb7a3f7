/*
 * Reads and writes the two application settings of the VoIP editors, the address list and the
 * dialog's geometry. The table of defaults is built once and shared, while the values themselves
 * are not cached here, so a change is seen by the next read.
 */
#include "doorstation/VoipSettings.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "core/TqPrefsTable.h"
#include "guidialogs/StringListChooser.h"

namespace tq {

const TqPrefsTable& VoipSettings::table()
{
    static const TqPrefsTable voip({}, {
                                           { kPhoneNumbers, QStringList() },
                                           { kVoipProfileDialog, QByteArray() },
                                       });
    return voip;
}

QStringList VoipSettings::addresses()
{
    ApplSettings settings;
    // Only a missing key takes the default from the table. A stored list is read by the same
    // chooser class that setAddresses() writes it with.
    if (!settings.contains(QLatin1String(kPhoneNumbers)))
        return table().fallback(kPhoneNumbers).toStringList();
    return StringListChooser::getStringList(settings, QLatin1String(kPhoneNumbers), true);
}

void VoipSettings::setAddresses(const QStringList& addresses)
{
    ApplSettings settings;
    StringListChooser::setStringList(settings, QLatin1String(kPhoneNumbers), addresses);
}

QByteArray VoipSettings::profileDialogGeometry()
{
    return table().read(kVoipProfileDialog).toByteArray();
}

void VoipSettings::setProfileDialogGeometry(const QByteArray& geometry)
{
    ApplSettings settings;
    settings.setValue(QLatin1String(kVoipProfileDialog), geometry);
}

} // namespace tq
