/*
 * Turns the stored option template into the text of one camera's configuration patch. build walks
 * a table of blocks, enters the settings group of each block that m_flags chooses and lets its
 * method append lines to m_text through add, addLine and command. On the way checked tests values
 * and notes one that does not fit in m_refused; from then on nothing is appended, and build
 * returns an empty text. Profile groups to be deleted are gathered in m_removals and taken out of
 * the settings only once the text is complete. The block methods read keys relative to the current
 * group, so they depend on build having entered it.
 */
#include "options/TemplatePatch.h"

#include "appsettings/ApplDefaults.h"
#include "appsettings/ApplSettings.h"
#include "cameramanagers/CoreManager.h"
#include "cameramanagers/PatchValue.h"
#include "LogQt.h"
#include "LogStream.h"
#include "deviceproperties/PropertyValues.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "options/OptionTemplate.h"
#include "options/OptionsDirtyFlag.h"
#include "options/ReportProfileIds.h"

#include <boost/pointer_cast.hpp>

#include <functional>

namespace {

using namespace tq;

// Firmware from this version on takes several SIP accounts.
const VersionNumber kMultiAccountFirmware(4, 0, 5, 55);
// The SIP account entries a camera has; all are cleared before writing.
const int kSipAccountEntries = 25;
// What a camera takes as "this camera is the time master".
const char kLocalClock[] = "127.127.1.0";

QString flagText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Reads key below the settings' current group; group only picks the table of defaults. The two
// must belong together, or a stored value is missed and the default is sent in its place.
QVariant patchValue(const QSettings& settings, OptionTemplate::EGroup group, const char* key)
{
    return OptionTemplate::patchDefaults(group).value(settings, key);
}

// Null when the node is not an IPDeviceNode, so the result has to be tested before use.
boost::shared_ptr<IPDeviceNode> deviceNode(const NodeID& camera)
{
    return boost::dynamic_pointer_cast<IPDeviceNode>(NodeDB::getDB()->node(camera));
}

// One line of the analytics block: its name, key and how the value is
// written.
enum EAnalyticsValue { eText, eList, eFlag, eEnable };
// Ties a line name of the patch to the settings key its value comes from; kind picks the
// conversion to text in analytics.
struct AnalyticsLine
{
    const char* name;
    const char* key;
    EAnalyticsValue kind;
};

// The order here is the order of the lines in the patch. A new option needs a row here, and its
// default belongs in the eAnalytics table of patchDefaults.
const AnalyticsLine kAnalyticsLines[] = {
    { "vma_active", kVMAActive, eEnable },
    { "vma_low_light", kVMALowLight, eText },
    { "vma_height", kVMACameraHeight, eText },
    { "vma_sensitivity", kVMASensitivity, eText },
    { "vma_mode", kVMAMode, eText },
    { "vma_method", kVMAMethod, eText },
    { "vma_shadow", kVMAShadow, eList },
    { "vma_shadow_level", kVMAShadowLevel, eText },
    { "vma_line_vis", kVMALineVis, eText },
    { "vma_line_color", kVMALineColor, eText },
    { "vma_text_color", kVMATextColor, eText },
    { "vma_show_ids", kVMAShowLineIds, eFlag },
    { "vma_show_counter", kVMAShowLineValues, eFlag },
    { "vma_halo_color", kVMAHaloColor, eText },
    { "vma_halo_transparency", kVMAHaloTransparency, eText },
    { "vma_bounds_color", kVMABoundColor, eText },
    { "vma_track_color", kVMATrackColor, eText },
    { "vma_plot_statistics", kVMAShowStatistics, eFlag },
    { "vma_statistic_min", kVMAStatMin, eText },
    { "vma_statistic_max", kVMAStatMax, eText },
    { "vma_legend_check", kVMAShowLegend, eFlag },
};

} // namespace

