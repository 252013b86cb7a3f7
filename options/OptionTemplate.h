#pragma once

#include "core/TqPrefsTable.h"

#include <QString>

class QSettings;

// The option template: the one set of camera options kept in the
// application settings below kGroupOptions, from which every camera's
// configuration patch is built. Two readers take their own defaults for a
// key that is absent, on purpose: the patch builder (what a camera gets
// when the user never chose) and the options dialog (what its editors show).
// They differ on kEchoCanceller (patch on, dialog off); each reader keeps
// its column here, every default once.
class OptionTemplate
{
public:
    enum EGroup { eAudio, eLEDs, eConnections, eTime, eMail, eVoip, eSipAccount, eAnalytics };

    // The patch builder's defaults of a group (eSipAccount: the keys of one
    // entry of the SIP account array).
    static const TqPrefsTable& patchDefaults(EGroup group);
    // The options dialog's defaults of the groups it loads (audio, LEDs,
    // connections, time, mail, SIP accounts).
    static const TqPrefsTable& dialogDefaults(EGroup group);

    // Stores a template password (mail or SIP) under the key of the
    // settings' current group, sealed by tq::SecretStore. Cameras take
    // Latin-1 passwords: one holding other characters is refused (false,
    // nothing written) rather than sent with "?" in their place; false too
    // when the store cannot seal.
    static bool storePassword(QSettings& settings, const char* key, const QString& clear);
    // Reads a template password: the sealed form, or the older Base64 form
    // of its Latin-1 bytes (sealed on the next store). Absent is empty.
    // False, *clear untouched, when the value cannot be opened: the
    // password is unreadable, not empty.
    static bool readPassword(const QSettings& settings, const char* key, QString* clear);

private:
    OptionTemplate() = delete;
};

// Seeds the template with what this computer uses (first run of the setup
// wizard): kDNS always, also when no DNS server is known, and kTimeServer
// when a time server is configured here.
void initOptionDefaults();
