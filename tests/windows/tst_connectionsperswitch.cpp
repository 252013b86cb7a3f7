#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "control/LiveViewDoorStation.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "menuhandler/MenuHandler.h"
#include "nodewidgets/NodeAlarms.h"
#include "os/DisplayKeepAwake.h"
#include "os/SoundPlayer.h"
#include "sim/SimCameraConfig.h"
#include "support/ConnectionCount.h"
#include "support/FakeDisplayKeepAwake.h"
#include "support/FakeSoundPlayer.h"
#include "support/LiveWindowFixture.h"
#include "support/ModalAnswerer.h"
#include "support/SimFixture.h"
#include "windows/LiveViewLayouts.h"
#include "windows/LiveViewNodes.h"
#include "windows/OrvaneWindow.h"

#include <QAction>
#include <QApplication>

#include <boost/make_shared.hpp>

#include <functional>

using namespace orvanetest::demo;
using orvanetest::ConnectionCount;
using orvanetest::LiveWindowFixture;
using orvanetest::ModalAnswerer;
using tq::NodeAlarms;
using tq::sim::SimCameraConfig;

namespace {

// Four cameras in use and shown, two of them door stations; the side door
// is the main camera at the start.
const QStringList kInUse = { kSideDoor, kGarden, kLobby, kEntrance };

// What the user (or the sequencer) does again and again.
enum Repeated {
    eNextCamera,
    eNextMiniCamera,
    eNextOverviewCamera,
    eCameraChosen,
    eSequencerStep,
    eViewChanged,
    eIntercomModeChanged,
};

void setBehaviour(const char* key, const QVariant& value)
{
    tq::ApplSettings().setValue(QStringLiteral("%1/%2/%3").arg(tq::kGroupPreferences, tq::kGroupBehaviour, key),
                                value);
}

} // namespace

// A change of the main camera, of the view or of the intercom mode wires
// the actions to what they now work on. Done hundreds of times it must leave
// as many connections as done once: each one left behind made the next
// change (and every press of a tool button) slower.
class TestConnectionsPerSwitch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void connectionsStayFlat_data();
    void connectionsStayFlat();
    void ringingDoorStationsLeaveNoConnections();

private:
    OrvaneWindow* createWindow();
    ConnectionCount connections() const;
    void repeat(int what, int count);
    // The main camera's first frame has filled the display modes' menu,
    // which every change of the main camera empties (true in the views
    // without it).
    bool displayModesShown() const;
    static void verifyFlat(const ConnectionCount& before, const ConnectionCount& after, int changes);

    LiveWindowFixture m_fixture;
    tq::FakeSoundPlayer m_sound;
    tq::FakeDisplayKeepAwake m_awake;
    OrvaneWindow* m_window = nullptr;
};

void TestConnectionsPerSwitch::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    tq::SoundPlayer::setInstance(&m_sound);
    tq::DisplayKeepAwake::setInstance(&m_awake);
}

void TestConnectionsPerSwitch::cleanupTestCase()
{
    tq::SoundPlayer::setInstance(nullptr);
    tq::DisplayKeepAwake::setInstance(nullptr);
}

void TestConnectionsPerSwitch::init()
{
    orvanetest::resetSimulation();
    m_fixture.reset();
    NodeAlarms::reset();
    for (const QString& id : kInUse)
        tq::NodeDB::getDB()->insertNode(boost::make_shared<tq::IPDeviceNode>(id));
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, kInUse);
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, kInUse);
    setBehaviour(tq::kPlaySoundOnAlarm, false);
    setBehaviour(tq::kPlaySoundOnBell, false);
    setBehaviour(tq::kSwitchNodeOnBell, true);
    m_window = nullptr;
}

void TestConnectionsPerSwitch::cleanup()
{
    m_fixture.deleteWindow();
    NodeAlarms::reset();
}

OrvaneWindow* TestConnectionsPerSwitch::createWindow()
{
    m_window = m_fixture.createWindow();
    m_window->show();
    orvanetest::settle();
    return m_window;
}

// Everything of the window, and the application's objects it connects to.
ConnectionCount TestConnectionsPerSwitch::connections() const
{
    return ConnectionCount({ m_window, qApp, tq::NodeDB::getDB(), NodeAlarms::getNodeAlarms(),
                             m_fixture.environmentView().get(), m_fixture.usedView().get(),
                             m_fixture.nodesView().get() });
}

void TestConnectionsPerSwitch::repeat(int what, int count)
{
    LiveViewNodes* nodes = m_window->findChild<LiveViewNodes*>();
    LiveViewLayouts* layouts = m_window->findChild<LiveViewLayouts*>();
    QVERIFY(nodes && layouts);
    for (int i = 0; i < count; ++i) {
        switch (what) {
        case eNextCamera:
        case eNextOverviewCamera:
            nodes->switchNodes(false);
            break;
        case eNextMiniCamera:
            nodes->switchMiniNodes(false);
            break;
        case eCameraChosen:
            nodes->switchMainNode(kInUse.at(i % kInUse.size()), i % 2 == 1);
            break;
        case eSequencerStep:
            // One step prepares the next camera, the next one shows it.
            nodes->sequenceNodes();
            nodes->sequenceNodes();
            break;
        case eViewChanged:
            if (i % 3 == 0)
                layouts->miniViewer(true);
            else if (i % 3 == 1)
                layouts->switchLayout(true);
            else
                layouts->switchLayout(false);
            break;
        case eIntercomModeChanged:
            // What the preferences' intercom page sets off.
            QVERIFY(QMetaObject::invokeMethod(m_window->findChild<LiveViewDoorStation*>(), "setIntercomMode"));
            break;
        }
        orvanetest::settle();
    }
}

