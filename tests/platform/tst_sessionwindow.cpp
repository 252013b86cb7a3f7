/*
 * Drives a session window against simulated cameras and checks which callbacks reach it, in which
 * order, and what its commits leave in the camera and in the simulation's journal. A recording
 * subclass of the window keeps the callbacks as text, and the tests compare that text with an
 * expected list. Most tests retrieve a camera first and wait for "enableProperties:36" before they
 * change or commit anything. Callbacks arrive through the event loop, so results are awaited,
 * never read straight after a call. The simulated cameras are shared by all tests and are reset
 * before each one.
 */
#include "support/TestEnvironment.h"

#include "sessionwindow/SessionConfigurator.h"
#include "sessionwindow/SessionWindow.h"
#include "TOptions.h"
#include "deviceproperties/Properties.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimDispatcher.h"
#include "sim/SimJournal.h"
#include "support/LogCapture.h"
#include "support/SimFixture.h"

#include <QSignalSpy>

using tq::sim::SimCameraConfig;
using tq::sim::SimCameraConfigPtr;
using tq::sim::SimDispatcher;
using tq::sim::SimJournal;
using namespace orvanetest::demo;
using orvanetest::resetSimulation;
using orvanetest::settle;

namespace {

// Expected values below rest on this range and default: one step up from 5 gives 6, shown as 60
// percent, and 11 is refused.
const quint32 kSharpness = 0x2000000;     // long 0..10, default 5
const quint32 kImageSize = 0x7000001;     // string options
const quint32 kFrameRateLimit = 0x6000003; // long options
const quint32 kRecordFullImage = 0x2001;  // bool, set 2

// A window that writes down every callback: "name" or "name:set".
class RecordingWindow : public tq::SessionWindow
{
public:
    // In order of arrival and for all cameras together; callsOf() picks out one camera. Tests
    // clear it after the retrieve so that they compare only what follows.
    QStringList calls;
    // What retrieveProperties() answers once wantedSet is true. The flag is separate because an
    // empty list is an answer under test and so cannot stand for "not set".
    QVector<tq::EPropertySet> wanted;
    bool wantedSet = false;
    QList<QList<int>> values; // showPropertyValue: set, property, percent, value, lens

    // The camera goes last, behind an '@', because callsOf() finds and cuts it off as a suffix.
    void note(const QString& name, const tq::NodeID& node) { calls.append(name + QLatin1Char('@') + node); }

    QVector<tq::EPropertySet> retrieveProperties(const tq::NodeID& node) override
    {
        // Noted before the answer is chosen, so the question shows up in the list even when the
        // answer is empty.
        note("retrieveProperties", node);
        return wantedSet ? wanted : tq::SessionWindow::retrieveProperties(node);
    }
    void showBusyState(const tq::NodeID& node) override { note("showBusyState", node); }
    void hideBusyState(const tq::NodeID& node) override { note("hideBusyState", node); }
    void showBusyBackgroundState(const tq::NodeID& node) override { note("showBusyBackgroundState", node); }
    void hideBusyBackgroundState(const tq::NodeID& node) override { note("hideBusyBackgroundState", node); }
    void showBusyBackgroundError(const tq::NodeID& node) override { note("showBusyBackgroundError", node); }
    void showPropertyValue(const tq::NodeID& node, tq::EPropertySet set, int property, int percent, int value,
                           int lens) override
    {
        note("showPropertyValue", node);
        values.append({ int(set), property, percent, value, lens });
    }
    void nodeCommitted(const tq::NodeID& node) override { note("nodeCommitted", node); }
    void enableProperties(const tq::NodeID& node, tq::EPropertySet set) override
    {
        // The set number stands before the '@', so callsOf() leaves "enableProperties:0", the same
        // form that enableCalls() builds.
        calls.append(QStringLiteral("enableProperties:%1@%2").arg(int(set)).arg(node));
    }
    void enableDevice(const tq::NodeID& node) override { note("enableDevice", node); }
    void enableConcierge(const tq::NodeID& node) override { note("enableConcierge", node); }
    void enableRecording(const tq::NodeID& node) override { note("enableRecording", node); }
    void nodeError(const tq::NodeID& node) override { note("nodeError", node); }
    void retrieveError(const tq::NodeID& node) override { note("retrieveError", node); }

