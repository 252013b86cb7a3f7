/*
 * Runs the config, concierge and recording sessions, and the devices of single cameras, against a
 * simulated network. A test prepares the simulated camera or its dispatcher, calls a session or
 * device method and lets the event loop bring the answer, which a QSignalSpy records. It then
 * compares the reports with the state the session keeps and, where something was written, with the
 * values the camera holds. The simulation is shared by the whole process, so it is reset before
 * each test.
 */
#include "support/TestEnvironment.h"

#include "basis/Connect.h"
#include "TOptions.h"
#include "devicedriverkit/ConciergeSession.h"
#include "devicedriverkit/ConfigSession.h"
#include "devicedriverkit/HttpNodeDevice.h"
#include "deviceproperties/Properties.h"
#include "devicedriverkit/RecordingDiskSession.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimDispatcher.h"
#include "sim/SimJournal.h"
#include "support/SimFixture.h"

#include <QSignalSpy>

#include <boost/make_shared.hpp>
#include <boost/pointer_cast.hpp>

using tq::sim::SimCameraConfig;
using tq::sim::SimCameraConfigPtr;
using tq::sim::SimDispatcher;
using tq::sim::SimJournal;
using namespace orvanetest::demo;
using orvanetest::resetSimulation;
using orvanetest::settle;

Q_DECLARE_METATYPE(QVector<int>)

namespace {

// The display mode and the sharpness arrive with ePsImage, so a test that needs only these can
// retrieve that one set.
const quint32 kDisplayMode = 0x7000004;   // string options, per lens
const quint32 kImageSize = 0x7000001;     // string options, one value
const quint32 kSharpness = 0x2000000;     // long

// The sets and flags of a report spy, in order.
QVector<int> reportedSets(const QSignalSpy& spy)
{
    QVector<int> sets;
    // Argument 0 of a report is the success flag, 1 the property set and 2 the status. The
    // retrieved and committed signals of ConfigSession share this order, so the helper serves
    // spies on both.
    for (const QList<QVariant>& report : spy)
        sets.append(report.at(1).value<tq::EPropertySet>());
    return sets;
}

// Plain numbers let a list be compared with the literals used below: ePsImage is 0, ePsEvents 2
// and the closing ePsRetrieveComplete 36. The order is kept, because the tests check it as well.
QVector<int> asInts(const tq::PropertySetList& sets)
{
    QVector<int> numbers;
    for (tq::EPropertySet set : sets)
        numbers.append(int(set));
    return numbers;
}

QString selected(tq::HasProperties& source, quint32 id, int lens)
{
    const tq::StringOptionsProperty* property = source.property(tq::EStringOptionsProperty(id), lens);
    return property ? property->value().getSelectedValue() : QStringLiteral("<none>");
}

} // namespace

class TestSessions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void retrieveReportsEverySetThenCompletion_data();
    void retrieveReportsEverySetThenCompletion();
    void retrieveFailures_data();
    void retrieveFailures();
    void heldAnswerComesOnlyWhenReleased();
    void droppedAnswerNeverComes();

    void perLensValuesThroughTheSession();
    void commitWritesTheSetsAndEndsWithCompletion();
    void commitFailure_data();
    void commitFailure();
    void commitOfAnUnreadSetKeepsTheCameraValues();
    void commitTakesTheValuesOfTheCall();

    void deviceActivationReportsOnce_data();
    void deviceActivationReportsOnce();
    void customRequest_data();
    void customRequest();
    void conciergeReadAsksForActivation();
    void recordingTargetCommit();
};

void TestSessions::initTestCase()
{
    qRegisterMetaType<QVector<int>>();
}

void TestSessions::init()
{
    // Held or dropped answers, lost cameras, changed values and journal entries would otherwise
    // carry over into the next test or data row.
    resetSimulation();
}

void TestSessions::retrieveReportsEverySetThenCompletion_data()
{
    QTest::addColumn<QString>("camera");
    QTest::newRow("single lens") << QString(kGarden);
    QTest::newRow("two lenses") << QString(kLobby);
    QTest::newRow("concierge door station") << QString(kEntrance);
}

