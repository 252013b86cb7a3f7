/*
 * Writes option templates into the application settings, builds the patch text from them and
 * compares it with the exact lines expected. A test calls writeTemplate() first and then
 * TqOptionsDialog::getTemplatePatch(), or TemplatePatch directly for the account modes of the
 * dialog. Both the settings and the node store are shared state: names and addresses put in the
 * store by init() turn up again in the expected lines. The last three tests also commit the patch
 * through a ConfigurationManager and look at the log or at the simulated camera afterwards.
 */
#include "support/TestEnvironment.h"

#include "appsettings/ApplSettings.h"
#include "cameramanagers/ConfigurationManager.h"
#include "deviceproperties/DoorStationProperties.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "options/OptionTemplate.h"
#include "options/OptionsDirtyFlag.h"
#include "options/TemplatePatch.h"
#include "options/TqOptionsDialog.h"
#include "sim/SimCameraConfig.h"
#include "support/LogCapture.h"
#include "support/SimFixture.h"

#include <QSignalSpy>

#include <boost/make_shared.hpp>

using namespace orvanetest::demo;

// The option template's part of a camera's configuration patch, built from
// fixture templates for the simulated demonstration cameras (Garden and
// Lobby on firmware with several SIP accounts, Warehouse on older firmware,
// Side Door a door station).

