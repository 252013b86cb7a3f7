/*
 * Checks the door-station, bell and SIP records in their several text forms: the camera's JSON,
 * log text, text shown to a user, and the line-based bell configuration. Small builder functions
 * supply sample records with a known password planted in them, so that later tests can search the
 * written text for it. Most tests are driven by a table: a slot ending in _data adds the rows, and
 * Qt Test then runs the slot of the same name once per row. Refusal tests look at the reported
 * problem as well as the result, and where a record is filled in, that its old value survives. The
 * tests share constants and builders but no mutable state, so each can run alone.
 */
#include "support/TestEnvironment.h"

#include "basis/IPAddress.h"
#include "basis/JsonText.h"
#include "deviceproperties/BellConfigurationText.h"
#include "deviceproperties/ConciergeRecords.h"
#include "deviceproperties/DoorStationProperties.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/RecordJson.h"
#include "deviceproperties/SActiveProfile.h"
#include "deviceproperties/SBellWiring.h"
#include "deviceproperties/SRemoteStationType.h"
#include "deviceproperties/SRemoteStations.h"
#include "deviceproperties/SVoipProfileEntry.h"
#include "deviceproperties/SipAccount.h"

#include <QJsonDocument>

#include <functional>
#include <sstream>

using namespace tq;

namespace {

// Planted in SIP addresses and account texts and later searched for in output. It must not occur
// in any other sample text, and it holds neither ':' nor '@', the separators that surround it
// there.
const char kSecret[] = "s3cr3t-Pw";

// The password sits in both the address and the account text, so a writer that cleans only one of
// them is caught. The colon in the name matters too: bell rule lines use ':' between fields, so
// the name has to survive that form.
SRemoteStation phone()
{
    SRemoteStation station(7, QStringLiteral("Hall: phone"), QLatin1String(kStationTypeSipAudio),
                           QStringLiteral("sip:hall:%1@sip.example.com").arg(kSecret),
                           QStringLiteral("0:userid=alice:authpwd=%1").arg(kSecret), QStringLiteral("seen"));
    station.flag = true;
    return station;
}

// Shared by the JSON, log and bell line tests. The bell line test copies it and changes only the
// station name, so a difference there comes from the name alone.
SBellRule afterRule()
{
    SBellRule rule;
    rule.enabled = true;
    rule.chaining = eChainingAfter;
    rule.delay = 20;
    rule.station = phone();
    return rule;
}

SBellProfiles twoProfiles()
{
    SBellProfile day(QStringLiteral("Day"));
    // The second rule starts from defaults and receives only a station, so the round trip covers
    // untouched fields beside filled ones. The station is needed because a rule without one is
    // refused on reading.
    day.rules = { afterRule(), SBellRule() };
    day.rules[1].station = SRemoteStation(-1, QString(), QLatin1String(kStationTypeIpNotify),
                                          QStringLiteral("192.168.0.10"), QString(), QString());
    day.mailBox.play = true;
    day.mailBox.message = QStringLiteral("Welcome");
    SBellProfile night(QStringLiteral("Night"));
    night.mailBox.record = true;
    night.mailBox.length = 90;
    SBellProfiles profiles;
    // A position in the list below, so 1 selects Night. A value other than 0 shows that the index
    // itself travels and is not merely left at the first entry.
    profiles.activeProfile = 1;
    profiles.profiles = { day, night };
    return profiles;
}

// Uses the record's own wide stream operator, so the tests see exactly what a log statement would
// write for it.
template <typename R>
std::wstring logText(const R& record)
{
    std::wostringstream stream;
    stream << record;
    return stream.str();
}

// A record kind: its camera form goes out and comes back equal.
template <typename R>
bool roundTrips(const R& record)
{
    // Goes through bytes instead of handing the object straight to fromJson, so that escaping and
    // number formatting are tested as well.
    const QByteArray text = QJsonDocument(record.toJson()).toJson(QJsonDocument::Compact);
    R back;
    QString problem;
    // Equality is evaluated only once fromJson has accepted the text. The problem text is dropped,
    // so a failing row shows just false.
    return R::fromJson(QJsonDocument::fromJson(text).object(), &back, &problem) && back == record;
}

} // namespace