void TestSessions::retrieveReportsEverySetThenCompletion()
{
    QFETCH(QString, camera);
    tq::ConfigSession session(camera);
    QSignalSpy spy(&session, SIGNAL(retrieved(bool, tq::EPropertySet, tq::ArcStatusInfo)));
    // The expected reports are derived from this list, so the test fits cameras with different
    // sets. The completion is not part of it and is added by hand below.
    const tq::PropertySetList sets = session.propertySets();
    QVERIFY(sets.contains(tq::ePsImage));
    QVERIFY(!sets.contains(tq::ePsRetrieveComplete));
    QCOMPARE(session.propertySetStatus(tq::ePsImage), tq::eArcNotRetrieved);

    session.retrieve(true);
    // Nothing is answered inside the call; the sets are being read.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(session.propertySetStatus(tq::ePsImage), tq::eArcRetrieving);
    QCOMPARE(session.propertySetStatus(tq::ePsRetrieveComplete), tq::eArcRetrieving);

    // One report for each set plus one for the completion, which comes last and tells a caller
    // that nothing more follows.
    QTRY_COMPARE(spy.count(), sets.size() + 1);
    QVector<int> expected = asInts(sets);
    expected.append(tq::ePsRetrieveComplete);
    QCOMPARE(reportedSets(spy), expected);
    for (const QList<QVariant>& report : spy) {
        QVERIFY(report.at(0).toBool());
        const tq::ArcStatusInfo status = report.at(2).value<tq::ArcStatusInfo>();
        QCOMPARE(status.status, tq::eArcReady);
        QCOMPARE(status.nodeID, camera);
    }
    for (tq::EPropertySet set : sets)
        QCOMPARE(session.propertySetStatus(set), tq::eArcReady);
    QCOMPARE(session.status(), tq::eSsReady);
    QVERIFY(session.property(tq::ELongProperty(kSharpness)));
    // However many sets are read, the journal holds a single retrieve for the camera.
    QCOMPARE(SimJournal::instance().details("retrieve", camera).size(), 1);
}

void TestSessions::retrieveFailures_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<bool>("imageSetOk");
    // Only the events set fails here, so the image set is still read. The other two causes fail
    // the whole answer, and with it both sets.
    QTest::newRow("one set fails") << "failingSet" << true;
    QTest::newRow("answer made to fail") << "failNext" << false;
    QTest::newRow("camera lost") << "offline" << false;
}

void TestSessions::retrieveFailures()
{
    QFETCH(QString, cause);
    QFETCH(bool, imageSetOk);
    const SimCameraConfigPtr config = SimCameraConfig::of(kGarden);
    if (cause == "failingSet")
        config->failingSets.insert(tq::ePsEvents);
    else if (cause == "failNext")
        SimDispatcher::instance()->failNext(kGarden, SimDispatcher::eRetrieve);
    else
        tq::sim::SimNetwork::instance()->loseCamera(kGarden);

    tq::ConfigSession session(kGarden);
    QSignalSpy spy(&session, SIGNAL(retrieved(bool, tq::EPropertySet, tq::ArcStatusInfo)));
    session.retrievePropertySets({ tq::ePsImage, tq::ePsEvents }, false);
    // A failed retrieve still reports each requested set and then the completion, three reports in
    // all, so whoever waits for the completion is not left waiting.
    QTRY_COMPARE(spy.count(), 3);
    QCOMPARE(reportedSets(spy), (QVector<int>{ 0, 2, 36 }));
    QCOMPARE(spy.at(0).at(0).toBool(), imageSetOk);
    QVERIFY(!spy.at(1).at(0).toBool());
    QCOMPARE(spy.at(1).at(2).value<tq::ArcStatusInfo>().status, tq::eArcError);
    QVERIFY(spy.at(1).at(2).value<tq::ArcStatusInfo>().errorData.isError());
    // The completion fails as soon as one set has failed: with "one set fails" the flags are true,
    // false, false.
    QVERIFY(!spy.at(2).at(0).toBool());
    QCOMPARE(session.propertySetStatus(tq::ePsEvents), tq::eArcError);
    QCOMPARE(session.propertySetStatus(tq::ePsRetrieveComplete), tq::eArcError);
    QCOMPARE(session.propertySetStatus(tq::ePsImage), imageSetOk ? tq::eArcReady : tq::eArcError);
    // What failed was not read.
    QVERIFY(!session.property(tq::EStringOptionsProperty(0x7002000)));
}