    // The calls without the camera, for one camera.
    QStringList callsOf(const QString& node) const
    {
        QStringList result;
        // The '@' is part of the suffix, so a camera named "b" does not pick up the calls of one
        // named "ab".
        const QString suffix = QLatin1Char('@') + node;
        for (const QString& call : calls) {
            if (call.endsWith(suffix))
                result.append(call.left(call.size() - suffix.size()));
        }
        return result;
    }
};

// The entries expected for these sets, in the order given: {0, 3} becomes "enableProperties:0",
// "enableProperties:3".
QStringList enableCalls(const QVector<int>& sets)
{
    QStringList calls;
    for (int set : sets)
        calls.append(QStringLiteral("enableProperties:%1").arg(set));
    return calls;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot of the same name.
class TestSessionWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void retrieveCallbacksInOrder_data();
    void retrieveCallbacksInOrder();
    void retrieveFailureEndsWithRetrieveError();
    void nothingIsRetrievedForAnEmptySetList();
    void deviceThatCannotBeActivatedReportsNodeError();
    void cancelledRetrieveCallsNothingMore();
    void eventCacheFailure();

    void commitCallbacksInOrder_data();
    void commitCallbacksInOrder();
    void commitJournal();

    void setPropertyRefusesWhatIsNotOffered_data();
    void setPropertyRefusesWhatIsNotOffered();
    void incrementAndShowProperty();
    void defaultPropertyRestoresTheFactoryValue();
    void helperQueriesAnswerFromTheCamera();
};

// Qt Test calls this before every test and every data row. Tests make sets fail, lose cameras and
// refuse commits without putting anything back, so they depend on this reset.
void TestSessionWindow::init()
{
    resetSimulation();
}

void TestSessionWindow::retrieveCallbacksInOrder_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<bool>("enable");
    // What follows "showBusyBackgroundState". With enable false that call is missing too, so the
    // tail is empty.
    QTest::addColumn<QStringList>("tail");

    const QStringList side = { "enableRecording", "hideBusyBackgroundState" };
    QTest::newRow("camera") << QString(kGarden) << true << side;
    QTest::newRow("concierge door station")
        << QString(kEntrance) << true << (QStringList(side) << "enableConcierge");
    QTest::newRow("without side sessions") << QString(kLobby) << false << QStringList();
}

void TestSessionWindow::retrieveCallbacksInOrder()
{
    QFETCH(QString, camera);
    QFETCH(bool, enable);
    QFETCH(QStringList, tail);

    RecordingWindow window;
    // Observing gives the window a session before anything is retrieved, so the expected calls can
    // be built from the camera's own sets instead of fixed numbers.
    window.observeNode(camera, true);
    const QVector<tq::EPropertySet> sets = window.getConfigSession(camera)->propertySets();
    // Even the first callback, the question for the sets, waits for the event loop.
    window.retrieveNode(camera, enable);
    QVERIFY(window.calls.isEmpty()); // nothing inside the call

    QStringList expected = { "retrieveProperties", "enableDevice", "showBusyState" };
    QVector<int> numbers;
    for (tq::EPropertySet set : sets)
        numbers.append(int(set));
    // One call for each set, in the session's order, all of them between the start and the end of
    // the busy state. Number 36 comes only after the busy state has ended, which is why other
    // tests wait for it.
    expected += enableCalls(numbers);
    expected << "hideBusyState"
             << "enableProperties:36";
    if (enable)
        expected << "showBusyBackgroundState";
    expected += tail;
    // This passes as soon as the lists match, so a surplus call just behind it would go unnoticed.
    // The second comparison after settle() is there to catch it.
    QTRY_COMPARE(window.callsOf(camera), expected);
    settle();
    QCOMPARE(window.callsOf(camera), expected);
    QVERIFY(!window.isRetrieving(camera));
    QVERIFY(tq::NodeHelper::propertySetReady(window.getConfigSession(camera), tq::ePsImage));
    QVERIFY(window.supportsPropertySet(camera, tq::ePsImage));
    QVERIFY(!window.supportsPropertySet(camera, tq::ePsRetrieveComplete));
}

