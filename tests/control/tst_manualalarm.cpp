#include "support/TestEnvironment.h"
#include "actiontable/ApplActionIds.h"
#include "control/LiveViewOperationMode.h"

#include "appsettings/ApplSettingsKeys.h"
#include "controlmodes/ControlModes.h"
#include "CameraPropertyIds.h"
#include "deviceproperties/ConfigSet.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "deviceproperties/TimeTable.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "os/Clock.h"
#include "planner/TqAlarmPlanner.h"
#include "planner/TqAlarmPlannerView.h"
#include "planner/TqCalendarDialog.h"
#include "planner/TqCalendarGraphicsView.h"
#include "planner/TqCalendarModel.h"
#include "planner/TqCalendarTimeRangeItem.h"
#include "sim/SimEvents.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimJournal.h"
#include "sim/SimRecorder.h"
#include "support/FakeClock.h"
#include "support/LiveWindowFixture.h"
#include "support/ModalAnswerer.h"
#include "support/PlannerSteps.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"
#include "viewwidgets/OnScreenCounter.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "viewwidgets/OnScreenHelper.h"
#include "windows/OrvaneWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

using orvanetest::LiveWindowFixture;
using tq::sim::SimJournal;
using tq::sim::SimRecording;

namespace {

const char kCamera[] = "cam-01";
using CameraPropertyIds::kArming;
using CameraPropertyIds::kRecordingMode;
using CameraPropertyIds::kConfigService;
using CameraPropertyIds::kTimeTables;
using CameraPropertyIds::kConfigSets;
// The manual alarm commits the time tables, the sets, then the events.
const char kAlarmCommit[] = "sets=4,5,2;flag=1";

tq::sim::SimCameraConfigPtr camera()
{
    return tq::sim::SimCameraConfig::of(kCamera);
}

QString onCamera(quint32 id)
{
    const auto* option = dynamic_cast<const tq::StringOptionsProperty*>(camera()->properties().property(id));
    return option ? option->value().getSelectedValue() : QStringLiteral("<none>");
}

tq::ConfigSets cameraSets()
{
    const auto* sets = dynamic_cast<const tq::ConfigSetsProperty*>(camera()->properties().property(kConfigSets));
    return sets ? sets->value() : tq::ConfigSets();
}

QStringList names(const tq::ConfigSets& sets)
{
    QStringList result;
    for (const tq::ConfigSet& set : sets)
        result << set.name();
    return result;
}

QStringList tableNames()
{
    QStringList result;
    const auto* tables = dynamic_cast<const tq::TimeTableProperty*>(camera()->properties().property(kTimeTables));
    for (const tq::TimeTable& table : tables ? tables->value() : tq::TimeTables())
        result << table.name() + (table.active() ? QString() : QStringLiteral(" (off)"));
    return result;
}

QString shownTexts()
{
    QStringList texts;
    for (const tq::OnScreenHelper::Call& call : tq::OnScreenHelper::journal()) {
        if (call.function == QLatin1String("showOnScreenText"))
            texts << call.text;
    }
    return texts.join(QLatin1Char('|'));
}

tq::OnScreenCounter* countdown(OrvaneWindow* window)
{
    for (tq::OnScreenCounter* counter : window->findChildren<tq::OnScreenCounter*>()) {
        if (window->onScreenDisplay()->contains(counter))
            return counter;
    }
    return nullptr;
}

int recordingState()
{
    return tq::sim::SimRecorder::instance()->recording(kCamera).state();
}

} // namespace

// The manual alarm and the operation modes of the live view on a simulated
// camera: what the camera holds after each step (the alarm and fallback
// sets and tables, its switches), what it records, and what the window
// shows (texts, countdown, the animated button).
class TestManualAlarm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void manualAlarmSteps_data();
    void manualAlarmSteps();
    void countdownEndsTheAlarm_data();
    void countdownEndsTheAlarm();
    void runningAlarmIsReadBack();
    void endedAlarmStaysEndedAfterARestart_data();
    void endedAlarmStaysEndedAfterARestart();
    void alarmPlanIsCommittedForCamerasWithSessions();
    void plannedRangeRecordsOnMotion();
    void eventButtonOpensThePlannerInPlannerMode_data();
    void eventButtonOpensThePlannerInPlannerMode();
    void suspicionModeFromTheExpiry_data();
    void suspicionModeFromTheExpiry();
    void operationModeOnTheCamera_data();
    void operationModeOnTheCamera();

