#include "sessionwindow/SessionConfigurator.h"

#include "controlmodes/ControlModeProperties.h"
#include "controlmodes/ControlModes.h"
#include "LogQt.h"
#include "devicedriverkit/ConciergeSession.h"
#include "deviceproperties/ConfigSet.h"
#include "deviceproperties/PropertyValues.h"
#include "deviceproperties/DoorStationProperties.h"
#include "deviceproperties/RecordJson.h"
#include "deviceproperties/SRemoteStationType.h"
#include "deviceproperties/SipAccount.h"
#include "deviceproperties/VideoMotionWindow.h"

#include <QRegularExpression>
#include <QSet>

namespace tq {

const QString SessionConfigurator::sProfileAccountConnectorString = QStringLiteral(" \u2192 ");
const QString SessionConfigurator::sNoProfileAccountString = QStringLiteral("\u2014");

namespace {

typedef SessionConfigurator::ConfigSession ConfigSession;
typedef SessionConfigurator::Concierge Concierge;

const int kDefaultVoipTimeout = 30;

void logProblems(const wchar_t* where, const NodeID& camera, const QStringList& problems)
{
    for (const QString& problem : problems)
        TQ_LOG(2) << where << L" - skipped a malformed record of " << camera << L": " << problem;
}

NodeID cameraOf(const ConfigSession& session)
{
    return session ? session->nodeID() : NodeID();
}

ConciergeSession* conciergeOf(const Concierge& concierge)
{
    return dynamic_cast<ConciergeSession*>(concierge.get());
}

// Two sessions handed in together must be those of one camera.
bool sameCamera(const wchar_t* where, const ConfigSession& session, const Concierge& concierge)
{
    if (!session || !concierge || session->nodeID() == concierge->nodeID())
        return true;
    TQ_LOG(2) << where << L" - the sessions of " << session->nodeID() << L" and " << concierge->nodeID()
              << L" do not belong together";
    return false;
}

QMap<long, QList<SBellRule>> ownerRules(const ConfigSession& session, const QString& owner, const wchar_t* where)
{
    if (!session)
        return QMap<long, QList<SBellRule>>();
    QStringList problems;
    const QMap<long, QList<SBellRule>> rules = DoorStationProperties::rules(session->propertyMap(), owner, &problems);
    logProblems(where, session->nodeID(), problems);
    return rules;
}

QList<SVoipProfileEntry> voipEntries(const ConfigSession& session, const wchar_t* where)
{
    if (!session)
        return QList<SVoipProfileEntry>();
    QStringList problems;
    const QList<SVoipProfileEntry> entries = DoorStationProperties::voipProfiles(session->propertyMap(), &problems);
    logProblems(where, session->nodeID(), problems);
    return entries;
}

// Takes the rules calling one of the addresses out; true when one was.
bool dropRules(QList<SBellRule>& rules, const QSet<QString>& addresses)
{
    const int before = rules.size();
    for (int i = rules.size() - 1; i >= 0; --i) {
        if (addresses.contains(rules.at(i).station.address.trimmed()))
            rules.removeAt(i);
    }
    return rules.size() != before;
}

bool mergeStation(SRemoteStations& stations, const SRemoteStation& station)
{
    if (!station.isValid())
        return false;
    const int index = stations.addressIndex(station);
    if (index < 0) {
        stations.append(station);
        return true;
    }
    SRemoteStation& known = stations[index];
    bool changed = false;
    if (station.id >= 0 && known.id != station.id) {
        known.id = station.id;
        changed = true;
    }
    if (known.name.isEmpty() && !station.name.isEmpty()) {
        known.name = station.name;
        changed = true;
    }
    return changed;
}

} // namespace

// ----------------------------------------------------------------- events

PropertySetList SessionConfigurator::getEventConfigSets(const ConfigSession& session)
{
    return getEventConfigSets(session.get());
}

PropertySetList SessionConfigurator::getEventConfigSets(const INodeConfigSession* session)
{
    PropertySetList sets;
    if (!session)
        return sets;
    for (EPropertySet set : session->propertySets()) {
        if (set >= ePsEventConfig0 && set <= ePsEventConfig6)
            sets.append(set);
    }
    return sets;
}

// ------------------------------------------------------- bell configuration

SBellConfig SessionConfigurator::getBellConfig(const ConfigSession& session)
{
    return session ? DoorStationProperties::bellConfig(session->propertyMap()) : SBellConfig();
}

int SessionConfigurator::numBells(const ConfigSession& session)
{
    return session ? DoorStationProperties::bellCount(session->propertyMap()) : 0;
}

bool SessionConfigurator::setBellConfig(const ConfigSession& session, const SBellConfig& config)
{
    if (!session || config.numberOfBells < 0 || config.numberOfBells > SBellConfig::kMaxBells)
        return false;
    TQ_LOG(1) << L"SessionConfigurator::setBellConfig - " << session->nodeID() << L": " << config;
    return DoorStationProperties::setBellConfig(session->propertyMap(), config);
}

QMap<long, QList<SBellRule>> SessionConfigurator::getBellsRules(const ConfigSession& session, long numberOfBells,
                                                                const QString& profile)
{
    QMap<long, QList<SBellRule>> rules = ownerRules(session, profile, L"SessionConfigurator::getBellsRules");
    for (auto it = rules.begin(); it != rules.end();) {
        if (it.key() > numberOfBells || it.value().isEmpty())
            it = rules.erase(it);
        else
            ++it;
    }
    return rules;
}

bool SessionConfigurator::setBellsRules(const ConfigSession& session, long numberOfBells,
                                        const QMap<long, QList<SBellRule>>& rules, const QString& profile)
{
    if (!session)
        return false;
    QMap<long, QList<SBellRule>> kept;
    for (auto it = rules.begin(); it != rules.end(); ++it) {
        if (it.key() < 0 || it.key() > numberOfBells)
            continue;
        for (const SBellRule& rule : it.value()) {
            if (!rule.station.isEmpty())
                kept[it.key()].append(rule);
        }
    }
    TQ_LOG(1) << L"SessionConfigurator::setBellsRules - " << session->nodeID() << L": rules of " << kept.size()
              << L" bells";
    return DoorStationProperties::setRules(session->propertyMap(), profile, kept);
}

QList<SBellWiring> SessionConfigurator::getBellWirings(const ConfigSession& session)
{
    if (!session)
        return QList<SBellWiring>();
    QStringList problems;
    const QList<SBellWiring> wirings = DoorStationProperties::wirings(session->propertyMap(), &problems);
    logProblems(L"SessionConfigurator::getBellWirings", session->nodeID(), problems);
    return wirings;
}

QStringList SessionConfigurator::getMessageTexts(const ConfigSession& session)
{
    if (!session)
        return QStringList();
    QStringList problems;
    const QStringList texts = DoorStationProperties::messageTexts(session->propertyMap(), &problems);
    logProblems(L"SessionConfigurator::getMessageTexts", session->nodeID(), problems);
    return texts;
}

int SessionConfigurator::hardwareBellNumber(const SBellAddressee& addressee, const QList<SBellWiring>& wirings)
{
    for (const SBellWiring& wiring : wirings) {
        if (wiring.module == addressee.module)
            return wiring.bell;
    }
    return addressee.module;
}

// ------------------------------------------------------------ concierge data

QMap<long, SBellAddressee> SessionConfigurator::getBellAddressees(const Concierge& concierge, long numberOfBells)
{
    QMap<long, SBellAddressee> addressees;
    if (const ConciergeSession* session = conciergeOf(concierge)) {
        const QMap<long, SBellAddressee>& all = session->records().addressees;
        for (auto it = all.begin(); it != all.end(); ++it) {
            if (it.value().module <= numberOfBells)
                addressees.insert(it.key(), it.value());
        }
    }
    return addressees;
}

bool SessionConfigurator::setBellAddressees(const Concierge& concierge, const QMap<long, SBellAddressee>& addressees,
                                            long numberOfBells)
{
    ConciergeSession* session = conciergeOf(concierge);
    if (!session)
        return false;
    QMap<long, SBellAddressee> result;
    const QMap<long, SBellAddressee>& all = session->records().addressees;
    for (auto it = all.begin(); it != all.end(); ++it) {
        if (it.value().module > numberOfBells)
            result.insert(it.key(), it.value());
    }
    for (auto it = addressees.begin(); it != addressees.end(); ++it)
        result.insert(it.key(), it.value());
    TQ_LOG(1) << L"SessionConfigurator::setBellAddressees - " << session->nodeID() << L": " << addressees.size()
              << L" addressees";
    return session->setAddressees(result);
}

bool SessionConfigurator::setBellAddressees(const Concierge& concierge, const ConfigSession& session,
                                            const QMap<long, SBellAddressee>& addressees)
{
    if (!session || !sameCamera(L"SessionConfigurator::setBellAddressees", session, concierge))
        return false;
    return setBellAddressees(concierge, addressees, getBellConfig(session).numberOfBells);
}

QMap<long, SBellUser> SessionConfigurator::getBellUsers(const Concierge& concierge)
{
    const ConciergeSession* session = conciergeOf(concierge);
    return session ? session->records().users : QMap<long, SBellUser>();
}

QMap<long, SBellProfiles> SessionConfigurator::getBellsProfiles(const ConfigSession& session,
                                                               const Concierge& concierge)
{
    const ConciergeSession* records = conciergeOf(concierge);
    if (!records || !sameCamera(L"SessionConfigurator::getBellsProfiles", session, concierge))
        return QMap<long, SBellProfiles>();
    return records->records().profiles;
}

bool SessionConfigurator::setBellsProfiles(const ConfigSession& session, const Concierge& concierge,
                                           const QMap<long, SBellProfiles>& profiles, const QString& profile)
{
    ConciergeSession* records = conciergeOf(concierge);
    if (!records || !sameCamera(L"SessionConfigurator::setBellsProfiles", session, concierge))
        return false;
    if (records->records().profiles == profiles)
        return false;
    TQ_LOG(1) << L"SessionConfigurator::setBellsProfiles - " << records->nodeID() << L" (" << profile << L"): "
              << profiles.size() << L" addressees";
    return records->setProfiles(profiles);
}

QMap<long, SRingDev> SessionConfigurator::getRingDevs(const Concierge& concierge)
{
    return concierge ? concierge->ringDevices() : QMap<long, SRingDev>();
}

SConciergeData SessionConfigurator::getConciergeData(const Concierge& concierge)
{
    const ConciergeSession* session = conciergeOf(concierge);
    return session ? session->records().data : SConciergeData();
}

// ------------------------------------------------------------ remote stations

bool SessionConfigurator::updateRemoteStation(const ConfigSession& session, SRemoteStation& station,
                                              const SRingDev& device)
{
    Q_UNUSED(session);
    if (device.type.trimmed().isEmpty() || device.address.trimmed().isEmpty())
        return false;
    station.id = device.id;
    station.name = device.name;
    station.type = device.type;
    station.address = device.address;
    station.flag = device.flag;
    station.last = device.last;
    return true;
}

bool SessionConfigurator::mergeRemoteStations(const ConfigSession& session, const QString& profile,
                                              SRemoteStations& stations)
{
    bool changed = false;
    const wchar_t* const where = L"SessionConfigurator::mergeRemoteStations";
    const QMap<long, QList<SBellRule>> rules = ownerRules(session, profile, where);
    for (const QList<SBellRule>& bell : rules) {
        for (const SBellRule& rule : bell)
            changed = mergeStation(stations, rule.station) || changed;
    }
    for (const SVoipProfileEntry& entry : voipEntries(session, where)) {
        if (entry.profile == profile)
            changed = mergeStation(stations, entry.station) || changed;
    }
    return changed;
}

bool SessionConfigurator::deleteRemoteStations(const ConfigSession& session, const Concierge& concierge,
                                               const QString& profile, const SRemoteStations& current,
                                               const SRemoteStations& before)
{
    if (!sameCamera(L"SessionConfigurator::deleteRemoteStations", session, concierge))
        return false;
    QSet<QString> gone;
    for (const SRemoteStation& station : before) {
        if (!station.isEmpty() && current.addressIndex(station) < 0)
            gone.insert(station.address.trimmed());
    }
    if (gone.isEmpty())
        return false;
    bool removed = false;
    QMap<long, QList<SBellRule>> rules = ownerRules(session, profile, L"SessionConfigurator::deleteRemoteStations");
    bool rulesChanged = false;
    for (QList<SBellRule>& bell : rules)
        rulesChanged = dropRules(bell, gone) || rulesChanged;
    if (rulesChanged)
        removed = DoorStationProperties::setRules(session->propertyMap(), profile, rules) || removed;
    if (ConciergeSession* records = conciergeOf(concierge)) {
        QMap<long, SBellProfiles> profiles = records->records().profiles;
        bool profilesChanged = false;
        for (SBellProfiles& addressee : profiles) {
            for (SBellProfile& bellProfile : addressee.profiles)
                profilesChanged = dropRules(bellProfile.rules, gone) || profilesChanged;
        }
        removed = (profilesChanged && records->setProfiles(profiles)) || removed;
    }
    TQ_LOG(1) << L"SessionConfigurator::deleteRemoteStations - " << gone.size() << L" stations gone, rules "
              << (removed ? L"taken out" : L"unchanged");
    return removed;
}

// ------------------------------------------------- SIP accounts and profiles

QStringList SessionConfigurator::getSipAccounts(const ConfigSession& session)
{
    QStringList shown;
    if (!session)
        return shown;
    for (const QString& account : DoorStationProperties::sipAccounts(session->propertyMap()))
        shown.append(SipAccount::userCredentials(account));
    return shown;
}

QString SessionConfigurator::getUserCredentialsFromSipAccount(const ConfigSession& session, const QString& account)
{
    Q_UNUSED(session);
    const QString shown = SipAccount::userCredentials(account);
    return shown.isEmpty() ? sNoProfileAccountString : shown;
}

QString SessionConfigurator::getSipAccountFromUserCredentials(const ConfigSession& session,
                                                              const QString& credentials)
{
    const QString wanted = SipAccount::fromUserCredentials(credentials);
    if (!session || wanted.isEmpty())
        return QString();
    for (const QString& account : DoorStationProperties::sipAccounts(session->propertyMap())) {
        if (account.compare(wanted, Qt::CaseInsensitive) == 0)
            return account;
    }
    return QString();
}

QList<SVoipProfileEntry> SessionConfigurator::getVoipProfiles(const ConfigSession& session, bool ownOnly)
{
    QList<SVoipProfileEntry> entries = voipEntries(session, L"SessionConfigurator::getVoipProfiles");
    if (ownOnly) {
        for (int i = entries.size() - 1; i >= 0; --i) {
            if (entries.at(i).profile != QLatin1String(kOrvaneProfile))
                entries.removeAt(i);
        }
    }
    return entries;
}

bool SessionConfigurator::writeVoipProfile(const ConfigSession& session, const QString& profile,
                                           const SRemoteStation& station, int timeout, const QString& account,
                                           int flags)
{
    SRemoteStation called = station;
    called.sipAccount = account;
    if (!session || !called.isValid() || !RecordJson::isPlainText(profile) || profile.isEmpty() || timeout < 0
        || timeout > 3600) {
        TQ_LOG(2) << L"SessionConfigurator::writeVoipProfile - refused for " << cameraOf(session) << L": " << called;
        return false;
    }
    QList<SVoipProfileEntry> entries = voipEntries(session, L"SessionConfigurator::writeVoipProfile");
    const SVoipProfileEntry entry(profile, called, timeout, account, flags);
    entries.append(entry);
    TQ_LOG(1) << L"SessionConfigurator::writeVoipProfile - " << session->nodeID() << L": " << entry;
    return DoorStationProperties::setVoipProfiles(session->propertyMap(), entries);
}

bool SessionConfigurator::removeVoipProfiles(const ConfigSession& session)
{
    return session && DoorStationProperties::setVoipProfiles(session->propertyMap(), QList<SVoipProfileEntry>());
}

QString SessionConfigurator::createVoipMenuEntry(const ConfigSession& session, const QString& target,
                                                 const QString& account)
{
    if (SipAccount::userCredentials(account).isEmpty())
        return target;
    return target + sProfileAccountConnectorString + getUserCredentialsFromSipAccount(session, account);
}

bool SessionConfigurator::obtainVoipMenuComponents(const ConfigSession& session, const QString& entry,
                                                   QString& target, QString& account)
{
    const int connector = entry.lastIndexOf(sProfileAccountConnectorString);
    if (connector < 0) {
        target = entry;
        account.clear();
    } else {
        target = entry.left(connector);
        const QString shown = entry.mid(connector + sProfileAccountConnectorString.size());
        account = getSipAccountFromUserCredentials(session, shown);
    }
    return !entry.isEmpty();
}

QStringList SessionConfigurator::getVoipMenuEntries(const ConfigSession& session)
{
    QStringList entries;
    for (const SVoipProfileEntry& entry : getVoipProfiles(session, true))
        entries.append(createVoipMenuEntry(session, entry.address(), entry.account));
    return entries;
}

bool SessionConfigurator::updateVoipProfiles(const ConfigSession& session, const QString& profile,
                                             const QStringList& addresses)
{
    if (!session)
        return false;
    const QList<SVoipProfileEntry> entries = voipEntries(session, L"SessionConfigurator::updateVoipProfiles");
    QList<SVoipProfileEntry> result;
    for (const SVoipProfileEntry& entry : entries) {
        if (entry.profile != profile)
            result.append(entry);
    }
    QSet<QString> done;
    for (const QString& address : addresses) {
        if (address.trimmed().isEmpty() || !RecordJson::isPlainText(address) || done.contains(address))
            continue;
        done.insert(address);
        SVoipProfileEntry kept(profile, SRemoteStation(-1, QString(), QLatin1String(kStationTypeSipAudio), address,
                                                       QString(), QString()),
                               kDefaultVoipTimeout, QString(), 0);
        for (const SVoipProfileEntry& entry : entries) {
            if (entry.profile == profile && entry.address() == address)
                kept = entry;
        }
        result.append(kept);
    }
    if (result == entries)
        return false;
    TQ_LOG(1) << L"SessionConfigurator::updateVoipProfiles - " << session->nodeID() << L": " << addresses.size()
              << L" addresses";
    return DoorStationProperties::setVoipProfiles(session->propertyMap(), result);
}

bool SessionConfigurator::updateEmailProfiles(const ConfigSession& session, const QString& profile,
                                              const QStringList& addresses)
{
    if (!session)
        return false;
    QStringList kept;
    for (const QString& address : addresses) {
        if (!address.trimmed().isEmpty() && RecordJson::isPlainText(address))
            kept.append(address);
    }
    QStringList problems;
    if (DoorStationProperties::emailProfile(session->propertyMap(), profile, &problems) == kept)
        return false;
    TQ_LOG(1) << L"SessionConfigurator::updateEmailProfiles - " << session->nodeID() << L": " << kept.size()
              << L" addresses";
    return DoorStationProperties::setEmailProfile(session->propertyMap(), profile, kept);
}

QStringList SessionConfigurator::getEmailAddresses(const ConfigSession& session)
{
    if (!session)
        return QStringList();
    QStringList problems;
    return DoorStationProperties::emailProfile(session->propertyMap(), QLatin1String(kOrvaneProfile), &problems);
}

void SessionConfigurator::enableConfigServiceForNodes(const NodeIDList& ids,
                                                      const QMap<NodeID, ConfigSession>& sessions)
{
    for (const NodeID& id : ids) {
        const ConfigSession session = sessions.value(id);
        StringOptionsProperty* service = session ? session->property<StringOptionsProperty>(0x7005000) : nullptr;
        if (!service)
            continue;
        service->value().setSelectedValue(QString::fromLatin1(kPropertyEnable));
        service->change();
    }
}

bool SessionConfigurator::isMultiSipAccountCapable(const ConfigSession& session)
{
    return session && session->supports(DoorStationProperties::kSipAccounts)
        && session->supports(DoorStationProperties::kVoipProfiles);
}

int SessionConfigurator::getSIPMode(const ConfigSession& session)
{
    if (!session)
        return -1;
    return getSipAccounts(session).isEmpty() ? 1 : 0;
}

QStringList SessionConfigurator::getParcerForcedStringList(const QString& list)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    return list.split(separators, Qt::SkipEmptyParts);
}

