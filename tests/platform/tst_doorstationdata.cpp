/*
 * Tests how door station data travels between the program and a simulated camera: bell settings,
 * bell rules, addressees, profiles, SIP accounts and found ring devices. A test mostly reads a
 * ConfigSession or ConciergeSession, changes it through SessionConfigurator, commits it, and then
 * reads a new session to see what the camera really holds. Other tests send patches and automatic
 * configuration through ConfigurationManager, raise ring events, or load the data from a
 * simulation file. Simulated cameras are shared state, so they are reset before each test. Setters
 * change the session alone; the camera sees nothing until the commit.
 */
#include "support/CameraLogins.h"
#include "support/DoorStationSessions.h"
#include "support/FakeClock.h"
#include "support/LogCapture.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"

#include "cameramanagers/ConfigurationManager.h"
#include "sessionwindow/SessionConfigurator.h"
#include "devicedriverkit/ConciergeSession.h"
#include "devicedriverkit/ConfigSession.h"
#include "deviceproperties/DoorStationProperties.h"
#include "devicedriverkit/NodeDevice.h"
#include "deviceproperties/Properties.h"
#include "devicestore/NodeDB.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimDispatcher.h"
#include "sim/SimDoorStation.h"
#include "sim/SimEvents.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"

#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>

using namespace tq;
using tq::sim::SimCameraConfig;
using tq::sim::SimDispatcher;
using tq::sim::SimDoorStation;

namespace {

using orvanetest::resetSimulation;
const char* const kSide = orvanetest::demo::kSideDoor;     // door station
const char* const kEntrance = orvanetest::demo::kEntrance; // concierge door station
const char* const kGarden = orvanetest::demo::kGarden;     // no door station
// The owner name under which the program's rules and profiles are stored. Entries under another
// name, such as "other" in the tests below, belong to someone else and must survive the program's
// writes.
const QString kOwn = QLatin1String(kOrvaneProfile);

typedef boost::shared_ptr<ConfigSession> Config;
typedef boost::shared_ptr<ConciergeSession> Concierge;

Config readConfig(const NodeID& camera)
{
    return orvanetest::readConfigSession(camera);
}

Concierge readConcierge(const NodeID& camera)
{
    return orvanetest::readConciergeSession(camera);
}

// Commits and waits for the answer; the answer's ok.
bool commitConfig(const Config& session, const PropertySetList& sets)
{
    // The spy has to be connected before the commit is sent, or an early report would be missed.
    QSignalSpy reports(session.get(), SIGNAL(committed(bool, tq::EPropertySet, tq::ArcStatusInfo)));
    session->commitPropertySets(sets, true, true);
    const auto done = [&reports] {
        // One commit can bring several reports; the one carrying ePsRetrieveComplete ends the
        // exchange, so waiting for just the first would be too early.
        return !reports.isEmpty() && reports.last().at(1).value<EPropertySet>() == ePsRetrieveComplete;
    };
    // The verdict is the first argument of that closing report. A wait of 30 seconds without it
    // also gives false, so false alone doesn't tell a refusal from a missing answer.
    return QTest::qWaitFor(done, 30000) && reports.last().at(0).toBool();
}

bool commitConcierge(const Concierge& session)
{
    // Unlike a ConfigSession commit there is no closing marker to wait for: the first report
    // already carries the result, and a timeout counts as failure.
    QSignalSpy reports(session.get(), SIGNAL(committed(bool, tq::SessionStatusInfo)));
    session->commit(true);
    return QTest::qWaitFor([&reports] { return !reports.isEmpty(); }, 30000) && reports.first().at(0).toBool();
}

SRemoteStation station(const QString& name, const QString& type, const QString& address,
                       const QString& account = QString())
{
    // The id is -1 and the last field stays empty, so two stations built from the same arguments
    // compare equal.
    return SRemoteStation(-1, name, type, address, account, QString());
}

SBellRule rule(const SRemoteStation& called, EChainingType chaining = eChainingSimultaneous, long delay = 30)
{
    SBellRule result;
    result.enabled = true;
    result.chaining = chaining;
    result.delay = delay;
    result.station = called;
    return result;
}

// The SIP account passwords the simulated camera holds.
QStringList sipPasswords(const NodeID& camera)
{
    QStringList passwords;
    // Reads the simulated camera's own properties and not a session. The camera must have the SIP
    // account property, as the result of the cast is used directly.
    const auto* accounts = dynamic_cast<const ProfilesProperty*>(
        SimCameraConfig::of(camera)->properties().property(DoorStationProperties::kSipAccounts));
    for (const Profile* account : accounts->value())
        passwords.append(account->property(EStringProperty(DoorStationProperties::kSipPassword))->value());
    return passwords;
}

QString writeFile(const QString& name, const QByteArray& content)
{
    return orvanetest::TestEnvironment::current()->writeFile(name, content);
}

} // namespace

// A slot ending in _data fills a table for the slot of the same name; QtTest runs that slot once
// per row and calls init() before each run, so rows don't see each other's commits.
class TestDoorStationData : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void plainDoorStationReaders();
    void conciergeReaders();
    void readersWithoutTheData_data();
    void readersWithoutTheData();
    void conciergeDataWithoutARead();

    void committedRulesReadBack();
    void committedProfilesAndActiveProfileReadBack();
    void failedConciergeCommit_data();
    void failedConciergeCommit();
    void failedRulesCommit();
    void sessionsOfTwoCamerasAreRefused();

    void mergeKeepsTheUsersStations();
    void deletedStationsLeaveTheRules();
    void voipAndEmailProfiles();

    void bellLinesOfAPatchReachTheStore();
    void malformedBellLineRefusesThePatch();
    void automaticConfigurationFindsRingDevices();
    void automaticConfigurationTakesItsSearchTime();
    void ringCallsTheBellsStations_data();
    void ringCallsTheBellsStations();
    void malformedCameraRecordIsSkipped();
    void noSipPasswordInTheLog();
    void simulationFileSetsTheData();
    void simulationFileRefusesBadData_data();
    void simulationFileRefusesBadData();
};