void TestSessions::heldAnswerComesOnlyWhenReleased()
{
    // From here on answers wait in the dispatcher until they are released, which gives the test a
    // stable moment between request and answer.
    SimDispatcher::instance()->setHolding(true);
    tq::ConfigSession session(kGarden);
    QSignalSpy spy(&session, SIGNAL(retrieved(bool, tq::EPropertySet, tq::ArcStatusInfo)));
    session.retrievePropertySets({ tq::ePsImage }, true);
    settle();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(SimDispatcher::instance()->heldCount(kGarden, SimDispatcher::eRetrieve), 1);
    QCOMPARE(session.propertySetStatus(tq::ePsImage), tq::eArcRetrieving);

    // A failure asked for while the answer is held applies to it.
    SimDispatcher::instance()->failNext(kGarden, SimDispatcher::eRetrieve);
    // Releasing only queues the answer; the spy still counts 0 straight afterwards and reaches 2,
    // the image set and the completion, once events are processed.
    QVERIFY(SimDispatcher::instance()->releaseOne(kGarden));
    QCOMPARE(spy.count(), 0); // released answers also come through the event loop
    QTRY_COMPARE(spy.count(), 2);
    QVERIFY(!spy.last().at(0).toBool());
    // Returns false because the only held answer has been released, so the retrieve left nothing
    // else behind.
    QVERIFY(!SimDispatcher::instance()->releaseOne());
}

void TestSessions::droppedAnswerNeverComes()
{
    tq::ConfigSession session(kGarden);
    QSignalSpy spy(&session, SIGNAL(retrieved(bool, tq::EPropertySet, tq::ArcStatusInfo)));
    // Applies to one retrieve only: the image request loses its answer, the events request after
    // it is served normally.
    SimDispatcher::instance()->dropNext(kGarden, SimDispatcher::eRetrieve);
    session.retrievePropertySets({ tq::ePsImage }, true);
    session.retrievePropertySets({ tq::ePsEvents }, true);
    // Only the second retrieve is answered.
    QTRY_COMPARE(spy.count(), 2);
    settle();
    QCOMPARE(reportedSets(spy), (QVector<int>{ 2, 36 }));
    // The completion of the second retrieve does not settle the first one. A set whose answer is
    // lost stays in eArcRetrieving and is not turned into an error.
    QCOMPARE(session.propertySetStatus(tq::ePsImage), tq::eArcRetrieving);
}

void TestSessions::perLensValuesThroughTheSession()
{
    const SimCameraConfigPtr config = SimCameraConfig::of(kLobby);
    tq::HasProperties camera;
    // The camera's map is placed in a HasProperties for its lookup by property and lens, and is
    // assigned back after the change. This has to happen before the session retrieves, or lens 1
    // would not be read as "pip".
    camera.propertyMap() = config->properties();
    auto* lensOne = camera.property(tq::EStringOptionsProperty(kDisplayMode), 1);
    QVERIFY(lensOne);
    lensOne->value().setSelectedValue("pip");
    config->properties() = camera.propertyMap();

    tq::ConfigSession session(kLobby);
    QSignalSpy spy(&session, SIGNAL(retrieved(bool, tq::EPropertySet, tq::ArcStatusInfo)));
    session.retrievePropertySets({ tq::ePsImage }, true);
    QTRY_COMPARE(spy.count(), 2);

    // One context per lens. Lens 0 still has "simple" while lens 1 has the "pip" set above, so
    // mixing up the lenses would show.
    QCOMPARE(session.contextCount(0), 2);
    QCOMPARE(selected(session, kDisplayMode, 0), QString("simple"));
    QCOMPARE(selected(session, kDisplayMode, 1), QString("pip"));
    // A property without per-lens values answers every lens with its one value.
    QCOMPARE(selected(session, kImageSize, 1), selected(session, kImageSize, 0));

    // Changing lens 0 in the session and committing leaves lens 1 alone.
    session.property(tq::EStringOptionsProperty(kDisplayMode), 0)->value().setSelectedValue("piz");
    QSignalSpy commits(&session, SIGNAL(committed(bool, tq::EPropertySet, tq::ArcStatusInfo)));
    session.commitPropertySets({ tq::ePsImage }, true, true);
    QTRY_COMPARE(commits.count(), 2);
    // Loaded from the camera's own map and not from the session, so it shows what was really
    // written: lens 0 went from "simple" to "piz", lens 1 kept "pip".
    tq::HasProperties after;
    after.propertyMap() = config->properties();
    QCOMPARE(selected(after, kDisplayMode, 0), QString("piz"));
    QCOMPARE(selected(after, kDisplayMode, 1), QString("pip"));
}