bool TestConnectionsPerSwitch::displayModesShown() const
{
    // Only the Default View offers them.
    return m_window->currentView() != LiveViewShared::eDefaultView
           || QTest::qWaitFor([this] { return m_window->toolButtonMenuShown(tq::kActionFormat); }, 5000);
}

// What a view holds at a moment may differ by a few entries; what is left
// behind by each change grows with their number.
void TestConnectionsPerSwitch::verifyFlat(const ConnectionCount& before, const ConnectionCount& after, int changes)
{
    const int grown = after.total() - before.total();
    QVERIFY2(grown * 4 < changes, qPrintable(QStringLiteral("%1 connections more after %2 changes:\n%3")
                                                  .arg(grown)
                                                  .arg(changes)
                                                  .arg(after.grownSince(before))));
}

void TestConnectionsPerSwitch::connectionsStayFlat_data()
{
    QTest::addColumn<int>("what");
    QTest::addColumn<int>("view");
    QTest::newRow("next camera, default view") << int(eNextCamera) << int(LiveViewShared::eDefaultView);
    QTest::newRow("next camera, mini viewer") << int(eNextMiniCamera) << int(LiveViewShared::eMiniViewer);
    QTest::newRow("next camera, camera overview")
        << int(eNextOverviewCamera) << int(LiveViewShared::eCameraOverview);
    QTest::newRow("camera chosen, default view") << int(eCameraChosen) << int(LiveViewShared::eDefaultView);
    QTest::newRow("camera chosen, mini viewer") << int(eCameraChosen) << int(LiveViewShared::eMiniViewer);
    QTest::newRow("sequencer") << int(eSequencerStep) << int(LiveViewShared::eDefaultView);
    QTest::newRow("sequencer, mini viewer") << int(eSequencerStep) << int(LiveViewShared::eMiniViewer);
    QTest::newRow("views in turn") << int(eViewChanged) << int(LiveViewShared::eDefaultView);
    QTest::newRow("intercom mode") << int(eIntercomModeChanged) << int(LiveViewShared::eDefaultView);
}

void TestConnectionsPerSwitch::connectionsStayFlat()
{
    QFETCH(int, what);
    QFETCH(int, view);
    QVERIFY(createWindow());
    LiveViewLayouts* layouts = m_window->findChild<LiveViewLayouts*>();
    if (view == LiveViewShared::eMiniViewer)
        layouts->miniViewer(true);
    else if (view == LiveViewShared::eCameraOverview)
        layouts->switchLayout(true);
    QCOMPARE(m_window->currentView(), view);
    if (what == eSequencerStep)
        m_window->setActionChecked(tq::kActionSequencer, true, false);

    // One cycle (the views and the cameras as they will be), then a
    // number of cycles that brings back the same main camera and view.
    const int cycle = 12;
    repeat(what, cycle);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(displayModesShown());
    const tq::NodeID main = m_window->mainNode();
    const int buttonConnections = m_window->buttonConnectionCount();
    const ConnectionCount before = connections();

    repeat(what, 20 * cycle);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_window->mainNode(), main);
    QCOMPARE(m_window->currentView(), what == eViewChanged ? int(LiveViewShared::eDefaultView) : view);
    QCOMPARE(m_window->buttonConnectionCount(), buttonConnections);
    QVERIFY(displayModesShown());
    verifyFlat(before, connections(), 20 * cycle);
}

// Two door stations ring in turn, each ring switching the main camera to
// it and asking "Accept Call", declined.
void TestConnectionsPerSwitch::ringingDoorStationsLeaveNoConnections()
{
    QVERIFY(createWindow());
    QCOMPARE(m_window->mainNode(), QString::fromLatin1(kSideDoor));
    int rings = 0;
    const auto ring = [&](int count) {
        for (int i = 0; i < count; ++i, ++rings) {
            const QString camera = QString::fromLatin1(rings % 2 == 0 ? kEntrance : kSideDoor);
            const int declinedBefore = SimCameraConfig::of(camera)->acknowledgements().size();
            ModalAnswerer answerer;
            answerer.pressButton(QMessageBox::No, QStringLiteral("Accept Call"));
            QVERIFY(SimCameraConfig::of(camera)->sendNotification(SimCameraConfig::eRingNotification));
            QVERIFY(answerer.waitDone());
            QTRY_COMPARE(SimCameraConfig::of(camera)->acknowledgements().size(), declinedBefore + 1);
            QCOMPARE(m_window->mainNode(), camera);
            QVERIFY(!NodeAlarms::isAlarming(camera, tq::eAlarmTypeRing));
            orvanetest::settle();
        }
    };
    ring(4);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(displayModesShown());
    const int buttonConnections = m_window->buttonConnectionCount();
    const ConnectionCount before = connections();
    ring(20);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_window->buttonConnectionCount(), buttonConnections);
    QVERIFY(displayModesShown());
    verifyFlat(before, connections(), 20);
}

ORVANE_TEST_MAIN(TestConnectionsPerSwitch)

#include "tst_connectionsperswitch.moc"
