/*
 * Exercises time table ranges, time tables and config sets, first on their own and then as lists
 * held in the properties of a session. Ranges normalize their days when constructed and are
 * gathered in a table; a config set carries a property map of its own. The tests rely on a
 * property's value() giving a reference to the stored list, so edits need no writing back, while
 * copies of sets, lists and sessions must share nothing with their source.
 */
#include "support/TestEnvironment.h"

#include "LogStream.h"
#include "deviceproperties/Properties.h"
#include "support/LogCapture.h"

#include <QDateTime>

#include <sstream>

// QTest::addColumn and QFETCH need a declared metatype for their column type. The macro has to
// stand outside any namespace and ahead of the first use.
Q_DECLARE_METATYPE(QList<Qt::DayOfWeek>)

namespace {

// Property ids, used both to create a property and to look it up through its typed key. The
// expected log text further down spells out kArming as 0x7002000, so the two must change together.
const quint32 kTimeTables = 0x11004000;
const quint32 kConfigSets = 0x13005000;
const quint32 kArming = 0x7002000;
const quint32 kFrameRate = 0x6002000;

// Casts without a check, so 0 gets through as well: the ranges use it for Sunday, although
// Qt::DayOfWeek starts at Monday = 1.
QList<Qt::DayOfWeek> days(std::initializer_list<int> numbers)
{
    QList<Qt::DayOfWeek> result;
    for (int number : numbers)
        result.append(Qt::DayOfWeek(number));
    return result;
}

QString logForm(const tq::ConfigSet& set)
{
    std::wostringstream stream;
    stream << set;
    return QString::fromStdWString(stream.str());
}

} // namespace

class TestTimeTables : public QObject
{
    Q_OBJECT

private slots:
    void rangeDaysCountSundayAsZero_data();
    void rangeDaysCountSundayAsZero();
    void rangeKeepsNameFlagAndTimes();
    void tablesAreActiveUntilDeactivated();
    void tablesEditedInPlaceInTheirProperty();
    void configSetNamesAndExpiry();
    void configSetCopiesAreDeep();
    void configSetLogFormShowsIdsOnly();
};

void TestTimeTables::rangeDaysCountSundayAsZero_data()
{
    QTest::addColumn<QList<Qt::DayOfWeek>>("given");
    QTest::addColumn<QList<Qt::DayOfWeek>>("expected");
    QTest::addColumn<int>("warnings");

    QTest::newRow("camera numbering kept") << days({ 1, 2, 3, 4, 5, 6, 0 }) << days({ 1, 2, 3, 4, 5, 6, 0 }) << 0;
    QTest::newRow("Qt's Sunday becomes 0") << days({ 1, 2, 3, 4, 5, 6, 7 }) << days({ 1, 2, 3, 4, 5, 6, 0 }) << 0;
    QTest::newRow("weekend, order given") << days({ 6, 7 }) << days({ 6, 0 }) << 0;
    // The 7 becomes 0 first and is then a duplicate of the leading 0, so { 0, 7, 3 } leaves { 0, 3
    // } and one warning.
    QTest::newRow("Sunday twice") << days({ 0, 7, 3 }) << days({ 0, 3 }) << 1;
    // Each dropped day gives its own warning, hence two for -1 and 8.
    QTest::newRow("out of range dropped") << days({ -1, 2, 8 }) << days({ 2 }) << 2;
    QTest::newRow("no days") << days({}) << days({}) << 0;
}

void TestTimeTables::rangeDaysCountSundayAsZero()
{
    QFETCH(QList<Qt::DayOfWeek>, given);
    QFETCH(QList<Qt::DayOfWeek>, expected);
    QFETCH(int, warnings);

    // The capture has to exist before the range, because the constructor is what logs the dropped
    // days.
    orvanetest::LogCapture log(2);
    const tq::TimeTableRange range("unnamed", false, given, qMakePair(QTime(8, 0), QTime(17, 30)));
    QCOMPARE(range.days(), expected);
    QCOMPARE(log.messages(2).size(), warnings);
    for (const QString& line : log.messages(2))
        QVERIFY(line.startsWith("TimeTableRange::TimeTableRange - dropped"));
    QCOMPARE(int(tq::TimeTableRange::kSunday), 0);
}

