/*
 * Checks that a simulated camera obeys a weekly recording plan, once as a plain lookup and once
 * over a running week. The lookup test fills a property map with time tables, the configuration
 * sets bound to them by name and the service switch, then asks which recording mode holds at a
 * given moment and when the next change comes. The week test writes a plan through a configuration
 * session, moves a fake clock from Monday to Monday and compares the recorder's state changes with
 * the range boundaries. Times are counted from Monday 00:00 UTC, where init() also sets the clock.
 */
#include "support/TestEnvironment.h"

#include "controlmodes/ControlModeProperties.h"
#include "sessionwindow/SessionWindow.h"
#include "control/AppendSelectedValue.h"
#include "deviceproperties/ConfigSet.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "deviceproperties/TimeTable.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimEvents.h"
#include "sim/SimJournal.h"
#include "sim/SimRecorder.h"
#include "sim/SimTimePlan.h"
#include "support/FakeClock.h"
#include "support/SimFixture.h"

#include <QDateTime>
#include <QScopeGuard>

#include <memory>

using tq::sim::SimEvent;
using tq::sim::SimEvents;
using tq::sim::SimRecorder;
using tq::sim::SimRecording;
using tq::sim::SimTimePlan;
using namespace orvanetest::demo;

namespace {

constexpr quint32 kArming = 0x7002000;
constexpr quint32 kRecordingSwitch = 0x7002002;
constexpr quint32 kRecordingMode = 0x7002005;
constexpr quint32 kConfigService = 0x7005000;
constexpr quint32 kTimeTables = 0x11004000;
constexpr quint32 kConfigSets = 0x13005000;
constexpr quint32 kTimeZone = 0x3003000;

// Monday, 14 December 2026, 00:00 UTC, and a day and an hour from there.
const QDateTime kMonday(QDate(2026, 12, 14), QTime(0, 0), Qt::UTC);
// Day 0 is the Monday, so at(2, 9, 1) is Wednesday 09:01 and at(7, 0) the midnight that ends the
// week. The result is in milliseconds, while a set's expiry is in seconds and needs a division by
// 1000.
qint64 at(int day, int hour, int minute = 0)
{
    return kMonday.addDays(day).addSecs(hour * 3600 + minute * 60).toMSecsSinceEpoch();
}

// Row 0 is the complement, row 1 the first range. A table carries this name and the set bound to
// it repeats it through setTimeTable(), so both have to come from the same row.
QString planName(int row)
{
    return QString::fromLatin1(tq::kOrvaneTimeTable) + QString::number(row);
}

tq::TimeTable table(const QString& name, const QList<Qt::DayOfWeek>& days, const QTime& start, const QTime& end)
{
    tq::TimeTable result(name);
    result.addEntry(tq::TimeTableRange(QStringLiteral("unnamed"), false, days, { start, end }));
    return result;
}

// The same four values are offered whatever the id, so one helper serves both the on/off switch
// and the recording mode.
std::unique_ptr<tq::StringOptionsProperty> textOption(quint32 id, const QString& selected)
{
    tq::TOptions<QString> options(QVector<QString>{ tq::kPropertyEnable, tq::kPropertyDisable,
                                                    tq::kContinuousRecording, tq::kEventRecording });
    options.setSelectedValue(selected);
    return std::make_unique<tq::StringOptionsProperty>(id, options);
}

// A set of the plan holding the recording mode (and, bound to a table, its
// table's name).
tq::ConfigSet recordingSet(const QString& name, const QString& mode, const QString& boundTo, qint64 expiry = 0)
{
    // An expiry of 0 stands for a set that does not expire; any other value is the end in seconds
    // since the epoch.
    tq::ConfigSet set = expiry ? tq::ConfigSet(name, expiry) : tq::ConfigSet(name);
    set.setTimeTable(boundTo);
    set.propertyMap().set(textOption(kRecordingMode, mode));
    return set;
}

} // namespace

