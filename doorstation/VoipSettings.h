#pragma once

#include <QByteArray>
#include <QStringList>

class TqPrefsTable;

namespace tq {

// What the VoIP editors keep in the application settings: the call
// addresses every camera's VoIP profiles choose from (kPhoneNumbers, shared
// with the call action's chooser) and the place of "Edit VoIP Profiles"
// (kVoipProfileDialog). Each key's default is written once, in table().
class VoipSettings
{
public:
    static const TqPrefsTable& table();

    // The stored addresses as the call action's chooser reads them: trimmed,
    // an address of blanks only kept as it is, empty and repeated ones
    // dropped (the first kept).
    static QStringList addresses();
    static void setAddresses(const QStringList& addresses);

    static QByteArray profileDialogGeometry();
    static void setProfileDialogGeometry(const QByteArray& geometry);

private:
    VoipSettings() = delete;
};

} // namespace tq