void TestSessions::commitWritesTheSetsAndEndsWithCompletion()
{
    tq::ConfigSession session(kGarden);
    QSignalSpy retrieved(&session, SIGNAL(retrieved(bool, tq::EPropertySet, tq::ArcStatusInfo)));
    session.retrievePropertySets({ tq::ePsImage, tq::ePsEvents }, true);
    QTRY_COMPARE(retrieved.count(), 3);

    tq::LongProperty* sharpness = session.property(tq::ELongProperty(kSharpness));
    sharpness->setValue(9);
    session.property(tq::EStringOptionsProperty(0x7002006))->value().setSelectedValue("audio");
    // Just the image set counts as changed, yet the commit below names the events set too and both
    // are written: commitPropertySets goes by the list it is given, not by this one.
    QCOMPARE(session.changedPropertySets(), (tq::PropertySetList{ tq::ePsImage }));

    QSignalSpy spy(&session, SIGNAL(committed(bool, tq::EPropertySet, tq::ArcStatusInfo)));
    // The events set is named first on purpose. Reports and journal both show 2 before 0, so the
    // order of the call is kept and not sorted by number.
    session.commitPropertySets({ tq::ePsEvents, tq::ePsImage }, true, true);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(session.propertySetStatus(tq::ePsImage), tq::eArcCommiting);
    QTRY_COMPARE(spy.count(), 3);
    QCOMPARE(reportedSets(spy), (QVector<int>{ 2, 0, 36 }));
    for (const QList<QVariant>& report : spy)
        QVERIFY(report.at(0).toBool());

    const SimCameraConfigPtr config = SimCameraConfig::of(kGarden);
    tq::HasProperties camera;
    camera.propertyMap() = config->properties();
    QCOMPARE(camera.property(tq::ELongProperty(kSharpness))->value(), 9L);
    QCOMPARE(selected(camera, 0x7002006, 0), QString("audio"));
    // A successful commit makes the committed values the new baseline; after a failed one the set
    // stays listed as changed, as commitFailure shows.
    QVERIFY(session.changedPropertySets().isEmpty());
    QCOMPARE(SimJournal::instance().details("commit", kGarden), QStringList{ "sets=2,0;flag=1;notify=1" });
}

void TestSessions::commitFailure_data()
{
    QTest::addColumn<QString>("cause");
    QTest::newRow("camera refuses") << "refuses";
    QTest::newRow("answer made to fail") << "failNext";
}

void TestSessions::commitFailure()
{
    QFETCH(QString, cause);
    tq::ConfigSession session(kGarden);
    QSignalSpy retrieved(&session, SIGNAL(retrieved(bool, tq::EPropertySet, tq::ArcStatusInfo)));
    session.retrievePropertySets({ tq::ePsImage }, true);
    QTRY_COMPARE(retrieved.count(), 2);

    // The cause is set up only after the retrieve has finished, so the session starts from values
    // properly read and just the commit fails.
    const SimCameraConfigPtr config = SimCameraConfig::of(kGarden);
    if (cause == "refuses")
        config->refusesCommits = true;
    else
        SimDispatcher::instance()->failNext(kGarden, SimDispatcher::eCommit);
    session.property(tq::ELongProperty(kSharpness))->setValue(1);

    QSignalSpy spy(&session, SIGNAL(committed(bool, tq::EPropertySet, tq::ArcStatusInfo)));
    session.commitPropertySets({ tq::ePsImage }, true, true);
    QTRY_COMPARE(spy.count(), 2);
    // As with a retrieve, a failed commit reports the set and then the completion, both with a
    // false flag.
    QCOMPARE(reportedSets(spy), (QVector<int>{ 0, 36 }));
    QVERIFY(!spy.at(0).at(0).toBool());
    QVERIFY(!spy.at(1).at(0).toBool());
    QCOMPARE(spy.at(1).at(2).value<tq::ArcStatusInfo>().status, tq::eArcError);
    QCOMPARE(session.propertySetStatus(tq::ePsImage), tq::eArcError);
    tq::HasProperties camera;
    camera.propertyMap() = config->properties();
    // The camera still holds its former sharpness of 5, while the session holds the 1 that was
    // refused.
    QCOMPARE(camera.property(tq::ELongProperty(kSharpness))->value(), 5L);
    // The change stays in the session for another try.
    QCOMPARE(session.changedPropertySets(), (tq::PropertySetList{ tq::ePsImage }));
}