// ------------------------------------------------------------ control modes

namespace {

typedef ControlModeProperties Modes;

bool sessionHas(const SessionConfigurator::ConfigSession& session, EControlMode parent)
{
    return session && Modes::supports(*session, parent);
}

EControlMode modeOf(const SessionConfigurator::ConfigSession& session, EControlMode parent, int lens = -1)
{
    if (!session) {
        const QList<EControlMode> modes = Modes::valueModes(parent);
        for (const EControlMode mode : modes) {
            if (isOffControlMode(mode))
                return mode;
        }
        return 0;
    }
    return Modes::mode(*session, parent, lens);
}

// A mode of the family the setter is for, written into the session.
bool setFamilyMode(const SessionConfigurator::ConfigSession& session, EControlMode family, EControlMode mode,
                   int lens, const char* setter)
{
    if (!session || parentControlMode(normalControlMode(mode)) != family)
        return false;
    const bool done = Modes::setMode(*session, mode, lens);
    TQ_LOG(1) << L"SessionConfigurator::" << setter << L" - " << session->nodeID() << L": mode " << mode
              << (done ? L"" : L" not supported");
    return done;
}

// The custom video-motion mode and the lens's drawn windows.
constexpr EControlMode kCustomVideoMotion = 85;
constexpr quint32 kDrawnVideoMotionWindows = 0xe002001;

} // namespace