// Test table columns are stored through Qt's meta-type system, which needs these declarations. The
// macro specialises a template in the global namespace, so it must stay outside any namespace.
Q_DECLARE_METATYPE(std::function<bool()>)
Q_DECLARE_METATYPE(std::function<std::wstring()>)

class TestDoorStationRecords : public QObject
{
    Q_OBJECT

private slots:
    // The pairing is by name alone: renaming a test without its _data slot leaves it with no rows
    // to fetch from.
    void cameraFormRoundTrips_data();
    void cameraFormRoundTrips();
    void malformedCameraRecordIsRefused_data();
    void malformedCameraRecordIsRefused();
    void malformedEntryOfAListIsLeftOut();
    void listOfWholeNumbersRefusesOthers_data();
    void listOfWholeNumbersRefusesOthers();
    void textNamingAKeyTwiceIsNotRead_data();
    void textNamingAKeyTwiceIsNotRead();
    void logTextNeverShowsAPassword_data();
    void logTextNeverShowsAPassword();
    void textFormsForTheUser();
    void stationsAreIdentifiedByAddress_data();
    void stationsAreIdentifiedByAddress();
    void sipAccountTexts_data();
    void sipAccountTexts();
    void ipv4Address_data();
    void ipv4Address();
    void bellConfigurationLines();
    void bellRuleLinesRoundTrip();
    void malformedBellLineIsRefused_data();
    void malformedBellLineIsRefused();
    void activeProfileTravelsInAVariant();
};

// The records have different types, so each row carries a function returning bool instead of a
// record. Local records are captured by value because the functions run after this slot has
// returned.
void TestDoorStationRecords::cameraFormRoundTrips_data()
{
    QTest::addColumn<std::function<bool()>>("check");
    ConciergeRecords concierge;
    SBellAddressee addressee;
    addressee.module = 1;
    // The quotation marks force escaping in the written JSON.
    addressee.name = QStringLiteral("Apartment \"2\"");
    // User 14 and device 2 get no entry in the concierge maps below, yet the last row expects no
    // problems. Reading therefore must not demand that every listed number resolves.
    addressee.users = { 13, 14 };
    addressee.devices = { 2 };
    concierge.addressees.insert(2, addressee);
    concierge.users.insert(13, SBellUser(QStringLiteral("Cara"), QStringLiteral("201"), QStringLiteral("n"), true));
    concierge.profiles.insert(2, twoProfiles());
    SRingDev device;
    device.id = 4;
    device.name = QStringLiteral("Side Door");
    device.type = QLatin1String(kStationTypeDoorStation);
    device.address = QStringLiteral("192.168.0.24");
    device.flag = true;
    concierge.ringDevices.insert(4, device);
    concierge.data.keypad = QStringLiteral("trained");

    QTest::newRow("station") << std::function<bool()>([] { return roundTrips(phone()); });
    QTest::newRow("rule") << std::function<bool()>([] { return roundTrips(afterRule()); });
    QTest::newRow("profiles") << std::function<bool()>([] { return roundTrips(twoProfiles()); });
    QTest::newRow("addressee") << std::function<bool()>([addressee] { return roundTrips(addressee); });
    QTest::newRow("ring device") << std::function<bool()>([device] { return roundTrips(device); });
    QTest::newRow("wiring") << std::function<bool()>([] { return roundTrips(SBellWiring(2, 1)); });
    QTest::newRow("configuration") << std::function<bool()>(
        [] { return roundTrips(SBellConfig(true, 3, true, false, QStringLiteral("in,1"), QStringLiteral("in,2"))); });
    QTest::newRow("VoIP profile") << std::function<bool()>([] {
        return roundTrips(SVoipProfileEntry(QStringLiteral("Orvane"), phone(), 45, QStringLiteral("sip:a@b"), 2));
    });
    // This reader returns the records and collects problems in a list, so roundTrips does not fit
    // it. The empty list matters: entries can be left out with a problem noted while the rest is
    // still read.
    QTest::newRow("concierge data") << std::function<bool()>([concierge] {
        QStringList problems;
        const QByteArray text = QJsonDocument(concierge.toJson()).toJson();
        return ConciergeRecords::fromJson(QJsonDocument::fromJson(text).object(), &problems) == concierge
            && problems.isEmpty();
    });
}

