/*
 * Drives a TqCalendarModel against the session of the simulated garden camera. Rows go in with
 * addItem, commitNodes writes them into the session's lists of time tables and config sets, and
 * the tests read these lists back by property id. parsedRange makes rows from short texts and
 * tableText makes texts from written tables, so the data rows can state input and result as
 * strings. The way back hands the session's tables and sets to a model through addTimeTable and
 * addConfigSet. The models share m_sessions, which init fills again and seeds with earlier
 * entries, so that both what is replaced and what is kept can be seen.
 */
#include "support/TestEnvironment.h"

#include "controlmodes/ControlModeProperties.h"
#include "sessionwindow/SessionConfigurator.h"
#include "devicedriverkit/ConfigSession.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "deviceproperties/TimeTable.h"
#include "planner/TqCalendarModel.h"
#include "support/DoorStationSessions.h"
#include "support/LogCapture.h"
#include "support/SimFixture.h"

using namespace orvanetest::demo;
using namespace tq;

namespace {

// The weekday is taken unchecked and counts as in parsedRange, from 1 for Monday to 7 for Sunday.
TqCalendarTime weekly(int weekday, const QTime& time)
{
    TqCalendarTime result(eCalendarTimeWeekly);
    result.weekday = quint16(weekday);
    result.setTime(time);
    return result;
}

// Number 0 names the rest of the week; drawn rows count from 1 in the order in which they were
// added.
QString planner(int number)
{
    return QString::fromLatin1(kOrvaneTimeTable) + QString::number(number);
}

// A range as "day hh:mm - day hh:mm", weekdays Monday 1 .. Sunday 7.
TqCalendarConfig parsedRange(const QString& text)
{
    // "2 08:00 - 4 10:00" splits into five parts, the dash being part 2, so the end's day and time
    // are parts 3 and 4. All five must be there, since at() does not check for a missing one in a
    // usable way.
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return TqCalendarConfig(weekly(parts.at(0).toInt(), QTime::fromString(parts.at(1), QStringLiteral("hh:mm"))),
                            weekly(parts.at(3).toInt(), QTime::fromString(parts.at(4), QStringLiteral("hh:mm"))),
                            1);
}

// A written table as "name: days start-end", days as the camera keeps them
// (Sunday 0).
QString tableText(const TimeTable& table)
{
    QStringList ranges;
    for (const TimeTableRange& range : table.entries()) {
        QStringList days;
        // The day's number is printed as the table holds it, so Sunday shows as 0 here although
        // Qt::Sunday is 7.
        for (const Qt::DayOfWeek day : range.days())
            days << QString::number(int(day));
        // A range without days joins to an empty text but keeps the blank before its times. After
        // the name's ": " this makes two blanks, as the row "over the week's end" expects.
        ranges << days.join(QLatin1Char(',')) + QLatin1Char(' ') + range.startTime().toString(QStringLiteral("hh:mm"))
                + QLatin1Char('-') + range.endTime().toString(QStringLiteral("hh:mm"));
    }
    return table.name() + QStringLiteral(": ") + ranges.join(QStringLiteral("; "));
}

} // namespace

// Writing the plan into a camera's session: the planner's tables and sets
// replace the earlier ones, numbered in row order, the rest of the week
// always the set numbered 0; what other owners keep stays as it was.
class TestPlanWrite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void writesTheRowsAsTablesAndSets_data();
    void writesTheRowsAsTablesAndSets();
    void readBackGivesTheSameRows();
    void severalRangesInOneTableKeepTheLastWithAWarning();
    void sessionWithoutTheListsIsLeftAlone();
    void runningManualAlarmStaysLast();

private:
    // Given to the models by address. The models are locals of the test functions, so they are
    // gone before init clears the map for the next test.
    TqCalendarModel::SessionMap m_sessions;
};

void TestPlanWrite::initTestCase()
{
    orvanetest::resetSimulation();
}