private:
    OrvaneWindow* windowAt(const QDateTime& when);
    void press(EApplAction action);

    LiveWindowFixture m_fixture;
    std::unique_ptr<tq::FakeClock> m_clock;
};

void TestManualAlarm::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestManualAlarm::init()
{
    m_clock = std::make_unique<tq::FakeClock>();
    tq::Clock::setInstance(m_clock.get());
}

void TestManualAlarm::cleanup()
{
    m_fixture.deleteWindow();
    tq::Clock::setInstance(nullptr);
    m_clock.reset();
}

OrvaneWindow* TestManualAlarm::windowAt(const QDateTime& when)
{
    m_clock->setWallMs(when.toMSecsSinceEpoch());
    m_fixture.deleteWindow();
    orvanetest::resetSimulation();
    m_fixture.reset();
    // Only simulated cameras in the list: their firmware is known, so the
    // window offers the operation modes and the manual alarm.
    orvanetest::addCameraLike(kCamera, orvanetest::demo::kGarden);
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, { kCamera });
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, { kCamera });
    OrvaneWindow* window = m_fixture.createShownWindow();
    if (!window)
        return nullptr;
    // The camera's own values: armed, recording on events, in UTC.
    camera()->properties().set(std::make_unique<tq::StringProperty>(0x3003000, QStringLiteral("UTC")));
    auto* mode = dynamic_cast<tq::StringOptionsProperty*>(camera()->properties().property(kRecordingMode));
    auto* arming = dynamic_cast<tq::StringOptionsProperty*>(camera()->properties().property(kArming));
    if (!mode || !arming)
        return nullptr;
    mode->value().setSelectedValue(tq::kEventRecording);
    arming->value().setSelectedValue(tq::kPropertyEnable);
    window->retrieveNode(kCamera, false);
    const auto ready = [window] {
        return LiveWindowFixture::setsRead(window, kCamera, tq::ePsConfigSets)
            && window->actionEnabled(tq::kActionManualAlarm);
    };
    if (!QTest::qWaitFor(ready, 10000))
        return nullptr;
    SimJournal::instance().clear();
    tq::OnScreenHelper::clearJournal();
    return window;
}

void TestManualAlarm::press(EApplAction action)
{
    QAction* button = m_fixture.window()->getAction(action);
    QVERIFY(button && button->isEnabled());
    button->trigger();
}

void TestManualAlarm::manualAlarmSteps_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::newRow("Thursday morning") << QDateTime(QDate(2026, 12, 17), QTime(9, 30), Qt::UTC);
    QTest::newRow("Sunday's last minute") << QDateTime(QDate(2026, 12, 20), QTime(23, 59, 30), Qt::UTC);
}