// A simulated camera follows the weekly plan the alarm planner and the
// manual alarm write: the configuration set of the range in force stands
// in for the camera's own values, the complement outside the ranges, and
// the recording is planned again at every range boundary.
class TestSimTimePlan : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row, so every row gets its own clock and
    // a reset simulation.
    void init();
    void cleanup();

    void setInForceFollowsThePlan_data();
    void setInForceFollowsThePlan();
    void recordingFollowsTheWeeksPlan();

private:
    // Owned here, while tq::Clock is handed only the bare pointer; it has to live until cleanup()
    // has taken it out again.
    std::unique_ptr<tq::FakeClock> m_clock;
};

void TestSimTimePlan::init()
{
    // The clock is installed and set before the reset, so the simulation starts its week at Monday
    // 00:00 and not at the real time.
    m_clock = std::make_unique<tq::FakeClock>();
    tq::Clock::setInstance(m_clock.get());
    m_clock->setWallMs(kMonday.toMSecsSinceEpoch());
    orvanetest::resetSimulation();
}

void TestSimTimePlan::cleanup()
{
    // The reverse of init(): the simulation is reset while the fake clock is still installed, and
    // the clock is destroyed only once nothing can reach it through tq::Clock.
    orvanetest::resetSimulation();
    tq::Clock::setInstance(nullptr);
    m_clock.reset();
}

void TestSimTimePlan::setInForceFollowsThePlan_data()
{
    QTest::addColumn<qint64>("now");
    QTest::addColumn<bool>("service");
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<qint64>("next");

    // A marker, not a mode: the test turns it into the value the camera itself holds, which no set
    // of the plan uses.
    const QString own = QStringLiteral("own");
    // The plan: the complement all week (continuous), range 1 Tuesday to
    // Thursday 08:00 to 10:00 (events); a manual alarm (continuous) until
    // Wednesday 09:01 with its fallback (events) all week. The camera reads
    // a whole-week range as one range per day, so midnight is a change too.
    QTest::newRow("inside the range") << at(1, 9) << true << false << "event" << at(1, 10);
    // A range excludes its end: at 10:00 sharp the complement already holds, and the next change
    // is Wednesday's midnight, not Thursday's or the next range's start.
    QTest::newRow("at the range's end: the complement") << at(1, 10) << true << false << "continuous" << at(2, 0);
    QTest::newRow("Friday: the complement") << at(4, 9) << true << false << "continuous" << at(5, 0);
    // The week wraps here: day 7 is the following Monday, so the search for the next change must
    // go past Sunday.
    QTest::newRow("Sunday night to Tuesday") << at(6, 23, 30) << true << false << "continuous" << at(7, 0);
    // The switched-off service changes which value is used but not the boundaries: the next change
    // is still the range's end at 10:00.
    QTest::newRow("service off: the camera's own") << at(1, 9) << false << false << own << at(1, 10);
    QTest::newRow("manual alarm over the range") << at(2, 9) << true << true << "continuous" << at(2, 9, 1);
    // At 09:01 sharp the alarm set no longer counts. The next change is 10:00, the end of range 1,
    // although the fallback table itself runs on to midnight.
    QTest::newRow("manual alarm expired: fallback") << at(2, 9, 1) << true << true << "event" << at(2, 10);
}

