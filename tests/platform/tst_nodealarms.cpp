/*
 * Exercises the program-wide list of pending alarms kept by NodeAlarms and what depends on it: the
 * nodeAcknowledged signal, the alarm list browser and the flashing NodeWidget. Time comes from a
 * fake clock, so delays and flash phases move on only when a test advances it. The list and the
 * clock are reached through static calls and so are shared between tests, which is why they are
 * set up and reset around each one. The tests mostly show alarms first, then attach a signal spy
 * or a widget, then acknowledge, hide or advance, and compare the outcome.
 */
#include "support/TestEnvironment.h"

#include "nodewidgets/NodeAlarmFlash.h"
#include "nodewidgets/NodeAlarms.h"
#include "nodewidgets/NodeWidget.h"
#include "appscreens/AlarmListBrowser.h"
#include "appscreens/NodeAlarmsList.h"
#include "support/AlarmPictures.h"
#include "support/FindChild.h"
#include "support/FakeClock.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

#include <memory>

using tq::NodeAlarms;

namespace {

// The reports of nodeAcknowledged as "camera:type", in order.
QStringList reports(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& args : spy)
        out << QStringLiteral("%1:%2").arg(args.at(0).toString()).arg(args.at(1).value<tq::EAlarmType>());
    return out;
}

// A receiver connected by signature and queued, as the live view connects
// the alarm list.
class QueuedReceiver : public QObject
{
    Q_OBJECT
public:
    QStringList received;
public slots:
    // Qt compares normalised signatures, in which a const reference counts as a plain value, so
    // this slot matches the text nodeAcknowledged(tq::NodeID, tq::EAlarmType). The types need
    // their tq:: prefix here because the match is made on text.
    void nodeAcknowledged(const tq::NodeID& node, tq::EAlarmType type)
    {
        received << QStringLiteral("%1:%2").arg(node).arg(int(type));
    }
};

// Whether the element's border shows the colour (the flash's frame).
bool borderShows(tq::NodeWidget& element, const QColor& colour)
{
    // grab() renders the widget even though it was never shown on screen. One pixel is sampled,
    // two in from the left edge at half height, so the frame must cover that column. With the red
    // used here, green and blue values from 1 to 59 pass.
    const QImage image = element.grab().toImage();
    const QColor pixel = image.pixelColor(2, image.height() / 2);
    return qAbs(pixel.red() - colour.red()) < 30 && qAbs(pixel.green() - colour.green()) < 30
        && qAbs(pixel.blue() - colour.blue()) < 30;
}

bool bellShown(tq::NodeWidget& element)
{
    return orvanetest::bellPictureShown(&element);
}

const QColor kAlarmRed(230, 30, 30);

} // namespace

// The alarm list of the program: pending entries per camera and type, the
// user's and the automatic acknowledgement, and the flashing video element.
class TestNodeAlarms : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after each test function, and around each row of a
    // data-driven one. A slot with the suffix _data supplies the rows for the test of the same
    // name.
    void init();
    void cleanup();

    void entriesPerCameraAndType();
    void hideRemovesEveryTypeOfTheCamera_data();
    void hideRemovesEveryTypeOfTheCamera();
    void userAcknowledges();
    void automaticAcknowledgement_data();
    void automaticAcknowledgement();
    void acknowledgementArrivesQueuedBySignature();
    void userAcknowledgesInTheAlarmList();
    void elementFlashesWhileItsCameraAlarms_data();
    void elementFlashesWhileItsCameraAlarms();
    void flashStopsWithTheAlarm();

private:
    // Owns the clock; tq::Clock is only handed the raw pointer, so it must be detached before this
    // is reset.
    std::unique_ptr<tq::FakeClock> m_clock;
};

void TestNodeAlarms::init()
{
    m_clock = std::make_unique<tq::FakeClock>();
    tq::Clock::setInstance(m_clock.get());
    NodeAlarms::reset();
}

void TestNodeAlarms::cleanup()
{
    // Undoes init in reverse: the alarms are reset while the fake clock is still installed, and
    // the clock is uninstalled before it is destroyed, so no dangling instance stays behind.
    NodeAlarms::reset();
    tq::Clock::setInstance(nullptr);
    m_clock.reset();
}

