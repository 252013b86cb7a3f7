/*
 * Supplies the option template's default values, keeps its passwords sealed in the settings and
 * enters the local network's servers as starting values. Two sets of default tables share the same
 * group paths and are picked by EGroup: one for the configuration patch, one for the dialog, and
 * they differ on purpose in some keys. storePassword and readPassword form a pair that accepts the
 * same Latin-1 texts, while initOptionDefaults writes straight to ApplSettings under the same
 * group names.
 */
#include "options/OptionTemplate.h"

#include "appsettings/ApplSettings.h"
#include "cameramanagers/LocalServers.h"
#include "basis/SecretStore.h"

#include <algorithm>

namespace {

using namespace tq;

// Each list is a path of nested settings groups; the SIP account lies in a VOIP group inside the
// VOIP group. The default tables copy these lists on their first use, so they must not be asked
// for while static objects are still being constructed.
const QStringList kAudio{ kGroupOptions, kGroupAudio };
const QStringList kLEDs{ kGroupOptions, kGroupLEDs };
const QStringList kConnections{ kGroupOptions, kGroupConnections };
const QStringList kTime{ kGroupOptions, kGroupTime };
const QStringList kMail{ kGroupOptions, kGroupMail };
const QStringList kVoip{ kGroupOptions, kGroupVOIP };
const QStringList kSipAccount{ kGroupOptions, kGroupVOIP, kGroupVOIP };
const QStringList kAnalytics{ kGroupOptions, kGroupVideoMotionAnalysis };

const QString kNone;

// True when each character fits into one byte: U+00FC passes, U+20AC does not. An empty text
// passes as well.
bool isLatin1(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xff; });
}

} // namespace

const TqPrefsTable& OptionTemplate::patchDefaults(EGroup group)
{
    // The group value is used directly as the index below, so the rows must stand in the order of
    // EGroup and a new group needs its row at the matching place in both functions.
    static const TqPrefsTable tables[] = {
        { kAudio,
          { { kMicro, 1 }, { kSensitivity, 1 }, { kSpeaker, true }, { kVolume, 0 },
            { kEchoCanceller, true } } }, // the dialog shows it off: cameras keep their canceller on
        { kLEDs, { { kLEDSwitch, true }, { kLEDPattern, 0 }, { kCasingLEDsIllu, -1 }, { kCasingBTIllu, -1 } } },
        { kConnections, { { kRoute, kNone }, { kDNS, kNone }, { kSSL, false } } },
        { kTime,
          { { kNTPServer, false }, { kCamServer, false }, { kTimeServer, kNone }, { kTimeMaster, kNone } } },
        { kMail,
          { { kSMTPServer, kNone }, { kSMPTPort, 25 }, { kSMPTIdent, QStringLiteral("NoID") },
            { kPOP3Server, kNone }, { kPOP3Port, 110 }, { kUserName, kNone } } },
        { kVoip, { { kSIPActive, false } } },
        { kSipAccount,
          { { kSIPRegister, false }, { kSIPLocal, false }, { kUserName, kNone }, { kID, kNone },
            { kSIPRegistrar, kNone }, { kSIPProxy, true } } },
        { kAnalytics,
          { { kVMAActive, false }, { kVMALowLight, kNone }, { kVMACameraHeight, kNone }, { kVMASensitivity, kNone },
            { kVMAMode, kNone }, { kVMAMethod, kNone }, { kVMAShadow, QStringList() }, { kVMAShadowLevel, kNone },
            { kVMALineVis, kNone }, { kVMALineColor, kNone }, { kVMATextColor, kNone },
            { kVMAShowLineIds, false }, { kVMAShowLineValues, false }, { kVMAHaloColor, kNone },
            { kVMAHaloTransparency, kNone }, { kVMABoundColor, kNone }, { kVMATrackColor, kNone },
            { kVMAShowStatistics, false }, { kVMAStatMin, kNone }, { kVMAStatMax, kNone },
            { kVMAShowLegend, false } } },
    };
    return tables[group];
}

const TqPrefsTable& OptionTemplate::dialogDefaults(EGroup group)
{
    // Unlike the patch set, this one has the time zone but neither the casing LED values nor the
    // SIP active and local switches. The VoIP and analytics rows have no defaults, yet they must
    // stay: without the empty kVoip row, each later group would get its neighbour's table.
    static const TqPrefsTable tables[] = {
        { kAudio,
          { { kMicro, 1 }, { kSensitivity, 1 }, { kSpeaker, true }, { kVolume, 0 },
            { kEchoCanceller, false } } }, // cameras get it on when never chosen (patch defaults)
        { kLEDs, { { kLEDSwitch, true }, { kLEDPattern, 0 } } },
        { kConnections, { { kRoute, kNone }, { kDNS, kNone }, { kSSL, false } } },
        { kTime,
          { { kTimeZone, kNone }, { kNTPServer, false }, { kCamServer, false }, { kTimeServer, kNone },
            { kTimeMaster, kNone } } },
        { kMail,
          { { kSMTPServer, kNone }, { kSMPTPort, 25 }, { kSMPTIdent, QStringLiteral("NoID") },
            { kPOP3Server, kNone }, { kPOP3Port, 110 }, { kUserName, kNone } } },
        { kVoip, {} },
        { kSipAccount,
          { { kSIPRegister, false }, { kUserName, kNone }, { kID, kNone }, { kSIPRegistrar, kNone },
            { kSIPProxy, true } } },
        { kAnalytics, {} },
    };
    return tables[group];
}

bool OptionTemplate::storePassword(QSettings& settings, const char* key, const QString& clear)
{
    QString sealed;
    // Refuses what readPassword would later reject, so no password is stored that cannot be read
    // back. On failure nothing is written and the value already under the key remains.
    if (!isLatin1(clear) || !SecretStore::protect(clear, &sealed))
        return false;
    settings.setValue(QLatin1String(key), sealed);
    return true;
}

// Accepts three stored forms: sealed by SecretStore, the older form, and empty. A missing key
// reads as empty and succeeds with an empty password; false means the stored text could not be
// opened, and *clear is then left as it was.
bool OptionTemplate::readPassword(const QSettings& settings, const char* key, QString* clear)
{
    if (!clear)
        return false;
    const QString stored = settings.value(QLatin1String(key)).toString();
    QString opened;
    if (SecretStore::isProtected(stored)) {
        if (!SecretStore::unprotect(stored, &opened) || !isLatin1(opened))
            return false;
    } else if (!stored.isEmpty()) {
        QByteArray latin1;
        if (!SecretStore::openOlderForm(stored, &latin1))
            return false;
        // Each byte becomes one character up to U+00FF, so this branch needs no isLatin1 check.
        opened = QString::fromLatin1(latin1);
    }
    *clear = opened;
    return true;
}

void initOptionDefaults()
{
    const QString dns = localDNSServer();
    const QStringList timeServers = localNTPServer();
    ApplSettings settings;
    settings.beginGroup(QLatin1String(kGroupOptions));
    // Written on each call, replacing a DNS server stored before. The time server below is
    // replaced only when the local lookup names one, and then by the first in the list.
    settings.setValue(QStringLiteral("%1/%2").arg(QLatin1String(kGroupConnections), QLatin1String(kDNS)), dns);
    if (!timeServers.isEmpty())
        settings.setValue(QStringLiteral("%1/%2").arg(QLatin1String(kGroupTime), QLatin1String(kTimeServer)),
                          timeServers.first());
}