namespace {

// A list and not a map, because order counts: entries are written one after the other, so a later
// entry for the same key replaces an earlier one, and some callers exchange the entry at index 0.
typedef QList<QPair<QString, QVariant>> Template;

// Not put in the node store by init(), so the patch is built for an ID with no name or address
// behind it.
const char kUnknownCamera[] = "cam-unknown";

// Template entries below kGroupOptions; a "PassWord" key is stored as the
// program stores it, unless its value is given as bytes (stored as they
// are).
void writeTemplate(const Template& entries)
{
    tq::ApplSettings settings;
    // The whole group goes first, or keys of the previous template would still be read along with
    // the new ones.
    settings.remove(QLatin1String(tq::kGroupOptions));
    settings.beginGroup(QLatin1String(tq::kGroupOptions));
    for (const auto& entry : entries) {
        // Must be asked before the key is looked at: bytes given for a "PassWord" key have to
        // bypass storePassword(), which is how a row can store a password that cannot be read
        // back.
        if (entry.second.type() == QVariant::ByteArray) {
            settings.setValue(entry.first, QString::fromLatin1(entry.second.toByteArray()));
        } else if (entry.first.endsWith(QLatin1String("/PassWord"))) {
            // storePassword() works in the current group, so the last part of the key is cut off:
            // "VOIP/VOIP/1/PassWord" enters the group "VOIP/VOIP/1".
            settings.beginGroup(entry.first.section('/', 0, -2));
            // QVERIFY returns from the enclosing function on failure, which is why the helpers
            // that use it return void.
            QVERIFY(OptionTemplate::storePassword(settings, tq::kPassWord, entry.second.toString()));
            settings.endGroup();
        } else {
            settings.setValue(entry.first, entry.second);
        }
    }
}

// The name and address matter beyond the lookup: a local SIP account takes its domain from the
// address, and its user from the name when the template has none.
void addToStore(const char* camera, const QString& name, const QString& address)
{
    auto node = boost::make_shared<tq::IPDeviceNode>(QString::fromLatin1(camera));
    node->setName(name);
    node->setHostAddress(address);
    QVERIFY(tq::NodeDB::getDB()->insertNode(node));
}

// The block expected before new account lines on firmware with several accounts. It names entries
// 0 to 24, whether or not they are in use, so no old account outlives a shorter new list.
QString clearingLines()
{
    QString text = QStringLiteral("delete params\n");
    // One arg() call fills both places, since they carry the same marker: entry 3 gives
    // "audionotify/3/VOIPSIPACCOUNT=3".
    for (int i = 0; i < 25; ++i)
        text += QStringLiteral("audionotify/%1/VOIPSIPACCOUNT=%1\n").arg(i);
    return text + QStringLiteral("write params\n");
}

// The opening lines of every VoIP block built by getTemplatePatch(). VOIPVOIP=on is expected here
// even when the template has SIPActive false; the dialog's own block is the one that follows the
// switch.
const QString kVoipFixed = QStringLiteral("audionotify/VOIPVOIP=on\naudionotify/VOIPSETUPMODE=expert\n"
                                          "audionotify/cin_enabled=0\n");
// Door stations do not get the extra line, all other cameras here do, the unknown one included. It
// is built from kVoipFixed at start-up, so it has to stay below it.
const QString kVoipCamera = kVoipFixed + QStringLiteral("audionotify/VOIPVOIPIN=off\n");

// Entries count from 1, as in a settings array, while the patch counts from 0: entry 1 becomes
// audionotify/0. The registrar is set for local accounts too, so the rows show that it is ignored
// for them.
Template sipAccount(int entry, bool registered, bool local, const QString& user, const QString& password)
{
    const QString prefix = QStringLiteral("VOIP/VOIP/%1/").arg(entry);
    return { { prefix + "SIPRegister", registered }, { prefix + "SIPLocal", local },
             { prefix + "UserName", user },          { prefix + "ID", user + "-id" },
             { prefix + "PassWord", password },      { prefix + "SIPRegistrar", "sip.example.net" } };
}

// One account of each kind: registered, neither, local. Keep VOIP/SIPActive at index 0, because
// callers switch it by replacing that entry.
Template threeAccounts()
{
    return Template{ { "VOIP/SIPActive", true }, { "VOIP/VOIP/size", 3 } } + sipAccount(1, true, false, "alice", "pw-a")
        + sipAccount(2, false, false, "bob", "pw-b") + sipAccount(3, false, true, "carol", "pw-c");
}

// Holds general values, one report profile and two heat maps. The heat map hep_ABCDEFGH has an
// empty name, which makes it a removal entry: the patch deletes it on the camera instead of
// writing it. Several tests depend on that entry.
Template analyticsTemplate()
{
    return { { "VideoMotionAnalysis/VMAActive", true },
             { "VideoMotionAnalysis/VMAMode", "count" },
             { "VideoMotionAnalysis/VMAShadow", QStringList{ "edge", "histo" } },
             { "VideoMotionAnalysis/VMAShowLegend", true },
             { "VideoMotionAnalysis/VMAStatMax", 40 },
             { "VideoMotionAnalysis/profile_sep_ABCDEFGH/VMAProfileId", "sep_ABCDEFGH" },
             { "VideoMotionAnalysis/profile_sep_ABCDEFGH/VMAProfileName", "Doors" },
             { "VideoMotionAnalysis/profile_sep_ABCDEFGH/VMAProfileDayList", QStringList{ "1-5", "7" } },
             { "VideoMotionAnalysis/profile_sep_ABCDEFGH/VMAProfileDailyStart", 8 },
             { "VideoMotionAnalysis/profile_sep_ABCDEFGH/VMAProfileDailyEnd", 18 },
             { "VideoMotionAnalysis/profile_sep_ABCDEFGH/VMAProfileExportType", "week" },
             { "VideoMotionAnalysis/profile_sep_ABCDEFGH/VMAProfileExportRange", "last" },
             { "VideoMotionAnalysis/profile_sep_ABCDEFGH/VMAProfileExportFormat", "csv" },
             { "VideoMotionAnalysis/profile_sep_ABCDEFGH/VMAProfileLines", QStringList{ "1", "3" } },
             { "VideoMotionAnalysis/heatmap_hep_QRSTUVWX/VMAHeatmapId", "hep_QRSTUVWX" },
             { "VideoMotionAnalysis/heatmap_hep_QRSTUVWX/VMAHeatmapName", "Hall" },
             { "VideoMotionAnalysis/heatmap_hep_QRSTUVWX/VMAHeatmapRange", "current" },
             { "VideoMotionAnalysis/heatmap_hep_QRSTUVWX/VMAHeatmapStart", 0 },
             { "VideoMotionAnalysis/heatmap_hep_QRSTUVWX/VMAHeatmapEnd", 24 },
             { "VideoMotionAnalysis/heatmap_hep_QRSTUVWX/VMAHeatmapMin", 1 },
             { "VideoMotionAnalysis/heatmap_hep_QRSTUVWX/VMAHeatmapMax", 99 },
             { "VideoMotionAnalysis/heatmap_hep_QRSTUVWX/VMAHeatmapTransparency", 50 },
             { "VideoMotionAnalysis/heatmap_hep_QRSTUVWX/VMAHeatmapLegend", true },
             { "VideoMotionAnalysis/heatmap_hep_ABCDEFGH/VMAHeatmapId", "hep_ABCDEFGH" },
             { "VideoMotionAnalysis/heatmap_hep_ABCDEFGH/VMAHeatmapName", "" } };
}

// The general part for analyticsTemplate(). A key missing from the template still gets its line,
// empty or 0, and the shadow list is joined with semicolons. One test derives its own expectation
// by replacing pieces of this text, so changed wording here must be followed there.
const QString kAnalyticsLines = QStringLiteral(
    "videomotionanalysis/vma_active=enable\nvideomotionanalysis/vma_low_light=\nvideomotionanalysis/vma_height=\n"
    "videomotionanalysis/vma_sensitivity=\nvideomotionanalysis/vma_mode=count\nvideomotionanalysis/vma_method=\n"
    "videomotionanalysis/vma_shadow=edge;histo\nvideomotionanalysis/vma_shadow_level=\n"
    "videomotionanalysis/vma_line_vis=\nvideomotionanalysis/vma_line_color=\nvideomotionanalysis/vma_text_color=\n"
    "videomotionanalysis/vma_show_ids=0\nvideomotionanalysis/vma_show_counter=0\n"
    "videomotionanalysis/vma_halo_color=\nvideomotionanalysis/vma_halo_transparency=\n"
    "videomotionanalysis/vma_bounds_color=\nvideomotionanalysis/vma_track_color=\n"
    "videomotionanalysis/vma_plot_statistics=0\nvideomotionanalysis/vma_statistic_min=\n"
    "videomotionanalysis/vma_statistic_max=40\nvideomotionanalysis/vma_legend_check=1\n");

// A deletion names the parameter without a value, between the same two bracket lines that clear
// the SIP accounts.
const QString kHeatmapRemoval =
    QStringLiteral("delete params\nvideomotionanalysis/hep_ABCDEFGH/heatmap\nwrite params\n");

} // namespace