// The node is looked up once and may be null; voip and networkAddress both test for that.
TemplatePatch::TemplatePatch(const NodeID& camera, unsigned flags, ESipAccounts sipAccounts)
    : m_camera(camera)
    , m_flags(flags)
    , m_sipAccounts(sipAccounts)
    , m_node(deviceNode(camera))
{
}

TemplatePatch::~TemplatePatch() = default;

// The members that gather text, refusal and removals start empty and are not reset here, so one
// object serves for one build.
QString TemplatePatch::build(QString* refusedField)
{
    TQ_LOG(1) << L"TqOptionsDialog::getTemplatePatch for " << m_camera;
    {
        // The block ends the life of this settings object before removeProfiles opens its own to
        // delete groups.
        ApplSettings settings;
        settings.beginGroup(QLatin1String(kGroupOptions));
        // Row order is the order of the blocks in the text. A flag without a row, such as
        // DNSDirty, starts no block by itself.
        const struct
        {
            unsigned flag;
            const char* group;
            std::function<void()> block;
        } blocks[] = {
            { AudioDirty, kGroupAudio, [&] { audio(settings); } },
            { LEDsDirty, kGroupLEDs, [&] { leds(settings); } },
            { ConnectionDirty, kGroupConnections, [&] { connection(settings); } },
            { TimeDirty, kGroupTime, [&] { time(settings); } },
            { MailDirty, kGroupMail, [&] { mail(settings); } },
            { VOIPDirty, kGroupVOIP, [&] { voip(settings); } },
            { ObjectTrackingDirty, kGroupVideoMotionAnalysis, [&] { analytics(settings); } },
        };
        for (const auto& block : blocks) {
            // Once a field is refused the remaining blocks are skipped, since their text would be
            // thrown away anyway.
            if (!(m_flags & block.flag) || !m_refused.isEmpty())
                continue;
            // The block's keys are relative to this group, and fieldPath derives the reported path
            // from it. Each block must leave the group as it found it, or the endGroup below
            // closes the wrong one.
            settings.beginGroup(QLatin1String(block.group));
            block.block();
            settings.endGroup();
        }
    }
    if (refusedField)
        *refusedField = m_refused;
    if (!m_refused.isEmpty()) {
        TQ_LOG(3) << L"TqOptionsDialog::getTemplatePatch - " << m_refused
                  << L" cannot go into a configuration patch; nothing built for " << m_camera;
        return QString();
    }
    // Reached only when nothing was refused, so a removal entry stays in the template until a
    // patch that carries it has been built.
    removeProfiles();
    return m_text;
}

// ---------------------------------------------------------------- blocks

void TemplatePatch::audio(const QSettings& settings)
{
    const auto value = [&](const char* key) { return patchValue(settings, OptionTemplate::eAudio, key); };
    add(QStringLiteral("audio/MICRO"), QString::number(value(kMicro).toInt()), QString());
    add(QStringLiteral("audio/PREAMPLIFIER"), QString::number(value(kSensitivity).toInt()), QString());
    add(QStringLiteral("audio/SPEAKER"), flagText(value(kSpeaker).toBool()), QString());
    // The stored volume is tripled for the camera: 10 is sent as 30.
    add(QStringLiteral("audio/SPEAKERLEVEL"), QString::number(value(kVolume).toInt() * 3), QString());
    add(QStringLiteral("audio/ECHOCANCELLER"), flagText(value(kEchoCanceller).toBool()), QString());
}

void TemplatePatch::leds(const QSettings& settings)
{
    const auto value = [&](const char* key) { return patchValue(settings, OptionTemplate::eLEDs, key); };
    // A door station gets the two casing lines in place of LEDMAIN, hence the early return.
    if (CoreManager::doorstationNode(m_camera)) {
        add(QStringLiteral("signals/CASING7_ILLU"), QString::number(value(kCasingLEDsIllu).toInt()), QString());
        add(QStringLiteral("signals/CASING7_BTILLU"), QString::number(value(kCasingBTIllu).toInt()), QString());
        return;
    }
    // Switched off gives 0 whatever the pattern is; switched on, pattern 1 gives 3 and any other
    // value gives 2.
    const int pattern = !value(kLEDSwitch).toBool() ? 0 : value(kLEDPattern).toInt() == 1 ? 3 : 2;
    add(QStringLiteral("signals/LEDMAIN"), QString::number(pattern), QString());
}