void TestDoorStationRecords::cameraFormRoundTrips()
{
    QFETCH(std::function<bool()>, check);
    QVERIFY(check());
}

// The second column is a word that the reported problem must contain, not the full message, so the
// wording may change as long as it still names the field.
void TestDoorStationRecords::malformedCameraRecordIsRefused_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("problem");
    QTest::newRow("station without address")
        << QByteArray(R"({"enabled":true,"station":{"type":"sipaudio"}})") << "address";
    // In a raw string literal the \n stays as two characters. The JSON parser turns them into a
    // real line break, so the name reaches the reader with the break inside.
    QTest::newRow("station with a line break in its name")
        << QByteArray(R"({"station":{"type":"ipnotify","address":"10.0.0.1","name":"a\nb"}})") << "plain text";
    QTest::newRow("chaining out of range")
        << QByteArray(R"({"chaining":9,"station":{"type":"ipnotify","address":"10.0.0.1"}})") << "chaining";
    // A number written as text is refused, not converted, even though "20" would parse.
    QTest::newRow("delay not a number")
        << QByteArray(R"({"delay":"20","station":{"type":"ipnotify","address":"10.0.0.1"}})") << "delay";
    // Valid JSON, but far outside every integer type. Converting such a double to an integer is
    // undefined in C++, so the range has to be checked before the conversion.
    QTest::newRow("delay far beyond a whole number")
        << QByteArray(R"({"delay":3e84,"station":{"type":"ipnotify","address":"10.0.0.1"}})") << "delay";
    QTest::newRow("rule without station") << QByteArray(R"({"enabled":true})") << "station";
}

void TestDoorStationRecords::malformedCameraRecordIsRefused()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, problem);
    SBellRule rule;
    // A marker value: a refused record must leave the caller's object as it was, so fields may be
    // assigned only after everything has been checked.
    rule.delay = 77;
    QString found;
    QVERIFY(!SBellRule::fromJson(QJsonDocument::fromJson(json).object(), &rule, &found));
    QVERIFY2(found.contains(problem), qPrintable(found));
    QCOMPARE(rule.delay, 77L); // nothing of it was taken
}

void TestDoorStationRecords::malformedEntryOfAListIsLeftOut()
{
    // One bad rule makes its profile unusable as a whole (its active index
    // would point elsewhere); the other addressee's profiles stay.
    QJsonObject good = twoProfiles().toJson();
    // Qt's JSON values are copied on access, so changing bad leaves good alone. For the same
    // reason each altered inner value has to be put back into its parent, level by level.
    QJsonObject bad = good;
    QJsonArray profiles = bad.value("profiles").toArray();
    QJsonObject first = profiles.at(0).toObject();
    // This rule has no station, which is enough to refuse it.
    first.insert("rules", QJsonArray{ QJsonObject{ { "chaining", 3 } } });
    profiles[0] = first;
    bad.insert("profiles", profiles);
    QStringList problems;
    // Entry "1" fails through its bad rule and "x" is not a number, so only key 2 remains and two
    // problems are noted, one for each entry left out.
    const QMap<long, SBellProfiles> read =
        RecordJson::map<SBellProfiles>(QJsonObject{ { "1", bad }, { "2", good }, { "x", good } }, &problems);
    QCOMPARE(read.keys(), QList<long>{ 2 });
    QCOMPARE(read.value(2), twoProfiles());
    QCOMPARE(problems.size(), 2);
}

void TestDoorStationRecords::listOfWholeNumbersRefusesOthers_data()
{
    QTest::addColumn<QByteArray>("users");
    QTest::newRow("far beyond a whole number") << QByteArray("[1,1e50]");
    QTest::newRow("far below a whole number") << QByteArray("[-3e84,1]");
    // 2147483648 is 2^31, one above the largest signed 32-bit number. Where long has 64 bits it
    // would fit the type, so the limit has to be checked explicitly.
    QTest::newRow("just beyond 32 bits") << QByteArray("[2147483648]");
    QTest::newRow("a fraction") << QByteArray("[1.5]");
    QTest::newRow("a text") << QByteArray("[\"1\"]");
}