class TestTemplatePatch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void templatePart_data();
    void templatePart();
    void sipAccountsOfTheOptionsDialog_data();
    void sipAccountsOfTheOptionsDialog();
    void removalEntryGoesOutOnce();
    void refusedBuilds_data();
    void refusedBuilds();
    void unsafeProfileGroupsAreLeftOut();
    void passwordsStayOutOfTheLog();
    void committedPatchChangesTheCamera();
    void sipAccountsReachTheDoorStation();
};

// QtTest runs this before each test function and also before each data row, so no row sees the
// template or the store of the one before.
void TestTemplatePatch::init()
{
    orvanetest::resetSimulation();
    addToStore(kGarden, "Garden", "192.168.0.21");
    addToStore(kLobby, "Lobby", "192.168.0.22");
    addToStore(kSideDoor, "Side Door", "192.168.0.24");
    addToStore(kWarehouse, "Warehouse", "203.0.113.40");
    // Leaves the options group empty, the state of a fresh installation in which each block falls
    // back to its defaults.
    writeTemplate({});
}

// The expected column holds the complete patch, so a row also fails on an extra line, a missing
// line or a changed order.
void TestTemplatePatch::templatePart_data()
{
    QTest::addColumn<Template>("entries");
    QTest::addColumn<QString>("camera");
    // A row value must have exactly the type of its column, hence the unsigned casts around the
    // flags in the rows.
    QTest::addColumn<unsigned>("flags");
    QTest::addColumn<QString>("expected");

    // The flags alone decide which blocks are built: a volume in the template yields nothing
    // without AudioDirty.
    QTest::newRow("nothing chosen") << Template{ { "Audio/Volume", 4 } } << kGarden << 0u << QString();
    // With no keys stored, the switches come out as 1 and the speaker level as 0.
    QTest::newRow("fresh audio") << Template{} << kGarden << unsigned(AudioDirty)
                                 << "audio/MICRO=1\naudio/PREAMPLIFIER=1\naudio/SPEAKER=1\naudio/SPEAKERLEVEL=0\n"
                                    "audio/ECHOCANCELLER=1\n";
    // The volume is converted for the camera, 10 becoming speaker level 30, while the microphone
    // value 3 passes unchanged. The preamplifier is not in the template and keeps its default.
    QTest::newRow("audio") << Template{ { "Audio/Volume", 10 }, { "Audio/Micro", 3 }, { "Audio/Speaker", false },
                                        { "Audio/EchoCanceller", false } }
                           << kGarden << unsigned(AudioDirty)
                           << "audio/MICRO=3\naudio/PREAMPLIFIER=1\naudio/SPEAKER=0\naudio/SPEAKERLEVEL=30\n"
                              "audio/ECHOCANCELLER=0\n";
    // Route and DNS are in the template but have flags of their own, so ConnectionDirty by itself
    // must not send them.
    QTest::newRow("connection alone")
        << Template{ { "Connections/Route", "192.168.0.1" }, { "Connections/DNS", "9.9.9.9" } } << kGarden
        << unsigned(ConnectionDirty) << "httpd/ENABLE_SSL=0\nhttpd/DISABLE_HTTP=0\n";
    // An empty route is still sent, as an empty value, once RouterDirty is set. SSL drives two
    // lines: switching it on also disables plain HTTP.
    QTest::newRow("empty route") << Template{ { "Connections/SSL", true } } << kGarden
                                 << unsigned(ConnectionDirty | RouterDirty)
                                 << "route/ROUTE=\nhttpd/ENABLE_SSL=1\nhttpd/DISABLE_HTTP=1\n";
    QTest::newRow("route and DNS")
        << Template{ { "Connections/Route", "192.168.0.1" }, { "Connections/DNS", "9.9.9.9" } } << kGarden
        << unsigned(ConnectionDirty | RouterDirty | DNSDirty)
        << "route/ROUTE=default:GW=192.168.0.1:IF=eth0\nethernet/DNS=9.9.9.9\nhttpd/ENABLE_SSL=0\n"
           "httpd/DISABLE_HTTP=0\n";
    QTest::newRow("time: this camera is master")
        << Template{ { "Time/CamServer", true }, { "Time/TimeMaster", kGarden }, { "Time/TimeServer", "ntp.example" } }
        << kGarden << unsigned(TimeDirty)
        << "time/TSPROTOCOL=ntp\ntime/TSAUTOADJUST=1\ntime/TIMESERVER=127.127.1.0\n";
    // The sources are joined by a blank, the server first. The master is stored as a camera ID and
    // sent as the address the node store has for it.
    QTest::newRow("time: server and another master")
        << Template{ { "Time/TimeZone", "Europe/Berlin" }, { "Time/NTPServer", true }, { "Time/CamServer", true },
                     { "Time/TimeMaster", kLobby }, { "Time/TimeServer", "ntp.example" } }
        << kGarden << unsigned(TimeDirty)
        << "time/TZ=Europe/Berlin\ntime/TSPROTOCOL=ntp\ntime/TSAUTOADJUST=1\n"
           "time/TIMESERVER=ntp.example 192.168.0.22\n";
    // A server name without a switch to go with it is not used, and automatic adjustment goes off.
    // No time/TZ line appears, because the template has no time zone.
    QTest::newRow("time: both off") << Template{ { "Time/TimeServer", "ntp.example" } } << kGarden
                                    << unsigned(TimeDirty)
                                    << "time/TSPROTOCOL=ntp\ntime/TSAUTOADJUST=0\ntime/TIMESERVER=\n";
    // Pattern 1 is sent as 3, and a missing LEDSwitch counts as on; the next row shows that
    // switching off gives 0 whatever the pattern.
    QTest::newRow("LEDs of a camera") << Template{ { "LEDs/LEDPattern", 1 } } << kGarden << unsigned(LEDsDirty)
                                      << "signals/LEDMAIN=3\n";
    QTest::newRow("LEDs off") << Template{ { "LEDs/LEDSwitch", false }, { "LEDs/LEDPattern", 1 } } << kGarden
                              << unsigned(LEDsDirty) << "signals/LEDMAIN=0\n";
    // A door station has its own parameters in place of LEDMAIN, and a brightness missing from the
    // template is sent as -1.
    QTest::newRow("LEDs of a door station")
        << Template{ { "LEDs/CasingLEDsIllu", 40 } } << kSideDoor << unsigned(LEDsDirty)
        << "signals/CASING7_ILLU=40\nsignals/CASING7_BTILLU=-1\n";
    // The ports 25 and 110 are appended to the server names, even to empty ones as the next row
    // shows. The password goes through its stored form and must come back with its non-ASCII
    // letters intact.
    QTest::newRow("mail") << Template{ { "Mail/SMTPServer", "smtp.example.com" }, { "Mail/SMPTIdent", "POP3" },
                                       { "Mail/POP3Server", "pop.example.com" }, { "Mail/UserName", "cam" },
                                       { "Mail/PassWord", "Grüße" } }
                          << kGarden << unsigned(MailDirty)
                          << QString::fromUtf8("mail/from=$(id.nam)@velmora.example\nmail/smtp=smtp.example.com:25\n"
                                               "mail/auth=pop3\nmail/pop3=pop.example.com:110\nmail/user=cam\n"
                                               "mail/pass=Grüße\n");
    QTest::newRow("mail, fresh") << Template{} << kGarden << unsigned(MailDirty)
                                 << "mail/from=$(id.nam)@velmora.example\nmail/smtp=:25\nmail/auth=none\n"
                                    "mail/pop3=:110\nmail/user=\nmail/pass=\n";
    // Account numbers follow the template position, so carol stays number 2 and the gap at 1 is
    // not closed. A registered account uses the registrar as domain and server; a local one uses
    // the camera's address and leaves the server empty.
    QTest::newRow("VoIP: three accounts") // the second is neither registered nor local
        << threeAccounts() << kGarden << unsigned(VOIPDirty)
        << kVoipCamera + clearingLines()
            + "audionotify/0/VOIPSIPACCOUNT=0:userid=alice:domain=sip.example.net:server=sip.example.net:port=5060:"
              "register=1:defaultproxy=1:reginterval=300:authid=alice-id:authpwd=pw-a\n"
              "audionotify/2/VOIPSIPACCOUNT=2:userid=carol:domain=192.168.0.21:server=:port=5060:register=0:"
              "defaultproxy=0:reginterval=300:authid=carol-id:authpwd=pw-c\n";
    // The user falls back to the camera's name in the node store, "Lobby", and the domain is that
    // camera's address. The ID and password stay empty.
    QTest::newRow("VoIP: local account without user name")
        << Template{ { "VOIP/SIPActive", true }, { "VOIP/VOIP/size", 1 }, { "VOIP/VOIP/1/SIPLocal", true } }
        << kLobby << unsigned(VOIPDirty)
        << kVoipCamera + clearingLines()
            + "audionotify/0/VOIPSIPACCOUNT=0:userid=Lobby:domain=192.168.0.22:server=:port=5060:register=0:"
              "defaultproxy=0:reginterval=300:authid=:authpwd=\n";
    // The accounts remain in the template; only the switch at index 0 changes. The expected patch
    // clears the camera's accounts and writes none.
    Template inactive = threeAccounts();
    inactive.replace(0, { "VOIP/SIPActive", false });
    QTest::newRow("VoIP: inactive") << inactive << kGarden << unsigned(VOIPDirty) << kVoipCamera + clearingLines();
    // Older firmware keeps one account in separate keys, so there is nothing to clear by number
    // and just alice is sent out of the three.
    QTest::newRow("VoIP: older firmware, registered")
        << threeAccounts() << kWarehouse << unsigned(VOIPDirty)
        << kVoipCamera
            + "audionotify/VOIPUSERNAME=alice\naudionotify/VOIPHOSTNAME=203.0.113.40\n"
              "audionotify/VOIPADDROFREC=sip:alice@sip.example.net\naudionotify/VOIPREGISTRAR=sip.example.net\n"
              "audionotify/VOIPREGUSER=alice-id\naudionotify/VOIPREGPWD=pw-a\naudionotify/VOIPOUTBPROX=on\n"
              "audionotify/VOIPMESSAGE=Alarm\naudionotify/VOIPHANGUPONDIALOUT=on\n";
    // For a local account the address of record takes the camera's address, the registrar is empty
    // and the outbound proxy line is missing altogether.
    QTest::newRow("VoIP: older firmware, local")
        << Template{ { "VOIP/SIPActive", true }, { "VOIP/VOIP/size", 1 } } + sipAccount(1, false, true, "dan", "pw-d")
        << kWarehouse << unsigned(VOIPDirty)
        << kVoipCamera
            + "audionotify/VOIPUSERNAME=dan\naudionotify/VOIPHOSTNAME=203.0.113.40\n"
              "audionotify/VOIPADDROFREC=sip:dan@203.0.113.40\naudionotify/VOIPREGISTRAR=\n"
              "audionotify/VOIPREGUSER=dan-id\naudionotify/VOIPREGPWD=pw-d\n"
              "audionotify/VOIPMESSAGE=Alarm\naudionotify/VOIPHANGUPONDIALOUT=on\n";
    // Here the off line follows the fixed VOIPVOIP=on at the end of the block, as there are no
    // numbered accounts to clear.
    QTest::newRow("VoIP: older firmware, inactive")
        << inactive << kWarehouse << unsigned(VOIPDirty) << kVoipCamera + "audionotify/VOIPVOIP=off\n";
    QTest::newRow("VoIP: door station") << inactive << kSideDoor << unsigned(VOIPDirty)
                                        << kVoipFixed + clearingLines();
    QTest::newRow("VoIP: unknown camera") << threeAccounts() << kUnknownCamera << unsigned(VOIPDirty) << kVoipCamera;
    // The order is part of the check: general lines, removals, heat maps, then report profiles.
    // Lists inside a profile are joined with commas, so the days "1-5" and "7" become "1-5,7".
    QTest::newRow("analytics") << analyticsTemplate() << kGarden << unsigned(ObjectTrackingDirty)
                               << kAnalyticsLines + kHeatmapRemoval
            + "videomotionanalysis/hep_QRSTUVWX/heatmap=hep_QRSTUVWX:_profilename=Hall:export_range=current:"
              "start=0:end=24:min=1:max=99:transparency=50:legend=1\n"
              "videomotionanalysis/sep_ABCDEFGH/profile=sep_ABCDEFGH:_profilename=Doors:daylist=1-5,7:"
              "export_type=week:export_range=last:export_format=csv:daily_start=8:daily_end=18:lines=1,3\n";
    // The blocks have a fixed order, audio, LEDs, time, which does not come from the order in the
    // template.
    QTest::newRow("blocks in order")
        << Template{} << kSideDoor << unsigned(AudioDirty | LEDsDirty | TimeDirty)
        << "audio/MICRO=1\naudio/PREAMPLIFIER=1\naudio/SPEAKER=1\naudio/SPEAKERLEVEL=0\naudio/ECHOCANCELLER=1\n"
           "signals/CASING7_ILLU=-1\nsignals/CASING7_BTILLU=-1\n"
           "time/TSPROTOCOL=ntp\ntime/TSAUTOADJUST=0\ntime/TIMESERVER=\n";
}