void TemplatePatch::connection(const QSettings& settings)
{
    const auto value = [&](const char* key) { return patchValue(settings, OptionTemplate::eConnections, key); };
    // RouterDirty and DNSDirty only add lines to this block. Without ConnectionDirty build does
    // not come here, and neither bit has an effect.
    if (m_flags & RouterDirty) {
        const QString route = value(kRoute).toString();
        // A gateway "gw1" gives "route/ROUTE=default:GW=gw1:IF=eth0"; an empty one gives
        // "route/ROUTE=" with no value. The gateway is checked inside compoundField, because the
        // finished value holds ":" of its own.
        add(QStringLiteral("route/ROUTE"),
            route.isEmpty() ? QString()
                            : QString(QStringLiteral("default") + compoundField("GW", route, fieldPath(settings, kRoute), PatchValue::eHost)
                                      + QStringLiteral(":IF=eth0")),
            fieldPath(settings, kRoute));
    }
    if (m_flags & DNSDirty)
        add(QStringLiteral("ethernet/DNS"), value(kDNS).toString(), fieldPath(settings, kDNS), PatchValue::eHost);
    // One setting drives both lines: SSL on sends 1 twice, which also turns plain HTTP off, and
    // SSL off sends 0 twice, which leaves HTTP on.
    const QString ssl = flagText(value(kSSL).toBool());
    add(QStringLiteral("httpd/ENABLE_SSL"), ssl, QString());
    add(QStringLiteral("httpd/DISABLE_HTTP"), ssl, QString());
}

void TemplatePatch::time(const QSettings& settings)
{
    const auto value = [&](const char* key) { return patchValue(settings, OptionTemplate::eTime, key); };
    // Read without the table of defaults: when the template holds no time zone, no line is sent
    // rather than a guessed zone.
    if (settings.contains(QLatin1String(kTimeZone)))
        add(QStringLiteral("time/TZ"), settings.value(QLatin1String(kTimeZone)).toString(),
            fieldPath(settings, kTimeZone));
    add(QStringLiteral("time/TSPROTOCOL"), QStringLiteral("ntp"), QString());
    const bool ntp = value(kNTPServer).toBool();
    const bool cam = value(kCamServer).toBool();
    // Either source, a time server or a master camera, is enough to turn the adjustment on.
    add(QStringLiteral("time/TSAUTOADJUST"), flagText(ntp || cam), QString());
    // The server is checked as a host by itself, before the master's address is joined to it; the
    // finished list is checked only as plain text.
    QString servers = ntp ? checked(value(kTimeServer).toString(), PatchValue::eHost, "",
                                    fieldPath(settings, kTimeServer))
                          : QString();
    if (cam) {
        if (ntp)
            servers += QLatin1Char(' ');
        const NodeID master = value(kTimeMaster).toString();
        // The master cannot name itself as its server, so it gets the local clock address and the
        // others get the master's host address. A master that is not found as an IP device adds
        // nothing.
        if (master == m_camera)
            servers += QLatin1String(kLocalClock);
        else if (const auto node = deviceNode(master))
            servers += node->hostAddress();
    }
    // With both sources in use, a refusal of the joined text is reported under the time server.
    add(QStringLiteral("time/TIMESERVER"), servers, fieldPath(settings, ntp ? kTimeServer : kTimeMaster));
}