void TestDoorStationRecords::listOfWholeNumbersRefusesOthers()
{
    QFETCH(QByteArray, users);
    // The row's text is spliced in unparsed, so forms such as 1e50 and 1.5 reach the JSON parser
    // exactly as written.
    const QByteArray json = R"({"module":2,"name":"Top floor","users":)" + users + "}";
    SBellAddressee addressee;
    addressee.users = { 77 };
    QString problem;
    QVERIFY(!SBellAddressee::fromJson(QJsonDocument::fromJson(json).object(), &addressee, &problem));
    QVERIFY2(problem.contains("users"), qPrintable(problem));
    QCOMPARE(addressee.users, QList<long>{ 77 }); // nothing of it was taken

    // Both ends of the 32-bit range are allowed. The module is missing here and that is accepted,
    // unlike a wrong entry in users.
    const QByteArray good = R"({"name":"Top floor","users":[-2147483648,2147483647]})";
    QVERIFY(SBellAddressee::fromJson(QJsonDocument::fromJson(good).object(), &addressee, &problem));
    // The inner parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    QCOMPARE(addressee.users, (QList<long>{ -2147483648L, 2147483647L }));
}

// QJsonDocument by itself does not report a repeated key, it just keeps one of the values. These
// rows fix what counts as a repeat: the same key within one object, at any depth.
void TestDoorStationRecords::textNamingAKeyTwiceIsNotRead_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("readable");
    QTest::newRow("owner twice") << QByteArray(R"({"a":{"0":[]},"a":{"1":[]}})") << false;
    QTest::newRow("twice through an escape") << QByteArray(R"({"Orvane":{},"\u004frvane":{}})") << false;
    QTest::newRow("twice in a nested record")
        << QByteArray(R"([{"station":{"type":"ipnotify","type":"sipaudio"}}])") << false;
    // The first value is one string holding escaped quotes, braces and a comma. A scan that did
    // not follow string boundaries would lose its place and miss the second "a".
    QTest::newRow("twice after a value holding quotes and braces")
        << QByteArray(R"({"a":"x\"}{,\"a","a":{}})") << false;
    QTest::newRow("not JSON") << QByteArray(R"({"a":)") << false;
    // Nested objects and separate array elements each have their own set of keys, so these repeats
    // are allowed.
    QTest::newRow("same key on other levels") << QByteArray(R"({"a":{"a":1},"b":[{"a":1},{"a":2}]})") << true;
    QTest::newRow("keys differing in case") << QByteArray(R"({"a":1,"A":2})") << true;
}

void TestDoorStationRecords::textNamingAKeyTwiceIsNotRead()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, readable);
    QJsonDocument document;
    QString problem;
    QCOMPARE(JsonText::read(json, &document, &problem), readable);
    // The problem text is empty exactly when reading succeeded.
    QCOMPARE(problem.isEmpty(), readable);

    // A camera's property holding it is reported unreadable, not read in part.
    PropertyMap store;
    store.set(std::make_unique<StringProperty>(DoorStationProperties::kBellWirings, QString::fromUtf8(json)));
    QStringList problems;
    DoorStationProperties::wirings(store, &problems);
    // Only the "is not readable" message is looked for. The readable rows are not real wirings, so
    // other problems may be noted for them without failing the test.
    QCOMPARE(problems.filter("is not readable").isEmpty(), readable);
}

