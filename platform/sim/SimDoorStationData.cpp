/*
 * Picks the JSON object a simulated door station starts from, checks one written by a user, and
 * splits it between two destinations. initialData chooses the source: nothing for a camera without
 * the door-station capability, the camera's own entry if it has one, else the demonstration data.
 * addProperties turns the configuration parts into properties of the given map, and
 * initialConcierge returns the concierge parts still in JSON form. check has to accept an entry
 * before either of them uses it, because these later reads ask for no problem texts.
 */
#include "sim/SimDoorStationData.h"

#include "basis/JsonText.h"
#include "deviceproperties/ConciergeRecords.h"
#include "deviceproperties/DoorStationProperties.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/RecordJson.h"
#include "deviceproperties/SRemoteStationType.h"
#include "sim/SimFactorySecret.h"
#include "sim/SimNetwork.h"

#include <QJsonDocument>

#include <algorithm>
#include <iterator>
#include <memory>

namespace tq {
namespace sim {

namespace {

// The keys check accepts at the top level of an entry; any other key makes the whole entry fail. A
// new part has to be listed here, and in kConciergeParts as well if it belongs to the concierge
// data.
const char* const kParts[] = { "config",   "rules",      "accounts", "voipProfiles", "emailProfile", "messages",
                               "wirings",  "addressees", "users",    "profiles",     "ringDevices",  "data" };
// The subset of kParts that initialConcierge copies; the remaining parts reach the camera through
// addProperties.
const char* const kConciergeParts[] = { "addressees", "users", "profiles", "ringDevices", "data" };

SRemoteStation station(const QString& name, const char* type, const QString& address, const QString& account)
{
    return SRemoteStation(-1, name, QLatin1String(type), address, account, QString());
}

// Builds a rule that is already enabled, so the demonstration rules take effect without a further
// step.
SBellRule rule(EChainingType chaining, long delay, const SRemoteStation& called)
{
    SBellRule result;
    result.enabled = true;
    result.chaining = chaining;
    result.delay = delay;
    result.station = called;
    return result;
}

// A demonstration SIP account of the camera. Its password is derived from
// this installation's secret, so that no password is written into the
// program and the camera has the same one at every start.
QJsonObject account(const NodeID& camera, const QString& user)
{
    // The user name serves as the id too, and it is part of the text the password is derived from,
    // so the accounts of one camera each ask for their own password.
    return QJsonObject{ { "user", user },
                        { "domain", "sip.example.com" },
                        { "registrar", "sip.example.com" },
                        { "id", user },
                        { "password", SimFactorySecret::password(camera, QStringLiteral("sip/") + user) } };
}

QJsonObject sideDoorData(const NodeID& camera)
{
    // Names the account built below: user "sidedoor" at domain "sip.example.com". The text and the
    // account entry have to change together, as nothing here derives one from the other.
    const QString sipAccount = QStringLiteral("sip:sidedoor@sip.example.com");
    const SRemoteStation hall = station(QStringLiteral("Hall phone"), kStationTypeSipAudio,
                                        QStringLiteral("hall@sip.example.com"), sipAccount);
    const SRemoteStation program = station(QStringLiteral("Orvane"), kStationTypeIpNotify,
                                           QStringLiteral("192.168.0.10"), QString());
    const QList<SBellRule> bell = { rule(eChainingAfter, 20, hall), rule(eChainingSimultaneous, 30, program) };
    QJsonObject data;
    data.insert(QStringLiteral("config"), SBellConfig(false, 0, true, false).toJson());
    // Rules are grouped under the bell number written as text, so both rules of this list belong
    // to bell "0".
    data.insert(QStringLiteral("rules"), QJsonObject{ { "0", RecordJson::toArray(bell) } });
    data.insert(QStringLiteral("accounts"), QJsonArray{ account(camera, QStringLiteral("sidedoor")) });
    data.insert(QStringLiteral("voipProfiles"),
                QJsonArray{ SVoipProfileEntry(QLatin1String(kOrvaneProfile), hall, 30, sipAccount, 0).toJson() });
    return data;
}

// The records refer to each other by number: the addressees list users by their keys in the user
// map, and the profiles are filed under the key of an addressee. Addressee 2, for example, sits on
// module 1 and lists user 13, while both profiles belong to addressee 1. Renumbering a user or an
// addressee means changing these references too.
ConciergeRecords entranceConcierge(const SRemoteStation& desk, const SRemoteStation& program)
{
    ConciergeRecords records;
    SBellAddressee reception;
    reception.name = QStringLiteral("Reception");
    reception.users = { 11, 12 };
    SBellAddressee apartment;
    apartment.module = 1;
    apartment.name = QStringLiteral("Apartment 2");
    apartment.users = { 13 };
    records.addressees = { { 1L, reception }, { 2L, apartment } };
    records.users = { { 11L, SBellUser(QStringLiteral("Anna Berg"), QStringLiteral("101"), QString(), true) },
                      { 12L, SBellUser(QStringLiteral("Ben Cole"), QStringLiteral("102"), QString(), false) },
                      { 13L, SBellUser(QStringLiteral("Cara Diaz"), QStringLiteral("201"), QString(), false) } };
    SBellProfile day(QStringLiteral("Day"));
    day.rules = { rule(eChainingAfter, 20, desk), rule(eChainingSimultaneous, 30, program) };
    day.mailBox.play = true;
    // The mailbox texts of both profiles also appear word for word in the "messages" list that
    // entranceData adds.
    day.mailBox.message = QStringLiteral("Welcome");
    SBellProfile night(QStringLiteral("Night"));
    night.rules = { rule(eChainingSimultaneous, 30, program) };
    night.mailBox.play = true;
    night.mailBox.message = QStringLiteral("Please leave a message");
    night.mailBox.record = true;
    night.mailBox.length = 60;
    SBellProfiles profiles;
    profiles.profiles = { day, night };
    records.profiles = { { 1L, profiles } };
    return records;
}

QJsonObject entranceData(const NodeID& camera)
{
    const QString sipAccount = QStringLiteral("sip:reception@sip.example.com");
    const SRemoteStation desk = station(QStringLiteral("Reception desk"), kStationTypeSipAudio,
                                        QStringLiteral("desk@sip.example.com"), sipAccount);
    const SRemoteStation program = station(QStringLiteral("Orvane"), kStationTypeIpNotify,
                                           QStringLiteral("192.168.0.10"), QString());
    // The concierge records supply the base object, and the configuration parts are inserted
    // beside them. Inserting under an existing key replaces its value, so the keys added below
    // must stay different from those toJson writes.
    QJsonObject data = entranceConcierge(desk, program).toJson();
    data.insert(QStringLiteral("config"), SBellConfig(false, 1, true, true).toJson());
    data.insert(QStringLiteral("accounts"),
                QJsonArray{ account(camera, QStringLiteral("reception")), account(camera, QStringLiteral("entrance")) });
    data.insert(QStringLiteral("voipProfiles"),
                QJsonArray{ SVoipProfileEntry(QLatin1String(kOrvaneProfile), desk, 30, sipAccount, 0).toJson() });
    data.insert(QStringLiteral("messages"), QJsonArray{ QStringLiteral("Welcome"),
                                                        QStringLiteral("Please leave a message"),
                                                        QStringLiteral("We are back soon") });
    data.insert(QStringLiteral("wirings"), QJsonArray{ SBellWiring(1, 1).toJson() });
    return data;
}

// P is the property class and V whatever its constructor takes after the id; the map receives
// ownership of the new property.
template <typename P, typename V>
void addProperty(PropertyMap& map, quint32 id, const V& value)
{
    map.set(std::make_unique<P>(id, value));
}

// A JSON document holds only an array or an object at its top, so any other value, a missing one
// included, comes out as "{}".
QString jsonText(const QJsonValue& value)
{
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

// Checks the account list without keeping anything: the texts read into the local variables are
// thrown away, and only the reader's verdict counts. Problems name the entry counted from 1, so a
// bad first account is reported as "entry 1".
bool checkAccounts(const QJsonValue& value, QString* problem)
{
    // A missing part is allowed, but an explicit null is not undefined and fails the list test
    // below.
    if (value.isUndefined())
        return true;
    if (!value.isArray()) {
        *problem = QStringLiteral("doorstation: accounts: not a list");
        return false;
    }
    const QJsonArray accounts = value.toArray();
    for (int i = 0; i < accounts.size(); ++i) {
        QString user;
        QString text;
        RecordJson in(accounts.at(i).toObject());
        // toObject turns a number or a text into an empty object, so the wrong type has to be
        // reported separately.
        if (!accounts.at(i).isObject())
            in.fail(QStringLiteral("not an object"));
        in.text("user", &user, true);
        in.text("domain", &text, true);
        for (const char* key : { "registrar", "id", "password" })
            in.text(key, &text);
        if (!in.ok()) {
            *problem = QStringLiteral("doorstation: accounts, entry %1: %2").arg(i + 1).arg(in.problem());
            return false;
        }
    }
    return true;
}

} // namespace

// Goes from coarse to fine: the text must be a JSON object, then every key must be known, then the
// records are read, and the accounts come last. Only the first problem found is handed back,
// prefixed with "doorstation:".
bool SimDoorStationData::check(const QString& entry, QString* problem)
{
    QJsonDocument document;
    QString reason;
    if (!JsonText::read(entry.toUtf8(), &document, &reason) || !document.isObject()) {
        *problem = QStringLiteral("doorstation: not a JSON object (%1)").arg(reason);
        return false;
    }
    const QJsonObject data = document.object();
    for (auto it = data.begin(); it != data.end(); ++it) {
        const auto known = [&it](const char* part) { return it.key() == QLatin1String(part); };
        // Unknown keys are refused rather than ignored, so that a misspelt part does not vanish
        // unnoticed. The name is cut to 40 characters to keep the message short.
        if (std::find_if(std::begin(kParts), std::end(kParts), known) == std::end(kParts)) {
            *problem = QStringLiteral("doorstation: unknown part \"%1\"").arg(it.key().left(40));
            return false;
        }
    }
    // The calls below run for their problem texts alone; the records they return are dropped, and
    // initialData parses the entry again when the camera is set up.
    QStringList problems;
    ConciergeRecords::fromJson(data, &problems);
    DoorStationProperties::rulesFromJson(data.value(QLatin1String("rules")), &problems);
    RecordJson::list<SVoipProfileEntry>(data.value(QLatin1String("voipProfiles")), &problems);
    RecordJson::list<SBellWiring>(data.value(QLatin1String("wirings")), &problems);
    RecordJson in(data);
    QStringList texts;
    in.texts("messages", &texts);
    in.texts("emailProfile", &texts);
    const QJsonObject config = in.object("config");
    SBellConfig bellConfig;
    QString found;
    // The bell configuration is examined only while the reader has no problem yet, so an earlier
    // failure is the one reported.
    if (in.ok() && !SBellConfig::fromJson(config, &bellConfig, &found))
        in.fail(QStringLiteral("config: %1").arg(found));
    if (!in.ok())
        problems.append(in.problem());
    if (!problems.isEmpty()) {
        *problem = QStringLiteral("doorstation: %1").arg(problems.first());
        return false;
    }
    return checkAccounts(data.value(QLatin1String("accounts")), problem);
}

// Demonstration content belongs to the built-in network only: a camera of another network gets
// none, even if its id is "door-side" or "door-entrance".
QJsonObject SimDoorStationData::demoData(const SimCamera& camera)
{
    if (SimNetwork::instance()->source() != QLatin1String("demo"))
        return QJsonObject();
    if (camera.id == QLatin1String("door-side"))
        return sideDoorData(camera.id);
    if (camera.id == QLatin1String("door-entrance"))
        return entranceData(camera.id);
    return QJsonObject();
}

QJsonObject SimDoorStationData::initialData(const SimCamera& camera)
{
    if (!camera.has(SimCamera::eCapDoorStation))
        return QJsonObject();
    // Only an empty text falls back to the demonstration data. An entry of "{}" is not empty, so
    // it gives a door station without any content.
    if (camera.doorStation.isEmpty())
        return demoData(camera);
    // The network file was checked when it was read.
    return QJsonDocument::fromJson(camera.doorStation.toUtf8()).object();
}

QJsonObject SimDoorStationData::initialConcierge(const SimCamera& camera)
{
    const QJsonObject data = initialData(camera);
    QJsonObject concierge;
    for (const char* part : kConciergeParts) {
        // Parts the data lacks stay absent here too, instead of appearing with an empty value.
        if (data.contains(QLatin1String(part)))
            concierge.insert(QLatin1String(part), data.value(QLatin1String(part)));
    }
    return concierge;
}

// Needs the SIP account property to be in the map already, as a list of profiles; without it the
// accounts are left out. Entries are named by position from "0", so the Main Entrance's
// "reception" becomes "0" and "entrance" becomes "1". A field missing from an account is stored as
// an empty text.
void SimDoorStationData::addAccounts(const QJsonValue& accounts, PropertyMap& map)
{
    ProfilesProperty* entries = dynamic_cast<ProfilesProperty*>(map.property(DoorStationProperties::kSipAccounts));
    if (!entries)
        return;
    int index = 0;
    for (const QJsonValue& value : accounts.toArray()) {
        const QJsonObject account = value.toObject();
        Profile* entry = entries->value().createProfile(QString::number(index++));
        const QList<QPair<quint32, const char*>> fields = {
            { DoorStationProperties::kSipUser, "user" },   { DoorStationProperties::kSipDomain, "domain" },
            { DoorStationProperties::kSipRegistrar, "registrar" }, { DoorStationProperties::kSipId, "id" },
            { DoorStationProperties::kSipPassword, "password" },
        };
        for (const auto& field : fields) {
            entry->propertyMap().set(
                std::make_unique<StringProperty>(field.first, account.value(QLatin1String(field.second)).toString()));
        }
    }
}

// Works in two passes: first the empty defaults that the camera's capabilities call for, then the
// content of the initial data. The defaults come first so that a camera without data still has
// these properties.
void SimDoorStationData::addProperties(const SimCamera& camera, PropertyMap& map)
{
    const QJsonObject data = initialData(camera);
    addProperty<StringProperty>(map, DoorStationProperties::kVoipProfiles, QStringLiteral("[]"));
    addProperty<StringProperty>(map, DoorStationProperties::kEmailProfiles, QStringLiteral("{}"));
    if (camera.has(SimCamera::eCapDoorStation)) {
        addProperty<StringProperty>(map, DoorStationProperties::kBellRules, QStringLiteral("{}"));
        addProperty<BoolProperty>(map, DoorStationProperties::kDoorSensor, false);
        addProperty<BoolProperty>(map, DoorStationProperties::kLockSensor, false);
        addProperty<BoolProperty>(map, DoorStationProperties::kAutoConfiguration, false);
    }
    if (camera.has(SimCamera::eCapConcierge)) {
        addProperty<StringProperty>(map, DoorStationProperties::kMessageTexts, QStringLiteral("[]"));
        addProperty<StringProperty>(map, DoorStationProperties::kBellWirings, QStringLiteral("[]"));
    }
    // Past this point the camera is certain to be a door station, since initialData returns an
    // empty object for any other.
    if (data.isEmpty())
        return;
    SBellConfig config;
    SBellConfig::fromJson(data.value(QLatin1String("config")).toObject(), &config, nullptr);
    DoorStationProperties::setBellConfig(map, config);
    // Sets the id of the "{}" default again, now with one more level around the rules, the owner:
    // {"0": [...]} is stored as {owner: {"0": [...]}} with kOrvaneProfile as the owner.
    addProperty<StringProperty>(map, DoorStationProperties::kBellRules,
                                jsonText(QJsonObject{ { QLatin1String(kOrvaneProfile),
                                                        data.value(QLatin1String("rules")).toObject() } }));
    addAccounts(data.value(QLatin1String("accounts")), map);
    DoorStationProperties::setVoipProfiles(
        map, RecordJson::list<SVoipProfileEntry>(data.value(QLatin1String("voipProfiles")), nullptr));
    RecordJson in(data);
    QStringList texts;
    in.texts("emailProfile", &texts);
    DoorStationProperties::setEmailProfile(map, QLatin1String(kOrvaneProfile), texts);
    // The list serves both reads, so it is emptied to keep e-mail addresses out of the message
    // texts.
    texts.clear();
    in.texts("messages", &texts);
    DoorStationProperties::setMessageTexts(map, texts);
    const QJsonValue wirings = data.value(QLatin1String("wirings"));
    DoorStationProperties::setWirings(map, RecordJson::list<SBellWiring>(wirings, nullptr));
}

} // namespace sim
} // namespace tq