void TestSessionWindow::retrieveFailureEndsWithRetrieveError()
{
    // The failing set stands between two good ones, to show that the retrieve goes on past it:
    // sets 0 and 3 are enabled, 2 is not.
    SimCameraConfig::of(kGarden)->failingSets.insert(tq::ePsEvents);
    RecordingWindow window;
    window.wanted = { tq::ePsImage, tq::ePsEvents, tq::ePsTime };
    window.wantedSet = true;
    window.retrieveNode(kGarden, true);
    // The error takes the place of "enableProperties:36", and no background state begins although
    // side sessions were asked for.
    const QStringList expected = { "retrieveProperties", "enableDevice", "showBusyState", "enableProperties:0",
                                   "enableProperties:3", "hideBusyState", "retrieveError" };
    QTRY_COMPARE(window.callsOf(kGarden), expected);
    settle();
    QCOMPARE(window.callsOf(kGarden), expected);
}

void TestSessionWindow::nothingIsRetrievedForAnEmptySetList()
{
    RecordingWindow window;
    window.wantedSet = true; // an empty list: a camera outside the window's list
    window.retrieveNode(kGarden, true);
    QTRY_COMPARE(window.callsOf(kGarden), QStringList{ "retrieveProperties" });
    settle();
    QCOMPARE(window.callsOf(kGarden), QStringList{ "retrieveProperties" });
    // The journal shows that no retrieve reached the simulation, which the missing callbacks alone
    // would not prove.
    QVERIFY(SimJournal::instance().entries("retrieve").isEmpty());
}

void TestSessionWindow::deviceThatCannotBeActivatedReportsNodeError()
{
    // The sets are asked for before the device is activated, so "retrieveProperties" still comes
    // first. The busy state has not begun by then, so there is none to end.
    tq::sim::SimNetwork::instance()->loseCamera(kGarden);
    RecordingWindow window;
    window.retrieveNode(kGarden, true);
    QTRY_COMPARE(window.callsOf(kGarden), (QStringList{ "retrieveProperties", "nodeError" }));
    settle();
    QCOMPARE(window.callsOf(kGarden), (QStringList{ "retrieveProperties", "nodeError" }));
}

void TestSessionWindow::cancelledRetrieveCallsNothingMore()
{
    RecordingWindow window;
    window.wanted = { tq::ePsImage };
    window.wantedSet = true;
    // Holding has to begin before the retrieve starts, or the activation could be answered before
    // the test gets to it.
    SimDispatcher::instance()->setHolding(true);
    window.retrieveNode(kGarden, true);
    // The device activates first; let its answer through, hold the retrieve.
    QTRY_COMPARE(SimDispatcher::instance()->heldCount(kGarden, SimDispatcher::eActivation), 1);
    // Holding stays on, so this lets out only what is waiting now; the retrieve that the
    // activation leads to is caught in its turn.
    SimDispatcher::instance()->releaseAll();
    QTRY_COMPARE(SimDispatcher::instance()->heldCount(kGarden, SimDispatcher::eRetrieve), 1);
    QCOMPARE(window.callsOf(kGarden), (QStringList{ "retrieveProperties", "enableDevice", "showBusyState" }));

    window.cancelNode(kGarden);
    QCOMPARE(window.callsOf(kGarden).size(), 3); // the busy state ends later
    // Holding goes off first, so that nothing which follows from the released work is held again.
    SimDispatcher::instance()->setHolding(false);
    SimDispatcher::instance()->releaseAll();
    // The late answer only ends the busy state: no set is enabled and no error is reported.
    QTRY_COMPARE(window.callsOf(kGarden),
                 (QStringList{ "retrieveProperties", "enableDevice", "showBusyState", "hideBusyState" }));
    settle();
    QCOMPARE(window.callsOf(kGarden).size(), 4);
}

void TestSessionWindow::eventCacheFailure()
{
    SimCameraConfig::of(kGarden)->eventCachingFails = true;
    RecordingWindow window;
    window.wanted = { tq::ePsImage };
    window.wantedSet = true;
    window.retrieveNode(kGarden, true);
    // The error stands in for "hideBusyBackgroundState", so a window has to end its background
    // display on either of the two.
    QTRY_VERIFY(window.callsOf(kGarden).contains("showBusyBackgroundError"));
    QVERIFY(!window.callsOf(kGarden).contains("hideBusyBackgroundState"));
    QVERIFY(window.callsOf(kGarden).indexOf("showBusyBackgroundState")
            < window.callsOf(kGarden).indexOf("showBusyBackgroundError"));
}