void TemplatePatch::mail(const QSettings& settings)
{
    const auto value = [&](const char* key) { return patchValue(settings, OptionTemplate::eMail, key); };
    // "$(id.nam)" goes into the text as it stands. The domain is not part of the mail group being
    // read, so its path for a refusal is put together by hand instead of by fieldPath.
    add(QStringLiteral("mail/from"), QStringLiteral("$(id.nam)@") + ApplDefaults::mailSenderDomain(),
        QStringLiteral("%1/%2").arg(QLatin1String(kGroupMakerServices), QLatin1String(kMailSenderDomain)));
    // The server is checked before the port is added: "mx1" with port 25 gives "mx1:25", and a ":"
    // inside the server would blur where the port begins.
    add(QStringLiteral("mail/smtp"),
        checked(value(kSMTPServer).toString(), PatchValue::eHost, ":", fieldPath(settings, kSMTPServer))
            + QLatin1Char(':') + QString::number(value(kSMPTPort).toInt()),
        fieldPath(settings, kSMTPServer));
    // Only the two exact spellings choose a login; any other text, an empty one included, gives
    // "none".
    const QString ident = value(kSMPTIdent).toString();
    add(QStringLiteral("mail/auth"),
        ident == QLatin1String("POP3")       ? QStringLiteral("pop3")
            : ident == QLatin1String("SMTP") ? QStringLiteral("login")
                                             : QStringLiteral("none"),
        QString());
    // Written whichever login was chosen above, so the camera also gets the POP3 server when
    // mail/auth is "none" or "login".
    add(QStringLiteral("mail/pop3"),
        checked(value(kPOP3Server).toString(), PatchValue::eHost, ":", fieldPath(settings, kPOP3Server))
            + QLatin1Char(':') + QString::number(value(kPOP3Port).toInt()),
        fieldPath(settings, kPOP3Server));
    add(QStringLiteral("mail/user"), value(kUserName).toString(), fieldPath(settings, kUserName),
        PatchValue::eCredential);
    add(QStringLiteral("mail/pass"), password(settings, kPassWord), fieldPath(settings, kPassWord),
        PatchValue::eCredential);
}

void TemplatePatch::voip(ApplSettings& settings)
{
    const bool active = patchValue(settings, OptionTemplate::eVoip, kSIPActive).toBool();
    // The options dialog sends the switch as the user left it.
    const bool switchOff = m_sipAccounts != eSipAccountsWhenActive && !active;
    // In the wizard's mode this is "on" even when telephony is inactive. The several-accounts road
    // then leaves the camera without accounts, while singleSipAccount adds a line that switches it
    // off.
    add(QStringLiteral("audionotify/VOIPVOIP"), QLatin1String(switchOff ? kPropertyOff : kPropertyOn), QString());
    add(QStringLiteral("audionotify/VOIPSETUPMODE"), QStringLiteral("expert"), QString());
    add(QStringLiteral("audionotify/cin_enabled"), QStringLiteral("0"), QString());
    if (!CoreManager::doorstationNode(m_camera))
        add(QStringLiteral("audionotify/VOIPVOIPIN"), QLatin1String(kPropertyOff), QString());
    // Without a node there is no name or address to build accounts from, so the patch keeps just
    // the switch lines above.
    if (!m_node)
        return;
    // sMaxVersion: 2147483647 in all four parts, no upper bound.
    if (CoreManager::nodeUpToDate(m_camera, kMultiAccountFirmware, CoreManager::sMaxVersion))
        sipAccounts(settings, active);
    else
        singleSipAccount(settings, active);
}