void TestNodeAlarms::entriesPerCameraAndType()
{
    // Attached before the first alarm, so the zero count at the end proves that neither showing
    // nor refreshing reports an acknowledgement.
    QSignalSpy acknowledged(NodeAlarms::getNodeAlarms(), &NodeAlarms::nodeAcknowledged);
    NodeAlarms::showNodeAlarm("cam-a", 0);
    m_clock->advance(1000);
    NodeAlarms::showNodeAlarm("door-b", 1);
    NodeAlarms::showNodeAlarm("cam-a", 1);
    m_clock->advance(1000);
    NodeAlarms::showNodeAlarm("cam-a", 0); // refreshed, not a second entry
    NodeAlarms::showNodeAlarm("cam-c", 7); // any type but 1 is a camera alarm

    // Five calls leave four entries: cam-a:0, door-b:1, cam-a:1 and cam-c under type 0.
    // alarmNodes() names cam-a once although it has two entries, and keeps the order of first
    // showing.
    QCOMPARE(NodeAlarms::numAlarms(), 4);
    QCOMPARE(NodeAlarms::numAlarms(0), 2);
    QCOMPARE(NodeAlarms::numAlarms(1), 2);
    QCOMPARE(NodeAlarms::alarmNodes(), QStringList({ "cam-a", "door-b", "cam-c" }));
    QVERIFY(NodeAlarms::isAlarming("cam-a", 0));
    QVERIFY(NodeAlarms::isAlarming("cam-c", 0));
    QVERIFY(!NodeAlarms::isAlarming("door-b", 0));
    QVERIFY(!NodeAlarms::isAlarming("cam-x", 1));

    // The refresh at 2000 ms updates the entry in place: it stays first, keeps its first time of 0
    // ms and counts 2 showings.
    const NodeAlarms::Pending first = NodeAlarms::pendingAlarms().first();
    QCOMPARE(first.node, QStringLiteral("cam-a"));
    QCOMPARE(first.count, 2);
    QCOMPARE(first.lastShownMs - first.firstShownMs, qint64(2000));
    QCOMPARE(acknowledged.count(), 0);
}

void TestNodeAlarms::hideRemovesEveryTypeOfTheCamera_data()
{
    QTest::addColumn<bool>("acknowledged");
    QTest::addColumn<QStringList>("reported");
    QTest::newRow("silently") << false << QStringList();
    QTest::newRow("as acknowledged") << true << QStringList({ "door-b:0", "door-b:1" });
}

void TestNodeAlarms::hideRemovesEveryTypeOfTheCamera()
{
    QFETCH(bool, acknowledged);
    QFETCH(QStringList, reported);
    // The two door-b entries lie on either side of cam-a, so the removal must go through the whole
    // list and not stop at the first match.
    NodeAlarms::showNodeAlarm("door-b", 0);
    NodeAlarms::showNodeAlarm("cam-a", 0);
    NodeAlarms::showNodeAlarm("door-b", 1);
    QSignalSpy spy(NodeAlarms::getNodeAlarms(), &NodeAlarms::nodeAcknowledged);
    NodeAlarms::hideNodeAlarm("door-b", acknowledged);
    QCOMPARE(reports(spy), reported);
    QCOMPARE(NodeAlarms::alarmNodes(), QStringList({ "cam-a" }));
    NodeAlarms::hideNodeAlarm("cam-x", true);
    QCOMPARE(NodeAlarms::numAlarms(), 1);
}

void TestNodeAlarms::userAcknowledges()
{
    NodeAlarms::showNodeAlarm("cam-a", 0);
    NodeAlarms::showNodeAlarm("door-b", 1);
    NodeAlarms::showNodeAlarm("cam-c", 0);
    QSignalSpy spy(NodeAlarms::getNodeAlarms(), &NodeAlarms::nodeAcknowledged);

    // Node and type must both match a pending entry. The second call fails because the entry is
    // gone, the third because cam-a is pending under type 0 only; neither adds a report.
    QVERIFY(NodeAlarms::acknowledge("door-b", 1));
    QVERIFY(!NodeAlarms::acknowledge("door-b", 1));
    QVERIFY(!NodeAlarms::acknowledge("cam-a", 1));
    QCOMPARE(reports(spy), QStringList({ "door-b:1" }));

    NodeAlarms::acknowledgeAll();
    QCOMPARE(reports(spy), QStringList({ "door-b:1", "cam-a:0", "cam-c:0" }));
    QCOMPARE(NodeAlarms::numAlarms(), 0);
}

void TestNodeAlarms::automaticAcknowledgement_data()
{
    // The delay in force when shown, a refresh at that second (-1: none), a
    // new delay set at that second (-1: none), and the second the entry is
    // acknowledged by itself (-1: not within an hour).
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("refreshAt");
    QTest::addColumn<int>("newDelayAt");
    QTest::addColumn<int>("newDelay");
    QTest::addColumn<int>("acknowledgedAt");
    QTest::newRow("after the delay") << 300 << -1 << -1 << 0 << 300;
    // Shown at 0 and again at 100, so due at 100 + 300 = 400.
    QTest::newRow("a refresh starts the delay anew") << 300 << 100 << -1 << 0 << 400;
    QTest::newRow("off") << 0 << -1 << -1 << 0 << -1;
    QTest::newRow("switched off while pending") << 300 << -1 << 200 << 0 << -1;
    // A new delay counts from the last showing, not from the change: 0 + 60 is already past at
    // second 200, so the entry goes at 200 and not at 260.
    QTest::newRow("switched on while pending") << 0 << -1 << 200 << 60 << 200;
    QTest::newRow("shortened past the due time") << 300 << -1 << 200 << 60 << 200;
    // The old due time of 60 is dropped, and the new one is 0 + 120, not 30 + 120.
    QTest::newRow("lengthened") << 60 << -1 << 30 << 120 << 120;
}