void TestDoorStationRecords::logTextNeverShowsAPassword_data()
{
    QTest::addColumn<std::function<std::wstring()>>("text");
    QTest::newRow("station") << std::function<std::wstring()>([] { return logText(phone()); });
    QTest::newRow("rule") << std::function<std::wstring()>([] { return logText(afterRule()); });
    QTest::newRow("profiles") << std::function<std::wstring()>([] {
        SBellProfiles profiles = twoProfiles();
        // Night has no rules in the sample. Giving it one puts the password into both profiles, so
        // the text of the later entry is checked too.
        profiles.profiles[1].rules = { afterRule() };
        return logText(profiles);
    });
    QTest::newRow("ring device") << std::function<std::wstring()>([] {
        SRingDev device;
        device.address = QStringLiteral("sip:door:%1@10.0.0.9").arg(kSecret);
        return logText(device);
    });
    // The password appears in the station as well as in the entry's own SIP address, and both must
    // be hidden.
    QTest::newRow("VoIP profile") << std::function<std::wstring()>([] {
        return logText(SVoipProfileEntry(QStringLiteral("Orvane"), phone(), 30,
                                         QStringLiteral("sip:alice:%1@sip.example.com").arg(kSecret), 0));
    });
}

void TestDoorStationRecords::logTextNeverShowsAPassword()
{
    QFETCH(std::function<std::wstring()>, text);
    const QString written = QString::fromStdWString(text());
    QVERIFY2(!written.contains(QLatin1String(kSecret)), qPrintable(written));
    // A record's log text has to stay on one line.
    QVERIFY2(!written.contains(QLatin1Char('\n')), qPrintable(written));
}

void TestDoorStationRecords::textFormsForTheUser()
{
    // The password in the address becomes ***, and the account text does not appear at all.
    QCOMPARE(QString(phone()), QStringLiteral("Hall: phone (VoIP Phone, sip:hall:***@sip.example.com)"));
    const SRemoteStation unnamed(-1, QString(), QLatin1String(kStationTypeIpNotify), QStringLiteral("10.0.0.2"),
                                 QString(), QString());
    // Without a name, the display name of the station type takes its place and the brackets
    // disappear.
    QCOMPARE(QString(unnamed), QStringLiteral("Orvane, 10.0.0.2"));
    SBellAddressee addressee;
    addressee.name = QStringLiteral("Reception");
    QCOMPARE(QString(addressee), QStringLiteral("Reception"));
    const SBellProfiles profiles = twoProfiles();
    QCOMPARE(profiles.profileName(1), QStringLiteral("Night"));
    // With two profiles the valid positions are 0 and 1. One past the end and a negative index
    // both give an empty name instead of an out-of-range access.
    QCOMPARE(profiles.profileName(2), QString());
    QCOMPARE(profiles.profileName(-1), QString());
    // The table entries the door-bell editors offer, in their order.
    QCOMPARE(QString(sRemoteStationTypes[4].type), QStringLiteral("sipaudio"));
    QCOMPARE(QString(sRemoteStationTypes[1].type), QStringLiteral("ipnotify"));
    // A type missing from the table is shown as its own text, so an unknown station still has a
    // label.
    QCOMPARE(stationTypeName("unknown-kind"), QStringLiteral("unknown-kind"));
    const SBellConfig config;
    QCOMPARE(config.doorInput, QStringLiteral("mo,18"));
    QCOMPARE(config.lockInput, QStringLiteral("mo,17"));
}

void TestDoorStationRecords::stationsAreIdentifiedByAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("index");
    QTest::newRow("same") << "10.0.0.2" << 1;
    QTest::newRow("blanks around") << " 10.0.0.2 " << 1;
    QTest::newRow("other") << "10.0.0.3" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestDoorStationRecords::stationsAreIdentifiedByAddress()
{
    QFETCH(QString, address);
    QFETCH(int, index);
    const SRemoteStations stations = { phone(), SRemoteStation(1, "A", "ipnotify", "10.0.0.2", "", "") };
    SRemoteStation probe;
    probe.address = address;
    QCOMPARE(stations.addressIndex(probe), index);
    // An address made of blanks alone counts as empty, in line with the lookup, which ignores
    // blanks around the address.
    QCOMPARE(probe.isEmpty(), address.trimmed().isEmpty());
    QVERIFY(!probe.isValid()); // no type
}