void TestDoorStationData::init()
{
    // The tests commit changes, set failures and load other networks, so the simulation has to be
    // put back before the next one runs.
    resetSimulation();
}

void TestDoorStationData::plainDoorStationReaders()
{
    const Config side = readConfig(kSide);
    QCOMPARE(SessionConfigurator::getBellConfig(side), SBellConfig(false, 0, true, false));
    const QMap<long, QList<SBellRule>> rules = SessionConfigurator::getBellsRules(side, 0, kOwn);
    // Bell 0 is there although the bell count is 0: the count is for bells beyond the first. With
    // a count of 1, bells 0 and 1 are covered.
    QCOMPARE(rules.keys(), QList<long>{ 0 });
    QCOMPARE(rules.value(0).size(), 2);
    QCOMPARE(rules.value(0).at(0).station.name, QStringLiteral("Hall phone"));
    QCOMPARE(rules.value(0).at(0).chaining, eChainingAfter);
    QCOMPARE(rules.value(0).at(0).delay, 20L);
    QCOMPARE(rules.value(0).at(1).station.type, QStringLiteral("ipnotify"));
    // Rules are looked up by owner, so an unknown owner gets an empty map and not the rules of
    // kOwn.
    QVERIFY(SessionConfigurator::getBellsRules(side, 0, QStringLiteral("someone else")).isEmpty());

    QCOMPARE(SessionConfigurator::getSipAccounts(side), QStringList{ "sidedoor@sip.example.com" });
    // Users see "name@domain" while rules and profiles store "sip:name@domain"; the two functions
    // must undo each other.
    const QString account = SessionConfigurator::getSipAccountFromUserCredentials(side, "sidedoor@sip.example.com");
    QCOMPARE(account, QStringLiteral("sip:sidedoor@sip.example.com"));
    QCOMPARE(SessionConfigurator::getUserCredentialsFromSipAccount(side, account),
             QStringLiteral("sidedoor@sip.example.com"));
    QCOMPARE(SessionConfigurator::getSipAccountFromUserCredentials(side, "nobody@sip.example.com"), QString());
    // The text shown for "no account" maps to an empty account, and an empty account maps back to
    // that text. Credentials the camera doesn't know also give an empty string.
    QCOMPARE(SessionConfigurator::getSipAccountFromUserCredentials(side, SessionConfigurator::sNoProfileAccountString),
             QString());
    QCOMPARE(SessionConfigurator::getUserCredentialsFromSipAccount(side, QString()),
             SessionConfigurator::sNoProfileAccountString);

    const QList<SVoipProfileEntry> voip = SessionConfigurator::getVoipProfiles(side, true);
    QCOMPARE(voip.size(), 1);
    QCOMPARE(voip.first().address(), QStringLiteral("hall@sip.example.com"));
    QCOMPARE(voip.first().account, account);
    // A menu entry joins the address called and the account used with the connector string, and
    // shows the account in its user form, without "sip:".
    QCOMPARE(SessionConfigurator::getVoipMenuEntries(side),
             QStringList{ "hall@sip.example.com" + SessionConfigurator::sProfileAccountConnectorString
                          + "sidedoor@sip.example.com" });
}

void TestDoorStationData::conciergeReaders()
{
    const Config config = readConfig(kEntrance);
    const Concierge concierge = readConcierge(kEntrance);
    const SBellConfig bellConfig = SessionConfigurator::getBellConfig(config);
    QCOMPARE(bellConfig, SBellConfig(false, 1, true, true));

    const QMap<long, SBellAddressee> addressees =
        SessionConfigurator::getBellAddressees(concierge, bellConfig.numberOfBells);
    // Addressee numbers start at 1. With one further bell the list reaches addressee 2; with a
    // count of 0, checked below, just addressee 1 is left.
    QCOMPARE(addressees.keys(), (QList<long>{ 1, 2 }));
    QCOMPARE(QString(addressees.value(1)), QStringLiteral("Reception"));
    QCOMPARE(addressees.value(1).users, (QList<long>{ 11, 12 }));
    // Addressees on modules that are not attached are left out.
    QCOMPARE(SessionConfigurator::getBellAddressees(concierge, 0).keys(), QList<long>{ 1 });

    const QMap<long, SBellUser> users = SessionConfigurator::getBellUsers(concierge);
    QCOMPARE(users.keys(), (QList<long>{ 11, 12, 13 }));
    QVERIFY(users.value(11).flag);

    const QMap<long, SBellProfiles> profiles = SessionConfigurator::getBellsProfiles(config, concierge);
    // There are two addressees but one key: an addressee without stored profiles gets no entry, so
    // callers must not expect one for each addressee.
    QCOMPARE(profiles.keys(), QList<long>{ 1 });
    QCOMPARE(profiles.value(1).activeProfile, 0L);
    QCOMPARE(profiles.value(1).profileName(0), QStringLiteral("Day"));
    QCOMPARE(profiles.value(1).profileName(1), QStringLiteral("Night"));
    QCOMPARE(profiles.value(1).profiles.at(1).mailBox.length, 60L);

    QCOMPARE(SessionConfigurator::getMessageTexts(config),
             (QStringList{ "Welcome", "Please leave a message", "We are back soon" }));
    const QList<SBellWiring> wirings = SessionConfigurator::getBellWirings(config);
    QCOMPARE(wirings, QList<SBellWiring>{ SBellWiring(1, 1) });
    // The wiring decides the result: SBellWiring(1, 1) gives 1, SBellWiring(1, 3) gives 3, and
    // with no wiring at all the answer falls back to 1.
    QCOMPARE(SessionConfigurator::hardwareBellNumber(addressees.value(2), wirings), 1);
    QCOMPARE(SessionConfigurator::hardwareBellNumber(addressees.value(2), {}), 1);
    QCOMPARE(SessionConfigurator::hardwareBellNumber(addressees.value(2), { SBellWiring(1, 3) }), 3);
    // The entrance starts without ring devices; automaticConfigurationFindsRingDevices adds one,
    // and relies on this empty start for its count.
    QVERIFY(SessionConfigurator::getRingDevs(concierge).isEmpty());
    QVERIFY(SessionConfigurator::getConciergeData(concierge).keypad.isEmpty()); // not trained
    QCOMPARE(SessionConfigurator::getSipAccounts(config),
             (QStringList{ "reception@sip.example.com", "entrance@sip.example.com" }));
}