// Qt Test calls this before each test function and each data row, so no plan written by one row
// reaches the next.
void TestPlanWrite::init()
{
    m_sessions.clear();
    m_sessions.insert(kGarden, orvanetest::readConfigSession(kGarden));
    // What the camera held before: sets and tables of other owners, among
    // them names that only look like the planner's, and earlier planner ones.
    const auto session = m_sessions.value(kGarden);
    TimeTable own(QStringLiteral("Weekend"));
    own.addEntry(TimeTableRange(QString(), false, { Qt::Saturday }, { QTime(9, 0), QTime(17, 0) }));
    // Three of the five names must survive a commit: "Weekend", the one with a letter before the
    // prefix, and the lower-case one. Number 4 is higher than any number the tests write, so its
    // disappearance shows a real removal and not just an overwrite.
    session->property<TimeTableProperty>(0x11004000)->setValue(
        { own, TimeTable(planner(0)), TimeTable(QStringLiteral("x") + planner(1)), TimeTable(planner(4)),
          TimeTable(planner(1).toLower()) });
    // The same names in the same order as the tables, so one list of foreign names serves to check
    // both.
    session->property<ConfigSetsProperty>(0x13005000)->setValue(
        { ConfigSet(QStringLiteral("Weekend")), ConfigSet(planner(0)), ConfigSet(QStringLiteral("x") + planner(1)),
          ConfigSet(planner(4)), ConfigSet(planner(1).toLower()) });
    // Starts out disabled, so that finding it enabled proves that a commit got through, and
    // finding it disabled proves that an abandoned commit did not touch it.
    session->property<StringOptionsProperty>(0x7005000)->value().setSelectedValue(QString::fromLatin1(kPropertyDisable));
}

void TestPlanWrite::writesTheRowsAsTablesAndSets_data()
{
    // withRest adds a row for the rest of the week before the ranges; tables holds the expected
    // planner tables in written order, in the form tableText gives.
    QTest::addColumn<bool>("withRest");
    QTest::addColumn<QStringList>("ranges");
    QTest::addColumn<QStringList>("tables");

    // Sunday, as 0, comes last after Monday to Saturday. The drawn rest ends at 23:59:59, but
    // tableText leaves out the seconds.
    const QString rest = planner(0) + QStringLiteral(": 1,2,3,4,5,6,0 00:00-23:59");
    QTest::newRow("nothing drawn, the rest of the week gained") << false << QStringList() << QStringList{ rest };
    QTest::newRow("the rest of the week only") << true << QStringList() << QStringList{ rest };
    QTest::newRow("one range") << true << QStringList{ QStringLiteral("2 08:00 - 4 10:00") }
                               << QStringList{ rest, planner(1) + QStringLiteral(": 2,3,4 08:00-10:00") };
    QTest::newRow("one range, the rest of the week gained first")
        << false << QStringList{ QStringLiteral("2 08:00 - 4 10:00") }
        << QStringList{ rest, planner(1) + QStringLiteral(": 2,3,4 08:00-10:00") };
    // The table holds both days touched and an end time earlier than its start time.
    QTest::newRow("across midnight") << true << QStringList{ QStringLiteral("1 22:00 - 2 02:00") }
                                     << QStringList{ rest, planner(1) + QStringLiteral(": 1,2 22:00-02:00") };
    // Numbers follow the order of adding, not the calendar: the Saturday range is number 1 and the
    // Wednesday range number 2. The end day 7 turns into 0.
    QTest::newRow("to the week's end, in row order")
        << true << QStringList{ QStringLiteral("6 20:00 - 7 23:45"), QStringLiteral("3 12:00 - 3 13:00") }
        << QStringList{ rest, planner(1) + QStringLiteral(": 6,0 20:00-23:45"),
                        planner(2) + QStringLiteral(": 3 12:00-13:00") };
    // Friday to Monday: the camera gets a table without days.
    QTest::newRow("over the week's end") << true << QStringList{ QStringLiteral("5 18:00 - 1 06:00") }
                                         << QStringList{ rest, planner(1) + QStringLiteral(":  18:00-06:00") };
}