const QString SessionConfigurator::k_vmProfileName = QStringLiteral("OrvaneLiveView");

bool SessionConfigurator::supportsVideoMotion(const ConfigSession& session)
{
    return sessionHas(session, 82);
}

bool SessionConfigurator::supportsPIR(const ConfigSession& session)
{
    return sessionHas(session, 98);
}

bool SessionConfigurator::supportsMicrophone(const ConfigSession& session)
{
    return sessionHas(session, 104);
}

bool SessionConfigurator::supportsInput(const ConfigSession& session)
{
    return sessionHas(session, 110);
}

bool SessionConfigurator::supportsTemperature(const ConfigSession& session)
{
    return sessionHas(session, 118);
}

bool SessionConfigurator::supportsIllumination(const ConfigSession& session)
{
    return sessionHas(session, 124);
}

bool SessionConfigurator::supportsRecording(const ConfigSession& session)
{
    return sessionHas(session, 67);
}

bool SessionConfigurator::supportsPlaySound(const ConfigSession& session)
{
    return sessionHas(session, 152);
}

bool SessionConfigurator::supportsCallAction(const ConfigSession& session)
{
    return sessionHas(session, 156);
}

bool SessionConfigurator::supportsEmailAction(const ConfigSession& session)
{
    return sessionHas(session, 161);
}