// 60 s, 300 s, continuous, off: each step replaces the alarm set, the
// fallback taken at the first stays, and off restores it.
void TestManualAlarm::manualAlarmSteps()
{
    QFETCH(QDateTime, start);
    OrvaneWindow* window = windowAt(start);
    QVERIFY(window);
    const qint64 now = start.toSecsSinceEpoch();
    const QString fallback = QString::fromLatin1(tq::kTqFallbackTimeTable);
    const QString alarm = QString::fromLatin1(tq::kTqAlarmTimeTable);

    struct Step
    {
        QString text;
        int seconds; // countdown; -1 none
        qint64 expiry;
    };
    const QList<Step> steps{
        { QStringLiteral("Manual Alarm: Continuous recording activated!"), 60, now + 60 },
        { QStringLiteral("Manual Alarm: Continuous recording extended!"), 300, now + 300 },
        { QStringLiteral("Manual Alarm: Continuous recording!"), -1,
          QDateTime(QDate(2038, 1, 1), start.time(), Qt::UTC).toSecsSinceEpoch() },
    };
    for (const Step& step : steps) {
        tq::OnScreenHelper::clearJournal();
        SimJournal::instance().clear();
        press(tq::kActionManualAlarm);
        QCOMPARE(shownTexts(), step.text);
        QTRY_COMPARE(SimJournal::instance().details("commitNode", kCamera), QStringList{ kAlarmCommit });
        QTRY_COMPARE(names(cameraSets()), (QStringList{ fallback, alarm }));
        QTRY_COMPARE(cameraSets().last().expiry(), step.expiry);
        QVERIFY(!cameraSets().first().hasExpiry());
        QCOMPARE(cameraSets().first().property(tq::EStringOptionsProperty(kRecordingMode))->value().getSelectedValue(),
                 QString(tq::kEventRecording));
        QCOMPARE(tableNames(), QStringList{ fallback });
        QCOMPARE(onCamera(kConfigService), QString(tq::kPropertyEnable));
        QCOMPARE(recordingState(), int(SimRecording::eStateOn));
        QVERIFY(window->actions().menuHandler().actionAnimating(tq::kActionManualAlarm));
        tq::OnScreenCounter* counter = countdown(window);
        QCOMPARE(counter ? counter->seconds() : -1, step.seconds);
        // One text on the picture: the step's.
        QCOMPARE(window->onScreenDisplay()->texts().filter(QStringLiteral("Manual Alarm")), QStringList{ step.text });
    }

    // Off: the camera records on events again, as before the alarm.
    tq::OnScreenHelper::clearJournal();
    SimJournal::instance().clear();
    press(tq::kActionManualAlarm);
    QCOMPARE(shownTexts(), QStringLiteral("Manual Alarm Off: ")
                 + tq::controlModeText(window->findChild<LiveViewOperationMode*>()->operationMode(kCamera)));
    QTRY_COMPARE(SimJournal::instance().details("commitNode", kCamera), QStringList{ kAlarmCommit });
    QTRY_VERIFY(cameraSets().isEmpty());
    QCOMPARE(onCamera(kRecordingMode), QString(tq::kEventRecording));
    QCOMPARE(onCamera(kConfigService), QString(tq::kPropertyDisable));
    QCOMPARE(recordingState(), int(SimRecording::eStateWaiting));
    QVERIFY(!window->actions().menuHandler().actionAnimating(tq::kActionManualAlarm));
    QVERIFY(!countdown(window));
}

void TestManualAlarm::countdownEndsTheAlarm_data()
{
    manualAlarmSteps_data();
}

// The countdown runs on the window's clock; at 0 the window ends the alarm
// on the camera, which then records as before.
void TestManualAlarm::countdownEndsTheAlarm()
{
    QFETCH(QDateTime, start);
    OrvaneWindow* window = windowAt(start);
    QVERIFY(window);
    press(tq::kActionManualAlarm);
    QTRY_COMPARE(names(cameraSets()).size(), 2);
    tq::OnScreenCounter* counter = countdown(window);
    QVERIFY(counter);
    m_clock->advance(15000);
    QCOMPARE(counter->seconds(), 45);
    QTest::qWait(50); // the picture of 15 s later is painted
    orvanetest::saveShot(window, QStringLiteral("manual-alarm-countdown-%1.png").arg(QTest::currentDataTag()));
    m_clock->advance(44000);
    QCOMPARE(counter->seconds(), 1);
    QCOMPARE(recordingState(), int(SimRecording::eStateOn));
    SimJournal::instance().clear();
    m_clock->advance(1000);
    QVERIFY(!countdown(window));
    QTRY_COMPARE(SimJournal::instance().details("commitNode", kCamera), QStringList{ kAlarmCommit });
    QTRY_VERIFY(cameraSets().isEmpty());
    QCOMPARE(onCamera(kRecordingMode), QString(tq::kEventRecording));
    QCOMPARE(recordingState(), int(SimRecording::eStateWaiting));
    QVERIFY(!window->actions().menuHandler().actionAnimating(tq::kActionManualAlarm));
    // The next press starts a new alarm of 60 s, counted from the camera's
    // clock as its last picture shows it (the local clock without one).
    const tq::TqPEGTime frame = window->views().frameTime();
    const qint64 cameraNow = frame.isSet() && !frame.isMaximum() ? frame.toDateTime().toSecsSinceEpoch()
                                                                 : m_clock->wallMs() / 1000;
    press(tq::kActionManualAlarm);
    QTRY_COMPARE(cameraSets().size(), 2);
    QCOMPARE(cameraSets().last().expiry(), cameraNow + 60);
}