void TestSessions::commitOfAnUnreadSetKeepsTheCameraValues()
{
    tq::ConfigSession session(kGarden);
    // Set 1 was never read; the session creates one property of it.
    auto* created = dynamic_cast<tq::StringOptionsProperty*>(session.createProperty(0x7001002));
    QVERIFY(created);
    created->value().setSelectedValue("on");
    QSignalSpy spy(&session, SIGNAL(committed(bool, tq::EPropertySet, tq::ArcStatusInfo)));
    // The session knows a single property of this set, the camera several. The commit must merge
    // it into the camera's set; replacing the whole set would remove 0x7001003 and 0x7001000,
    // which are looked up below.
    session.commitPropertySets({ tq::ePsExposure }, true, true);
    QTRY_COMPARE(spy.count(), 2);
    QVERIFY(spy.last().at(0).toBool());

    tq::HasProperties camera;
    camera.propertyMap() = SimCameraConfig::of(kGarden)->properties();
    QCOMPARE(selected(camera, 0x7001002, 0), QString("on"));
    QVERIFY(camera.property(tq::EStringOptionsProperty(0x7001003), 0)); // still there
    QVERIFY(camera.property(tq::EStringOptionsProperty(0x7001000), 0));
}

void TestSessions::commitTakesTheValuesOfTheCall()
{
    tq::ConfigSession session(kGarden);
    QSignalSpy retrieved(&session, SIGNAL(retrieved(bool, tq::EPropertySet, tq::ArcStatusInfo)));
    session.retrievePropertySets({ tq::ePsImage }, true);
    QTRY_COMPARE(retrieved.count(), 2);
    // Switched on after the retrieve, which would otherwise be held as well. Holding keeps the
    // commit open, so that the second setValue falls between the call and its answer.
    SimDispatcher::instance()->setHolding(true);
    session.property(tq::ELongProperty(kSharpness))->setValue(2);
    QSignalSpy spy(&session, SIGNAL(committed(bool, tq::EPropertySet, tq::ArcStatusInfo)));
    session.commitPropertySets({ tq::ePsImage }, true, true);
    session.property(tq::ELongProperty(kSharpness))->setValue(8); // after the call
    SimDispatcher::instance()->releaseAll();
    // The values are taken when commitPropertySets is called: sharpness is 2 at that moment and 8
    // before the answer is released, and the camera ends up with 2. A caller may therefore go on
    // editing during a commit.
    QTRY_COMPARE(spy.count(), 2);
    tq::HasProperties camera;
    camera.propertyMap() = SimCameraConfig::of(kGarden)->properties();
    QCOMPARE(camera.property(tq::ELongProperty(kSharpness))->value(), 2L);
}

void TestSessions::deviceActivationReportsOnce_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("code");
    // The store's entry afterwards: its state (-1: no entry) and login user.
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("user");
    const int refused = tq::NodeDevice::eErrorLoginRefused;
    QTest::newRow("unknown camera entered, factory login taken")
        << "answering" << int(tq::eDsReady) << 0 << int(tq::eNodeStateReachable) << "admin";
    // A camera that does not answer is not entered in the store, hence state -1 and no user.
    QTest::newRow("lost") << "lost" << int(tq::eDsError) << int(tq::NodeDevice::eErrorNotAnswering) << -1 << "";
    // A refused login is not removed from the store: the entry keeps its user "admin" and only its
    // state asks for authentication.
    QTest::newRow("stored login refused")
        << "wrongLogin" << int(tq::eDsError) << refused << int(tq::eNodeStateAuthenticationRequired) << "admin";
    QTest::newRow("stored login accepted")
        << "rightLogin" << int(tq::eDsReady) << 0 << int(tq::eNodeStateReachable) << "admin";
    // The camera answered, so it gets an entry, but the factory login it refused is not kept there
    // and the user stays empty.
    QTest::newRow("no stored login, camera refuses the factory login")
        << "factoryRefused" << int(tq::eDsError) << refused << int(tq::eNodeStateAuthenticationRequired) << "";
}