void TestTemplatePatch::templatePart()
{
    QFETCH(Template, entries);
    QFETCH(QString, camera);
    QFETCH(unsigned, flags);
    QFETCH(QString, expected);
    writeTemplate(entries);
    // Starts with a text so that the last comparison proves a successful build empties the field,
    // and does not merely leave it alone.
    QString refused = QStringLiteral("untouched");
    QCOMPARE(TqOptionsDialog::getTemplatePatch(camera, flags, &refused), expected);
    QCOMPARE(refused, QString());
}

// The options dialog's VoIP block: the switch as the user left it; the
// accounts shown replace those of the dialog's camera whether or not SIP
// telephony is on, go when the user switched it off, and stay on the other
// cameras of "Apply To All Cameras".
void TestTemplatePatch::sipAccountsOfTheOptionsDialog_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("camera");
    // The mode travels as an int, so the column needs no metatype for the enum; the test casts it
    // back.
    QTest::addColumn<int>("accounts");
    QTest::addColumn<QString>("expected");
    // Unlike the template path, the first line itself says off when the user's switch is off.
    const QString off = QStringLiteral("audionotify/VOIPVOIP=off\naudionotify/VOIPSETUPMODE=expert\n"
                                       "audionotify/cin_enabled=0\n");
    const QString on = kVoipFixed;
    const QString cameraOnly = QStringLiteral("audionotify/VOIPVOIPIN=off\n");
    const QString lines =
        QStringLiteral("audionotify/0/VOIPSIPACCOUNT=0:userid=alice:domain=sip.example.net:server=sip.example.net:"
                       "port=5060:register=1:defaultproxy=1:reginterval=300:authid=alice-id:authpwd=pw-a\n"
                       "audionotify/2/VOIPSIPACCOUNT=2:userid=carol:domain=192.168.0.21:server=:port=5060:"
                       "register=0:defaultproxy=0:reginterval=300:authid=carol-id:authpwd=pw-c\n");
    const QString single = QStringLiteral(
        "audionotify/VOIPUSERNAME=alice\naudionotify/VOIPHOSTNAME=203.0.113.40\n"
        "audionotify/VOIPADDROFREC=sip:alice@sip.example.net\naudionotify/VOIPREGISTRAR=sip.example.net\n"
        "audionotify/VOIPREGUSER=alice-id\naudionotify/VOIPREGPWD=pw-a\naudionotify/VOIPOUTBPROX=on\n"
        "audionotify/VOIPMESSAGE=Alarm\naudionotify/VOIPHANGUPONDIALOUT=on\n");
    QTest::newRow("shown, switched on") << true << kGarden << int(TemplatePatch::eSipAccountsAsShown)
                                        << on + cameraOnly + clearingLines() + lines;
    QTest::newRow("shown, switch off") << false << kGarden << int(TemplatePatch::eSipAccountsAsShown)
                                       << off + cameraOnly + clearingLines() + lines;
    // Same switch position as the row above, yet no account lines follow the clearing: the mode
    // decides about the accounts, not the switch.
    QTest::newRow("switched off by the user") << false << kGarden << int(TemplatePatch::eSipAccountsRemoved)
                                              << off + cameraOnly + clearingLines();
    QTest::newRow("another camera") << true << kGarden << int(TemplatePatch::eSipAccountsKept) << on + cameraOnly;
    // For a camera whose accounts are kept, neither clearing nor account lines may appear. On a
    // door station that leaves the three fixed lines.
    QTest::newRow("another door station")
        << false << kSideDoor << int(TemplatePatch::eSipAccountsKept) << off;
    QTest::newRow("older firmware, shown, switch off")
        << false << kWarehouse << int(TemplatePatch::eSipAccountsAsShown) << off + cameraOnly + single;
    // Without numbered accounts there is no clearing block, so removal comes down to the switch
    // line, and no second off line is added.
    QTest::newRow("older firmware, switched off by the user")
        << false << kWarehouse << int(TemplatePatch::eSipAccountsRemoved) << off + cameraOnly;
    QTest::newRow("older firmware, another camera")
        << true << kWarehouse << int(TemplatePatch::eSipAccountsKept) << on + cameraOnly;
}