bool SessionConfigurator::supportsVideoMotionAnalysis(const ConfigSession& session)
{
    // The analytics switch of set 20 (cameras with the newer image chip).
    return session && session->supports(0x7014000);
}

bool SessionConfigurator::controlModeSupported(const ConfigSession& session, EControlMode mode)
{
    return session && Modes::offers(*session, mode);
}

bool SessionConfigurator::isEventTriggerDefined(const ConfigSession& session)
{
    return session && Modes::eventTriggerDefined(*session);
}

EControlMode SessionConfigurator::getVideoMotionMode(const ConfigSession& session, int lens, const void* windows,
                                                     const QString&)
{
    const EControlMode mode = modeOf(session, 82, lens);
    // The list is the caller's own (a const pointer only by the form shared
    // with the setter).
    auto* list = static_cast<VideoMotionWindowList*>(const_cast<void*>(windows));
    if (list && session && mode == kCustomVideoMotion) {
        const auto* drawn = session->property<VideoMotionWindowListProperty>(kDrawnVideoMotionWindows, qMax(0, lens));
        *list = drawn ? drawn->value() : VideoMotionWindowList();
    }
    return mode;
}

EControlMode SessionConfigurator::getPIRMode(const ConfigSession& session)
{
    return modeOf(session, 98);
}

