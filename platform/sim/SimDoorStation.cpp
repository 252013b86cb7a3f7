/*
 * Plays the door-station side of a simulated camera. of() hands out one station per camera, bound
 * to that camera's present SimCameraConfig. The station holds the concierge data as JSON, while
 * bell rules and SIP accounts live in the configuration's properties. Automatic configuration
 * writes to both stores, callStations() reads both to find whom a bell rings, and configuration
 * patches go line by line into the properties alone. Calls and the devices found are noted in
 * SimJournal.
 */
#include "sim/SimDoorStation.h"

#include "deviceproperties/BellConfigurationText.h"
#include "deviceproperties/ConciergeRecords.h"
#include "deviceproperties/DoorStationProperties.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/SRemoteStationType.h"
#include "deviceproperties/SipAccount.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimCameraState.h"
#include "sim/SimDoorStationData.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"

#include <QHash>
#include <QRegularExpression>

#include <boost/weak_ptr.hpp>

#include <memory>

namespace tq {
namespace sim {

namespace {

// Owns the stations: an entry stays until of() is asked for its camera and finds no door station
// there.
typedef QHash<NodeID, SimDoorStationPtr> Registry;

Registry& registry()
{
    static Registry stations;
    return stations;
}

// The ring device learned from a camera of the network.
SRingDev deviceFor(const SimCamera& camera, long id)
{
    SRingDev device;
    device.id = id;
    device.name = camera.name;
    device.type = QLatin1String(kStationTypeDoorStation);
    device.address = camera.address;
    device.flag = true;
    device.last = camera.model;
    return device;
}

} // namespace

SimDoorStationPtr SimDoorStation::of(const NodeID& id)
{
    const SimCameraConfigPtr config = SimCameraConfig::of(id);
    if (!config || !config->camera()->has(SimCamera::eCapDoorStation)) {
        registry().remove(id);
        return SimDoorStationPtr();
    }
    SimDoorStationPtr& station = registry()[id];
    // The station does not keep its configuration alive. When the camera has been given another
    // one, the comparison fails and a new station starts from the initial concierge data.
    if (!station || station->m_config.lock() != config)
        station.reset(new SimDoorStation(config));
    return station;
}

SimDoorStation::SimDoorStation(const boost::shared_ptr<SimCameraConfig>& config)
    : m_config(config)
    , m_id(config ? config->id() : NodeID())
    , m_concierge(config ? SimDoorStationData::initialConcierge(*config->camera()) : QJsonObject())
{
}

NodeID SimDoorStation::id() const
{
    return m_id;
}

QJsonObject SimDoorStation::conciergeData() const
{
    return m_concierge;
}

void SimDoorStation::setConciergePart(const QString& part, const QJsonValue& value)
{
    // Replaces the whole part of that name; nothing is merged or checked here.
    m_concierge.insert(part, value);
    SimCameraState::changed();
}

void SimDoorStation::learnRingDevices(const NodeID& master, const NodeIDList& devices)
{
    const SimDoorStationPtr station = of(master);
    const SimCameraConfigPtr config = SimCameraConfig::of(master);
    if (!station || !config)
        return;
    QStringList problems;
    ConciergeRecords records = ConciergeRecords::fromJson(station->m_concierge, &problems);
    // Numbering goes on from the highest key: after 1 and 4 comes 5, and the gap is not filled.
    // The test for empty is needed because lastKey() requires an entry.
    long nextId = records.ringDevices.isEmpty() ? 1 : records.ringDevices.lastKey() + 1;
    for (const NodeID& id : devices) {
        const SimCameraPtr camera = SimNetwork::instance()->camera(id);
        if (!camera)
            continue;
        long key = nextId;
        // A device known by its address keeps its key and is written over with the camera's
        // present name and model, so a second run adds no duplicate. If several entries share the
        // address, the highest key is taken.
        for (auto it = records.ringDevices.begin(); it != records.ringDevices.end(); ++it) {
            if (it.value().address == camera->address)
                key = it.key();
        }
        // Stored keys are all below nextId, so equality means that no address matched and the
        // number is now used up.
        if (key == nextId)
            ++nextId;
        records.ringDevices.insert(key, deviceFor(*camera, key));
    }
    // Only this part is written back. The other parts stay as they were stored, even if fromJson()
    // reported problems in them.
    station->m_concierge.insert(QStringLiteral("ringDevices"), records.toJson().value(QStringLiteral("ringDevices")));
    SBellConfig bellConfig = DoorStationProperties::bellConfig(config->properties());
    bellConfig.autoConfiguration = true;
    DoorStationProperties::setBellConfig(config->properties(), bellConfig);
    SimCameraState::changed();
}

bool SimDoorStation::autoConfigure(const NodeID& master, const NodeIDList& cameras)
{
    const SimCameraConfigPtr config = SimCameraConfig::of(master);
    if (!config || !config->isOnline() || !of(master))
        return false;
    NodeIDList found;
    // An empty list stands for every camera of the network.
    const NodeIDList candidates = cameras.isEmpty() ? SimNetwork::instance()->cameraIds() : cameras;
    for (const NodeID& candidate : candidates) {
        const SimCameraPtr device = SimNetwork::instance()->camera(candidate);
        if (candidate != master && device && device->online && device->has(SimCamera::eCapDoorStation))
            found.append(candidate);
    }
    // Called even when nothing was found, since it also switches the automatic configuration on in
    // the bell settings.
    learnRingDevices(master, found);
    const SimCamera& camera = *config->camera();
    QStringList modules;
    if (camera.has(SimCamera::eCapKeypad))
        modules.append(QStringLiteral("keypad"));
    if (camera.has(SimCamera::eCapChimlet))
        modules.append(QStringLiteral("chimlet"));
    if (camera.has(SimCamera::eCapVantry))
        modules.append(QStringLiteral("vantry"));
    QStringList problems;
    const SConciergeData trained = ConciergeRecords::fromJson(of(master)->m_concierge, &problems).data;
    SimJournal::instance().record(QStringLiteral("autoConfigurationFound"), master,
                                  QStringLiteral("devices=%1;modules=%2;keypadTrained=%3;chimletTrained=%4")
                                      .arg(found.join(QLatin1Char(',')), modules.join(QLatin1Char(',')))
                                      .arg(trained.keypad.isEmpty() ? 0 : 1)
                                      .arg(trained.chimlet.isEmpty() ? 0 : 1));
    return true;
}

QList<SRemoteStation> SimDoorStation::callStations(const NodeID& doorStation, int bell)
{
    const SimDoorStationPtr station = of(doorStation);
    const SimCameraConfigPtr config = SimCameraConfig::of(doorStation);
    if (!station || !config)
        return {};
    // Duplicates are kept: a station named by two matching rules is listed, and journaled, twice.
    QList<SRemoteStation> called;
    const auto call = [&called](const SBellRule& rule) {
        if (rule.enabled && !rule.station.isEmpty())
            called.append(rule.station);
    };
    QStringList problems;
    const auto owners = DoorStationProperties::allRules(config->properties(), &problems);
    for (const QMap<long, QList<SBellRule>>& rules : owners) {
        for (const SBellRule& rule : rules.value(bell))
            call(rule);
    }
    const ConciergeRecords records = ConciergeRecords::fromJson(station->m_concierge, &problems);
    for (auto it = records.addressees.cbegin(); it != records.addressees.cend(); ++it) {
        // An addressee counts when its module equals the bell number and profiles are stored under
        // the same key.
        if (int(it->module) != bell || !records.profiles.contains(it.key()))
            continue;
        const SBellProfiles& profiles = records.profiles[it.key()];
        // An index outside the list, such as -1, or 2 with two profiles, means that none is
        // active, and the addressee adds no station.
        if (profiles.activeProfile >= 0 && profiles.activeProfile < profiles.profiles.size()) {
            for (const SBellRule& rule : profiles.profiles.at(int(profiles.activeProfile)).rules)
                call(rule);
        }
    }
    for (const SRemoteStation& remote : called) {
        // The journal gets the masked address, while the returned list carries it in full. Passing
        // both strings to one arg() keeps a "%3" inside the type from being taken as a
        // placeholder.
        SimJournal::instance().record(QStringLiteral("call"), doorStation,
                                      QStringLiteral("%1:%2:%3").arg(bell).arg(remote.type, SipAccount::masked(remote.address)));
    }
    return called;
}

// Judges the text alone, with no camera at hand. takePatchLine() does not call it.
bool SimDoorStation::checkPatchLine(const QString& key, const QString& value, QString* problem)
{
    return BellConfigurationText::checkLine(key, value, problem);
}

// Tries SIP account lines first, then general bell settings, then rules. False tells the caller
// that the line was not taken here. A bell key that neither reader understands returns true and
// leaves the properties unchanged.
bool SimDoorStation::takePatchLine(SimCameraConfig& config, const QString& key, const QString& value)
{
    if (takeSipAccountLine(config, key, value))
        return true;
    if (!BellConfigurationText::isBellKey(key))
        return false;
    PropertyMap& store = config.properties();
    SBellConfig bellConfig = DoorStationProperties::bellConfig(store);
    if (BellConfigurationText::readConfigurationLine(key, value, &bellConfig)) {
        DoorStationProperties::setBellConfig(store, bellConfig);
        return true;
    }
    long bell = 0;
    int index = 0;
    SBellRule rule;
    if (BellConfigurationText::readRuleLine(key, value, &bell, &index, &rule, nullptr)) {
        const QString owner = QLatin1String(kOrvaneProfile);
        QMap<long, QList<SBellRule>> rules = DoorStationProperties::rules(store, owner, nullptr);
        // A bell without rules gets an empty list here. With two rules, index 1 replaces the
        // second, while index 5 is appended and becomes the third, so the list never has gaps.
        QList<SBellRule>& list = rules[bell];
        if (index < list.size())
            list[index] = rule;
        else
            list.append(rule);
        DoorStationProperties::setRules(store, owner, rules);
    }
    return true;
}

void SimDoorStation::takePatchRemoval(SimCameraConfig& config, const QString& entry)
{
    if (takeSipAccountRemoval(config, entry))
        return;
    long bell = 0;
    if (!BellConfigurationText::readRuleRemoval(entry, &bell))
        return;
    PropertyMap& store = config.properties();
    QMap<long, QList<SBellRule>> rules = DoorStationProperties::rules(store, QLatin1String(kOrvaneProfile), nullptr);
    // A removal takes all the rules this profile has for the bell. The store is written only if
    // there were some.
    if (rules.remove(bell) > 0)
        DoorStationProperties::setRules(store, QLatin1String(kOrvaneProfile), rules);
}

bool SimDoorStation::takeSipAccountLine(SimCameraConfig& config, const QString& key, const QString& value)
{
    // The number is used as text for the profile's name, so "1" and "01" are passed on as
    // different names.
    static const QRegularExpression pattern(QStringLiteral("^audionotify/([0-9]{1,2})/VOIPSIPACCOUNT$"));
    const QRegularExpressionMatch match = pattern.match(key);
    // The cast gives null when the property is missing or of another type; the line is then not
    // taken as a SIP account.
    auto* entries = dynamic_cast<ProfilesProperty*>(config.properties().property(DoorStationProperties::kSipAccounts));
    if (!match.hasMatch() || !entries)
        return false;
    // "<n>:userid=...:domain=...:server=...:...:authid=...:authpwd=..."; the
    // index alone clears the entry.
    QStringList fields = value.split(QLatin1Char(':'));
    // split() returns at least one part even for empty text, so there is something to remove. The
    // number dropped is not compared with the key's, which is the one used. "2" alone leaves no
    // fields and clears the entry, whereas "2:" leaves one empty field and goes on.
    fields.removeFirst();
    if (fields.isEmpty()) {
        entries->value().removeProfile(match.captured(1));
        return true;
    }
    QHash<QString, QString> named;
    // Cut at the first "=" only: "authid=a=b" gives the value "a=b". When a name comes twice, the
    // later field counts.
    for (const QString& field : fields)
        named.insert(field.section(QLatin1Char('='), 0, 0), field.section(QLatin1Char('='), 1));
    Profile* entry = entries->value().createProfile(match.captured(1));
    if (!entry)
        return true;
    const QList<QPair<quint32, const char*>> properties = {
        { DoorStationProperties::kSipUser, "userid" },       { DoorStationProperties::kSipDomain, "domain" },
        { DoorStationProperties::kSipRegistrar, "server" },  { DoorStationProperties::kSipId, "authid" },
        { DoorStationProperties::kSipPassword, "authpwd" },
    };
    // A field the line leaves out is set to empty text, so a line must carry the whole account and
    // not just what changes.
    for (const auto& property : properties) {
        entry->propertyMap().set(
            std::make_unique<StringProperty>(property.first, named.value(QLatin1String(property.second))));
    }
    return true;
}

bool SimDoorStation::takeSipAccountRemoval(SimCameraConfig& config, const QString& entry)
{
    // A removal names the entry without the parameter: "audionotify/3" matches,
    // "audionotify/3/VOIPSIPACCOUNT" does not.
    static const QRegularExpression pattern(QStringLiteral("^audionotify/([0-9]{1,2})$"));
    const QRegularExpressionMatch match = pattern.match(entry);
    auto* entries = dynamic_cast<ProfilesProperty*>(config.properties().property(DoorStationProperties::kSipAccounts));
    if (!match.hasMatch() || !entries)
        return false;
    entries->value().removeProfile(match.captured(1));
    return true;
}

} // namespace sim
} // namespace tq