void TestTemplatePatch::sipAccountsOfTheOptionsDialog()
{
    QFETCH(bool, active);
    QFETCH(QString, camera);
    QFETCH(int, accounts);
    QFETCH(QString, expected);
    Template entries = threeAccounts();
    // Relies on threeAccounts() having the switch at index 0, so that the accounts stay the same
    // in every row.
    entries.replace(0, { "VOIP/SIPActive", active });
    writeTemplate(entries);
    QString refused = QStringLiteral("untouched");
    QCOMPARE(TemplatePatch(camera, VOIPDirty, TemplatePatch::ESipAccounts(accounts)).build(&refused), expected);
    QCOMPARE(refused, QString());
}

// Building has a side effect: a successful build drops the removal entry from the settings, so the
// deletion is contained in the first patch alone. The heat map with a name must survive in both
// the patch and the settings.
void TestTemplatePatch::removalEntryGoesOutOnce()
{
    writeTemplate(analyticsTemplate());
    QVERIFY(TqOptionsDialog::getTemplatePatch(kGarden, ObjectTrackingDirty).contains(kHeatmapRemoval));
    const QString second = TqOptionsDialog::getTemplatePatch(kGarden, ObjectTrackingDirty);
    QVERIFY(!second.contains(QLatin1String("delete params")));
    QVERIFY(second.contains(QLatin1String("hep_QRSTUVWX/heatmap=")));
    tq::ApplSettings settings;
    QVERIFY(!settings.contains("Options/VideoMotionAnalysis/heatmap_hep_ABCDEFGH/VMAHeatmapId"));
    QVERIFY(settings.contains("Options/VideoMotionAnalysis/heatmap_hep_QRSTUVWX/VMAHeatmapId"));
}