void TestDoorStationData::readersWithoutTheData_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<bool>("read");
    QTest::newRow("camera that is no door station") << QString(kGarden) << true;
    // The camera does have door station data in this row, so empty results prove that the getters
    // work on what the session has read.
    QTest::newRow("session that has not read") << QString(kEntrance) << false;
    QTest::newRow("no sessions") << QString() << false;
}

void TestDoorStationData::readersWithoutTheData()
{
    QFETCH(QString, camera);
    QFETCH(bool, read);
    // For the row without sessions both pointers stay null, so every call below must cope with a
    // null session as well as with an unread one.
    Config config;
    Concierge concierge;
    if (!camera.isEmpty()) {
        config = read ? readConfig(camera) : Config(new ConfigSession(camera));
        concierge = Concierge(new ConciergeSession(camera));
    }
    if (camera == QLatin1String(kEntrance))
        concierge.reset(); // the concierge half is covered by conciergeDataWithoutARead
    // Missing data shows as a default-constructed value or an empty container, so a caller can't
    // tell "not read" from "nothing there" by the result.
    QCOMPARE(SessionConfigurator::getBellConfig(config), SBellConfig());
    QVERIFY(SessionConfigurator::getBellsRules(config, 4, kOwn).isEmpty());
    QVERIFY(SessionConfigurator::getBellWirings(config).isEmpty());
    QVERIFY(SessionConfigurator::getMessageTexts(config).isEmpty());
    QVERIFY(SessionConfigurator::getSipAccounts(config).isEmpty());
    QVERIFY(SessionConfigurator::getVoipProfiles(config, false).isEmpty());
    QVERIFY(SessionConfigurator::getVoipMenuEntries(config).isEmpty());
    QVERIFY(SessionConfigurator::getBellAddressees(concierge, 4).isEmpty());
    QVERIFY(SessionConfigurator::getBellUsers(concierge).isEmpty());
    QVERIFY(SessionConfigurator::getBellsProfiles(config, concierge).isEmpty());
    QVERIFY(SessionConfigurator::getRingDevs(concierge).isEmpty());
    QCOMPARE(SessionConfigurator::getConciergeData(concierge), SConciergeData());
    SRemoteStations stations;
    // False means the list was not changed; it must also still be empty, since there were no rules
    // to take stations from.
    QVERIFY(!SessionConfigurator::mergeRemoteStations(config, kOwn, stations));
    QVERIFY(stations.isEmpty());
    // Writers have nothing to write into.
    QVERIFY(!SessionConfigurator::setBellsRules(config, 0, { { 0, { rule(station("A", "ipnotify", "10.0.0.1")) } } },
                                                kOwn));
    QVERIFY(!SessionConfigurator::setBellsProfiles(config, concierge, { { 1, SBellProfiles() } }, kOwn));
}

void TestDoorStationData::conciergeDataWithoutARead()
{
    // Puts the record straight into the simulated camera before any session exists, so nothing was
    // committed by a session.
    SimDoorStation::of(kEntrance)->setConciergePart("data", SConciergeData{ "keypad-1", QString() }.toJson());
    // No read is requested, in contrast to readConcierge(). For a concierge session the getters
    // are still expected to deliver the camera's data, which is not so for a ConfigSession.
    const Concierge unread(new ConciergeSession(kEntrance));
    QCOMPARE(SessionConfigurator::getConciergeData(unread).keypad, QStringLiteral("keypad-1"));
    QCOMPARE(SessionConfigurator::getBellAddressees(unread, 4).size(), 2);
}

void TestDoorStationData::committedRulesReadBack()
{
    const Config side = readConfig(kSide);
    const SRemoteStation phone = station("Phone", "sipaudio", "phone@sip.example.com", "sip:sidedoor@sip.example.com");
    const SRemoteStation program = station("PC", "ipnotify", "192.168.0.11");
    // Another owner's rules stay as they are.
    QVERIFY(DoorStationProperties::setRules(side->propertyMap(), "other", { { 0, { rule(program) } } }));
    const QMap<long, QList<SBellRule>> written = {
        { 0, { rule(phone, eChainingAfter, 15), rule(program) } },
        { 1, { rule(program), SBellRule() } }, // a rule without station is left out
        { 3, { rule(phone) } },                // beyond the bell count
    };
    QVERIFY(SessionConfigurator::setBellsRules(side, 1, written, kOwn));
    // Nothing reached the camera before the commit.
    QCOMPARE(SessionConfigurator::getBellsRules(readConfig(kSide), 4, kOwn).value(0).first().station.name,
             QStringLiteral("Hall phone"));
    QVERIFY(commitConfig(side, { ePsNotificationActions }));

    const Config again = readConfig(kSide);
    // Of what was written, bell 0 keeps both rules in order, bell 1 loses the rule without a
    // station, and bell 3 is dropped because the count was 1.
    const QMap<long, QList<SBellRule>> expected = { { 0, written.value(0) }, { 1, { rule(program) } } };
    // Reading with a count of 4 makes sure a rule wrongly stored for bell 3 would show up here.
    QCOMPARE(SessionConfigurator::getBellsRules(again, 4, kOwn), expected);
    QCOMPARE(SessionConfigurator::getBellsRules(again, 4, "other"),
             (QMap<long, QList<SBellRule>>{ { 0, { rule(program) } } }));
}