// A window made while the camera runs an alarm shows it: the animated
// button and the countdown of what is left.
void TestManualAlarm::runningAlarmIsReadBack()
{
    OrvaneWindow* window = windowAt(QDateTime(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC));
    QVERIFY(window);
    press(tq::kActionManualAlarm);
    QTRY_COMPARE(cameraSets().size(), 2);
    m_clock->setWallMs(m_clock->wallMs() + 20000);
    window = m_fixture.createShownWindow();
    QVERIFY(window);
    window->retrieveNode(kCamera, false);
    QTRY_VERIFY(window->actions().menuHandler().actionAnimating(tq::kActionManualAlarm));
    tq::OnScreenCounter* counter = countdown(window);
    QVERIFY(counter);
    QCOMPARE(counter->seconds(), 40);
    // The next step from there is the 300 s alarm.
    press(tq::kActionManualAlarm);
    QTRY_COMPARE(cameraSets().last().expiry(), m_clock->wallMs() / 1000 + 300);
}

void TestManualAlarm::endedAlarmStaysEndedAfterARestart_data()
{
    QTest::addColumn<bool>("fromTheMenu");
    QTest::newRow("Off in the button's menu") << true;
    QTest::newRow("the button to its end") << false;
}

// The user ends a running alarm (the button's "Off", or the button pressed
// on through 300 s and continuous to off): the camera holds no alarm, and a
// window made afterwards shows none.
void TestManualAlarm::endedAlarmStaysEndedAfterARestart()
{
    QFETCH(bool, fromTheMenu);
    OrvaneWindow* window = windowAt(QDateTime(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC));
    QVERIFY(window);
    press(tq::kActionManualAlarm);
    QTRY_COMPARE(cameraSets().size(), 2);
    if (fromTheMenu) {
        QAction* off = window->menuAction(5);
        QVERIFY(off && off->isEnabled());
        off->trigger();
    } else {
        for (int step = 0; step < 3; ++step)
            press(tq::kActionManualAlarm);
    }
    QTRY_VERIFY(cameraSets().isEmpty());
    QVERIFY(!window->actions().menuHandler().actionAnimating(tq::kActionManualAlarm));
    QVERIFY(!countdown(window));

    m_clock->setWallMs(m_clock->wallMs() + 20000);
    window = m_fixture.createShownWindow();
    QVERIFY(window);
    window->retrieveNode(kCamera, false);
    QTRY_VERIFY(LiveWindowFixture::setsRead(window, kCamera, tq::ePsConfigSets)
                && window->actionEnabled(tq::kActionManualAlarm));
    orvanetest::settle();
    QVERIFY(!window->actions().menuHandler().actionAnimating(tq::kActionManualAlarm));
    QVERIFY(!countdown(window));
    QVERIFY(window->actions().menuHandler().menuActionChecked(5));
    QCOMPARE(recordingState(), int(SimRecording::eStateWaiting));
}