void TestNodeAlarms::automaticAcknowledgement()
{
    QFETCH(int, delay);
    QFETCH(int, refreshAt);
    QFETCH(int, newDelayAt);
    QFETCH(int, newDelay);
    QFETCH(int, acknowledgedAt);
    NodeAlarms::ackNodeAlarm(delay);
    NodeAlarms::showNodeAlarm("door-b", 1);
    QSignalSpy spy(NodeAlarms::getNodeAlarms(), &NodeAlarms::nodeAcknowledged);

    int acknowledgedSecond = -1;
    // One-second steps give the exact second of the acknowledgement. The refresh or new delay
    // follows the advance, so it happens with the clock at that very second. Rows expecting -1 run
    // through the full 3600 steps.
    for (int second = 1; second <= 3600 && acknowledgedSecond < 0; ++second) {
        m_clock->advance(1000);
        if (second == refreshAt)
            NodeAlarms::showNodeAlarm("door-b", 1);
        if (second == newDelayAt)
            NodeAlarms::ackNodeAlarm(newDelay);
        // A due time already passed falls due at once.
        m_clock->advance(0);
        if (!spy.isEmpty())
            acknowledgedSecond = second;
    }
    QCOMPARE(acknowledgedSecond, acknowledgedAt);
    if (acknowledgedAt >= 0) {
        QCOMPARE(reports(spy), QStringList({ "door-b:1" }));
        QCOMPARE(NodeAlarms::numAlarms(), 0);
    } else {
        QCOMPARE(NodeAlarms::numAlarms(), 1);
    }
}

void TestNodeAlarms::acknowledgementArrivesQueuedBySignature()
{
    QueuedReceiver receiver;
    // A queued connection copies the arguments into an event, so Qt's meta type system must know
    // both types by name.
    QVERIFY(QObject::connect(NodeAlarms::getNodeAlarms(), SIGNAL(nodeAcknowledged(tq::NodeID, tq::EAlarmType)),
                             &receiver, SLOT(nodeAcknowledged(tq::NodeID, tq::EAlarmType)), Qt::QueuedConnection));
    NodeAlarms::ackNodeAlarm(10);
    NodeAlarms::showNodeAlarm("door-b", 1);
    m_clock->advance(10000);
    // The alarm fell due inside advance(), but the slot has to wait for the event loop, which
    // QTRY_COMPARE runs.
    QVERIFY(receiver.received.isEmpty());
    QTRY_COMPARE(receiver.received, QStringList({ "door-b:1" }));
}

void TestNodeAlarms::userAcknowledgesInTheAlarmList()
{
    NodeAlarms::ackNodeAlarm(300);
    NodeAlarms::showNodeAlarm("cam-a", 0);
    m_clock->advance(60000);
    NodeAlarms::showNodeAlarm("door-b", 1);
    NodeAlarms::showNodeAlarm("door-b", 1);
    tqgui::AlarmListBrowser browser(nullptr);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    auto* list = orvanetest::child<QTreeWidget>(&browser, "pendingAlarms");
    auto* acknowledge = orvanetest::child<QPushButton>(&browser, "acknowledgeButton");
    auto* acknowledgeAll = orvanetest::child<QPushButton>(&browser, "acknowledgeAllButton");
    // Both alarms were pending before the browser existed, so it must fill itself from the list
    // and not only from later changes.
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->topLevelItem(1)->text(1), QStringLiteral("Door bell"));
    QCOMPARE(list->topLevelItem(1)->text(4), QStringLiteral("2"));
    // Due five minutes after its last showing.
    const QDateTime due = QDateTime::fromMSecsSinceEpoch(m_clock->wallMs() + 300000).toLocalTime();
    // The clock has not moved since door-b was last shown, so its present time is the base of the
    // due time.
    QCOMPARE(list->topLevelItem(1)->text(5), QLocale().toString(due, QLocale::ShortFormat));

    QSignalSpy spy(NodeAlarms::getNodeAlarms(), &NodeAlarms::nodeAcknowledged);
    // The acknowledge button works on the current item. Taking the second row shows that the
    // selection counts, not the first entry.
    list->setCurrentItem(list->topLevelItem(1));
    QTest::mouseClick(acknowledge, Qt::LeftButton);
    QCOMPARE(reports(spy), QStringList({ "door-b:1" }));
    QCOMPARE(list->topLevelItemCount(), 1);

    // A new ring shows up at once; all go with one click.
    NodeAlarms::showNodeAlarm("door-c", 1);
    QCOMPARE(list->topLevelItemCount(), 2);
    QTest::mouseClick(acknowledgeAll, Qt::LeftButton);
    // The spy keeps the earlier report; the click adds the remaining two in the order they were
    // shown.
    QCOMPARE(reports(spy), QStringList({ "door-b:1", "cam-a:0", "door-c:1" }));
    QCOMPARE(list->topLevelItemCount(), 0);
    QVERIFY(!acknowledge->isEnabled());
    QVERIFY(!acknowledgeAll->isEnabled());
}