void TestDoorStationData::committedProfilesAndActiveProfileReadBack()
{
    const Config config = readConfig(kEntrance);
    const Concierge concierge = readConcierge(kEntrance);
    QMap<long, SBellProfiles> profiles = SessionConfigurator::getBellsProfiles(config, concierge);
    // Setters answer whether something changed, so writing back exactly what was read gives false.
    // Callers can use that to skip a commit.
    QVERIFY(!SessionConfigurator::setBellsProfiles(config, concierge, profiles, kOwn)); // no change
    profiles[1].activeProfile = 1;
    SBellProfile away(QStringLiteral("Away"));
    away.rules = { rule(station("Neighbour", "ipphone", "192.168.0.40")) };
    // Addressee 2 had no profiles, so operator[] creates an empty SBellProfiles for it before the
    // profile is appended.
    profiles[2].profiles.append(away);
    QVERIFY(SessionConfigurator::setBellsProfiles(config, concierge, profiles, kOwn));
    QMap<long, SBellAddressee> addressees = SessionConfigurator::getBellAddressees(concierge, 1);
    addressees[2].name = QStringLiteral("Flat 2");
    // The users are given out of numeric order on purpose; the comparison after the commit covers
    // their order too.
    addressees[2].users = { 13, 11 };
    QVERIFY(SessionConfigurator::setBellAddressees(concierge, config, addressees));
    // Profiles and addressees both live in the concierge session, so this one commit carries both
    // and the ConfigSession needs none.
    QVERIFY(commitConcierge(concierge));

    const Concierge again = readConcierge(kEntrance);
    QCOMPARE(SessionConfigurator::getBellsProfiles(config, again), profiles);
    QCOMPARE(SessionConfigurator::getBellAddressees(again, 1), addressees);
    // Giving addressee 2 new users must not touch the user list itself, which keeps its three
    // entries.
    QCOMPARE(SessionConfigurator::getBellUsers(again).size(), 3);
}

void TestDoorStationData::failedConciergeCommit_data()
{
    QTest::addColumn<bool>("dispatcherFails");
    QTest::newRow("the answer fails") << true;
    // Two different ways to fail: in the first row the dispatcher lets the commit go wrong, in the
    // second the camera itself says no. The session has to treat both alike.
    QTest::newRow("the camera refuses") << false;
}

void TestDoorStationData::failedConciergeCommit()
{
    QFETCH(bool, dispatcherFails);
    const Config config = readConfig(kEntrance);
    const Concierge concierge = readConcierge(kEntrance);
    QMap<long, SBellProfiles> profiles = SessionConfigurator::getBellsProfiles(config, concierge);
    // Copied before the edit on the next line; the two maps detach at that point, so this one
    // keeps the camera's state for the comparison after the failure.
    const QMap<long, SBellProfiles> before = profiles;
    profiles[1].activeProfile = 1;
    QVERIFY(SessionConfigurator::setBellsProfiles(config, concierge, profiles, kOwn));
    // failNext() is used up by a single commit, while refusesCommits stays in force until it is
    // cleared further down.
    if (dispatcherFails)
        SimDispatcher::instance()->failNext(kEntrance, SimDispatcher::eSessionCommit);
    else
        SimCameraConfig::of(kEntrance)->refusesCommits = true;
    QSignalSpy reports(concierge.get(), SIGNAL(committed(bool, tq::SessionStatusInfo)));
    concierge->commit(true);
    // Waits for the report and also fixes its number: a failed commit is answered once, with false
    // and the status eSsError.
    QTRY_COMPARE(reports.count(), 1);
    QVERIFY(!reports.first().at(0).toBool());
    QCOMPARE(reports.first().at(1).value<SessionStatusInfo>().status, eSsError);
    // A new concierge session shows the camera's side, which must be untouched by the failed
    // commit.
    QCOMPARE(SessionConfigurator::getBellsProfiles(config, readConcierge(kEntrance)), before);

    // The change is still the session's and goes with the next commit.
    SimCameraConfig::of(kEntrance)->refusesCommits = false;
    // Nothing is set again before this second commit. It succeeds in carrying the edit just
    // because the session kept its change after the failure.
    QVERIFY(commitConcierge(concierge));
    QCOMPARE(SessionConfigurator::getBellsProfiles(config, readConcierge(kEntrance)), profiles);
}

void TestDoorStationData::failedRulesCommit()
{
    const Config side = readConfig(kSide);
    const QMap<long, QList<SBellRule>> before = SessionConfigurator::getBellsRules(side, 0, kOwn);
    // An empty map is a real change: it clears the rules of kOwn in this session, which is why the
    // setter answers true.
    QVERIFY(SessionConfigurator::setBellsRules(side, 0, {}, kOwn));
    // Makes just this property set fail. The entry stays until it is cleared, so it is removed
    // before anything else is done with the camera.
    SimCameraConfig::of(kSide)->failingSets.insert(ePsNotificationActions);
    QVERIFY(!commitConfig(side, { ePsNotificationActions }));
    SimCameraConfig::of(kSide)->failingSets.clear();
    QCOMPARE(SessionConfigurator::getBellsRules(readConfig(kSide), 0, kOwn), before);
}

void TestDoorStationData::sessionsOfTwoCamerasAreRefused()
{
    const Config side = readConfig(kSide);
    const Concierge concierge = readConcierge(kEntrance);
    // Has to exist before the refused calls, as it is what catches their messages.
    orvanetest::LogCapture log(2);
    QVERIFY(SessionConfigurator::getBellsProfiles(side, concierge).isEmpty());
    // An empty map would clear the addressees if it were accepted; the check at the end finds both
    // still in the session.
    QVERIFY(!SessionConfigurator::setBellAddressees(concierge, side, {}));
    QVERIFY(!log.messages(2).isEmpty());
    QCOMPARE(SessionConfigurator::getBellAddressees(concierge, 4).size(), 2);
}