// The field column is the template key that the build has to report. The test appends the entries
// of a row to analyticsTemplate(), so they may override its values.
void TestTemplatePatch::refusedBuilds_data()
{
    QTest::addColumn<Template>("entries");
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("field");

    QTest::newRow("line feed in the mail server")
        << Template{ { "Mail/SMTPServer", "smtp.example.com\naccess/USER=x" } } << kGarden << "Mail/SMTPServer";
    // Every kind of line end, and any other control character, ends a line
    // for the camera.
    const struct
    {
        const char* name;
        ushort character;
    } lineEnds[] = { { "line separator", 0x2028 }, { "paragraph separator", 0x2029 }, { "next line", 0x85 },
                     { "NUL", 0x0 },              { "vertical tab", 0x0b },         { "escape", 0x1b } };
    for (const auto& end : lineEnds) {
        QTest::newRow(qPrintable(QStringLiteral("%1 in the mail user").arg(QLatin1String(end.name))))
            << Template{ { "Mail/UserName", QString("anna") + QChar(end.character) + "mail/pass=x" } } << kGarden
            << "Mail/UserName";
    }
    // A port is appended to the name with a colon, so a value may not bring one along: this one
    // would become "smtp.example.com:2525:25".
    QTest::newRow("colon in the mail server") << Template{ { "Mail/SMTPServer", "smtp.example.com:2525" } }
                                              << kGarden << "Mail/SMTPServer";
    QTest::newRow("colon in the POP3 server") << Template{ { "Mail/POP3Server", "pop.example.com:1" } } << kGarden
                                              << "Mail/POP3Server";
    // 254 characters, one more than the 253 that DNS allows for a full host name.
    QTest::newRow("host name longer than a camera keeps")
        << Template{ { "Mail/SMTPServer", QString(254, 'a') } } << kGarden << "Mail/SMTPServer";
    QTest::newRow("mail password longer than a camera keeps")
        << Template{ { "Mail/PassWord", QString(129, 'p') } } << kGarden << "Mail/PassWord";
    QTest::newRow("time zone longer than a camera keeps")
        << Template{ { "Time/TimeZone", QString(1025, 'z') } } << kGarden << "Time/TimeZone";
    // The registrar is appended after the entries of sipAccount(), so the long value replaces
    // "sip.example.net".
    QTest::newRow("SIP registrar longer than a camera keeps")
        << Template{ { "VOIP/SIPActive", true }, { "VOIP/VOIP/size", 1 } }
            + sipAccount(1, true, false, "alice", "pw") + Template{ { "VOIP/VOIP/1/SIPRegistrar", QString(254, 'r') } }
        << kGarden << "VOIP/VOIP/1/SIPRegistrar";
    // Counting lines are joined with commas, so "1" and "3,4" would read as three lines on the
    // camera.
    QTest::newRow("comma in a counting line of a profile")
        << Template{ { "VideoMotionAnalysis/profile_sep_ABCDEFGH/VMAProfileLines", QStringList{ "1", "3,4" } } }
        << kGarden << "VideoMotionAnalysis/profile_sep_ABCDEFGH/VMAProfileLines";
    // The same rule with the separator of this list: "edge;histo" as one method could not be told
    // from two.
    QTest::newRow("semicolon in a shadow method")
        << Template{ { "VideoMotionAnalysis/VMAShadow", QStringList{ "edge;histo" } } } << kGarden
        << "VideoMotionAnalysis/VMAShadow";
    QTest::newRow("carriage return in the time zone")
        << Template{ { "Time/TimeZone", "UTC\rx" } } << kGarden << "Time/TimeZone";
    // Colons separate the fields of an account line, so this password would read as "pw" followed
    // by a second register field.
    QTest::newRow("colon in a SIP password")
        << Template{ { "VOIP/SIPActive", true }, { "VOIP/VOIP/size", 1 } }
            + sipAccount(1, true, false, "alice", "pw:register=0")
        << kGarden << "VOIP/VOIP/1/PassWord";
    QTest::newRow("line feed in a SIP user, older firmware")
        << Template{ { "VOIP/SIPActive", true }, { "VOIP/VOIP/size", 1 } } + sipAccount(1, true, false, "a\nb", "pw")
        << kWarehouse << "VOIP/VOIP/1/UserName";
    // The template has no user name; the colon comes from the camera's name in the store. The
    // refusal still names the UserName key, the one the value stands in for.
    QTest::newRow("camera name with a colon as local user")
        << Template{ { "VOIP/SIPActive", true }, { "VOIP/VOIP/size", 1 }, { "VOIP/VOIP/1/SIPLocal", true } }
        << "cam-colon" << "VOIP/VOIP/1/UserName";
    // Given as bytes, so it is stored as it is. A password that cannot be read refuses the patch
    // instead of going out empty.
    QTest::newRow("unreadable mail password")
        << Template{ { "Mail/SMTPServer", "smtp.example.com" }, { "Mail/PassWord", QByteArray("not*base64") } }
        << kGarden << "Mail/PassWord";
    QTest::newRow("colon in a route") << Template{ { "Connections/Route", "fe80::1" } } << kGarden
                                      << "Connections/Route";
    Template profile = analyticsTemplate();
    // A second entry for a key the template already has; being written later, it replaces "Doors".
    profile.append(qMakePair(QStringLiteral("VideoMotionAnalysis/profile_sep_ABCDEFGH/VMAProfileName"),
                             QVariant("Doors:lines=*")));
    QTest::newRow("colon in a report profile name") << profile << kGarden
                                                    << "VideoMotionAnalysis/profile_sep_ABCDEFGH/VMAProfileName";
}