void TestSessionWindow::commitCallbacksInOrder_data()
{
    QTest::addColumn<bool>("fail");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("taken") << false << QStringList{ "showBusyState", "hideBusyState", "nodeCommitted" };
    // The busy state ends before the outcome is told, whether the camera takes the commit or
    // refuses it.
    QTest::newRow("refused") << true << QStringList{ "showBusyState", "hideBusyState", "nodeError" };
}

void TestSessionWindow::commitCallbacksInOrder()
{
    QFETCH(bool, fail);
    QFETCH(QStringList, expected);
    RecordingWindow window;
    window.wanted = { tq::ePsImage };
    window.wantedSet = true;
    // Without side sessions, no background calls can arrive later and mix with those of the
    // commit.
    window.retrieveNode(kGarden, false);
    QTRY_VERIFY(window.callsOf(kGarden).contains("enableProperties:36"));
    window.calls.clear();

    SimCameraConfig::of(kGarden)->refusesCommits = fail;
    // This changes the session's copy only; the camera still holds 5 until a commit is taken.
    window.getConfigSession(kGarden)->property(tq::ELongProperty(kSharpness))->setValue(7);
    // True even in the row where the camera refuses: the result says that the commit was started,
    // and the outcome comes as a callback.
    QVERIFY(window.commitNode(kGarden, QVector<tq::EPropertySet>{ tq::ePsImage }, true));
    QVERIFY(window.calls.isEmpty());
    QTRY_COMPARE(window.callsOf(kGarden), expected);
    settle();
    QCOMPARE(window.callsOf(kGarden), expected);

    // Reads the camera's own properties, not the session's, so it shows what really arrived: 7
    // when taken, still 5 when refused.
    tq::HasProperties camera;
    camera.propertyMap() = SimCameraConfig::of(kGarden)->properties();
    QCOMPARE(camera.property(tq::ELongProperty(kSharpness))->value(), fail ? 5L : 7L);
}

void TestSessionWindow::commitJournal()
{
    RecordingWindow window;
    window.wanted = { tq::ePsImage, tq::ePsEvents };
    window.wantedSet = true;
    // Without a session there is nothing to commit.
    QVERIFY(!window.commitNode(kGarden, QVector<tq::EPropertySet>{ tq::ePsImage }, true));

    window.retrieveNode(kGarden, false);
    QTRY_VERIFY(window.callsOf(kGarden).contains("enableProperties:36"));
    // Both commits are made before the event loop runs again. They share one busy state and one
    // "nodeCommitted", yet the journal lists each of them.
    QVERIFY(window.commitNode(kGarden, QVector<tq::EPropertySet>{ tq::ePsEvents, tq::ePsImage }, true));
    QVERIFY(window.commitNode(kGarden, true));
    QTRY_COMPARE(window.callsOf(kGarden).count("nodeCommitted"), 1);
    QCOMPARE(window.callsOf(kGarden).count("showBusyState"), 2); // one for the retrieve, one for both commits

    // A given list keeps the caller's order, here 2 before 0. The call without a list is marked
    // "all" and names the sets that were retrieved, 0 and 2.
    QCOMPARE(SimJournal::instance().details("commitNode", kGarden),
             (QStringList{ "sets=2,0;flag=1", "all;sets=0,2;flag=1" }));
    QCOMPARE(SimJournal::instance().details("commit", kGarden),
             (QStringList{ "sets=2,0;flag=1;notify=1", "sets=0,2;flag=1;notify=1" }));
}

void TestSessionWindow::setPropertyRefusesWhatIsNotOffered_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<int>("set");
    // Text for every type of property; setProperty() has to read it as the type that the id calls
    // for.
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("taken");

    QTest::newRow("offered size") << kImageSize << 0 << "1280x960" << true;
    QTest::newRow("size not offered") << kImageSize << 0 << "9999x1" << false;
    QTest::newRow("offered rate limit") << kFrameRateLimit << 0 << "500" << true;
    QTest::newRow("rate limit not offered") << kFrameRateLimit << 0 << "501" << false;
    QTest::newRow("rate limit not a number") << kFrameRateLimit << 0 << "fast" << false;
    QTest::newRow("long within range") << kSharpness << 0 << "10" << true;
    // One above the top of the range 0..10, where the row before it is still taken.
    QTest::newRow("long outside range") << kSharpness << 0 << "11" << false;
    QTest::newRow("bool") << kRecordFullImage << 2 << "false" << true;
    QTest::newRow("bool not readable") << kRecordFullImage << 2 << "maybe" << false;
    // The value and id of the first row, refused only because this property belongs to set 0 and
    // not to 2.
    QTest::newRow("set does not match the id") << kImageSize << 2 << "1280x960" << false;
}