void TemplatePatch::sipAccounts(ApplSettings& settings, bool active)
{
    if (m_sipAccounts == eSipAccountsKept)
        return;
    // The entries named between the two commands are cleared, and "write params" must close the
    // list before new accounts are written, or these would be taken for entries to clear.
    command(QStringLiteral("delete params"));
    // All the entries are named, not just those about to be rewritten: with two template accounts,
    // older ones at index 2 to 24 would otherwise stay. Entry 3 is named by
    // "audionotify/3/VOIPSIPACCOUNT=3".
    for (int i = 0; i < kSipAccountEntries; ++i)
        add(QStringLiteral("audionotify/%1/VOIPSIPACCOUNT").arg(i), QString::number(i), QString());
    command(QStringLiteral("write params"));
    // This test stands after the clearing on purpose: in both cases the camera ends up with no
    // account.
    if (m_sipAccounts == eSipAccountsRemoved || (m_sipAccounts == eSipAccountsWhenActive && !active))
        return;
    // The array has the same name as the group it lies in, which build has already entered.
    const int count = settings.beginReadArray(QLatin1String(kGroupVOIP), kSipAccountEntries);
    for (int n = 0; n < count && m_refused.isEmpty(); ++n) {
        settings.setArrayIndex(n);
        sipAccountLine(settings, n);
    }
    // Reached after a refusal too, since the loop ends by its condition and does not return;
    // build's endGroup relies on the array being closed.
    settings.endArray();
}

// Needs m_node, which voip has tested before coming here. The settings must stand on the array
// entry that index names.
void TemplatePatch::sipAccountLine(const QSettings& settings, int index)
{
    const auto value = [&](const char* key) { return patchValue(settings, OptionTemplate::eSipAccount, key); };
    const bool registered = value(kSIPRegister).toBool();
    if (!registered && !value(kSIPLocal).toBool())
        return; // no line; the following entries keep their indexes
    const QString registrar = value(kSIPRegistrar).toString();
    // A local account without a user name calls itself by the camera's name.
    const QString user = registered || settings.contains(QLatin1String(kUserName)) ? value(kUserName).toString()
                                                                                    : m_node->name();
    const QString userField = fieldPath(settings, kUserName);
    const QString passwordField = fieldPath(settings, kPassWord);
    const auto credential = PatchValue::eCredential;
    const auto host = PatchValue::eHost;
    // The value opens with the index, followed by ":name=value" fields. Index 0, user "door" and
    // registrar "pbx" begin "0:userid=door:domain=pbx:server=pbx:port=5060:register=1".
    QString entry = QString::number(index) + compoundField("userid", user, userField, credential);
    // A registered account uses the registrar as both domain and server; a local one takes the
    // camera's own address as domain and leaves the server empty.
    if (registered) {
        entry += compoundField("domain", registrar, fieldPath(settings, kSIPRegistrar), host)
            + compoundField("server", registrar, fieldPath(settings, kSIPRegistrar), host)
            + QStringLiteral(":port=5060:register=1:defaultproxy=1:reginterval=300");
    } else {
        // The address comes from the device and not from the settings, so a refusal is reported by
        // a description in place of a path.
        entry += compoundField("domain", networkAddress(), QStringLiteral("camera address"), host)
            + QStringLiteral(":server=:port=5060:register=0:defaultproxy=0:reginterval=300");
    }
    entry += compoundField("authid", value(kID).toString(), fieldPath(settings, kID), credential)
        + compoundField("authpwd", password(settings, kPassWord), passwordField, credential);
    // Each field was checked against its own bound.
    addLine(QStringLiteral("audionotify/%1/VOIPSIPACCOUNT").arg(index), entry);
}