void TestTimeTables::rangeKeepsNameFlagAndTimes()
{
    const tq::TimeTableRange range("Fallback", true, days({ 1 }), qMakePair(QTime(0, 0), QTime(23, 59, 59)));
    QCOMPARE(range.name(), QStringLiteral("Fallback"));
    QVERIFY(range.flag());
    QCOMPARE(range.startTime(), QTime(0, 0));
    QCOMPARE(range.endTime(), QTime(23, 59, 59));
    QCOMPARE(range.times(), qMakePair(QTime(0, 0), QTime(23, 59, 59)));

    // Equality is probed one field at a time: the second range differs in its days, the third in
    // its flag.
    QVERIFY(range == tq::TimeTableRange("Fallback", true, days({ 1 }), range.times()));
    QVERIFY(range != tq::TimeTableRange("Fallback", true, days({ 2 }), range.times()));
    QVERIFY(range != tq::TimeTableRange("Fallback", false, days({ 1 }), range.times()));
    // A default QTime is invalid while midnight, QTime(0, 0), is valid, so an unset start can be
    // told from a range that begins at 00:00.
    const tq::TimeTableRange empty;
    QVERIFY(empty.days().isEmpty());
    QVERIFY(!empty.flag());
    QVERIFY(!empty.startTime().isValid());
}

void TestTimeTables::tablesAreActiveUntilDeactivated()
{
    tq::TimeTable table("Plan3");
    QCOMPARE(table.name(), QStringLiteral("Plan3"));
    QVERIFY(table.active());
    QVERIFY(table.entries().isEmpty());

    table.addEntry(tq::TimeTableRange("unnamed", false, days({ 5 }), qMakePair(QTime(22, 0), QTime(23, 0))));
    table.addEntry(tq::TimeTableRange("unnamed", false, days({ 7 }), qMakePair(QTime(1, 0), QTime(2, 0))));
    QCOMPARE(table.entries().size(), 2);
    // Entries keep the order in which they were added, and the 7 given above has already become 0
    // inside the range.
    QCOMPARE(table.entries().last().days(), days({ 0 }));

    // Taken while the table is active. The active state is part of equality, so the two differ
    // after deactivate() and match again after activate().
    const tq::TimeTable before = table;
    table.deactivate();
    QVERIFY(!table.active());
    QVERIFY(table != before);
    table.activate();
    QVERIFY(table.active());
    QVERIFY(table == before);
}

void TestTimeTables::tablesEditedInPlaceInTheirProperty()
{
    tq::HasProperties session;
    // The session takes ownership of the property; the returned pointer is good for as long as the
    // property stays in its map.
    tq::TimeTableProperty* tables = session.propertyMap().set(std::make_unique<tq::TimeTableProperty>(kTimeTables));
    tables->value() << tq::TimeTable("Camera") << tq::TimeTable("Plan0") << tq::TimeTable("Plan1");

    // The planner's write: drop its own tables, append new ones, in place.
    tq::TimeTables& list = session.property(tq::ETimeTableProperty(kTimeTables))->value();
    // Runs backwards so that a removal does not shift entries still to be visited: index 2 (Plan1)
    // goes, then 1 (Plan0), and Camera stays at 0.
    for (int i = list.size() - 1; i >= 0; --i) {
        if (list.at(i).name().startsWith("Plan"))
            list.removeAt(i);
    }
    tq::TimeTable planned("Plan0");
    planned.addEntry(tq::TimeTableRange("unnamed", false, days({ 1, 2 }), qMakePair(QTime(9, 0), QTime(10, 0))));
    list.append(planned);
    list.first().deactivate();

    // Looked up anew by id, to show that the edits landed in the session: Camera, now inactive,
    // and the new Plan0.
    const tq::TimeTables& reread = session.property(tq::ETimeTableProperty(kTimeTables))->value();
    QCOMPARE(reread.size(), 2);
    QVERIFY(!reread.at(0).active());
    QCOMPARE(reread.at(1).entries().first().days(), days({ 1, 2 }));
}