void TestSessionWindow::setPropertyRefusesWhatIsNotOffered()
{
    QFETCH(quint32, id);
    QFETCH(int, set);
    QFETCH(QString, value);
    QFETCH(bool, taken);

    RecordingWindow window;
    window.wanted = { tq::ePsImage, tq::ePsEvents };
    window.wantedSet = true;
    window.retrieveNode(kGarden, false);
    QTRY_VERIFY(window.callsOf(kGarden).contains("enableProperties:36"));
    // A copy taken before the call, so that a change in the session cannot reach it. release()
    // hands the container over to the shared pointer.
    const std::shared_ptr<tq::PropertyContainer> before(
        window.getConfigSession(kGarden)->clonePropertyContainer(id).release());

    QCOMPARE(window.setProperty(kGarden, tq::EPropertySet(set), id, value, true), taken);
    if (!taken) {
        // Untouched: same options, same selection, no commit.
        const std::unique_ptr<tq::PropertyContainer> after =
            window.getConfigSession(kGarden)->clonePropertyContainer(id);
        // Null for a property that is not a list of strings. Such rows are judged only by the
        // result and by the missing commit.
        const auto* options = dynamic_cast<tq::StringOptionsProperty*>(after->first());
        const auto* old = dynamic_cast<tq::StringOptionsProperty*>(before->first());
        if (options)
            QCOMPARE(options->value(), old->value());
        settle();
        QVERIFY(SimJournal::instance().entries("commitNode").isEmpty());
        return;
    }
    QTRY_COMPARE(window.callsOf(kGarden).count("nodeCommitted"), 1);
    // Only the set of the changed property is committed: the bool row gives "sets=2;flag=1",
    // though sets 0 and 2 were both retrieved.
    QCOMPARE(SimJournal::instance().details("commitNode", kGarden), QStringList{ QStringLiteral("sets=%1;flag=1").arg(set) });

    // The option list's own selection, by contrast, appends what is not offered.
    tq::TOptions<QString> options(QVector<QString>{ "a", "b" }, 0);
    // Two options become three and the new one is selected, so a caller that wants a refusal has
    // to look before it selects.
    options.setSelectedValue("c");
    QCOMPARE(options.count(), 3);
    QCOMPARE(options.getSelectedValue(), QString("c"));
}

void TestSessionWindow::incrementAndShowProperty()
{
    RecordingWindow window;
    window.wanted = { tq::ePsImage };
    window.wantedSet = true;
    window.retrieveNode(kLobby, false);
    QTRY_VERIFY(window.callsOf(kLobby).contains("enableProperties:36"));
    window.calls.clear();

    window.incrementProperty(kLobby, tq::ePsImage, tq::ELongProperty(kSharpness), true, 1);
    QVERIFY(window.values.isEmpty());
    QTRY_COMPARE(window.values.size(), 1);
    // Set, property, percent, value, lens: from the default 5 one step up is 6, which is 60
    // percent of 0..10, and the lens is the one passed in.
    QCOMPARE(window.values.at(0), (QList<int>{ 0, int(kSharpness), 60, 6, 1 }));
    QTRY_COMPARE(window.callsOf(kLobby).count("nodeCommitted"), 1);
    tq::HasProperties camera;
    camera.propertyMap() = SimCameraConfig::of(kLobby)->properties();
    QCOMPARE(camera.property(tq::ELongProperty(kSharpness))->value(), 6L);

    // At the top of the range nothing changes, the value is still shown.
    window.getConfigSession(kLobby)->property(tq::ELongProperty(kSharpness))->setValue(10);
    // The 10 was set in the session only. This step finds no room above it, so it shows 100
    // percent and commits nothing.
    window.incrementProperty(kLobby, tq::ePsImage, tq::ELongProperty(kSharpness), true, 0);
    QTRY_COMPARE(window.values.size(), 2);
    QCOMPARE(window.values.at(1), (QList<int>{ 0, int(kSharpness), 100, 10, 0 }));
    window.showProperty(kLobby, tq::ePsImage, tq::ELongProperty(kSharpness), 0);
    QTRY_COMPARE(window.values.size(), 3);
    settle();
    // Still the one commit of the first step; settle() comes before the count so that a late one
    // would be seen.
    QCOMPARE(window.callsOf(kLobby).count("nodeCommitted"), 1);

    // A property the camera lacks shows nothing.
    orvanetest::LogCapture log(2);
    window.showProperty(kLobby, tq::ePsImage, tq::ELongProperty(0x20000EE), 0);
    settle();
    // No fourth value is shown, and the missing property leaves a single message in the log.
    QCOMPARE(window.values.size(), 3);
    QCOMPARE(log.messages(2).size(), 1);
}

