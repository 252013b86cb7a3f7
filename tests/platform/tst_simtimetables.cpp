/*
 * Checks which recording state SimRecorder plans from a camera's properties at a given moment.
 * Each row sets a fake clock, builds a property map with the service switched on, continuous
 * recording, a time zone and one table of two ranges, and asks for the planned state directly,
 * without a camera or a session. The clock is given in UTC, the ranges are read in the camera's
 * zone.
 */
#include "support/TestEnvironment.h"

#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyMap.h"
#include "deviceproperties/PropertyValues.h"
#include "deviceproperties/TimeTable.h"
#include "sim/SimRecorder.h"
#include "sim/SimRecording.h"
#include "support/FakeClock.h"

#include <QDateTime>
#include <QScopeGuard>

using tq::sim::SimRecorder;
using tq::sim::SimRecording;

// A simulated camera that follows its time tables records only while one
// of their ranges holds on its own clock.
class TestSimTimeTables : public QObject
{
    Q_OBJECT

private slots:
    void recordsWhileARangeHolds_data();
    void recordsWhileARangeHolds();
};

void TestSimTimeTables::recordsWhileARangeHolds_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("state");

    const int on = SimRecording::eStateOn;
    const int off = SimRecording::eStateOffByTimeTable;
    // The table: Tuesday to Thursday 08:00 to 10:00, and Sunday to the end of the day.
    QTest::newRow("Tuesday 09:00") << "UTC" << QDateTime(QDate(2026, 12, 15), QTime(9, 0), Qt::UTC) << true << on;
    // The start of a range belongs to it, its end does not.
    QTest::newRow("Tuesday 10:00, the end") << "UTC" << QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC)
                                            << true << off;
    QTest::newRow("Tuesday 07:59") << "UTC" << QDateTime(QDate(2026, 12, 15), QTime(7, 59), Qt::UTC) << true << off;
    QTest::newRow("Friday 09:00") << "UTC" << QDateTime(QDate(2026, 12, 18), QTime(9, 0), Qt::UTC) << true << off;
    QTest::newRow("Sunday's last minute") << "UTC" << QDateTime(QDate(2026, 12, 20), QTime(23, 59, 30), Qt::UTC)
                                          << true << on;
    // Berlin is one hour ahead of UTC in December, so 07:30 UTC is 08:30 on the camera, inside the
    // range; read as UTC it would be too early.
    QTest::newRow("camera's own zone") << "Europe/Berlin"
                                       << QDateTime(QDate(2026, 12, 15), QTime(7, 30), Qt::UTC) << true << on;
    // The same moment as the first row, which records; only the deactivated table makes the
    // difference.
    QTest::newRow("table switched off") << "UTC" << QDateTime(QDate(2026, 12, 15), QTime(9, 0), Qt::UTC) << false
                                        << off;
}

void TestSimTimeTables::recordsWhileARangeHolds()
{
    QFETCH(QString, zone);
    QFETCH(QDateTime, now);
    QFETCH(bool, active);
    QFETCH(int, state);

    tq::FakeClock clock;
    tq::Clock::setInstance(&clock);
    // Declared after the clock and therefore run before its destruction, so tq::Clock does not
    // keep a pointer to a dead local.
    const auto restore = qScopeGuard([] { tq::Clock::setInstance(nullptr); });
    clock.setWallMs(now.toMSecsSinceEpoch());
    tq::PropertyMap properties;
    const auto options = [](const QVector<QString>& values, const QString& selected) {
        tq::TOptions<QString> value(values);
        value.setSelectedValue(selected);
        return value;
    };
    properties.set(std::make_unique<tq::StringOptionsProperty>(
        0x7005000, options({ tq::kPropertyEnable, tq::kPropertyDisable }, tq::kPropertyEnable)));
    // The mode is continuous, so a range that holds gives eStateOn; recording on events would give
    // a waiting state.
    properties.set(std::make_unique<tq::StringOptionsProperty>(0x7002005,
                                                               options({ "continuous", "event" }, "continuous")));
    properties.set(std::make_unique<tq::StringProperty>(0x3003000, zone));
    tq::TimeTable table(QStringLiteral("OrvaneTimeTable1"));
    table.addEntry(tq::TimeTableRange(QStringLiteral("unnamed"), false,
                                      { Qt::Tuesday, Qt::Wednesday, Qt::Thursday }, { QTime(8, 0), QTime(10, 0) }));
    table.addEntry(tq::TimeTableRange(QStringLiteral("unnamed"), false, { tq::TimeTableRange::kSunday },
                                      { QTime(18, 0), QTime(23, 59, 59) }));
    // Done before the table goes into the property, so the planner sees the switched-off table
    // while both ranges stay in it.
    if (!active)
        table.deactivate();
    properties.set(std::make_unique<tq::TimeTableProperty>(0x11004000, tq::TimeTables{ table }));

    QCOMPARE(SimRecorder::plannedState(properties), state);
}

ORVANE_TEST_MAIN(TestSimTimeTables)

#include "tst_simtimetables.moc"