void TestSimTimePlan::setInForceFollowsThePlan()
{
    QFETCH(qint64, now);
    QFETCH(bool, service);
    QFETCH(bool, alarm);
    QFETCH(QString, mode);
    QFETCH(qint64, next);

    tq::PropertyMap camera;
    camera.set(textOption(kConfigService, service ? tq::kPropertyEnable : tq::kPropertyDisable));
    // The camera's own mode is deliberately a value that neither set holds, so the result shows
    // whether it came from the plan or from the camera.
    camera.set(textOption(kRecordingMode, tq::kPropertyEnable));
    // With the camera on UTC, the hours of its tables and those of at() are the same.
    camera.set(std::make_unique<tq::StringProperty>(kTimeZone, QStringLiteral("UTC")));
    const QList<Qt::DayOfWeek> week{ Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday,
                                     Qt::Friday, Qt::Saturday, Qt::Sunday };
    // The complement's ranges end at 23:59:59, yet the expected change is the following midnight:
    // that last second counts as belonging to the day.
    tq::TimeTables tables{ table(planName(0), week, QTime(0, 0), QTime(23, 59, 59)),
                           table(planName(1), { Qt::Tuesday, Qt::Wednesday, Qt::Thursday }, QTime(8, 0),
                                 QTime(10, 0)) };
    tq::ConfigSets sets{ recordingSet(planName(0), tq::kContinuousRecording, planName(0)),
                         recordingSet(planName(1), tq::kEventRecording, planName(1)) };
    if (alarm) {
        tables.append(table(tq::kTqFallbackTimeTable, week, QTime(0, 0), QTime(23, 59, 59)));
        sets.append(recordingSet(tq::kTqFallbackTimeTable, tq::kEventRecording, tq::kTqFallbackTimeTable));
        // The alarm set is bound to no table; its expiry alone, Wednesday 09:01, limits it.
        sets.append(recordingSet(tq::kTqAlarmTimeTable, tq::kContinuousRecording, QString(), at(2, 9, 1) / 1000));
    }
    camera.set(std::make_unique<tq::TimeTableProperty>(kTimeTables, tables));
    camera.set(std::make_unique<tq::ConfigSetsProperty>(kConfigSets, sets));

    // The cast gives null if the property is absent or of another type, which the check below
    // reports before the value is read.
    const auto* used =
        dynamic_cast<const tq::StringOptionsProperty*>(SimTimePlan::property(camera, kRecordingMode, 0, now));
    QVERIFY(used);
    QCOMPARE(used->value().getSelectedValue(), mode == QLatin1String("own") ? QString(tq::kPropertyEnable) : mode);
    QCOMPARE(QDateTime::fromMSecsSinceEpoch(SimTimePlan::nextChange(camera, now), Qt::UTC),
             QDateTime::fromMSecsSinceEpoch(next, Qt::UTC));
}