EControlMode SessionConfigurator::getMicrophoneMode(const ConfigSession& session)
{
    return modeOf(session, 104);
}

EControlMode SessionConfigurator::getInputMode(const ConfigSession& session)
{
    return modeOf(session, 110);
}

EControlMode SessionConfigurator::getTemperatureMode(const ConfigSession& session)
{
    return modeOf(session, 118);
}

EControlMode SessionConfigurator::getIlluminationMode(const ConfigSession& session, int lens)
{
    return modeOf(session, 124, lens);
}

EControlMode SessionConfigurator::getRecordingMode(const ConfigSession& session)
{
    return modeOf(session, 67);
}

EControlMode SessionConfigurator::getSavedVideoMotionMode(const HasProperties& properties, int lens, const void*,
                                                          bool rememberCustom, const QString&)
{
    const QList<EControlMode> modes = Modes::valueModes(82);
    const EControlMode current = Modes::mode(properties, 82, lens);
    if (!isOffControlMode(current) && (rememberCustom || current != 85))
        return current;
    const EControlMode saved = controlModeForValue(modes, Modes::savedVideoMotionValue(properties, lens));
    if (saved && !isOffControlMode(saved) && (rememberCustom || saved != 85))
        return saved;
    for (const EControlMode mode : modes) {
        if (mode != 85 && !isOffControlMode(mode) && Modes::offers(properties, mode))
            return mode;
    }
    return defaultControlMode(82);
}

QList<EControlMode> SessionConfigurator::getIntercomModes(const ConfigSession& session, bool, bool)
{
    return session ? Modes::intercomModes(*session) : QList<EControlMode>();
}

QList<EControlMode> SessionConfigurator::getSupportedIntercomModes(const HasProperties& properties, bool, bool)
{
    return Modes::supportedIntercomModes(properties);
}