void TemplatePatch::singleSipAccount(ApplSettings& settings, bool active)
{
    // voip has already written this key as "on" for this mode, so the text holds it twice, with
    // "off" last.
    if (m_sipAccounts == eSipAccountsWhenActive && !active) {
        add(QStringLiteral("audionotify/VOIPVOIP"), QLatin1String(kPropertyOff), QString());
        return;
    }
    // The dialog's switch is written; the account stays as the camera has it
    // unless the page's is sent.
    if (m_sipAccounts != eSipAccountsAsShown && m_sipAccounts != eSipAccountsWhenActive)
        return;
    // Older firmware has room for one account, so only the first entry counts. If it is missing,
    // or neither registered nor local, no account line is written, but the two lines at the end
    // still are.
    if (settings.beginReadArray(QLatin1String(kGroupVOIP), kSipAccountEntries) > 0) {
        settings.setArrayIndex(0);
        const auto value = [&](const char* key) { return patchValue(settings, OptionTemplate::eSipAccount, key); };
        const bool registered = value(kSIPRegister).toBool();
        if (registered || value(kSIPLocal).toBool()) {
            // An absent user name takes the default of the table here; the camera's name is not
            // put in for it as in sipAccountLine.
            const QString user = value(kUserName).toString();
            const QString registrar = value(kSIPRegistrar).toString();
            const QString userField = fieldPath(settings, kUserName);
            add(QStringLiteral("audionotify/VOIPUSERNAME"), user, userField, PatchValue::eCredential);
            add(QStringLiteral("audionotify/VOIPHOSTNAME"), networkAddress(), userField);
            // User "door" with registrar "pbx" gives "sip:door@pbx"; a local account has the
            // camera's address after the "@".
            add(QStringLiteral("audionotify/VOIPADDROFREC"),
                QStringLiteral("sip:") + user + QLatin1Char('@') + (registered ? registrar : networkAddress()),
                userField);
            // This is where the registrar is checked as a host. The address line above tested it
            // only as text, but a refusal here still drops that line with the whole patch.
            add(QStringLiteral("audionotify/VOIPREGISTRAR"), registered ? registrar : QString(),
                fieldPath(settings, kSIPRegistrar), PatchValue::eHost);
            add(QStringLiteral("audionotify/VOIPREGUSER"), value(kID).toString(), fieldPath(settings, kID),
                PatchValue::eCredential);
            add(QStringLiteral("audionotify/VOIPREGPWD"), password(settings, kPassWord),
                fieldPath(settings, kPassWord), PatchValue::eCredential);
            // An outbound proxy goes with a registrar, so a local account gets no such line.
            if (registered)
                add(QStringLiteral("audionotify/VOIPOUTBPROX"),
                    QLatin1String(value(kSIPProxy).toBool() ? kPropertyOn : kPropertyOff), QString());
        }
    }
    settings.endArray();
    add(QStringLiteral("audionotify/VOIPMESSAGE"), QStringLiteral("Alarm"), QString());
    add(QStringLiteral("audionotify/VOIPHANGUPONDIALOUT"), QLatin1String(kPropertyOn), QString());
}

void TemplatePatch::analytics(QSettings& settings)
{
    // Analytics options never taken from a camera are not sent: defaults
    // would switch the camera's analytics off. Its report profiles are.
    if (!settings.contains(QLatin1String(kVMAActive))) {
        reportProfiles(settings);
        return;
    }
    for (const AnalyticsLine& line : kAnalyticsLines) {
        const QVariant value = patchValue(settings, OptionTemplate::eAnalytics, line.key);
        QString text;
        switch (line.kind) {
        case eText: text = value.toString(); break;
        // Elements are checked for ";" before they are joined, because afterwards a separator
        // inside an element could not be told from a real one.
        case eList: text = joined(value.toStringList(), ';', fieldPath(settings, line.key)); break;
        case eFlag: text = flagText(value.toBool()); break;
        case eEnable: text = value.toBool() ? QStringLiteral("enable") : QStringLiteral("disable"); break;
        }
        // A true kVMAActive gives "videomotionanalysis/vma_active=enable", while a flag gives "1"
        // or "0".
        add(QStringLiteral("videomotionanalysis/") + QLatin1String(line.name), text, fieldPath(settings, line.key));
    }
    reportProfiles(settings);
}