// Each row gives one input and three results. Masking puts *** in place of the password; removal
// also takes the field name and its separator; the credentials form drops a leading sip: as well,
// but leaves texts with a display name and account lines as they are after removal.
void TestDoorStationRecords::sipAccountTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("masked");
    QTest::addColumn<QString>("withoutPassword");
    QTest::addColumn<QString>("credentials");
    QTest::newRow("address of record") << "sip:alice@sip.example.com" << "sip:alice@sip.example.com"
                                       << "sip:alice@sip.example.com" << "alice@sip.example.com";
    QTest::newRow("URI with password") << "sip:alice:pw1@sip.example.com" << "sip:alice:***@sip.example.com"
                                       << "sip:alice@sip.example.com" << "alice@sip.example.com";
    // The ":2" after the password disappears with it, because everything from a password field to
    // the end is treated as password.
    QTest::newRow("camera account line") << "0:userid=alice:domain=x:authid=a:authpwd=pw:2"
                                         << "0:userid=alice:domain=x:authid=a:authpwd=***"
                                         << "0:userid=alice:domain=x:authid=a" << "0:userid=alice:domain=x:authid=a";
    // A password field takes the rest of the text: its value may hold the
    // separator that would end it.
    QTest::newRow("password field in the middle") << "user=bob;password=pw;host=h" << "user=bob;password=***"
                                                  << "user=bob" << "user=bob";
    // The last '@' separates the host, so the password is "Pw@Tapir". Splitting at the first one
    // would leave "Tapir" visible.
    QTest::newRow("password holding an at sign") << "sip:u:Pw@Tapir@h" << "sip:u:***@h" << "sip:u@h" << "u@h";
    QTest::newRow("display name") << "\"Door\" <sip:u:pw@h>" << "\"Door\" <sip:u:***@h>"
                                  << "\"Door\" <sip:u@h>" << "\"Door\" <sip:u@h>";
    QTest::newRow("display name without quotes") << "Door <sips:u:pw@h:5061>" << "Door <sips:u:***@h:5061>"
                                                 << "Door <sips:u@h:5061>" << "Door <sips:u@h:5061>";
    QTest::newRow("account line, semicolon in the password")
        << "0:userid=a:domain=x:authpwd=p;w" << "0:userid=a:domain=x:authpwd=***" << "0:userid=a:domain=x"
        << "0:userid=a:domain=x";
    QTest::newRow("account line, ampersand in the password")
        << "0:userid=a:authpwd=p&w=1:register=1" << "0:userid=a:authpwd=***" << "0:userid=a" << "0:userid=a";
    // The field is recognised despite the blank before '=', and the masked form keeps that blank.
    QTest::newRow("blank before the equals sign") << "sip:u@h;authpwd =pw" << "sip:u@h;authpwd =***" << "sip:u@h"
                                                  << "u@h";
    QTest::newRow("password header") << "sip:u@h?password=pw" << "sip:u@h?password=***" << "sip:u@h" << "u@h";
    // Text after the host's colon is hidden as a password here, while the number 5060 in the next
    // row is kept as a port.
    QTest::newRow("password after the host") << "sip:u@h:pw" << "sip:u@h:***" << "sip:u@h" << "u@h";
    QTest::newRow("port after the host") << "sip:u@h:5060;transport=tcp" << "sip:u@h:5060;transport=tcp"
                                         << "sip:u@h:5060;transport=tcp" << "u@h:5060;transport=tcp";
    QTest::newRow("older firmware's password line") << "audionotify/VOIPREGPWD=pw" << "audionotify/VOIPREGPWD=***"
                                                    << "audionotify/" << "audionotify/";
    // The scheme is matched without regard to case, and a password is found even when the user
    // part is empty.
    QTest::newRow("upper-case scheme, no user") << "SIP::pw@h" << "SIP::***@h" << "SIP:@h" << "@h";
    QTest::newRow("host and port") << "10.0.0.5:5060" << "10.0.0.5:5060" << "10.0.0.5:5060" << "10.0.0.5:5060";
    QTest::newRow("empty") << "" << "" << "" << "";
}