void TestDoorStationData::mergeKeepsTheUsersStations()
{
    const Config side = readConfig(kSide);
    const SRemoteStation own = station("Mine", "ipphone", "10.1.1.1");
    // The same station as one in the camera's rules, but without a name, so the merge has to
    // recognise it by something other than the name.
    SRemoteStation hall = station(QString(), "sipaudio", "hall@sip.example.com");
    hall.id = -1;
    SRemoteStations stations = { own, hall };
    QVERIFY(SessionConfigurator::mergeRemoteStations(side, kOwn, stations));
    // Two stations were given and the rules name two, one of them already in the list, so a single
    // one is appended: 2 + 1 = 3. The user's own entry keeps its place and content.
    QCOMPARE(stations.size(), 3);
    QCOMPARE(stations.at(0), own);
    QCOMPARE(stations.at(1).name, QStringLiteral("Hall phone")); // it had none
    QCOMPARE(stations.at(2).address, QStringLiteral("192.168.0.10"));
    const SRemoteStations merged = stations;
    // Merging must settle: a second run finds nothing to add or fill in, answers false and leaves
    // the list as it is.
    QVERIFY(!SessionConfigurator::mergeRemoteStations(side, kOwn, stations));
    QCOMPARE(stations, merged);
}

void TestDoorStationData::deletedStationsLeaveTheRules()
{
    const Config config = readConfig(kEntrance);
    const Concierge concierge = readConcierge(kEntrance);
    // The first profile of addressee 1 calls two stations, the desk phone first and then the
    // program; the test takes out the first of them.
    const SBellProfiles reception = SessionConfigurator::getBellsProfiles(config, concierge).value(1);
    const SRemoteStation desk = reception.profiles.at(0).rules.at(0).station;
    const SRemoteStation program = station("Orvane", "ipnotify", "192.168.0.10");
    // The lists are the stations after and before the user's edit. A station counts as deleted
    // when it is in the second list but missing from the first, so equal lists change nothing and
    // give false.
    QVERIFY(!SessionConfigurator::deleteRemoteStations(config, concierge, kOwn, { desk, program }, { desk, program }));
    QVERIFY(SessionConfigurator::deleteRemoteStations(config, concierge, kOwn, { program }, { desk, program }));
    QVERIFY(commitConcierge(concierge));
    const QMap<long, SBellProfiles> profiles = SessionConfigurator::getBellsProfiles(config, readConcierge(kEntrance));
    // Of two rules one is left, and it has to be the one that calls the station still in the list.
    QCOMPARE(profiles.value(1).profiles.at(0).rules.size(), 1);
    QCOMPARE(profiles.value(1).profiles.at(0).rules.at(0).station.address, program.address);

    // The plain door station's own rules lose the station too.
    const Config side = readConfig(kSide);
    const SRemoteStation hall = SessionConfigurator::getBellsRules(side, 0, kOwn).value(0).at(0).station;
    // A plain door station has no concierge session, so a null one is passed and the rules in the
    // ConfigSession are worked on. With an empty first list, each station of the second one counts
    // as deleted.
    QVERIFY(SessionConfigurator::deleteRemoteStations(side, Concierge(), kOwn, {}, { hall }));
    QCOMPARE(SessionConfigurator::getBellsRules(side, 0, kOwn).value(0).size(), 1);
}

void TestDoorStationData::voipAndEmailProfiles()
{
    const Config side = readConfig(kSide);
    const QString account = SessionConfigurator::getSipAccountFromUserCredentials(side, "sidedoor@sip.example.com");
    // Clears the profiles the camera came with, so the numbers below count just what this test
    // writes.
    QVERIFY(SessionConfigurator::removeVoipProfiles(side));
    QVERIFY(SessionConfigurator::getVoipProfiles(side, false).isEmpty());
    QVERIFY(SessionConfigurator::writeVoipProfile(side, kOwn, station(QString(), "sipaudio", "a@x.org"), 30, account,
                                                  0));
    QVERIFY(SessionConfigurator::writeVoipProfile(side, "other", station(QString(), "sipaudio", "c@x.org"), 30, "", 0));
    // A profile without an address to call is refused and must not be counted in the next line.
    QVERIFY(!SessionConfigurator::writeVoipProfile(side, kOwn, station(QString(), "sipaudio", ""), 30, "", 0));
    QCOMPARE(SessionConfigurator::getVoipProfiles(side, false).size(), 2);
    QCOMPARE(SessionConfigurator::getVoipProfiles(side, true).size(), 1);

    const QStringList entries = SessionConfigurator::getVoipMenuEntries(side);
    QCOMPARE(entries.size(), 1);
    QString target;
    QString chosen;
    // The reverse of building the entry: the text is split into the address and the account, and
    // the account comes back in its stored "sip:" form.
    QVERIFY(SessionConfigurator::obtainVoipMenuComponents(side, entries.first(), target, chosen));
    QCOMPARE(target, QStringLiteral("a@x.org"));
    QCOMPARE(chosen, account);
    // Without an account the entry is the bare address, with no connector string.
    QCOMPARE(SessionConfigurator::createVoipMenuEntry(side, "b@x.org", QString()), QStringLiteral("b@x.org"));

    // The program's addresses: a@x.org keeps its account, b@x.org is new,
    // the other owner's profile stays.
    QVERIFY(SessionConfigurator::updateVoipProfiles(side, kOwn, { "a@x.org", "b@x.org", "b@x.org" }));
    // The same addresses without the repetition are no change, which shows that the comparison is
    // made after duplicates are dropped.
    QVERIFY(!SessionConfigurator::updateVoipProfiles(side, kOwn, { "a@x.org", "b@x.org" }));
    QVERIFY(SessionConfigurator::updateEmailProfiles(side, kOwn, { "me@x.org", "" }));
    QVERIFY(!SessionConfigurator::updateEmailProfiles(side, kOwn, { "me@x.org" }));
    QVERIFY(commitConfig(side, { ePsEmail, ePsVoip }));

    const Config again = readConfig(kSide);
    const QList<SVoipProfileEntry> all = SessionConfigurator::getVoipProfiles(again, false);
    QCOMPARE(all.size(), 3);
    // The other owner's profile now comes first, followed by the program's in the order the
    // addresses were given. Code that relies on positions must expect them to move after an
    // update.
    QCOMPARE(all.at(0).profile, QStringLiteral("other"));
    QCOMPARE(all.at(1).address(), QStringLiteral("a@x.org"));
    QCOMPARE(all.at(1).account, account);
    QCOMPARE(all.at(2).address(), QStringLiteral("b@x.org"));
    QCOMPARE(all.at(2).timeout, 30);
    QCOMPARE(DoorStationProperties::emailProfile(again->propertyMap(), kOwn, nullptr), QStringList{ "me@x.org" });
}