// The user's first weekly plan, from the live view to the camera: drawn in
// the planner, given motion recording from the range's menu and applied, it
// is on the camera as table and set 1 with the service on, the planner shows
// it again, and the camera records on motion inside the range only.
void TestManualAlarm::plannedRangeRecordsOnMotion()
{
    namespace steps = orvanetest::planner;
    // Monday, 14 December 2026, 00:00 UTC.
    const QDateTime monday(QDate(2026, 12, 14), QTime(0, 0), Qt::UTC);
    OrvaneWindow* window = windowAt(monday);
    QVERIFY(window);
    // The alarm-planner mode, chosen in the operation-mode dialog; read back
    // from the camera, it stays (the Event button opens the planner).
    orvanetest::ModalAnswerer answerer;
    answerer.answer([](QWidget* modal) {
        QRadioButton* radio = modal->findChild<QRadioButton*>("timeTableModeRadioButton");
        if (radio)
            radio->setChecked(true);
        return radio != nullptr;
    });
    answerer.pressButton(QMessageBox::Ok);
    press(tq::kActionOperationMode);
    QVERIFY(answerer.waitDone());
    QTRY_COMPARE(onCamera(kConfigService), QString::fromLatin1(tq::kPropertyEnable));
    QTRY_VERIFY(LiveWindowFixture::setsRead(window, kCamera, tq::ePsConfigSets));
    QCOMPARE(window->toolBarActionButton(tq::kActionEventSettings), tq::kLookAlarmPlanner);
    const auto openPlanner = [this, window]() -> TqAlarmPlanner* {
        press(92);
        TqAlarmPlanner* planner = window->findChild<TqAlarmPlanner*>();
        if (!planner || !QTest::qWaitFor([planner] { return planner->calendarView()->graphicsView()->isEnabled(); }))
            return nullptr;
        return planner;
    };
    TqAlarmPlanner* planner = openPlanner();
    QVERIFY(planner);
    QCOMPARE(planner->node(), QString(kCamera));
    steps::drawRange(planner->calendarView(), 2, QTime(8, 0), 4, QTime(10, 0));
    QList<tq::TqCalendarTimeRangeItem*> items = steps::rangeItems(planner->calendarView());
    QCOMPARE(items.size(), 1);
    bool chosen = false;
    for (const QStringList& entry : { QStringList{ "Recording", "On Events, Highest Frame Rate" },
                                      QStringList{ "Video Motion", "Whole Image" } }) {
        steps::contextMenu(planner->calendarView(), items.first(),
                           [&](QMenu* menu) { chosen = steps::trigger(menu, entry); });
        QVERIFY2(chosen, qPrintable(entry.join(" > ")));
    }
    SimJournal::instance().clear();
    auto* buttons = planner->dialog()->findChild<QDialogButtonBox*>("buttonBox");
    QTest::mouseClick(buttons->button(QDialogButtonBox::Apply), Qt::LeftButton);

    // On the camera: the rest of the week and the range, each set bound to
    // its table, the range's days as the camera reads them.
    const QString range = QString::fromLatin1(tq::kOrvaneTimeTable) + QLatin1Char('1');
    const auto rangeOnCamera = [range]() -> QString {
        const auto* tables = dynamic_cast<const tq::TimeTableProperty*>(camera()->properties().property(kTimeTables));
        for (const tq::TimeTable& table : tables ? tables->value() : tq::TimeTables()) {
            if (table.name() != range || table.entries().size() != 1)
                continue;
            const tq::TimeTableRange& entry = table.entries().first();
            QStringList days;
            for (const Qt::DayOfWeek day : entry.days())
                days << QString::number(int(day));
            return days.join(QLatin1Char(',')) + QLatin1Char(' ') + entry.startTime().toString("hh:mm") + '-'
                   + entry.endTime().toString("hh:mm") + (table.active() ? "" : " (off)");
        }
        return QString();
    };
    QTRY_COMPARE(rangeOnCamera(), QStringLiteral("2,3,4 08:00-10:00"));
    QVERIFY(!SimJournal::instance().details("commitNode", kCamera).isEmpty());
    const auto boundSet = [range] {
        for (const tq::ConfigSet& set : cameraSets()) {
            if (set.name() == range)
                return set.timeTable();
        }
        return QString();
    };
    QCOMPARE(boundSet(), range);
    QCOMPARE(onCamera(kConfigService), QString::fromLatin1(tq::kPropertyEnable));

    // Reopened, the planner shows the range again.
    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QTRY_VERIFY(!window->findChild<TqAlarmPlanner*>());
    window->retrieveNode(kCamera, false);
    QTRY_VERIFY(LiveWindowFixture::setsRead(window, kCamera, tq::ePsConfigSets));
    planner = openPlanner();
    QVERIFY(planner);
    items = steps::rangeItems(planner->calendarView());
    QCOMPARE(items.size(), 1);
    const QModelIndex row = planner->calendarView()->indexForItem(items.first());
    const auto at = [&](int role) { return planner->calendarModel()->data(row, role).value<tq::TqCalendarTime>(); };
    QCOMPARE(at(tq::TqCalendarModel::eRoleStart).weekday, quint16(2));
    QCOMPARE(at(tq::TqCalendarModel::eRoleStart).time(), QTime(8, 0));
    QCOMPARE(at(tq::TqCalendarModel::eRoleEnd).weekday, quint16(4));
    QCOMPARE(at(tq::TqCalendarModel::eRoleEnd).time(), QTime(10, 0));

    // The camera on its clock: motion recorded on Wednesday 09:00, not at
    // 12:00.
    const auto motionRecorded = [] {
        tq::sim::SimEvents::instance()->raise(kCamera, tq::sim::SimEvent(tq::sim::SimEvent::eMotion));
        return tq::sim::SimRecorder::instance()->recording(kCamera).nextFrameTime() != 0;
    };
    m_clock->advance(monday.addDays(2).addSecs(9 * 3600).toMSecsSinceEpoch() - m_clock->wallMs());
    QCOMPARE(recordingState(), int(SimRecording::eStateWaiting));
    QVERIFY(motionRecorded());
    m_clock->advance(monday.addDays(2).addSecs(12 * 3600).toMSecsSinceEpoch() - m_clock->wallMs());
    QVERIFY(!motionRecorded());
}