void TemplatePatch::reportProfiles(QSettings& settings)
{
    // The list of names is taken once, before the loop enters any of the groups, so moving through
    // them does not disturb it.
    for (const QString& group : settings.childGroups()) {
        const bool counting = group.startsWith(ReportProfileIds::groupPrefix(ReportProfileIds::eCountingLine));
        if (!counting && !group.startsWith(ReportProfileIds::groupPrefix(ReportProfileIds::eHeatmap)))
            continue;
        const ReportProfileIds::EKind kind = counting ? ReportProfileIds::eCountingLine : ReportProfileIds::eHeatmap;
        settings.beginGroup(group);
        const QString id = settings.value(QLatin1String(counting ? kVMAProfileId : kVMAHeatmapId)).toString();
        const QString name = settings.value(QLatin1String(counting ? kVMAProfileName : kVMAHeatmapName)).toString();
        // The id goes into line keys and command entries, which addLine and command append without
        // a check. This test therefore has to come before each use of the id.
        if (!ReportProfileIds::isProfileGroup(kind, group, id)) {
            TQ_LOG(2) << L"TqOptionsDialog::getTemplatePatch - a report profile whose id does not fit its group is "
                         L"left out for "
                      << m_camera;
        } else if (name.isEmpty()) {
            // The entry to clear is named without "=" and value.
            command(QStringLiteral("delete params"));
            command(QStringLiteral("videomotionanalysis/%1/%2")
                        .arg(id, counting ? QStringLiteral("profile") : QStringLiteral("heatmap")));
            command(QStringLiteral("write params"));
            // The full group path is kept because removeProfiles starts from a fresh settings
            // object with no group entered. Deleting right here would lose the entry if a later
            // value were refused.
            m_removals.append(settings.group());
        } else if (counting) {
            countingLineProfile(settings, id, name);
        } else {
            heatmapProfile(settings, id, name);
        }
        // The group is left before the refusal is looked at, so the return below hands the
        // settings back in the analytics group.
        settings.endGroup();
        if (!m_refused.isEmpty())
            return;
    }
}

void TemplatePatch::countingLineProfile(const QSettings& settings, const QString& id, const QString& name)
{
    const auto field = [&](const char* fieldName, const char* key, const QString& text) {
        return compoundField(fieldName, text, fieldPath(settings, key));
    };
    const auto text = [&](const char* key) { return settings.value(QLatin1String(key)).toString(); };
    // A list is checked twice: each element for "," here, then the joined text for ":" in field.
    // "Mo" and "Tu" become "Mo,Tu".
    const auto list = [&](const char* key) {
        return joined(settings.value(QLatin1String(key)).toStringList(), ',', fieldPath(settings, key));
    };
    // Absent keys still give their field, with nothing after the "=". The id stands first without
    // a name and repeats the one in the line's key.
    const QString value = id + field("_profilename", kVMAProfileName, name)
        + field("daylist", kVMAProfileDayList, list(kVMAProfileDayList))
        + field("export_type", kVMAProfileExportType, text(kVMAProfileExportType))
        + field("export_range", kVMAProfileExportRange, text(kVMAProfileExportRange))
        + field("export_format", kVMAProfileExportFormat, text(kVMAProfileExportFormat))
        + field("daily_start", kVMAProfileDailyStart, text(kVMAProfileDailyStart))
        + field("daily_end", kVMAProfileDailyEnd, text(kVMAProfileDailyEnd))
        + field("lines", kVMAProfileLines, list(kVMAProfileLines));
    addLine(QStringLiteral("videomotionanalysis/%1/profile").arg(id), value);
}