void TestDoorStationData::bellLinesOfAPatchReachTheStore()
{
    const SRemoteStation phone =
        station("Gate phone", "sipaudio", "gate@sip.example.com", "sip:sidedoor:secret@sip.example.com");
    // A patch is plain text, so the lines for the bell settings and those for the rules can simply
    // be joined. The rules part names bell 1 and leaves bell 0 out.
    const QString patch = ConfigurationManager::getBellConfiguration(kSide, SBellConfig(false, 2, false, true))
        + ConfigurationManager::getBellConfiguration(kSide, { { 1, { rule(phone, eChainingAfter, 40) } } });
    ConfigurationManager manager;
    QSignalSpy done(&manager, SIGNAL(configurationsCommitted(bool, bool)));
    // True says that the work was started. The outcome arrives later through the signal, so it is
    // checked separately.
    QVERIFY(manager.commitConfigurationStrings({ kSide }, { patch }, 17));
    QTRY_COMPARE(done.count(), 1);
    QVERIFY(done.first().at(0).toBool());

    const Config side = readConfig(kSide);
    QCOMPARE(SessionConfigurator::getBellConfig(side), SBellConfig(false, 2, false, true));
    SBellRule expected = rule(phone, eChainingAfter, 40);
    // The password part is gone in the stored rule: "sip:sidedoor:secret@..." has become
    // "sip:sidedoor@...".
    expected.station.sipAccount = QStringLiteral("sip:sidedoor@sip.example.com");
    QCOMPARE(SessionConfigurator::getBellsRules(side, 2, kOwn),
             (QMap<long, QList<SBellRule>>{ { 1, { expected } } })); // bell 0 was cleared
}

void TestDoorStationData::malformedBellLineRefusesThePatch()
{
    const QMap<long, QList<SBellRule>> before = SessionConfigurator::getBellsRules(readConfig(kSide), 4, kOwn);
    ConfigurationManager manager;
    QSignalSpy answers(&manager, SIGNAL(configurationCommitted(tq::NodeID, bool, bool)));
    QVERIFY(manager.commitConfigurationStrings(
        { kSide }, { "doorbell/BELLS=1\nbellrules/0/0/RULE=enabled=1:chaining=1:delay=5:type=ipnotify\n" }, 17));
    // The refusal comes as the camera's answer, not as the return value above, which is still
    // true.
    QTRY_COMPARE(answers.count(), 1);
    QVERIFY(!answers.first().at(1).toBool());
    const Config side = readConfig(kSide);
    // The patch's first line, setting BELLS to 1, is fine by itself. It must not be applied
    // either, so the count stays 0: a patch goes in whole or not at all.
    QCOMPARE(SessionConfigurator::getBellConfig(side).numberOfBells, 0L);
    QCOMPARE(SessionConfigurator::getBellsRules(side, 4, kOwn), before);
}

void TestDoorStationData::automaticConfigurationFindsRingDevices()
{
    ConfigurationManager manager;
    QSignalSpy done(&manager, SIGNAL(autoConfigurationDone(tq::NodeID, bool)));
    QVERIFY(manager.startAutoConfiguration(kEntrance, {}, 1, 0x40));
    // The search runs on after the call returns, so its end is awaited through the signal.
    QTRY_COMPARE(done.count(), 1);
    QVERIFY(done.first().at(1).toBool());

    const Concierge concierge = readConcierge(kEntrance);
    const QMap<long, SRingDev> devices = SessionConfigurator::getRingDevs(concierge);
    // The single device found is the side door, the other door station of the demo network; the
    // entrance doesn't list itself.
    QCOMPARE(devices.size(), 1);
    QCOMPARE(devices.first().address, QStringLiteral("192.168.0.24"));
    QCOMPARE(devices.first().name, QStringLiteral("Side Door"));
    QCOMPARE(concierge->ringDevices(), devices);
    // A finished run also leaves its mark in the bell settings, which is why the configuration is
    // read anew.
    QVERIFY(SessionConfigurator::getBellConfig(readConfig(kEntrance)).autoConfiguration);

    SRemoteStation fromDevice = station("Keep?", "ipnotify", "1.2.3.4", "sip:a@b");
    // Id, address, type and flag are taken over from the device, but the SIP account was chosen by
    // the user and has to stay.
    QVERIFY(SessionConfigurator::updateRemoteStation(readConfig(kEntrance), fromDevice, devices.first()));
    QCOMPARE(fromDevice.id, devices.firstKey());
    QCOMPARE(fromDevice.address, devices.first().address);
    QCOMPARE(fromDevice.type, QStringLiteral("doorstation"));
    QCOMPARE(fromDevice.sipAccount, QStringLiteral("sip:a@b"));
    QVERIFY(fromDevice.flag);

    // A second run refreshes the device instead of adding it again.
    QVERIFY(manager.startAutoConfiguration(kEntrance, { kSide }, 1, 0x40));
    // The spy is not cleared between the runs, so it counts both.
    QTRY_COMPARE(done.count(), 2);
    QCOMPARE(SessionConfigurator::getRingDevs(readConcierge(kEntrance)).size(), 1);
}

