/*
 * Reads and changes the door station settings of one camera through two sessions: the property map
 * of the configuration session, by way of DoorStationProperties, and the records of the concierge
 * session. Nothing is cached between calls; getters read the stored data anew, and partial changes
 * are made by reading a whole list or map, altering the copy and handing it back. Methods that
 * take both sessions check with sameCamera that they belong together. A missing session gives an
 * empty result or false. False from a changing method can also mean that there was nothing to
 * change.
 */
#include "appblocks/SessionConfigurator.h"

#include "basis/LogQt.h"
#include "devicedriverkit/ConciergeSession.h"
#include "devicedriverkit/DoorStationProperties.h"
#include "devicedriverkit/RecordJson.h"
#include "devicedriverkit/SRemoteStationType.h"
#include "devicedriverkit/SipAccount.h"

#include <QSet>

namespace tq {

// createVoipMenuEntry joins target and account with this text and obtainVoipMenuComponents splits
// at it, so both must use the same constant, spaces included.
const QString SessionConfigurator::sProfileAccountConnectorString = QStringLiteral(" \u2192 ");
const QString SessionConfigurator::sNoProfileAccountString = QStringLiteral("\u2014");

namespace {

typedef SessionConfigurator::ConfigSession ConfigSession;
typedef SessionConfigurator::Concierge Concierge;

// Given to addresses that updateVoipProfiles meets for the first time; it lies within the 0 to
// 3600 that writeVoipProfile accepts.
const int kDefaultVoipTimeout = 30;

void logProblems(const wchar_t* where, const NodeID& camera, const QStringList& problems)
{
    for (const QString& problem : problems)
        TQ_LOG(2) << where << L" - skipped a malformed record of " << camera << L": " << problem;
}

NodeID cameraOf(const ConfigSession& session)
{
    // Lets a refusal be logged even when the refusal is due to a null session.
    return session ? session->nodeID() : NodeID();
}

ConciergeSession* conciergeOf(const Concierge& concierge)
{
    // Gives null for an empty handle as well as for a concierge of another class, so callers need
    // one test for both. The pointer is borrowed and lasts no longer than the session behind the
    // handle.
    return dynamic_cast<ConciergeSession*>(concierge.get());
}

// Two sessions handed in together must be those of one camera.
bool sameCamera(const wchar_t* where, const ConfigSession& session, const Concierge& concierge)
{
    // A missing session counts as a match, because there is nothing to contradict. Callers that
    // need a session must therefore test it themselves.
    if (!session || !concierge || session->nodeID() == concierge->nodeID())
        return true;
    TQ_LOG(2) << where << L" - the sessions of " << session->nodeID() << L" and " << concierge->nodeID()
              << L" do not belong together";
    return false;
}

QMap<long, QList<SBellRule>> ownerRules(const ConfigSession& session, const QString& owner, const wchar_t* where)
{
    // The null test has to come before propertyMap() is reached. Callers can pass a null session
    // and simply find no rules.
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
    // Runs from the end, so that removing an entry does not shift those still to be looked at.
    // Addresses are compared trimmed, and the set must hold trimmed ones too, as
    // deleteRemoteStations fills it.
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
    // Stations are matched by address, so one that occurs in several rules ends up in the list
    // once.
    const int index = stations.addressIndex(station);
    if (index < 0) {
        stations.append(station);
        return true;
    }
    SRemoteStation& known = stations[index];
    bool changed = false;
    // An id of 0 or more replaces the known one, while a name only fills an empty one. Merging id
    // 5, name "Desk" into a known id -1, name "Hall" gives id 5, name "Hall" and true; merging it
    // again gives false.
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
        // Relies on the seven event sets having consecutive values in the enumeration. The order
        // is that of the session's own list.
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

bool SessionConfigurator::setBellConfig(const ConfigSession& session, const SBellConfig& config)
{
    // Both ends are allowed: 0 bells and exactly kMaxBells pass. Anything outside is refused
    // before the property map is touched.
    if (!session || config.numberOfBells < 0 || config.numberOfBells > SBellConfig::kMaxBells)
        return false;
    TQ_LOG(1) << L"SessionConfigurator::setBellConfig - " << session->nodeID() << L": " << config;
    return DoorStationProperties::setBellConfig(session->propertyMap(), config);
}

QMap<long, QList<SBellRule>> SessionConfigurator::getBellsRules(const ConfigSession& session, long numberOfBells,
                                                                const QString& profile)
{
    QMap<long, QList<SBellRule>> rules = ownerRules(session, profile, L"SessionConfigurator::getBellsRules");
    // Hides bells beyond the given count and bells without rules. With numberOfBells 2 and rules
    // for 0, 2 and 3, the result holds 0 and 2. erase() returns the next position, so the iterator
    // moves on by hand only when the entry stays.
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
    // A bell gets a key here only with its first usable rule, so bells whose stations are all
    // empty do not appear in what is written.
    QMap<long, QList<SBellRule>> kept;
    for (auto it = rules.begin(); it != rules.end(); ++it) {
        // Key 0 is valid next to 1 to numberOfBells; rules outside this range are left out without
        // making the call fail.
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
    // The first wiring of the addressee's module decides. With a wiring of module 3 to bell 7, an
    // addressee of module 3 gives 7; without one the module number itself is the answer, here 3.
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
            // The module is compared with the number of bells, not the map key, which is kept as
            // it is for setBellAddressees.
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
    // Starts from the stored addressees above numberOfBells, which getBellAddressees does not show
    // and the caller therefore cannot pass back. Those within the count are replaced as a whole:
    // with modules 1, 2 and 5 stored and 2 bells, passing module 1 alone leaves 1 and 5.
    QMap<long, SBellAddressee> result;
    const QMap<long, SBellAddressee>& all = session->records().addressees;
    for (auto it = all.begin(); it != all.end(); ++it) {
        if (it.value().module > numberOfBells)
            result.insert(it.key(), it.value());
    }
    // insert() overwrites an equal key, so a passed addressee wins over a kept one.
    for (auto it = addressees.begin(); it != addressees.end(); ++it)
        result.insert(it.key(), it.value());
    TQ_LOG(1) << L"SessionConfigurator::setBellAddressees - " << session->nodeID() << L": " << addressees.size()
              << L" addressees";
    return session->setAddressees(result);
}

bool SessionConfigurator::setBellAddressees(const Concierge& concierge, const ConfigSession& session,
                                            const QMap<long, SBellAddressee>& addressees)
{
    // The session is required here, since its bell count decides which stored addressees are kept;
    // a null one would yield the count of a default SBellConfig.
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
    // The session serves the camera check alone and may be null; the profiles come from the
    // concierge records.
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
    // Equal profiles are not written again, so false does not by itself mean a failure.
    if (records->records().profiles == profiles)
        return false;
    // The profile name goes into the log line; what is compared and stored is the whole map.
    TQ_LOG(1) << L"SessionConfigurator::setBellsProfiles - " << records->nodeID() << L" (" << profile << L"): "
              << profiles.size() << L" addressees";
    return records->setProfiles(profiles);
}

QMap<long, SRingDev> SessionConfigurator::getRingDevs(const Concierge& concierge)
{
    // Asked through the concierge interface without the cast of conciergeOf, so this works for any
    // kind of concierge.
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
    // A device with a blank type or address cannot be called; the station then stays exactly as it
    // was.
    if (device.type.trimmed().isEmpty() || device.address.trimmed().isEmpty())
        return false;
    // The station's sipAccount is not among the copied fields and keeps its value.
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
    // Collects the stations called by the profile's bell rules first and those of its VoIP entries
    // second, so the rules decide the order of newly added ones.
    bool changed = false;
    const wchar_t* const where = L"SessionConfigurator::mergeRemoteStations";
    const QMap<long, QList<SBellRule>> rules = ownerRules(session, profile, where);
    for (const QList<SBellRule>& bell : rules) {
        // mergeStation stands on the left of the ||: the other way round, the first change would
        // stop later stations from being merged. The same holds for the VoIP entries below.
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
    // Holds the addresses that were listed before and are missing now: before A and B, current B
    // gives A. A station whose name or id alone was edited still has its address and loses no
    // rules.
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
    // dropRules comes first in the expression so that it runs for each bell, even after one has
    // changed.
    for (QList<SBellRule>& bell : rules)
        rulesChanged = dropRules(bell, gone) || rulesChanged;
    // Without a session the rules are empty and rulesChanged stays false, so the null session is
    // not used here.
    if (rulesChanged)
        removed = DoorStationProperties::setRules(session->propertyMap(), profile, rules) || removed;
    if (ConciergeSession* records = conciergeOf(concierge)) {
        // Works on a copy that is handed to setProfiles only when a rule was dropped. Unlike the
        // rules above, which belong to the given profile, the rules in all profiles of every
        // addressee are searched.
        QMap<long, SBellProfiles> profiles = records->records().profiles;
        bool profilesChanged = false;
        for (SBellProfiles& addressee : profiles) {
            for (SBellProfile& bellProfile : addressee.profiles)
                profilesChanged = dropRules(bellProfile.rules, gone) || profilesChanged;
        }
        // The result is true as soon as one of the two stores accepted its change; it does not
        // tell which one.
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
    // One text per stored account, in stored order. getSipAccountFromUserCredentials leads from
    // such a text back to the account.
    for (const QString& account : DoorStationProperties::sipAccounts(session->propertyMap()))
        shown.append(SipAccount::userCredentials(account));
    return shown;
}

QString SessionConfigurator::getUserCredentialsFromSipAccount(const ConfigSession& session, const QString& account)
{
    Q_UNUSED(session);
    const QString shown = SipAccount::userCredentials(account);
    // For display: an account without readable credentials shows as the dash instead of an empty
    // text.
    return shown.isEmpty() ? sNoProfileAccountString : shown;
}

QString SessionConfigurator::getSipAccountFromUserCredentials(const ConfigSession& session,
                                                              const QString& credentials)
{
    // The shown text is first turned back into account form. The search then ignores case but
    // returns the account in its stored spelling, or an empty string when no stored account
    // matches.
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
        // Goes backwards, since removing an entry moves the ones after it down by one.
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
    // The account is put into a copy of the station, so that the station and the entry built from
    // it name the same one and isValid() judges the station as it will be stored.
    SRemoteStation called = station;
    called.sipAccount = account;
    // The session is tested first; nothing is read or written when one of the conditions fails.
    // Timeouts of 0 and 3600 are both accepted.
    if (!session || !called.isValid() || !RecordJson::isPlainText(profile) || profile.isEmpty() || timeout < 0
        || timeout > 3600) {
        TQ_LOG(2) << L"SessionConfigurator::writeVoipProfile - refused for " << cameraOf(session) << L": " << called;
        return false;
    }
    QList<SVoipProfileEntry> entries = voipEntries(session, L"SessionConfigurator::writeVoipProfile");
    const SVoipProfileEntry entry(profile, called, timeout, account, flags);
    // Adds to the list and replaces nothing: an entry with the same profile and address stays in
    // front of the new one. updateVoipProfiles takes the last of such a pair.
    entries.append(entry);
    TQ_LOG(1) << L"SessionConfigurator::writeVoipProfile - " << session->nodeID() << L": " << entry;
    return DoorStationProperties::setVoipProfiles(session->propertyMap(), entries);
}

bool SessionConfigurator::removeVoipProfiles(const ConfigSession& session)
{
    // Writes an empty list, which takes out the entries of all profiles and not just the own ones.
    return session && DoorStationProperties::setVoipProfiles(session->propertyMap(), QList<SVoipProfileEntry>());
}

QString SessionConfigurator::createVoipMenuEntry(const ConfigSession& session, const QString& target,
                                                 const QString& account)
{
    // Tested before the texts are joined, so an entry without readable credentials is the bare
    // target and does not end in the dash.
    if (SipAccount::userCredentials(account).isEmpty())
        return target;
    return target + sProfileAccountConnectorString + getUserCredentialsFromSipAccount(session, account);
}

bool SessionConfigurator::obtainVoipMenuComponents(const ConfigSession& session, const QString& entry,
                                                   QString& target, QString& account)
{
    // Splits at the last connector, so a target that contains one itself stays whole. In "100 → x"
    // the connector is at 3 and 3 characters long: left(3) gives "100" and mid(6) gives "x".
    const int connector = entry.lastIndexOf(sProfileAccountConnectorString);
    if (connector < 0) {
        target = entry;
        account.clear();
    } else {
        target = entry.left(connector);
        const QString shown = entry.mid(connector + sProfileAccountConnectorString.size());
        // The account comes out empty when no stored one matches the shown text, and the method
        // still returns true; callers have to look at the account itself.
        account = getSipAccountFromUserCredentials(session, shown);
    }
    return !entry.isEmpty();
}

QStringList SessionConfigurator::getVoipMenuEntries(const ConfigSession& session)
{
    QStringList entries;
    // Takes the own entries only, in stored order. The texts can be handed to
    // obtainVoipMenuComponents to get target and account back.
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
    // Entries of other profiles come first and unchanged, followed by this profile's in the order
    // of addresses. An address no longer listed loses its entry, and an empty list removes the
    // whole profile.
    QList<SVoipProfileEntry> result;
    for (const SVoipProfileEntry& entry : entries) {
        if (entry.profile != profile)
            result.append(entry);
    }
    QSet<QString> done;
    for (const QString& address : addresses) {
        // Skips blank and unprintable addresses and repeats. The comparison is exact, so "a" and
        // "a " count as two addresses.
        if (address.trimmed().isEmpty() || !RecordJson::isPlainText(address) || done.contains(address))
            continue;
        done.insert(address);
        SVoipProfileEntry kept(profile, SRemoteStation(-1, QString(), QLatin1String(kStationTypeSipAudio), address,
                                                       QString(), QString()),
                               kDefaultVoipTimeout, QString(), 0);
        // An address already stored keeps its timeout, account and flags instead of getting the
        // defaults. The loop runs to the end, so of several matches the last one is kept.
        for (const SVoipProfileEntry& entry : entries) {
            if (entry.profile == profile && entry.address() == address)
                kept = entry;
        }
        result.append(kept);
    }
    // The comparison includes the order, so new positions alone lead to a write. False here means
    // that the stored list already fits.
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
        // Repeated addresses are kept here, unlike in updateVoipProfiles.
        if (!address.trimmed().isEmpty() && RecordJson::isPlainText(address))
            kept.append(address);
    }
    QStringList problems;
    // Compared after filtering, so input that differs from the stored list only by blank lines
    // writes nothing and gives false.
    if (DoorStationProperties::emailProfile(session->propertyMap(), profile, &problems) == kept)
        return false;
    TQ_LOG(1) << L"SessionConfigurator::updateEmailProfiles - " << session->nodeID() << L": " << kept.size()
              << L" addresses";
    return DoorStationProperties::setEmailProfile(session->propertyMap(), profile, kept);
}

} // namespace tq