bool SessionConfigurator::setRecordingMode(const ConfigSession& session, EControlMode mode,
                                           const QList<EControlMode>&)
{
    return setFamilyMode(session, 67, mode, -1, "setRecordingMode");
}

bool SessionConfigurator::setPIRMode(const ConfigSession& session, EControlMode mode, const QList<EControlMode>&)
{
    return setFamilyMode(session, 98, mode, -1, "setPIRMode");
}

bool SessionConfigurator::setMicrophoneMode(const ConfigSession& session, EControlMode mode,
                                            const QList<EControlMode>&)
{
    return setFamilyMode(session, 104, mode, -1, "setMicrophoneMode");
}

bool SessionConfigurator::setInputMode(const ConfigSession& session, EControlMode mode, const QList<EControlMode>&)
{
    return setFamilyMode(session, 110, mode, -1, "setInputMode");
}

bool SessionConfigurator::setTemperatureMode(const ConfigSession& session, EControlMode mode,
                                             const QList<EControlMode>&)
{
    return setFamilyMode(session, 118, mode, -1, "setTemperatureMode");
}

bool SessionConfigurator::setIntercomMode(const ConfigSession& session, EControlMode mode,
                                          const QList<EControlMode>& current)
{
    if (!session)
        return false;
    const bool done = Modes::setIntercomMode(*session, mode, current.contains(mode));
    TQ_LOG(1) << L"SessionConfigurator::setIntercomMode - " << session->nodeID() << L": mode " << mode
              << (current.contains(mode) ? L" on" : L" off") << (done ? L"" : L" not supported");
    return done;
}

bool SessionConfigurator::setVideoMotionMode(const ConfigSession& session, EControlMode mode,
                                             const QList<EControlMode>&, int lens, const void* windows, const QString&)
{
    const auto* list = static_cast<const VideoMotionWindowList*>(windows);
    if (list && session && mode == kCustomVideoMotion) {
        const int context = qMax(0, lens);
        auto* drawn = session->property<VideoMotionWindowListProperty>(kDrawnVideoMotionWindows, context);
        if (!drawn)
            drawn = dynamic_cast<VideoMotionWindowListProperty*>(
                session->createProperty(kDrawnVideoMotionWindows, context));
        if (!drawn)
            return false;
        drawn->setValue(*list);
    }
    return setFamilyMode(session, 82, mode, lens, "setVideoMotionMode");
}

bool SessionConfigurator::setIlluminationMode(const ConfigSession& session, EControlMode mode,
                                              const QList<EControlMode>&, int lens)
{
    return setFamilyMode(session, 124, mode, lens, "setIlluminationMode");
}

EControlMode SessionConfigurator::getPlaySoundMode(const ConfigSession& session, QString& sound, const QString&)
{
    sound = session ? Modes::target(*session, 152) : QString();
    return modeOf(session, 152);
}

EControlMode SessionConfigurator::getCallActionMode(const ConfigSession& session, const QStringList&,
                                                    QString& target, QString& account, const QString&)
{
    target = session ? Modes::target(*session, 156) : QString();
    account = session ? Modes::callAccount(*session) : QString();
    return modeOf(session, 156);
}

EControlMode SessionConfigurator::getEmailActionMode(const ConfigSession& session, const QStringList&,
                                                     QString& address, const QString&)
{
    address = session ? Modes::target(*session, 161) : QString();
    return modeOf(session, 161);
}

bool SessionConfigurator::setPlaySoundMode(const ConfigSession& session, EControlMode mode,
                                           const QList<EControlMode>&, const QString& sound, const QString&)
{
    if (!setFamilyMode(session, 152, mode, -1, "setPlaySoundMode"))
        return false;
    Modes::setTarget(*session, 152, sound);
    return true;
}

bool SessionConfigurator::setCallActionMode(const ConfigSession& session, EControlMode mode,
                                            const QList<EControlMode>&, const QString& target,
                                            const QString& account, const QString&)
{
    if (!setFamilyMode(session, 156, mode, -1, "setCallActionMode"))
        return false;
    Modes::setTarget(*session, 156, target);
    Modes::setCallAccount(*session, account);
    return true;
}

bool SessionConfigurator::setEmailActionMode(const ConfigSession& session, EControlMode mode,
                                             const QList<EControlMode>&, const QString& address, const QString&)
{
    if (!setFamilyMode(session, 161, mode, -1, "setEmailActionMode"))
        return false;
    Modes::setTarget(*session, 161, address);
    return true;
}

// ------------------------------------------- control modes of a planner set