void TestSessions::deviceActivationReportsOnce()
{
    QFETCH(QString, situation);
    QFETCH(int, status);
    QFETCH(int, code);
    QFETCH(int, state);
    QFETCH(QString, user);
    if (situation == "factoryRefused")
        tq::sim::SimNetwork::instance()->camera(kGarden)->password = QStringLiteral("changed-by-its-owner");
    if (situation == "lost")
        tq::sim::SimNetwork::instance()->loseCamera(kGarden);
    // In the other situations the store has no entry for the camera and activation has to manage
    // without a stored login. The entry must be inserted before the device is activated.
    if (situation == "wrongLogin" || situation == "rightLogin") {
        auto node = boost::make_shared<tq::IPDeviceNode>(kGarden);
        const tq::sim::SimCameraPtr camera = tq::sim::SimNetwork::instance()->camera(kGarden);
        // The user name is right in both cases and only the password differs, which is why both
        // rows expect "admin".
        node->setLogin(camera->user, situation == "rightLogin" ? camera->password : QStringLiteral("other"));
        QVERIFY(tq::NodeDB::getDB()->insertNode(node));
    }

    const boost::shared_ptr<tq::INodeDevice> device = tq::NodeDevice::nodeDevice(kGarden);
    QVERIFY(device);
    QCOMPARE(tq::NodeDevice::nodeDevice(kGarden), device); // one per camera
    // INodeDevice is an interface without the signal, so the spy needs the QObject behind it.
    auto* object = dynamic_cast<QObject*>(device.get());
    QSignalSpy spy(object, SIGNAL(statusChanged(bool, tq::DeviceStatusInfo)));
    device->activate(true);
    device->activate(true); // while it activates: no second activation
    QCOMPARE(device->status().status, tq::eDsActivating);
    QCOMPARE(spy.count(), 0);
    QTRY_COMPARE(spy.count(), 1);
    // Waiting for one report alone would not notice a second one; settling first gives the
    // repeated activate() a chance to show up in the count.
    settle();
    QCOMPARE(spy.count(), 1);
    const tq::DeviceStatusInfo reported = spy.at(0).at(1).value<tq::DeviceStatusInfo>();
    QCOMPARE(int(reported.status), status);
    QCOMPARE(reported.errorData.code(), code);
    QCOMPARE(spy.at(0).at(0).toBool(), status == tq::eDsReady);
    QCOMPARE(reported.nodeID, QString(kGarden));
    // The software version becomes known through a successful activation, so after an error it
    // must still be invalid.
    QCOMPARE(device->softwareVersion().isValid(), status == tq::eDsReady);
    QVERIFY(!tq::NodeDevice::nodeDevice("no-such-camera"));
    // A camera without an entry gives a null pointer, and the cast passes it on as null. The
    // comparisons below turn that into -1 and an empty user.
    const auto entry = boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(kGarden));
    QCOMPARE(entry ? entry->state() : -1, state);
    QCOMPARE(entry ? entry->userName() : QString(), user);
    // The factory login taken stays with the entry: the next discovery
    // refresh finds the camera accessible as before.
    if (situation == "answering") {
        QVERIFY(tq::NodeDB::getDB()->refreshNode(kGarden));
        QCOMPARE(tq::NodeDB::getDB()->node(kGarden)->state(), state);
    }
}

void TestSessions::customRequest_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("error");
    QTest::addColumn<int>("httpStatus");
    QTest::newRow("served") << "served" << false << 200;
    QTest::newRow("camera answers with an error") << "status500" << true << 500;
    // No HTTP answer arrives at all, so the status code is 0, unlike the 500 of a camera that does
    // answer.
    QTest::newRow("camera lost") << "lost" << true << 0;
}