void TestTimeTables::configSetNamesAndExpiry()
{
    // The display name starts out equal to the name, but the two are independent from then on:
    // renaming to Plan4 leaves Weekend alone.
    tq::ConfigSet plain("Plan0");
    QCOMPARE(plain.name(), QStringLiteral("Plan0"));
    QCOMPARE(plain.displayName(), QStringLiteral("Plan0"));
    QVERIFY(!plain.hasExpiry());
    plain.setTimeTable("Plan0");
    plain.setDisplayName("Weekend");
    plain.setName("Plan4");
    QCOMPARE(plain.timeTable(), QStringLiteral("Plan0"));
    QCOMPARE(plain.displayName(), QStringLiteral("Weekend"));
    QCOMPARE(plain.name(), QStringLiteral("Plan4"));

    // Built in UTC, so the number of seconds does not depend on the time zone of the machine.
    const qint64 end = QDateTime(QDate(2038, 1, 1), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
    tq::ConfigSet alarm("Alarm", end);
    QVERIFY(alarm.hasExpiry());
    QCOMPARE(alarm.expiry(), end);
    alarm.clearExpiry();
    QVERIFY(!alarm.hasExpiry());
    // 0 is a valid expiry and not a mark for "none"; that is why hasExpiry() has to be asked
    // separately.
    alarm.setExpiry(0);
    QVERIFY(alarm.hasExpiry());
    QCOMPARE(alarm.expiry(), qint64(0));

    // The same getters as a session.
    alarm.propertyMap().set(std::make_unique<tq::LongOptionsProperty>(kFrameRate, tq::TOptions<int>({ 0, 25 }, 0)));
    QVERIFY(alarm.supports(kFrameRate));
    QVERIFY(!alarm.supports(kArming));
    QCOMPARE(alarm.property(tq::ELongOptionsProperty(kFrameRate))->value().getSelectedValue(), 0);
    QVERIFY(alarm.unset(kFrameRate));
    QVERIFY(!alarm.supports(kFrameRate));
}

void TestTimeTables::configSetCopiesAreDeep()
{
    tq::HasProperties session;
    tq::ConfigSetsProperty* sets = session.propertyMap().set(std::make_unique<tq::ConfigSetsProperty>(kConfigSets));
    // Index 1 selects "disable", so an "enable" found in the stored set later on would reveal a
    // shared property.
    tq::ConfigSet fallback("Fallback");
    fallback.propertyMap().set(std::make_unique<tq::StringOptionsProperty>(
        kArming, tq::TOptions<QString>({ "enable", "disable" }, 1)));
    sets->value().append(fallback);

    // A copy out of the list, and a copy of the whole list, change alone.
    tq::ConfigSet taken = sets->value().first();
    taken.property(tq::EStringOptionsProperty(kArming))->value().setSelectedValue("enable");
    // Goes two levels deep: the name belongs to the set itself, the option to a property behind a
    // pointer, which a shallow copy would share with the stored set.
    tq::ConfigSets listCopy = sets->value();
    listCopy.first().setName("Changed");
    listCopy.first().property(tq::EStringOptionsProperty(kArming))->value().setSelectedValue("enable");

    const tq::ConfigSet& stored = session.property(tq::EConfigSetsProperty(kConfigSets))->value().first();
    QCOMPARE(stored.name(), QStringLiteral("Fallback"));
    QCOMPARE(stored.property(tq::EStringOptionsProperty(kArming))->value().getSelectedValue(), QStringLiteral("disable"));

    // Assignment replaces the properties with copies.
    tq::ConfigSet assigned("Other");
    // Given a property that the source lacks, because an assignment that merged instead of
    // replacing would leave the frame rate behind.
    assigned.propertyMap().set(std::make_unique<tq::LongOptionsProperty>(kFrameRate));
    assigned = stored;
    QCOMPARE(assigned.name(), QStringLiteral("Fallback"));
    QVERIFY(!assigned.supports(kFrameRate));
    assigned.property(tq::EStringOptionsProperty(kArming))->value().setSelectedValue("enable");
    QCOMPARE(stored.property(tq::EStringOptionsProperty(kArming))->value().getSelectedValue(), QStringLiteral("disable"));

    // The whole session copied: its sets are copies too.
    tq::HasProperties copy(session);
    copy.property(tq::EConfigSetsProperty(kConfigSets))->value().removeLast();
    QCOMPARE(session.property(tq::EConfigSetsProperty(kConfigSets))->value().size(), 1);
}

void TestTimeTables::configSetLogFormShowsIdsOnly()
{
    const qint64 end = QDateTime(QDate(2038, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    tq::ConfigSet alarm("Alarm", end);
    alarm.setTimeTable("Alarm");
    // The value is a recognizable text, so it would show up in the log form if values were printed
    // along with the ids.
    alarm.propertyMap().set(std::make_unique<tq::StringProperty>(0x3009004, "secret-pass"));
    alarm.propertyMap().set(std::make_unique<tq::StringOptionsProperty>(kArming));
    // Ids appear in hex without leading zeros, the expiry as an ISO time in UTC. The display name
    // was not set and so repeats the name.
    QCOMPARE(logForm(alarm), QStringLiteral("ConfigSet \"Alarm\" (display \"Alarm\", time table \"Alarm\", "
                                            "expiry 2038-01-01T00:00:00Z, properties: 0x3009004, 0x7002000)"));
    QVERIFY(!logForm(alarm).contains("secret"));
    QCOMPARE(logForm(tq::ConfigSet()),
             QStringLiteral("ConfigSet \"\" (display \"\", time table \"\", expiry none, properties: none)"));
}

ORVANE_TEST_MAIN(TestTimeTables)
#include "tst_timetables.moc"