// The planner's cameras are committed where the window holds a session.
void TestManualAlarm::alarmPlanIsCommittedForCamerasWithSessions()
{
    OrvaneWindow* window = windowAt(QDateTime(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC));
    QVERIFY(window);
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewOperationMode*>(), "commitAlarmPlan",
                                      Q_ARG(tq::NodeIDList, (tq::NodeIDList{ kCamera, "cam-gone" }))));
    QCOMPARE(SimJournal::instance().details("commitNode", kCamera).size(), 1);
    QVERIFY(SimJournal::instance().details("commitNode", "cam-gone").isEmpty());
}

void TestManualAlarm::eventButtonOpensThePlannerInPlannerMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("planner");
    QTest::newRow("normal: the Event context") << 3 << false;
    QTest::newRow("alarm planner: the planner") << 4 << true;
}

// Action 92 is the Event context, and in the alarm-planner mode the
// planner (its button then looks so).
void TestManualAlarm::eventButtonOpensThePlannerInPlannerMode()
{
    QFETCH(int, mode);
    QFETCH(bool, planner);
    OrvaneWindow* window = windowAt(QDateTime(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC));
    QVERIFY(window);
    window->findChild<LiveViewOperationMode*>()->showOperationMode(mode, false);
    QCOMPARE(window->toolBarActionButton(tq::kActionEventSettings),
             mode == 4 ? tq::kLookAlarmPlanner : tq::kActionEventSettings);
    press(92);
    QCOMPARE(window->findChild<TqAlarmPlanner*>() != nullptr, planner);
    QCOMPARE(window->actionChecked(tq::kActionEventSettings), !planner);
}

void TestManualAlarm::suspicionModeFromTheExpiry_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("mode");
    QTest::newRow("60 s") << 60 << 6;
    QTest::newRow("61 s") << 61 << 7;
    QTest::newRow("300 s") << 300 << 7;
    QTest::newRow("301 s") << 301 << 8;
    QTest::newRow("expired") << 0 << 5;
}