void TestPlanWrite::writesTheRowsAsTablesAndSets()
{
    QFETCH(bool, withRest);
    QFETCH(QStringList, ranges);
    QFETCH(QStringList, tables);

    const auto session = m_sessions.value(kGarden);
    // Three different modes show where a set got its recording from: 76 is the session's own, 69
    // belongs to an added rest row and 71 to each drawn range.
    QVERIFY(SessionConfigurator::setRecordingMode(session, 76, {}));
    TqCalendarModel model(&m_sessions, nullptr);
    model.switchNode(kGarden);
    if (withRest) {
        // The rest row spans the whole week, Monday 00:00 to Sunday 23:59:59; its item type and
        // the set's name mark it as the complement, not its times.
        TqCalendarConfig rest(weekly(1, QTime(0, 0)), weekly(7, QTime(23, 59, 59)), 1);
        rest.itemType = eCalendarItemComplement;
        rest.configSet.setName(SessionConfigurator::k_complementRangeName);
        QVERIFY(SessionConfigurator::setRecordingMode(rest.configSet, session, 69, {}));
        QVERIFY(model.addItem(rest));
    }
    for (const QString& text : ranges) {
        TqCalendarConfig row = parsedRange(text);
        QVERIFY(SessionConfigurator::setRecordingMode(row.configSet, session, 71, {}));
        QVERIFY(model.addItem(row));
    }
    // Capturing starts once the rows are in, so the messages checked at the end come from the
    // commit.
    orvanetest::LogCapture log(1);
    model.commitNodes({ kGarden });

    QStringList written;
    QStringList others;
    for (const TimeTable& table : session->property<TimeTableProperty>(0x11004000)->value()) {
        // The comparison is case-sensitive and looks at the start of the name only, which puts
        // both look-alikes among the others.
        if (table.name().startsWith(QLatin1String(kOrvaneTimeTable)))
            written << tableText(table);
        else
            others << table.name();
    }
    QCOMPARE(written, tables);
    const QStringList foreign{ QStringLiteral("Weekend"), QStringLiteral("x") + planner(1), planner(1).toLower() };
    QCOMPARE(others, foreign);

    // One set per table, bound to it by name, after the other owners' sets.
    const ConfigSets sets = session->property<ConfigSetsProperty>(0x13005000)->value();
    // With three foreign sets, planner(0) has to be at index 3 and planner(1) at index 4. The size
    // check comes first, so that the at() calls below stay within the list.
    QCOMPARE(sets.size(), foreign.size() + tables.size());
    for (int i = 0; i < foreign.size(); ++i)
        QCOMPARE(sets.at(i).name(), foreign.at(i));
    for (int i = 0; i < tables.size(); ++i) {
        const ConfigSet& set = sets.at(foreign.size() + i);
        QCOMPARE(set.name(), planner(i));
        QCOMPARE(set.timeTable(), planner(i));
        // The rest of the week: as drawn, or the camera's present recording.
        const EControlMode expected = i > 0 ? 71 : withRest ? 69 : 76;
        QCOMPARE(SessionConfigurator::getRecordingMode(set, i > 0), expected);
    }
    QCOMPARE(session->property<StringOptionsProperty>(0x7005000)->value().getSelectedValue(),
             QString::fromLatin1(kPropertyEnable));
    // The seeded table number 4 is named as removed, while number 0 is named as added even though
    // a table of that name existed before.
    QVERIFY(log.contains(QStringLiteral("TqCalendarModel::commitConfigForNodes() -> removing timeTable ")
                         + planner(4)));
    QVERIFY(log.contains(QStringLiteral("TqCalendarModel::commitConfigForNodes() -> adding timeTable ") + planner(0)));
}

// Read back as the planner reads (tables first, then sets), a written plan
// gives the same rows, the rest of the week first.
void TestPlanWrite::readBackGivesTheSameRows()
{
    const auto session = m_sessions.value(kGarden);
    TqCalendarModel writer(&m_sessions, nullptr);
    writer.switchNode(kGarden);
    TqCalendarConfig row = parsedRange(QStringLiteral("2 08:00 - 4 10:00"));
    QVERIFY(SessionConfigurator::setRecordingMode(row.configSet, session, 75, {}));
    QVERIFY(writer.addItem(row));
    // The writer holds one drawn row only; the commit adds the rest of the week to it, which is
    // why the reader ends up with two rows.
    writer.commitNodes({ kGarden });

    // A second model starts without the writer's rows, so what it shows can only come from the
    // session.
    TqCalendarModel reader(&m_sessions, nullptr);
    reader.switchNode(kGarden);
    for (const TimeTable& table : session->property<TimeTableProperty>(0x11004000)->value()) {
        if (table.name().startsWith(QLatin1String(kOrvaneTimeTable)))
            reader.addTimeTable(table);
    }
    // Unlike the tables above, the sets are passed on unfiltered: leaving out the foreign ones is
    // up to addConfigSet.
    for (const ConfigSet& set : session->property<ConfigSetsProperty>(0x13005000)->value())
        reader.addConfigSet(set);
    // The look-alike sets of other owners are no rows.
    QCOMPARE(reader.rowCount(), 2);
    // Rows count from 1: the rest of the week is row 1 and the drawn range row 2.
    QCOMPARE(reader.complementIndex().row(), 1);
    QCOMPARE(reader.config(2)->start(), weekly(2, QTime(8, 0)));
    QCOMPARE(reader.config(2)->end(), weekly(4, QTime(10, 0)));
    // The role gives a list whose first entry is the mode. value(0) of an empty list turns into 0,
    // so a missing mode fails the comparison instead of reading past the end.
    QCOMPARE(reader.data(reader.index(2, 1), TqCalendarModel::eRoleRecording).toList().value(0).toInt(), 75);
}