// The master looks for devices and modules for its search time on the
// clock; cancelled meanwhile, it reports nothing.
void TestDoorStationData::automaticConfigurationTakesItsSearchTime()
{
    tq::FakeClock clock;
    // From here time moves only through clock.advance(), which lets the test stop one millisecond
    // short of the end.
    tq::Clock::setInstance(&clock);
    // A failing QCOMPARE or QVERIFY returns from the function at once, so the real clock is put
    // back by a destructor. As restore is declared after clock it is destroyed first, and the
    // clock pointer never outlives the fake.
    struct Restore
    {
        ~Restore() { tq::Clock::setInstance(nullptr); }
    } restore;
    tq::sim::SimNetwork::instance()->camera(kEntrance)->moduleSearch = 3000;
    ConfigurationManager manager;
    QSignalSpy done(&manager, SIGNAL(autoConfigurationDone(tq::NodeID, bool)));
    QSignalSpy cancelled(&manager, SIGNAL(userCancelled()));
    QVERIFY(manager.startAutoConfiguration(kEntrance, {}, 4, 0x40));
    // Lets pending events run before the time is moved and again before the counts are checked;
    // otherwise a count of 0 could just mean that the signal had not been delivered yet.
    orvanetest::settle();
    // The search takes 3000, so at 2999 nothing may be reported, and the one further step, 2999 +
    // 1 = 3000, has to finish it.
    clock.advance(2999);
    orvanetest::settle();
    QCOMPARE(done.count(), 0);
    clock.advance(1);
    orvanetest::settle();
    QCOMPARE(done.count(), 1);
    QVERIFY(done.first().at(1).toBool());
    // value(0) gives an empty string when the journal has no entry, so the check below fails with
    // a message instead of reading past the list.
    const QString found = tq::sim::SimJournal::instance().details("autoConfigurationFound", kEntrance).value(0);
    QVERIFY2(found.startsWith("devices=door-side;modules=keypad,chimlet,vantry;"), qPrintable(found));

    QVERIFY(manager.startAutoConfiguration(kEntrance, {}, 4, 0x40));
    orvanetest::settle();
    clock.advance(1000);
    manager.cancelAutoConfiguration();
    // Cancelled at 1000, the run is now carried well past its end at 3000. The count of done stays
    // at the 1 of the first run, so no late report slipped through.
    clock.advance(5000);
    orvanetest::settle();
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(done.count(), 1);
}

void TestDoorStationData::ringCallsTheBellsStations_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<int>("bell");
    QTest::addColumn<QStringList>("calls");

    // The order of the calls counts as well: the comparison is between lists, in the order of the
    // rules.
    QTest::newRow("rules of the bell") << QString(kSide) << 0
                                       << QStringList{ "0:sipaudio:hall@sip.example.com", "0:ipnotify:192.168.0.10" };
    QTest::newRow("a bell without rules") << QString(kSide) << 1 << QStringList();
    // A concierge station takes its calls from the addressee's active profile, where the plain one
    // above takes them from the rules of the bell.
    QTest::newRow("active profile of the bell's addressee")
        << QString(kEntrance) << 0 << QStringList{ "0:sipaudio:desk@sip.example.com", "0:ipnotify:192.168.0.10" };
    QTest::newRow("addressee without profiles") << QString(kEntrance) << 1 << QStringList();
}

// A ring calls what the bell's rules (or the addressee's active profile)
// name, as the door station would; the journal tells whom.
void TestDoorStationData::ringCallsTheBellsStations()
{
    QFETCH(QString, camera);
    QFETCH(int, bell);
    QFETCH(QStringList, calls);

    QString why;
    QVERIFY2(tq::sim::SimEvents::instance()->raise(camera, tq::sim::SimEvent(tq::sim::SimEvent::eRing, 0, bell), &why),
             qPrintable(why));
    // An expected empty list is a real check too: a bell nobody has set up must ring without
    // calling anyone.
    QCOMPARE(tq::sim::SimJournal::instance().details("call", camera), calls);
}

void TestDoorStationData::malformedCameraRecordIsSkipped()
{
    const QJsonObject good = SBellAddressee().toJson();
    QJsonObject named = good;
    named.insert("name", "Gate");
    // One good record and two bad ones: in "2" the name is a number, and "x" is no addressee
    // number although its record is valid. Just key 1 may come through.
    SimDoorStation::of(kEntrance)->setConciergePart(
        "addressees", QJsonObject{ { "1", named }, { "2", QJsonObject{ { "name", 5 } } }, { "x", named } });
    auto* rules = dynamic_cast<StringProperty*>(
        SimCameraConfig::of(kSide)->properties().property(DoorStationProperties::kBellRules));
    // Inside the raw string the \n is a JSON escape, so the second station's name holds a real
    // line break once parsed. That alone makes the record malformed; the first one stays readable.
    rules->setValue(R"({"Orvane":{"0":[{"station":{"type":"ipnotify","address":"10.0.0.1"}},)"
                    R"({"station":{"type":"ipnotify","address":"10.0.0.2","name":"a\nb"}}]}})");

    orvanetest::LogCapture log(2);
    const Concierge concierge = readConcierge(kEntrance);
    QCOMPARE(SessionConfigurator::getBellAddressees(concierge, 4).keys(), QList<long>{ 1 });
    const QMap<long, QList<SBellRule>> read = SessionConfigurator::getBellsRules(readConfig(kSide), 0, kOwn);
    QCOMPARE(read.value(0).size(), 1);
    QCOMPARE(read.value(0).first().station.address, QStringLiteral("10.0.0.1"));
    const QStringList lines = log.messages(2);
    // The numbers are exact: one line for each skipped record, two at the entrance and one at the
    // side door. A skipped record must not take its neighbours with it.
    QCOMPARE(lines.filter("skipped a malformed record of door-entrance").size(), 2);
    QCOMPARE(lines.filter("skipped a malformed record of door-side").size(), 1);
    for (const QString& line : lines)
        QVERIFY2(!line.contains("a\nb"), qPrintable(line));
}