void TestSessions::customRequest()
{
    QFETCH(QString, situation);
    QFETCH(bool, error);
    QFETCH(int, httpStatus);
    const QString path("/admin/rcontrol?action=generate_reference_image");
    if (situation == "status500")
        SimCameraConfig::of(kGarden)->requestStatus = 500;
    if (situation == "lost")
        tq::sim::SimNetwork::instance()->loseCamera(kGarden);

    // Custom requests belong to the HTTP device, not to the general interface that nodeDevice()
    // returns.
    auto device = boost::dynamic_pointer_cast<tq::HttpNodeDevice>(tq::NodeDevice::nodeDevice(kGarden));
    QVERIFY(device);
    QSignalSpy spy(device.get(), SIGNAL(requestFinished(tq::NodeID, tq::RequestID, tq::HttpResponse)));
    const tq::RequestID id = device->sendCustomRequest(tq::NodeUrl(path, 0, QByteArray()));
    // The ID is returned before the answer arrives, so a caller can store it and match it against
    // requestFinished.
    QVERIFY(id != 0);
    QCOMPARE(spy.count(), 0);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QString(kGarden));
    QCOMPARE(spy.at(0).at(1).value<tq::RequestID>(), id);
    const tq::HttpResponse response = spy.at(0).at(2).value<tq::HttpResponse>();
    QCOMPARE(response.isError(), error);
    QCOMPARE(response.statusCode(), httpStatus);
    QCOMPARE(response.request(), path);
    // The camera's list holds what reached it, the journal what was sent. For a lost camera the
    // first is empty while the second still has the path.
    QCOMPARE(SimCameraConfig::of(kGarden)->requests(), situation == "lost" ? QStringList() : QStringList{ path });
    QCOMPARE(SimJournal::instance().details("request", kGarden), QStringList{ path });
    // The same path gets a new ID on each sending, so two equal requests can be told apart. This
    // is done last because it adds another request to the counts checked above.
    QVERIFY(device->sendCustomRequest(tq::NodeUrl(path)) != id);
}

void TestSessions::conciergeReadAsksForActivation()
{
    tq::ConciergeSession session(kEntrance);
    QSignalSpy reads(&session, SIGNAL(readFinished(bool, tq::SessionStatusInfo)));
    QSignalSpy states(&session, SIGNAL(statusChanged(bool, tq::SessionStatusInfo)));
    session.read();
    QTRY_COMPARE(reads.count(), 1);
    // Reading does not activate by itself: the first read finishes with eSsNotActivated, and the
    // caller has to call startActivation(), wait for statusChanged and read again.
    QCOMPARE(reads.at(0).at(1).value<tq::SessionStatusInfo>().status, tq::eSsNotActivated);
    session.startActivation();
    QTRY_COMPARE(states.count(), 1);
    QVERIFY(states.at(0).at(0).toBool());
    QCOMPARE(states.at(0).at(1).value<tq::SessionStatusInfo>().status, tq::eSsReady);
    session.read();
    // The spy keeps the first report, so the second read is complete at a count of 2 and its
    // result is at index 1.
    QTRY_COMPARE(reads.count(), 2);
    QCOMPARE(reads.at(1).at(1).value<tq::SessionStatusInfo>().status, tq::eSsReady);

    // A camera without concierge fails.
    tq::ConciergeSession other(kGarden);
    QSignalSpy otherReads(&other, SIGNAL(readFinished(bool, tq::SessionStatusInfo)));
    other.read();
    QTRY_COMPARE(otherReads.count(), 1);
    QVERIFY(!otherReads.at(0).at(0).toBool());
}

void TestSessions::recordingTargetCommit()
{
    tq::RecordingDiskSession session(kGarden);
    QSignalSpy states(&session, SIGNAL(statusChanged(bool, tq::SessionStatusInfo)));
    // The storages and the active one are looked at only after activation has reported ready.
    session.startActivation();
    QTRY_COMPARE(states.count(), 1);
    QCOMPARE(session.status(), tq::eSsReady);
    QCOMPARE(session.storages().value("sd"), QString("SD card"));
    QCOMPARE(session.activeStorage(), QString("sd"));
    // A name that is not among the storages is refused, whereas offStorage() is accepted as a
    // choice.
    QVERIFY(!session.setActiveStorage("nowhere"));
    QVERIFY(session.setActiveStorage(session.offStorage()));

    QSignalSpy commits(&session, SIGNAL(committed(bool, tq::SessionStatusInfo)));
    session.commit(true, false);
    // This committed signal carries no property set, and the commit gives one report instead of a
    // report per set and a completion.
    QTRY_COMPARE(commits.count(), 1);
    QVERIFY(commits.at(0).at(0).toBool());
    QCOMPARE(SimCameraConfig::of(kGarden)->activeStorage, session.offStorage());
}

// The test class is declared in this source file and not in a header, so the moc output has to be
// included after it.
ORVANE_TEST_MAIN(TestSessions)
#include "tst_sessions.moc"