void TestPlanWrite::severalRangesInOneTableKeepTheLastWithAWarning()
{
    TqCalendarModel model(&m_sessions, nullptr);
    model.switchNode(kGarden);
    TimeTable table(planner(1));
    table.addEntry(TimeTableRange(QString(), false, { Qt::Monday }, { QTime(8, 0), QTime(9, 0) }));
    table.addEntry(TimeTableRange(QString(), false, { Qt::Friday }, { QTime(18, 0), QTime(19, 0) }));
    orvanetest::LogCapture log(1);
    // The set comes before its table here, the reverse of readBackGivesTheSameRows. The two still
    // make one row, and it holds the Friday range, which was added second.
    model.addConfigSet(ConfigSet(planner(1)));
    model.addTimeTable(table);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.config(1)->start(), weekly(5, QTime(18, 0)));
    // Exactly one warning may come, and it must name both the camera and the table; on failure all
    // captured warnings are printed.
    const QStringList warnings = log.messages(2);
    QVERIFY2(warnings.size() == 1 && warnings.first().contains(QLatin1String(kGarden))
                 && warnings.first().contains(planner(1)),
             qPrintable(warnings.join(QLatin1Char('\n'))));
}

void TestPlanWrite::sessionWithoutTheListsIsLeftAlone()
{
    TqCalendarModel model(&m_sessions, nullptr);
    model.switchNode(kGarden);
    QVERIFY(model.addItem(parsedRange(QStringLiteral("2 08:00 - 4 10:00"))));
    // A camera without a session, and one whose session lacks the lists.
    orvanetest::LogCapture log(1);
    // This name is no key of m_sessions; the commit must pass over it and leave the model's row in
    // place.
    model.commitNodes({ QStringLiteral("cam-unknown") });
    QCOMPARE(model.rowCount(), 1);
    const auto session = m_sessions.value(kGarden);
    const TimeTables before = session->property<TimeTableProperty>(0x11004000)->value();
    // Only the list of sets is taken away, the tables remain. The commit must then write neither,
    // because new tables without sets bound to them would leave half a plan.
    QVERIFY(session->unset(0x13005000));
    model.commitNodes({ kGarden });
    QCOMPARE(session->property<TimeTableProperty>(0x11004000)->value(), before);
    QCOMPARE(session->property<StringOptionsProperty>(0x7005000)->value().getSelectedValue(),
             QString::fromLatin1(kPropertyDisable));
}

// A plan applied while a manual alarm runs goes before the alarm's sets:
// the alarm stays the camera's last set, so that it is still read back and
// can be ended.
void TestPlanWrite::runningManualAlarmStaysLast()
{
    const auto session = m_sessions.value(kGarden);
    ConfigSets sets = session->property<ConfigSetsProperty>(0x13005000)->value();
    // Both sets are put at the end of the list, after the seeded planner sets that the commit is
    // about to replace.
    sets << ConfigSet(QString::fromLatin1(kTqFallbackTimeTable))
         << ConfigSet(QString::fromLatin1(kTqAlarmTimeTable), 2000000000);
    session->property<ConfigSetsProperty>(0x13005000)->setValue(sets);
    TqCalendarModel model(&m_sessions, nullptr);
    model.switchNode(kGarden);
    QVERIFY(model.addItem(parsedRange(QStringLiteral("2 08:00 - 4 10:00"))));
    model.commitNodes({ kGarden });

    QStringList names;
    for (const ConfigSet& set : session->property<ConfigSetsProperty>(0x13005000)->value())
        names << set.name();
    // The seeded numbers 0 and 4 are gone. The new 0, gained from the commit, and 1, the drawn
    // row, stand between the three foreign sets and the two of the alarm.
    QCOMPARE(names, (QStringList{ QStringLiteral("Weekend"), QStringLiteral("x") + planner(1), planner(1).toLower(),
                                  planner(0), planner(1), QString::fromLatin1(kTqFallbackTimeTable),
                                  QString::fromLatin1(kTqAlarmTimeTable) }));
}

// The class with Q_OBJECT is declared in a source file, so its moc output has to be included after
// it.
ORVANE_TEST_MAIN(TestPlanWrite)

#include "tst_planwrite.moc"