void TemplatePatch::heatmapProfile(const QSettings& settings, const QString& id, const QString& name)
{
    const auto field = [&](const char* fieldName, const char* key) {
        return compoundField(fieldName, settings.value(QLatin1String(key)).toString(), fieldPath(settings, key));
    };
    // Counterpart of the counting-line value, with single values only. The legend is the one field
    // with a default here: absent counts as false and gives ":legend=0".
    const QString value = id + compoundField("_profilename", name, fieldPath(settings, kVMAHeatmapName))
        + field("export_range", kVMAHeatmapRange) + field("start", kVMAHeatmapStart) + field("end", kVMAHeatmapEnd)
        + field("min", kVMAHeatmapMin) + field("max", kVMAHeatmapMax)
        + field("transparency", kVMAHeatmapTransparency)
        + QStringLiteral(":legend=") + flagText(settings.value(QLatin1String(kVMAHeatmapLegend), false).toBool());
    addLine(QStringLiteral("videomotionanalysis/%1/heatmap").arg(id), value);
}

void TemplatePatch::removeProfiles()
{
    // Saves opening the settings when there is nothing to delete.
    if (m_removals.isEmpty())
        return;
    ApplSettings settings;
    for (const QString& group : m_removals)
        settings.remove(group);
}

// --------------------------------------------------------------- helpers

void TemplatePatch::add(const QString& key, const QString& value, const QString& field, PatchValue::EKind kind)
{
    // The returned value is not needed: a failed check sets m_refused, and addLine then drops the
    // line.
    checked(value, kind, "", field);
    addLine(key, value);
}

void TemplatePatch::addLine(const QString& key, const QString& value)
{
    // Text written before a refusal stays in m_text, but build does not hand it out.
    if (m_refused.isEmpty())
        m_text += key + QLatin1Char('=') + value + QLatin1Char('\n');
}

void TemplatePatch::command(const QString& text)
{
    if (m_refused.isEmpty())
        m_text += text + QLatin1Char('\n');
}

QString TemplatePatch::compoundField(const char* name, const QString& value, const QString& field,
                                     PatchValue::EKind kind)
{
    // Name "GW" with value "gw1" gives ":GW=gw1". The ":" that starts each field is why the value
    // may not hold one.
    return QLatin1Char(':') + QLatin1String(name) + QLatin1Char('=') + checked(value, kind, ":", field);
}

QString TemplatePatch::checked(const QString& value, PatchValue::EKind kind, const char* separators,
                               const QString& field)
{
    // The value comes back unchanged even when refused, so callers can go on composing; the
    // failure is carried by m_refused alone.
    if (!PatchValue::fits(value, kind, QLatin1String(separators)))
        refuse(field);
    return value;
}

QString TemplatePatch::joined(const QStringList& list, char separator, const QString& field)
{
    // With ";" as separator, "a" and "b;c" would join to "a;b;c" and read as three elements. An
    // empty list gives an empty text.
    for (const QString& element : list)
        checked(element, PatchValue::eText, QByteArray(1, separator).constData(), field);
    return list.join(QLatin1Char(separator));
}

QString TemplatePatch::password(const QSettings& settings, const char* key)
{
    QString clear;
    // On failure clear is still empty, but the refusal keeps that from being sent as an empty
    // password.
    if (!OptionTemplate::readPassword(settings, key, &clear))
        refuse(fieldPath(settings, key));
    return clear;
}

void TemplatePatch::refuse(const QString& field)
{
    // The first refusal wins, so the field reported is the one that stopped the build. An empty
    // name becomes "?", because an empty m_refused means that nothing was refused.
    if (m_refused.isEmpty())
        m_refused = field.isEmpty() ? QStringLiteral("?") : field;
}

QString TemplatePatch::fieldPath(const QSettings& settings, const char* key) const
{
    const QString group = settings.group();
    // The slash belongs to the prefix, so a group whose name merely begins like kGroupOptions is
    // not cut. Below it, group "G" and key "k" give "G/k"; elsewhere the whole group path is kept.
    const QString options = QLatin1String(kGroupOptions) + QLatin1Char('/');
    return (group.startsWith(options) ? group.mid(options.size()) : group) + QLatin1Char('/') + QLatin1String(key);
}

QString TemplatePatch::networkAddress() const
{
    return m_node ? m_node->hostAddress() : QString();
}