namespace {

// The properties a family's mode lives in (recording spreads over three,
// the notification families keep their targets beside the switch).
QList<quint32> familyProperties(EControlMode parent)
{
    switch (parent) {
    case 67:
        return { Modes::kRecordingSwitch, Modes::kRecordingKind, Modes::kRecordingFrameRate };
    case 139:
        return { Modes::kIntercom };
    case 152:
        return { Modes::kPlaySound, Modes::kSoundName };
    case 156:
        return { Modes::kCallAction, Modes::kCallTarget, Modes::kCallAccount };
    case 161:
        return { Modes::kEmailAction, Modes::kEmailAddress };
    default:
        break;
    }
    const Modes::Family* family = Modes::family(parent);
    return family ? QList<quint32>{ family->property } : QList<quint32>();
}

bool setHolds(const ConfigSet& set, EControlMode parent)
{
    const QList<quint32> ids = familyProperties(parent);
    return !ids.isEmpty() && set.supports(ids.first());
}

// "As in the rest of the week": the family's first menu entry.
EControlMode inheritedMode(EControlMode parent)
{
    const QList<EControlMode> modes = controlModeNumbers();
    for (const EControlMode mode : modes) {
        if (parentControlMode(mode) == parent && isInheritedControlMode(mode))
            return mode;
    }
    return 0;
}

EControlMode setModeOf(const ConfigSet& set, EControlMode parent, int lens, bool notComplement)
{
    if (notComplement && !setHolds(set, parent))
        return inheritedMode(parent);
    if (parent == 67)
        return Modes::recordingMode(set);
    return Modes::mode(set, parent, lens);
}

// Takes the family's properties from the session into the set where the
// set lacks them; false when the camera lacks the family.
bool adoptFamily(ConfigSet& set, const SessionConfigurator::ConfigSession& session, EControlMode parent)
{
    const QList<quint32> ids = familyProperties(parent);
    if (ids.isEmpty())
        return false;
    for (const quint32 id : ids) {
        if (set.supports(id))
            continue;
        if (!session)
            return false;
        std::unique_ptr<PropertyContainer> copy = session->clonePropertyContainer(id);
        if (!copy) {
            if (id == ids.first())
                return false;
            continue;
        }
        set.propertyMap().insert(id, std::move(copy));
    }
    return true;
}

bool forgetFamily(ConfigSet& set, EControlMode parent, int lens)
{
    const QList<quint32> ids = familyProperties(parent);
    for (const quint32 id : ids) {
        if (lens >= 0)
            set.unset(id, lens);
        else
            set.unset(id);
    }
    return true;
}

// A mode of the family written into the set, or the family left to the
// rest of the week.
bool setSetMode(ConfigSet& set, const SessionConfigurator::ConfigSession& session, EControlMode parent,
                EControlMode mode, const QList<EControlMode>& startEvents, int lens, const char* setter)
{
    if (parentControlMode(normalControlMode(mode)) != parent)
        return false;
    bool done = false;
    if (isInheritedControlMode(mode)) {
        done = forgetFamily(set, parent, lens);
    } else if (adoptFamily(set, session, parent)) {
        done = parent == 67 ? Modes::setRecordingMode(set, mode) : Modes::setMode(set, mode, lens);
    }
    if (done)
        SessionConfigurator::setStartMaskOrEvents(set, session, startEvents);
    TQ_LOG(1) << L"SessionConfigurator::" << setter << L" - set " << set.name() << L": mode " << mode
              << (done ? L"" : L" not supported");
    return done;
}

} // namespace

const QString SessionConfigurator::k_complementRangeName = QString::fromLatin1(kOrvaneTimeTable) + QLatin1Char('0');

const QList<QPair<quint32, quint32>> SessionConfigurator::k_eventMaskProperties = { { 0x3019020, 0x3019021 } };

EControlMode SessionConfigurator::getRecordingMode(const ConfigSet& set, bool notComplement)
{
    return setModeOf(set, 67, -1, notComplement);
}

EControlMode SessionConfigurator::getVideoMotionMode(const ConfigSession&, const ConfigSet& set, int lens,
                                                     const void*, const QString&, bool notComplement)
{
    return setModeOf(set, 82, lens, notComplement);
}

EControlMode SessionConfigurator::getPIRMode(const ConfigSession&, const ConfigSet& set, bool notComplement)
{
    return setModeOf(set, 98, -1, notComplement);
}

EControlMode SessionConfigurator::getMicrophoneMode(const ConfigSession&, const ConfigSet& set, bool notComplement)
{
    return setModeOf(set, 104, -1, notComplement);
}

EControlMode SessionConfigurator::getInputMode(const ConfigSession&, const ConfigSet& set, bool notComplement)
{
    return setModeOf(set, 110, -1, notComplement);
}

EControlMode SessionConfigurator::getTemperatureMode(const ConfigSession&, const ConfigSet& set, bool notComplement)
{
    return setModeOf(set, 118, -1, notComplement);
}

EControlMode SessionConfigurator::getIlluminationMode(const ConfigSession&, const ConfigSet& set, int lens,
                                                      bool notComplement)
{
    return setModeOf(set, 124, lens, notComplement);
}

QList<EControlMode> SessionConfigurator::getIntercomModes(const ConfigSet& set, const ConfigSession& session, bool,
                                                          bool, bool notComplement)
{
    // A camera without door-station events has nothing to leave to the
    // rest of the week.
    if (!set.supports(Modes::kIntercom) && !(session && session->supports(Modes::kIntercom)))
        return {};
    if (notComplement && !setHolds(set, 139))
        return { inheritedMode(139) };
    return Modes::intercomModes(set);
}

EControlMode SessionConfigurator::getPlaySoundMode(const ConfigSet& set, const ConfigSession&, QString& sound,
                                                   const QString&, bool notComplement)
{
    sound = Modes::target(set, 152);
    return setModeOf(set, 152, -1, notComplement);
}