void TestDoorStationRecords::sipAccountTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, masked);
    QFETCH(QString, withoutPassword);
    QFETCH(QString, credentials);
    QCOMPARE(SipAccount::masked(text), masked);
    QCOMPARE(SipAccount::withoutPassword(text), withoutPassword);
    QCOMPARE(SipAccount::userCredentials(text), credentials);
    QCOMPARE(SipAccount::fromUserCredentials(QStringLiteral("alice@sip.example.com")),
             QStringLiteral("sip:alice@sip.example.com"));
    // A text without '@' names no host, so the result is empty and not an incomplete address.
    QCOMPARE(SipAccount::fromUserCredentials(QStringLiteral("alice")), QString());
}

void TestDoorStationRecords::ipv4Address_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    QTest::newRow("10.0.0.1") << "10.0.0.1" << true;
    QTest::newRow("255.255.255.255") << "255.255.255.255" << true;
    QTest::newRow("0.0.0.0") << "0.0.0.0" << true;
    QTest::newRow("three parts") << "10.0.0" << false;
    QTest::newRow("five parts") << "10.0.0.1.5" << false;
    QTest::newRow("256") << "256.1.1.1" << false;
    QTest::newRow("host name") << "doorphone.local" << false;
    QTest::newRow("empty") << "" << false;
    // Some address parsers read a leading zero as octal, making 010 into 8. Refusing it avoids two
    // readings of one text.
    QTest::newRow("leading zero") << "010.0.0.1" << false;
    // Not trimmed here, unlike the station lookup by address, so a caller with user input has to
    // trim first.
    QTest::newRow("blank") << "10.0.0.1 " << false;
    QTest::newRow("sign") << "+10.0.0.1" << false;
    QTest::newRow("trailing dot") << "10.0.0.1." << false;
    QTest::newRow("IPv6") << "::1" << false;
    QTest::newRow("port") << "10.0.0.1:80" << false;
}

void TestDoorStationRecords::ipv4Address()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    QCOMPARE(IPAddress::isIPv4Address(address.toStdString()), valid);
}

void TestDoorStationRecords::bellConfigurationLines()
{
    // The inputs are not passed, so the last two lines come from the defaults. Flags are written
    // as 1 and 0.
    QCOMPARE(BellConfigurationText::configurationLines(SBellConfig(true, 2, true, false)),
             QStringLiteral("doorbell/AUTOCONFIG=1\ndoorbell/BELLS=2\ndoorbell/DOOR_SENSOR=1\n"
                            "doorbell/LOCK_SENSOR=0\ndoorbell/DOOR_INPUT=mo,18\ndoorbell/LOCK_INPUT=mo,17\n"));
    // The line break would let the input value add a line "x=1" of its own. The builder then
    // returns nothing at all, not the remaining lines.
    QCOMPARE(BellConfigurationText::configurationLines(SBellConfig(false, 0, false, false, "mo,18\nx=1", "mo,17")),
             QString());
    // Every line the builder writes is one the camera takes.
    const QString lines = BellConfigurationText::configurationLines(SBellConfig());
    for (const QString& line : lines.split('\n', Qt::SkipEmptyParts)) {
        SBellConfig read(true, 4);
        // section('=', 1) yields everything after the first '=', so a value containing that
        // character stays whole.
        QVERIFY(BellConfigurationText::readConfigurationLine(line.section('=', 0, 0), line.section('=', 1), &read));
    }
}