// The window reads a running alarm back from the camera's sets.
void TestManualAlarm::suspicionModeFromTheExpiry()
{
    QFETCH(int, left);
    QFETCH(int, mode);
    const QDateTime start(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC);
    OrvaneWindow* window = windowAt(start);
    QVERIFY(window);
    const boost::shared_ptr<tq::INodeConfigSession> session = window->getConfigSession(kCamera);
    tq::ConfigSetsProperty* sets = session->property(tq::EConfigSetsProperty(kConfigSets));
    session->property(tq::EStringOptionsProperty(kConfigService))->value().setSelectedValue(tq::kPropertyEnable);
    sets->setValue({ tq::ConfigSet(QString::fromLatin1(tq::kTqAlarmTimeTable), start.toSecsSinceEpoch() + left) });
    int remaining = -1;
    QCOMPARE(window->findChild<LiveViewOperationMode*>()->suspicionMode(kCamera, &remaining), mode);
    QCOMPARE(remaining, mode == 5 ? 0 : left);
}

void TestManualAlarm::operationModeOnTheCamera_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("arming");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("text");
    QTest::newRow("off") << "offModeRadioButton" << 2 << tq::kPropertyDisable << tq::kPropertyDisable
                         << "OrvaneTimeTable1" << "Switched Off Mode: Recording deactivated!";
    QTest::newRow("normal") << "normalModeRadioButton" << 3 << tq::kPropertyEnable << tq::kPropertyDisable
                            << "OrvaneTimeTable1 (off)" << "Normal Mode: Operation activated based on normal settings!";
    QTest::newRow("planner") << "timeTableModeRadioButton" << 4 << tq::kPropertyEnable << tq::kPropertyEnable
                             << "OrvaneTimeTable1|OrvaneTimeTable0"
                             << "Alarm Planner Mode: Operation activated based on Alarm Planner settings!";
}

// The operation-mode dialog's choice reaches the camera: arming, the
// configuration service and the planner's tables (a camera without a plan
// of its own gains the rest of the week in the alarm-planner mode).
void TestManualAlarm::operationModeOnTheCamera()
{
    QFETCH(QString, button);
    QFETCH(int, mode);
    QFETCH(QString, arming);
    QFETCH(QString, service);
    QFETCH(QString, plan);
    QFETCH(QString, text);
    OrvaneWindow* window = windowAt(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
    QVERIFY(window);
    // A planner table for the modes to switch (off for the planner mode).
    const boost::shared_ptr<tq::INodeConfigSession> session = window->getConfigSession(kCamera);
    tq::TimeTable table(QStringLiteral("OrvaneTimeTable1"));
    table.deactivate();
    session->property(tq::ETimeTableProperty(kTimeTables))->value().append(table);
    if (mode != 4) // the normal mode switches it off, switching off leaves it
        session->property(tq::ETimeTableProperty(kTimeTables))->value().last().activate();

    orvanetest::ModalAnswerer answerer;
    answerer.answer([&](QWidget* modal) {
        QRadioButton* radio = modal->findChild<QRadioButton*>(button);
        if (!radio)
            return false;
        radio->setChecked(true);
        return true;
    });
    answerer.pressButton(QMessageBox::Ok);
    tq::OnScreenHelper::clearJournal();
    SimJournal::instance().clear();
    press(tq::kActionOperationMode);
    QVERIFY(answerer.waitDone());
    QVERIFY(answerer.unexpected().isEmpty());
    QCOMPARE(shownTexts(), text);
    QTRY_COMPARE(onCamera(kArming), arming);
    QTRY_COMPARE(onCamera(kConfigService), service);
    QTRY_COMPARE(tableNames().join(QLatin1Char('|')), plan);
}

ORVANE_TEST_MAIN(TestManualAlarm)

#include "tst_manualalarm.moc"