void TestTemplatePatch::refusedBuilds()
{
    QFETCH(Template, entries);
    QFETCH(QString, camera);
    QFETCH(QString, field);
    orvanetest::addSmallCamera("cam-colon"); // firmware with several SIP accounts
    addToStore("cam-colon", "Yard:register=1", "192.168.0.30");
    // The row's entries go last so that they win, and the analytics part brings the removal entry
    // that is looked for at the end.
    writeTemplate(analyticsTemplate() + entries);
    orvanetest::LogCapture log(1);
    QString refused;
    // Many flags at once, so blocks with good values are asked for as well: a single refused value
    // must empty the whole patch, not just its own block.
    QCOMPARE(TqOptionsDialog::getTemplatePatch(camera, 0xffff, &refused), QString());
    QCOMPARE(refused, field);
    QVERIFY2(log.messages(3).join('\n').contains(field), qPrintable(log.lines().join('\n')));
    // A failed build keeps the removal entry for the next one.
    tq::ApplSettings settings;
    QVERIFY(settings.contains("Options/VideoMotionAnalysis/heatmap_hep_ABCDEFGH/VMAHeatmapId"));
}

// Groups that do not fit are skipped while the rest of the patch is still built, unlike a refused
// value. The first has an ID that differs from its group name, the second an ID with path
// characters, the third an unknown prefix. The empty name of the first would otherwise request a
// removal.
void TestTemplatePatch::unsafeProfileGroupsAreLeftOut()
{
    writeTemplate({ { "VideoMotionAnalysis/VMAActive", false },
                    { "VideoMotionAnalysis/profile_sep_ONE/VMAProfileId", "sep_TWO" },
                    { "VideoMotionAnalysis/profile_sep_ONE/VMAProfileName", "" },
                    { "VideoMotionAnalysis/heatmap_x/VMAHeatmapId", "x/../y" },
                    { "VideoMotionAnalysis/heatmap_x/VMAHeatmapName", "Yard" },
                    { "VideoMotionAnalysis/other_z/VMAProfileId", "z" } });
    orvanetest::LogCapture log(2);
    // The expected text is the common one with the values of analyticsTemplate() taken back. The
    // copy is needed because replace() changes its string in place.
    QCOMPARE(TqOptionsDialog::getTemplatePatch(kGarden, ObjectTrackingDirty),
             QString(kAnalyticsLines)
                 .replace("vma_active=enable", "vma_active=disable")
                 .replace("vma_mode=count", "vma_mode=")
                 .replace("vma_shadow=edge;histo", "vma_shadow=")
                 .replace("vma_statistic_max=40", "vma_statistic_max=")
                 .replace("vma_legend_check=1", "vma_legend_check=0"));
    // An exact count, so another message at this level during the build would also fail the test.
    QCOMPARE(log.messages(2).size(), 2);
    tq::ApplSettings settings;
    QVERIFY(settings.contains("Options/VideoMotionAnalysis/profile_sep_ONE/VMAProfileId")); // not ours to remove
}