void TestSimTimePlan::recordingFollowsTheWeeksPlan()
{
    // The camera's own values: armed, recording on, no motion detection.
    const tq::sim::SimCameraConfigPtr camera = tq::sim::SimCameraConfig::of(kGarden);
    QVERIFY(camera);
    camera->properties().set(std::make_unique<tq::StringProperty>(kTimeZone, QStringLiteral("UTC")));

    // The planner's write through the camera's session: table 1 Tuesday
    // 08:00 to Thursday 10:00 as the camera reads it, and its set recording
    // on motion.
    tq::SessionWindow window;
    window.observeNodes({ kGarden }, true);
    window.retrieveNode(kGarden, false);
    boost::shared_ptr<tq::INodeConfigSession> session;
    // The retrieval finishes later, so the condition is tried repeatedly; the assignment inside it
    // leaves the ready session in the variable for the code below.
    QTRY_VERIFY((session = window.getConfigSession(kGarden))
                && session->propertySetStatus(tq::ePsRetrieveComplete) == tq::eArcReady);
    auto* tables = session->property(tq::ETimeTableProperty(kTimeTables));
    auto* sets = session->property(tq::EConfigSetsProperty(kConfigSets));
    auto* service = session->property(tq::EStringOptionsProperty(kConfigService));
    QVERIFY(tables && sets && service);
    tables->value().append(table(planName(1), { Qt::Tuesday, Qt::Wednesday, Qt::Thursday }, QTime(8, 0),
                                 QTime(10, 0)));
    tq::ConfigSet motion(planName(1));
    motion.setTimeTable(planName(1));
    // Fills the set from the session's own options, so each entry is of the property type the
    // camera uses, with only the selected value chosen here.
    const auto copy = [&](quint32 id, const QString& value) {
        tq::appendSelectedValue(*session, motion.propertyMap(), session->property(tq::EStringOptionsProperty(id)),
                                value, 0);
    };
    copy(kArming, tq::kPropertyEnable);
    copy(kRecordingSwitch, tq::kPropertyEnable);
    copy(kRecordingMode, tq::kEventRecording);
    copy(tq::ControlModeProperties::kVideoMotion, QStringLiteral("preset1"));
    // Four copies must give four entries; a value left out would otherwise show up only as a wrong
    // state later in the week.
    QCOMPARE(motion.propertyMap().count(), 4);
    QList<tq::ConfigSet> written = sets->value();
    written.append(motion);
    sets->setValue(written);
    service->value().setSelectedValue(tq::kPropertyEnable);
    QVERIFY(window.commitNode(kGarden, { tq::ePsTimeTables, tq::ePsConfigSets }, true));
    // The commit reaches the camera later; the clock must not move before the plan is in force
    // there.
    QTRY_VERIFY(tq::sim::SimTimePlan::followsPlan(camera->properties()));

    // A week of the camera's recording, from Monday 00:00.
    QCOMPARE(SimRecorder::instance()->recording(kGarden).state(), int(SimRecording::eStateOffByTimeTable));
    QList<QPair<QDateTime, int>> changes;
    // Connected only after the starting state was checked, so the list holds just the changes of
    // the week, each with the fake clock's time at that moment.
    const QMetaObject::Connection watching = connect(
        SimRecorder::instance(), &SimRecorder::recordingChanged, this, [&changes, this](const tq::NodeID& id) {
            if (id == QLatin1String(kGarden))
                changes.append({ m_clock->wallTime().toUTC(), SimRecorder::instance()->recording(id).state() });
        });
    // The slot writes to a local list, and a failing check returns early; the guard cuts the
    // connection on every way out.
    const auto stop = qScopeGuard([watching] { QObject::disconnect(watching); });

    // Advances by the difference to the target, so the targets must ascend: 57 hours to Wednesday
    // 09:00, then 3 to noon, then 108 to the end of the week.
    const auto until = [this](qint64 when) { m_clock->advance(when - m_clock->wallMs()); };
    until(at(2, 9));
    // Wednesday 09:00: armed by the range, the camera saw the street's cars
    // and records them.
    QCOMPARE(SimRecorder::instance()->recording(kGarden).state(), int(SimRecording::eStateWaiting));
    QVERIFY(SimEvents::instance()->raise(kGarden, SimEvent(SimEvent::eMotion)));
    QVERIFY(SimRecorder::instance()->recording(kGarden).nextFrameTime() != 0);
    until(at(2, 12));
    // Wednesday 12:00: neither motion detection nor recording.
    QCOMPARE(SimRecorder::instance()->recording(kGarden).state(), int(SimRecording::eStateOffByTimeTable));
    QString why;
    QVERIFY(!SimEvents::instance()->raise(kGarden, SimEvent(SimEvent::eMotion), &why));
    QCOMPARE(why, QStringLiteral("the sensor is not armed"));
    QCOMPARE(SimRecorder::instance()->recording(kGarden).nextFrameTime(), qint64(0));
    until(at(7, 0));

    const int on = SimRecording::eStateWaiting;
    const int off = SimRecording::eStateOffByTimeTable;
    // Two changes on each of three days, six in all. The comparison is exact, so a change reported
    // at midnight or caused by Wednesday's motion event would fail it.
    QList<QPair<QDateTime, int>> expected;
    for (int day = 1; day <= 3; ++day) {
        expected.append({ QDateTime::fromMSecsSinceEpoch(at(day, 8), Qt::UTC), on });
        expected.append({ QDateTime::fromMSecsSinceEpoch(at(day, 10), Qt::UTC), off });
    }
    QCOMPARE(changes, expected);
}

ORVANE_TEST_MAIN(TestSimTimePlan)

#include "tst_simtimeplan.moc"