void TestDoorStationRecords::bellRuleLinesRoundTrip()
{
    SBellRule second = afterRule();
    // Holds the characters with a meaning in a rule line. A reader that undoes percent escapes
    // would turn "%41" into "A" unless the writer had escaped the percent sign itself.
    second.station.name = QStringLiteral("a=b:c%41 d");
    SBellRule unfit = afterRule();
    unfit.station.name = QStringLiteral("a\nb");
    // The unfit rule stands between two good ones, so leaving it out shows whether the following
    // rule closes the gap in the numbering. Bell 7 lies outside the range 0 to 4.
    const QMap<long, QList<SBellRule>> rules = { { 0, { afterRule(), unfit, second } }, { 2, { afterRule() } },
                                                 { 7, { afterRule() } } };
    const QString text = BellConfigurationText::rulesLines(rules);
    QVERIFY2(!text.contains(QLatin1String(kSecret)), qPrintable(text));
    QMap<long, QList<SBellRule>> back;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
        const QString key = line.section('=', 0, 0);
        long bell = -1;
        int index = -1;
        SBellRule rule;
        // The text also holds command lines, which are not rules; readRuleLine returns false for
        // them and they are skipped. For a line without '=' the key is the whole line and the
        // value is empty.
        if (BellConfigurationText::readRuleLine(key, line.mid(key.size() + 1), &bell, &index, &rule, nullptr)) {
            // Rules of a bell must be numbered from 0 without gaps: for bell 0 the written indexes
            // are 0 and 1 although three rules went in. The comparison has to come before the
            // append, and value() does not create an entry for the bell.
            QCOMPARE(index, back.value(bell).size());
            back[bell].append(rule);
        }
    }
    QCOMPARE(back.keys(), (QList<long>{ 0, 2 })); // bells beyond 4 are left out, and the unfit rule
    QCOMPARE(back.value(0).size(), 2);
    QCOMPARE(back.value(0).at(1).station.name, second.station.name);
    QCOMPARE(back.value(0).at(0).station.sipAccount, QStringLiteral("0:userid=alice")); // no password
    // Only the passwords may differ from the original, so the comparison proves that name, type,
    // delay, chaining and flag all survive the line form.
    SBellRule expected = afterRule();
    expected.station.address = QStringLiteral("sip:hall@sip.example.com");
    expected.station.sipAccount = QStringLiteral("0:userid=alice");
    QCOMPARE(back.value(2).at(0), expected);
    // All five bells are named ahead of the write section, including 1, 3 and 4, which have no
    // rules here.
    QVERIFY(text.startsWith("delete params\nbellrules/0\nbellrules/1\nbellrules/2\nbellrules/3\nbellrules/4\n"
                            "write params\n"));
}

void TestDoorStationRecords::malformedBellLineIsRefused_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("bells beyond 4") << "doorbell/BELLS" << "5";
    QTest::newRow("flag not 0 or 1") << "doorbell/DOOR_SENSOR" << "yes";
    QTest::newRow("unknown key") << "doorbell/COLOUR" << "red";
    QTest::newRow("rule without address") << "bellrules/0/0/RULE" << "enabled=1:chaining=1:delay=5:type=ipnotify";
    QTest::newRow("rule of bell 5") << "bellrules/5/0/RULE" << "enabled=1:chaining=1:delay=5:type=x:address=y";
    // Both values would be acceptable on their own. The line is refused because it does not say
    // which one counts.
    QTest::newRow("field twice") << "bellrules/0/0/RULE"
                                 << "enabled=1:enabled=0:chaining=1:delay=5:type=x:address=y";
    QTest::newRow("chaining 7") << "bellrules/0/0/RULE" << "enabled=1:chaining=7:delay=5:type=x:address=y";
}

void TestDoorStationRecords::malformedBellLineIsRefused()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QString problem;
    QVERIFY(!BellConfigurationText::checkLine(key, value, &problem));
    QVERIFY(!problem.isEmpty());
    // A key outside the doorbell and bellrules groups passes, whereas an unknown key within
    // doorbell/ is refused above.
    QVERIFY(BellConfigurationText::checkLine(QStringLiteral("audio/MICRO"), QStringLiteral("1"), &problem));
}

void TestDoorStationRecords::activeProfileTravelsInAVariant()
{
    const QVariant data = QVariant::fromValue(SActiveProfile(2, 1));
    // The registered name includes the namespace. Code that looks the type up by name must use
    // this exact text.
    QCOMPARE(QMetaType::typeName(data.userType()), "tq::SActiveProfile");
    QVERIFY(data.canConvert<SActiveProfile>());
    QCOMPARE(data.value<SActiveProfile>(), SActiveProfile(2, 1));
}

// The class with Q_OBJECT is defined in this source file, so its generated meta-object code has to
// be included below, after the class. Without it the test slots would not link.
ORVANE_TEST_MAIN(TestDoorStationRecords)
#include "tst_doorstationrecords.moc"