void TestTemplatePatch::passwordsStayOutOfTheLog()
{
    writeTemplate(threeAccounts() + Template{ { "Mail/PassWord", "mail-secret" } });
    // Started before the build, so the messages of both building and committing are caught.
    orvanetest::LogCapture log(1);
    const QString patch = TqOptionsDialog::getTemplatePatch(kGarden, MailDirty | VOIPDirty);
    // The passwords have to be in the patch in plain form, or their absence from the log would
    // prove nothing. Bob's is not looked for, since his account is not sent.
    QVERIFY(patch.contains("mail/pass=mail-secret\n") && patch.contains(":authpwd=pw-a\n"));
    tq::ConfigurationManager manager;
    // The spy has to exist before the commit, or the signal could be missed. wait() then runs the
    // event loop until the signal arrives or the time is up.
    QSignalSpy done(&manager, SIGNAL(configurationsCommitted(bool, bool)));
    QVERIFY(manager.commitConfigurationStrings({ kGarden }, { patch }, 17));
    QVERIFY(done.wait());
    const QString lines = log.lines().join('\n');
    // Guards against an empty capture, with which the search for passwords would pass for no
    // reason.
    QVERIFY(lines.contains(kGarden));
    for (const char* secret : { "mail-secret", "pw-a", "pw-c" })
        QVERIFY2(!lines.contains(QLatin1String(secret)), secret);
}

void TestTemplatePatch::committedPatchChangesTheCamera()
{
    writeTemplate({ { "Audio/Volume", 10 }, { "Time/TimeZone", "Europe/Paris" } });
    // VOIPDirty is set without any VoIP entry in the template, so the block is built from defaults
    // and its VOIPVOIPIN line can be checked on the camera.
    const QString patch = TqOptionsDialog::getTemplatePatch(kGarden, AudioDirty | TimeDirty | VOIPDirty);
    tq::ConfigurationManager manager;
    QSignalSpy done(&manager, SIGNAL(configurationsCommitted(bool, bool)));
    QVERIFY(manager.commitConfigurationStrings({ kGarden }, { patch }, 17));
    QVERIFY(done.wait());
    QCOMPARE(done.first().first().toBool(), true);
    const tq::sim::SimCameraConfigPtr camera = tq::sim::SimCameraConfig::of(kGarden);
    // Volume 10 again becomes 30, this time read back from the simulated camera and not from the
    // patch text.
    QCOMPARE(camera->configurationValue("audio/SPEAKERLEVEL"), QStringLiteral("30"));
    QCOMPARE(camera->configurationValue("time/TZ"), QStringLiteral("Europe/Paris"));
    QCOMPARE(camera->configurationValue("audionotify/VOIPVOIPIN"), QStringLiteral("off"));
}

void TestTemplatePatch::sipAccountsReachTheDoorStation()
{
    // A failed check inside the lambda returns from the lambda only, and the test goes on with the
    // failure recorded.
    const auto commit = [](const QString& patch) {
        tq::ConfigurationManager manager;
        QSignalSpy done(&manager, SIGNAL(configurationsCommitted(bool, bool)));
        QVERIFY(manager.commitConfigurationStrings({ kSideDoor }, { patch }, 17));
        QVERIFY(done.wait());
        QCOMPARE(done.first().first().toBool(), true);
    };
    // Asks the simulated camera anew on each call, so the result reflects the latest commit.
    const auto accounts = [] {
        return tq::DoorStationProperties::sipAccounts(tq::sim::SimCameraConfig::of(kSideDoor)->properties());
    };
    QCOMPARE(accounts().size(), 1); // the demonstration account
    writeTemplate(threeAccounts());
    commit(TqOptionsDialog::getTemplatePatch(kSideDoor, VOIPDirty));
    // The account there before is gone, so the list was replaced and not extended. Carol's domain
    // is now the Side Door's address, as local accounts are built per camera. The extra
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(accounts(), (QStringList{ "sip:alice@sip.example.net", "sip:carol@192.168.0.24" }));
    // This template has no accounts at all, so an empty list on the camera can come only from the
    // clearing lines.
    writeTemplate({ { "VOIP/SIPActive", false } });
    commit(TqOptionsDialog::getTemplatePatch(kSideDoor, VOIPDirty));
    QCOMPARE(accounts(), QStringList());
}

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included here,
// after the definition.
ORVANE_TEST_MAIN(TestTemplatePatch)
#include "tst_templatepatch.moc"