EControlMode SessionConfigurator::getCallActionMode(const ConfigSet& set, const ConfigSession&, const QStringList&,
                                                    QString& target, QString& account, const QString&,
                                                    bool notComplement)
{
    target = Modes::target(set, 156);
    account = Modes::callAccount(set);
    return setModeOf(set, 156, -1, notComplement);
}

EControlMode SessionConfigurator::getEmailActionMode(const ConfigSet& set, const ConfigSession&, const QStringList&,
                                                     QString& address, const QString&, bool notComplement)
{
    address = Modes::target(set, 161);
    return setModeOf(set, 161, -1, notComplement);
}

bool SessionConfigurator::setRecordingMode(ConfigSet& set, const ConfigSession& session, EControlMode mode,
                                           const QList<EControlMode>& startEvents)
{
    return setSetMode(set, session, 67, mode, startEvents, -1, "setRecordingMode");
}

bool SessionConfigurator::setVideoMotionMode(ConfigSet& set, const ConfigSession& session, EControlMode mode,
                                             const QList<EControlMode>& startEvents, int lens, const void*,
                                             const QString&, bool)
{
    return setSetMode(set, session, 82, mode, startEvents, lens, "setVideoMotionMode");
}

bool SessionConfigurator::setPIRMode(ConfigSet& set, const ConfigSession& session, EControlMode mode,
                                     const QList<EControlMode>& startEvents)
{
    return setSetMode(set, session, 98, mode, startEvents, -1, "setPIRMode");
}

bool SessionConfigurator::setMicrophoneMode(ConfigSet& set, const ConfigSession& session, EControlMode mode,
                                            const QList<EControlMode>& startEvents)
{
    return setSetMode(set, session, 104, mode, startEvents, -1, "setMicrophoneMode");
}

bool SessionConfigurator::setInputMode(ConfigSet& set, const ConfigSession& session, EControlMode mode,
                                       const QList<EControlMode>& startEvents)
{
    return setSetMode(set, session, 110, mode, startEvents, -1, "setInputMode");
}

bool SessionConfigurator::setTemperatureMode(ConfigSet& set, const ConfigSession& session, EControlMode mode,
                                             const QList<EControlMode>& startEvents)
{
    return setSetMode(set, session, 118, mode, startEvents, -1, "setTemperatureMode");
}

bool SessionConfigurator::setIlluminationMode(ConfigSet& set, const ConfigSession& session, EControlMode mode,
                                              const QList<EControlMode>& startEvents, int lens)
{
    return setSetMode(set, session, 124, mode, startEvents, lens, "setIlluminationMode");
}

bool SessionConfigurator::setIntercomMode(ConfigSet& set, const ConfigSession& session, EControlMode mode,
                                          const QList<EControlMode>& startEvents)
{
    if (parentControlMode(mode) != 139)
        return false;
    bool done = false;
    if (isInheritedControlMode(mode))
        done = forgetFamily(set, 139, -1);
    else if (adoptFamily(set, session, 139))
        done = Modes::setIntercomMode(set, mode, startEvents.contains(mode));
    if (done)
        setStartMaskOrEvents(set, session, startEvents);
    return done;
}

bool SessionConfigurator::setPlaySoundMode(ConfigSet& set, const ConfigSession& session, EControlMode mode,
                                           const QList<EControlMode>& startEvents, const QString& sound,
                                           const QString&)
{
    const bool done = setSetMode(set, session, 152, mode, startEvents, -1, "setPlaySoundMode");
    return done && (!setHolds(set, 152) || Modes::setTarget(set, 152, sound));
}

bool SessionConfigurator::setCallActionMode(ConfigSet& set, const ConfigSession& session, EControlMode mode,
                                            const QList<EControlMode>& startEvents, const QString& target,
                                            const QString& account, const QString&)
{
    const bool done = setSetMode(set, session, 156, mode, startEvents, -1, "setCallActionMode");
    if (!done || !setHolds(set, 156))
        return done;
    Modes::setTarget(set, 156, target);
    Modes::setCallAccount(set, account);
    return true;
}

bool SessionConfigurator::setEmailActionMode(ConfigSet& set, const ConfigSession& session, EControlMode mode,
                                             const QList<EControlMode>& startEvents, const QString& address,
                                             const QString&)
{
    const bool done = setSetMode(set, session, 161, mode, startEvents, -1, "setEmailActionMode");
    return done && (!setHolds(set, 161) || Modes::setTarget(set, 161, address));
}

bool SessionConfigurator::setStartMaskOrEvents(ConfigSet& set, const ConfigSession&,
                                               const QList<EControlMode>& events)
{
    QStringList families;
    QStringList values;
    for (const EControlMode event : events) {
        const QString family = controlModeValue(parentControlMode(event));
        if (!families.contains(family))
            families << family;
        values << controlModeValue(event);
    }
    for (const auto& pair : k_eventMaskProperties) {
        auto* mask = dynamic_cast<StringProperty*>(set.createProperty(pair.first));
        auto* list = dynamic_cast<StringProperty*>(set.createProperty(pair.second));
        if (!mask || !list)
            return false;
        mask->setValue(families.join(QLatin1Char(',')));
        list->setValue(values.join(QLatin1Char(',')));
    }
    return true;
}

bool SessionConfigurator::isEventTriggerDefined(const ConfigSet& set, const ConfigSession&)
{
    return Modes::eventTriggerDefined(set);
}

} // namespace tq