void TestNodeAlarms::elementFlashesWhileItsCameraAlarms_data()
{
    QTest::addColumn<bool>("alarmIndication");
    QTest::addColumn<bool>("ringIndication");
    QTest::addColumn<QString>("camera");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("flashes");
    QTest::newRow("alarm shown") << true << false << "cam-a" << 0 << true;
    QTest::newRow("ring shown") << false << true << "cam-a" << 1 << true;
    QTest::newRow("ring, only alarms shown") << true << false << "cam-a" << 1 << false;
    QTest::newRow("alarm, indication off") << false << false << "cam-a" << 0 << false;
    // Both indications are on, so only the differing camera can keep the element, which shows
    // cam-a, from flashing.
    QTest::newRow("another camera's alarm") << true << true << "cam-b" << 0 << false;
}

void TestNodeAlarms::elementFlashesWhileItsCameraAlarms()
{
    QFETCH(bool, alarmIndication);
    QFETCH(bool, ringIndication);
    QFETCH(QString, camera);
    QFETCH(int, type);
    QFETCH(bool, flashes);
    tq::NodeWidget element;
    element.resize(160, 120);
    element.setService("cam-a", tq::NodeWidget::eViewLive);
    element.showNodeAlarm(alarmIndication, 0);
    element.showNodeAlarm(ringIndication, 1);
    NodeAlarms::showNodeAlarm(camera, type);

    // An alarm flashes a red frame, a ring the red bell picture (and no
    // frame).
    const auto shows = [&] { return type == 1 ? bellShown(element) : borderShows(element, kAlarmRed); };
    QCOMPARE(element.alarmFlash()->flashing(), flashes);
    QCOMPARE(shows(), flashes);
    if (type == 1)
        QVERIFY(!borderShows(element, kAlarmRed));
    // The indication goes out and comes back every half second.
    m_clock->advance(tq::NodeAlarmFlash::kPhaseMs);
    // Holds for every row: a flashing element is in its dark phase, and an idle one has nothing to
    // show.
    QVERIFY(!shows());
    m_clock->advance(tq::NodeAlarmFlash::kPhaseMs);
    QCOMPARE(shows(), flashes);
}

void TestNodeAlarms::flashStopsWithTheAlarm()
{
    tq::NodeWidget element;
    element.resize(160, 120);
    element.showNodeAlarm(true, 0);
    element.showNodeAlarm(true, 1);
    NodeAlarms::showNodeAlarm("cam-a", 0);
    NodeAlarms::showNodeAlarm("door-b", 1);
    // Not flashing until it shows an alarming camera.
    QVERIFY(!element.alarmFlash()->flashing());
    // The alarm was pending before the element got its camera, so setService itself has to look up
    // the present state.
    element.setService("door-b", tq::NodeWidget::eViewLive);
    QVERIFY(element.alarmFlash()->flashing());
    QVERIFY(bellShown(element));

    // Acknowledged: the flash ends and waits for nothing any more.
    QVERIFY(NodeAlarms::acknowledge("door-b", 1));
    QVERIFY(!element.alarmFlash()->flashing());
    QVERIFY(!bellShown(element));
    // cam-a is still pending here, so the zero also shows that its entry keeps nothing scheduled
    // on the clock.
    QCOMPARE(m_clock->pendingCount(), 0);

    // Switched off while alarming: no flash either.
    element.setService("cam-a", tq::NodeWidget::eViewLive);
    // Visible without advancing the clock: a flash begins with its lit phase.
    QVERIFY(borderShows(element, kAlarmRed));
    element.showNodeAlarm(false, 0);
    QVERIFY(!element.alarmFlash()->flashing());
    QVERIFY(!borderShows(element, kAlarmRed));
}

// Both Q_OBJECT classes are defined in this source file, so their moc output has to be included
// below, after the definitions.
ORVANE_TEST_MAIN(TestNodeAlarms)

#include "tst_nodealarms.moc"