void TestDoorStationData::noSipPasswordInTheLog()
{
    const QStringList passwords = sipPasswords(kSide) + sipPasswords(kEntrance);
    // One account at the side door and two at the entrance. Without this check an empty list would
    // let the search below pass without looking for anything.
    QCOMPARE(passwords.size(), 3);
    for (const QString& password : passwords)
        QVERIFY(password.size() >= 6);
    // Started before the first session is read, so that reading, writing and committing are all
    // covered.
    orvanetest::LogCapture log(1);
    for (const char* camera : { kSide, kEntrance }) {
        const Config config = readConfig(camera);
        const Concierge concierge = readConcierge(camera);
        SessionConfigurator::getSipAccounts(config);
        const QList<SVoipProfileEntry> voip = SessionConfigurator::getVoipProfiles(config, false);
        // Both cameras must have at least one VoIP profile, since first() on an empty list is not
        // allowed.
        SessionConfigurator::writeVoipProfile(config, kOwn, voip.first().station, 30, voip.first().account, 0);
        SBellRule withAccount = rule(station("P", "sipaudio", "p@x.org", voip.first().account));
        SessionConfigurator::setBellsRules(config, 0, { { 0, { withAccount } } }, kOwn);
        SessionConfigurator::getBellsProfiles(config, concierge);
        // The result is of no interest here; what counts is what the commit writes to the log.
        commitConfig(config, { ePsNotificationActions, ePsVoip });
        // Writes the records through their own stream operators, since these can also bring an
        // account into the log.
        TQ_LOG(1) << L"test - " << withAccount << L" " << voip.first();
    }
    // An empty log would pass the loop below without a single comparison.
    QVERIFY(!log.lines().isEmpty());
    for (const QString& line : log.lines()) {
        for (const QString& password : passwords)
            QVERIFY2(!line.contains(password), qPrintable(line));
    }
}

void TestDoorStationData::simulationFileSetsTheData()
{
    const QByteArray file = R"([gate]
name = Gate
kind = concierge
firmware = 4.1.4.20
address = 10.0.0.50
password = "gate pw"
doorstation = {"config": {"bells": 2, "doorSensor": true}, "rules": {"0": [{"enabled": true, "chaining": 3, "delay": 25, "station": {"type": "ipnotify", "address": "10.0.0.2"}}]}, "accounts": [{"user": "gate", "domain": "sip.example.org", "password": "file pw"}], "addressees": {"5": {"module": 2, "name": "Top floor", "users": [1]}}, "users": {"1": {"name": "Dana"}}, "profiles": {"5": {"active": 0, "profiles": [{"name": "Always"}]}}, "messages": ["Hello"], "data": {"keypad": "trained"}}
)";
    const QString path = writeFile("door.ini", file);
    QString error;
    QVERIFY2(sim::SimNetwork::instance()->loadFile(path, &error), qPrintable(error));
    // Has to come after the load, because the camera "gate" is new with this file and the sessions
    // below need its login.
    orvanetest::storeNetworkLogins();
    const Config config = readConfig("gate");
    const Concierge concierge = readConcierge("gate");
    QCOMPARE(SessionConfigurator::getBellConfig(config), SBellConfig(false, 2, true, false));
    // The file names no owner for its rules, and they are found under the program's own name.
    QCOMPARE(SessionConfigurator::getBellsRules(config, 2, kOwn).value(0).first().delay, 25L);
    QCOMPARE(SessionConfigurator::getSipAccounts(config), QStringList{ "gate@sip.example.org" });
    // The addressee sits on module 2, so the count has to be 2 here; with a smaller one it would
    // be left out.
    QCOMPARE(SessionConfigurator::getBellAddressees(concierge, 2).value(5).name, QStringLiteral("Top floor"));
    QCOMPARE(SessionConfigurator::getBellsProfiles(config, concierge).value(5).profileName(0),
             QStringLiteral("Always"));
    QCOMPARE(SessionConfigurator::getBellUsers(concierge).value(1).name, QStringLiteral("Dana"));
    QCOMPARE(SessionConfigurator::getMessageTexts(config), QStringList{ "Hello" });
    QCOMPARE(SessionConfigurator::getConciergeData(concierge).keypad, QStringLiteral("trained"));
}

void TestDoorStationData::simulationFileRefusesBadData_data()
{
    // The kind is part of each row, as the same data can be right for one camera and wrong for
    // another. The problem is a piece of text the error message has to contain.
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("problem");
    QTest::newRow("not JSON") << QByteArray("doorstation") << QByteArray("{bells: 2}") << "not a JSON object";
    QTest::newRow("unknown part") << QByteArray("doorstation") << QByteArray(R"({"colour": 1})") << "unknown part";
    QTest::newRow("malformed record") << QByteArray("concierge")
                                      << QByteArray(R"({"addressees": {"1": {"module": 9, "name": "x"}}})")
                                      << "module";
    QTest::newRow("malformed account") << QByteArray("doorstation") << QByteArray(R"({"accounts": [{"user": "a"}]})")
                                       << "domain";
    // Even an empty object is refused here: the entry itself has no place on a camera of this
    // kind.
    QTest::newRow("no door station") << QByteArray("single") << QByteArray("{}") << "no door station";
}

void TestDoorStationData::simulationFileRefusesBadData()
{
    QFETCH(QByteArray, kind);
    QFETCH(QByteArray, data);
    QFETCH(QString, problem);
    const QByteArray file = "[gate]\nname = Gate\nkind = " + kind
        + "\nfirmware = 4.1.4.20\naddress = 10.0.0.50\npassword = pw\ndoorstation = " + data + "\n";
    const QString path = writeFile("bad-door.ini", file);
    QString error;
    QVERIFY(!sim::SimNetwork::instance()->loadFile(path, &error));
    QVERIFY2(error.startsWith(path + QStringLiteral(":7: ")), qPrintable(error));
    QVERIFY2(error.contains(problem), qPrintable(error));
}

ORVANE_TEST_MAIN(TestDoorStationData)
#include "tst_doorstationdata.moc"