void TestSessionWindow::defaultPropertyRestoresTheFactoryValue()
{
    RecordingWindow window;
    window.wanted = { tq::ePsImage };
    window.wantedSet = true;
    window.retrieveNode(kGarden, false);
    QTRY_VERIFY(window.callsOf(kGarden).contains("enableProperties:36"));
    const boost::shared_ptr<tq::INodeConfigSession> session = window.getConfigSession(kGarden);
    // Moves the value off its default first; otherwise the 5 below would prove nothing.
    session->property(tq::ELongProperty(kSharpness))->setValue(1);
    QVERIFY(window.defaultProperty(kGarden, tq::ePsImage, kSharpness, 0, false));
    QCOMPARE(session->property(tq::ELongProperty(kSharpness))->value(), 5L);
    // The property counts as changed even though the camera holds 5 as well.
    QVERIFY(session->property(tq::ELongProperty(kSharpness))->isChanged());
    QVERIFY(!window.defaultProperty(kGarden, tq::ePsImage, 0x20000EE, 0, false));
}

void TestSessionWindow::helperQueriesAnswerFromTheCamera()
{
    RecordingWindow window;
    // Nothing held yet: no set, no session, but the camera's facts.
    QVERIFY(!window.supportsPropertySet(kLobby, tq::ePsImage));
    QVERIFY(!window.holdsNode(kLobby));
    QCOMPARE(window.getNodeState(kLobby), int(tq::eNodeStateReachable));
    QCOMPARE(window.getDisplayMode(kLobby, 0), QString("simple"));
    QVERIFY(window.ceilMounted(kLobby, 1));
    QVERIFY(!window.wallMounted(kLobby, 1));
    // An unknown camera gives a null session, so callers have to test the pointer before they use
    // it.
    QVERIFY(!window.getConfigSession("no-such-camera"));
    // The door station stands second in the list, so the answer is not simply the first entry.
    QCOMPARE(window.getAutoConfigServer({ kGarden, kEntrance }), QString(kEntrance));

    // The helper's own view of the state lasts until the camera's changes.
    window.setNodeState(kLobby, 1);
    QCOMPARE(window.getNodeState(kLobby), 1);
    // Changed on the simulated camera directly, behind the window's back; the window must answer
    // with this and drop the 1 it was given.
    tq::sim::SimNetwork::instance()->camera(kLobby)->nodeState = tq::eNodeStatePrivacy;
    QCOMPARE(window.getNodeState(kLobby), int(tq::eNodeStatePrivacy));

    window.observeNode(kLobby, true);
    QVERIFY(window.holdsNode(kLobby));
    // The numbers have a gap, as 3 is not among them, so the sets cannot be found by counting up
    // from the first. Observing alone is enough to list them; nothing was retrieved here.
    QCOMPARE(tq::SessionConfigurator::getEventConfigSets(window.getConfigSession(kLobby)),
             (tq::PropertySetList{ tq::ePsEventConfig0, tq::ePsEventConfig1, tq::ePsEventConfig2,
                                   tq::ePsEventConfig4, tq::ePsEventConfig5 }));
    // The door station has the passive infrared's set and its events' set.
    QCOMPARE(tq::SessionConfigurator::getEventConfigSets(window.getConfigSession(kEntrance)).size(), 7);
    // A null session is allowed and gives an empty list.
    QVERIFY(tq::SessionConfigurator::getEventConfigSets(boost::shared_ptr<tq::INodeConfigSession>()).isEmpty());
    QVERIFY(window.isObserved(kLobby));
    QCOMPARE(window.nodeHostAndPort(kLobby), QString("192.168.0.22:80"));
    window.observeNode(kLobby, false);
    QVERIFY(!window.isObserved(kLobby));
}

ORVANE_TEST_MAIN(TestSessionWindow)
#include "tst_sessionwindow.moc"
