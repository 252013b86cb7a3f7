/*
 * Checks calendar times, ranges and the geometry of a weekly sheet by calling them directly with
 * fixed numbers. Qt Test calls a function ending in _data first, then the function of the same
 * name once for each row it filled in. The class has no members, so a test builds its own objects.
 * The geometry tests use a sheet of 600 by 450 units, whose data area without icons runs from (60,
 * 20) to (600, 450). Expected positions follow from that: a day is 540 / 7 units wide and 1440
 * minutes share 430 units.
 */
#include "support/TestEnvironment.h"

#include "deviceproperties/TimeTableRange.h"
#include "planner/TqCalendarConfig.h"
#include "planner/TqCalendarTimeRangeItem.h"
#include "planner/TqCalendarWeeklyGrid.h"
#include "support/LogCapture.h"

#include <QBuffer>
#include <QDataStream>
#include <QGraphicsScene>
#include <QVariant>

using namespace tq;

namespace {

// Weekdays count from Monday as 1 to Sunday as 7. No date is set, since a weekly time is told
// apart by its weekday and time of day.
TqCalendarTime weekly(int weekday, int hour, int minute, int second = 0)
{
    TqCalendarTime time(eCalendarTimeWeekly);
    time.weekday = quint16(weekday);
    time.setTime(QTime(hour, minute, second));
    return time;
}

// The days are compared as plain ints because Sunday arrives as 0 in these lists, while Qt::Sunday
// is 7.
QList<int> dayNumbers(const QList<Qt::DayOfWeek>& days)
{
    QList<int> numbers;
    for (const Qt::DayOfWeek day : days)
        numbers << int(day);
    return numbers;
}

} // namespace

// The calendar's value types and the week sheet's geometry: the mappings
// between scene positions and weekly times as tables, without a view.
class TestCalendarGrid : public QObject
{
    Q_OBJECT

private slots:
    void timesCompareByTheirKind();
    void movedEndKeepsTheRangeLength_data();
    void movedEndKeepsTheRangeLength();
    void timeTableConversions_data();
    void timeTableConversions();
    void streamedTimeKeepsItsKind();
    void configsCompareWithoutTheirSettings();

    void lowLevelMappings_data();
    void lowLevelMappings();
    void snapToQuarter_data();
    void snapToQuarter();
    void rectToConfig_data();
    void rectToConfig();
    void reversedRangeGivesTheSameRect();
    void oversizedRectIsClampedToTheCorner();
    void unknownRoundingModeLogsAndTruncates();

    void edgesUnderThePointer_data();
    void edgesUnderThePointer();
    void touchingRangesDoNotOverlap_data();
    void touchingRangesDoNotOverlap();
};

void TestCalendarGrid::timesCompareByTheirKind()
{
    TqCalendarTime a = weekly(3, 9, 0);
    TqCalendarTime b = weekly(3, 9, 0);
    // A weekly time ignores its date when compared: b now differs from a in its date alone and
    // must still be equal.
    b.setDate(QDate(2020, 5, 5));
    QVERIFY(a == b);
    b.weekday = 4;
    QVERIFY(a != b);

    TqCalendarTime c(eCalendarTimeAbsolute);
    c.setDate(QDate(2021, 1, 2));
    c.setTime(QTime(8, 0));
    TqCalendarTime d(c);
    // For an absolute time the weekday is what gets ignored, while a single millisecond is enough
    // to make two times unequal.
    d.weekday = 6;
    QVERIFY(c == d);
    d.setTime(QTime(8, 0, 0, 1));
    QVERIFY(c != d);
    QVERIFY(a != c);
}

void TestCalendarGrid::movedEndKeepsTheRangeLength_data()
{
    // There is no column for an expected result: it is the same in all zones, so the weekly
    // arithmetic must not depend on the local offset or on daylight saving.
    QTest::addColumn<QString>("timeZone");
    QTest::newRow("UTC") << "UTC";
    QTest::newRow("Berlin") << "Europe/Berlin";
    QTest::newRow("Kiritimati") << "Pacific/Kiritimati";
    QTest::newRow("Los Angeles") << "America/Los_Angeles";
}

void TestCalendarGrid::movedEndKeepsTheRangeLength()
{
    QFETCH(QString, timeZone);
    const QByteArray previous = qgetenv("TZ");
    qputenv("TZ", timeZone.toLatin1());
    tzset();
    // A Thursday 10:00 end, its start moved from Monday 09:00 to Wednesday 07:30.
    const TqCalendarTime end = weekly(4, 10, 0) - (weekly(1, 9, 0) - weekly(3, 7, 30));
    // TZ is set back before the comparisons, because a failing QCOMPARE returns from the function
    // at once and would leave this row's zone in place for later tests.
    qputenv("TZ", previous);
    tzset();
    // From Monday 09:00 to Wednesday 07:30 the start moves 1 day and 22:30 later. Old start minus
    // new start is therefore negative, and subtracting it moves Thursday 10:00 on by the same
    // amount, to Saturday 08:30.
    QCOMPARE(int(end.weekday), 6);
    QCOMPARE(end.time(), QTime(8, 30));
    QCOMPARE(end.timeType, int(eCalendarTimeWeekly));
}

void TestCalendarGrid::timeTableConversions_data()
{
    QTest::addColumn<int>("startDay");
    QTest::addColumn<int>("endDay");
    QTest::addColumn<QList<int>>("days");

    // Start weekday 5 is greater than end weekday 1, and the list of days does not wrap round the
    // end of the week, so it stays empty.
    QTest::newRow("Friday to Monday has no day") << 5 << 1 << QList<int>();
    QTest::newRow("whole week, Sunday as 0") << 1 << 7 << QList<int>{ 1, 2, 3, 4, 5, 6, 0 };
    QTest::newRow("Saturday and Sunday") << 6 << 7 << QList<int>{ 6, 0 };
    QTest::newRow("one Tuesday") << 2 << 2 << QList<int>{ 2 };
}

void TestCalendarGrid::timeTableConversions()
{
    QFETCH(int, startDay);
    QFETCH(int, endDay);
    QFETCH(QList<int>, days);

    const TqCalendarConfig config(weekly(startDay, 22, 0), weekly(endDay, 6, 15), 1);
    // The capture has to exist before the conversion, which logs its warning while it runs.
    orvanetest::LogCapture log(1);
    const TimeTableRange range = config.toTimeTableRange(QStringLiteral("cam-garden"));
    // A range written without weekdays is named with its camera.
    const QStringList warnings = log.messages(2);
    QCOMPARE(warnings.size(), days.isEmpty() ? 1 : 0);
    if (days.isEmpty())
        QVERIFY(warnings.first().contains(QStringLiteral("cam-garden: range ") + config.toString()));
    QCOMPARE(dayNumbers(range.days()), days);
    QCOMPARE(range.name(), QStringLiteral("unnamed"));
    QCOMPARE(range.startTime(), QTime(22, 0));
    QCOMPARE(range.endTime(), QTime(6, 15));

    // Without days there is no first or last weekday to restore, so the way back is checked only
    // for ranges that have some.
    if (days.isEmpty())
        return;
    TqCalendarRange back(1);
    back.setFromTimeTableRange(range);
    // The first and last listed days become the start and end weekdays, and the 0 that stood for
    // Sunday has to come back as 7.
    QCOMPARE(int(back.start().weekday), startDay);
    QCOMPARE(int(back.end().weekday), endDay);
    QCOMPARE(back.start().time(), QTime(22, 0));
    QCOMPARE(back.end().time(), QTime(6, 15));
}

void TestCalendarGrid::streamedTimeKeepsItsKind()
{
    const TqCalendarTime sent = weekly(5, 17, 45);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // QVariant streams a user type together with its type name, so reading it back works only
        // if the type and its stream operators are known to the meta type system.
        out << QVariant::fromValue(sent);
    }
    QDataStream in(bytes);
    QVariant variant;
    in >> variant;
    QCOMPARE(variant.value<TqCalendarTime>(), sent);

    TqCalendarTime absolute(eCalendarTimeAbsolute);
    QByteArray direct;
    {
        QDataStream out(&direct, QIODevice::WriteOnly);
        out << sent;
    }
    QDataStream directIn(direct);
    directIn >> absolute;
    // The plain stream operators leave the target's timeType alone: weekday 5 and 17:45 arrive,
    // but the target stays absolute. A reader has to create the time with the right kind
    // beforehand.
    QCOMPARE(absolute.timeType, int(eCalendarTimeAbsolute));
    QCOMPARE(int(absolute.weekday), 5);
    QCOMPARE(absolute.time(), QTime(17, 45));

    QVERIFY(QMetaType::type("TqCalendarTime ") == qMetaTypeId<TqCalendarTime>());
}

void TestCalendarGrid::configsCompareWithoutTheirSettings()
{
    TqCalendarConfig a(weekly(1, 8, 0), weekly(1, 9, 0), 1);
    TqCalendarConfig b(a);
    b.configSet.setName(QStringLiteral("other"));
    b.itemType = eCalendarItemComplement;
    // Equality looks past the name in the settings and the item type, so comparing two configs
    // cannot reveal a change to either. The tag does count.
    QVERIFY(a == b);
    b.tag = 0;
    QVERIFY(a != b);
}

void TestCalendarGrid::lowLevelMappings_data()
{
    QTest::addColumn<bool>("icons");
    QTest::addColumn<QString>("mapping");
    QTest::addColumn<qreal>("argument");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("Monday's left edge") << false << "dayToX" << 1.0 << 2 << QVariant(60.0);
    QTest::newRow("end of the week") << false << "dayToX" << 8.0 << 2 << QVariant(600.0);
    // Three of the seven days lie left of Thursday: 60 + 540 * 3 / 7 = 291.43, which mode 1 cuts
    // to 291. Mode 2 rounds to the nearest whole number.
    QTest::newRow("Thursday, truncated") << false << "dayToX" << 4.0 << 1 << QVariant(291.0);
    // A weekday not set lies right of the whole week, however far.
    QTest::newRow("weekday not set lies outside") << false << "dayToX" << 0.0 << 2 << QVariant(QStringLiteral("beyond"));
    QTest::newRow("midnight") << false << "minuteToY" << 0.0 << 2 << QVariant(20.0);
    QTest::newRow("end of the day") << false << "minuteToY" << 24.0 << 2 << QVariant(450.0);
    // With icons the area starts at 40 and is 410 high, so noon lies at 40 + 410 / 2 = 245.
    QTest::newRow("noon below the icons") << true << "minuteToY" << 12.0 << 2 << QVariant(245.0);
    // (599.9 - 60) / 540 * 7 + 1 is 7.9987, which mode 1 cuts to 7. The exact edge at 600 gives 8,
    // one past Sunday.
    QTest::newRow("right edge, truncated") << false << "xToDay" << 599.9 << 1 << QVariant(7);
    QTest::newRow("right edge of the area") << false << "xToDay" << 600.0 << 2 << QVariant(8);
    // The bottom edge would be 24:00, which a QTime cannot hold, so the last second of the day
    // takes its place.
    QTest::newRow("bottom is the last second") << false << "yToTime" << 450.0 << 2 << QVariant(QTime(23, 59, 59));
    QTest::newRow("above the area is midnight") << false << "yToTime" << 10.0 << 2 << QVariant(QTime(0, 0));
    QTest::newRow("08:00 with icons") << true << "yToTime" << 176.66666 << 2 << QVariant(QTime(8, 0));
}

void TestCalendarGrid::lowLevelMappings()
{
    QFETCH(bool, icons);
    QFETCH(QString, mapping);
    QFETCH(qreal, argument);
    QFETCH(int, mode);
    QFETCH(QVariant, expected);

    TqCalendarWeeklyGrid grid(nullptr, QRectF(0, 0, 600, 450));
    QCOMPARE(grid.dataRect(), QRectF(60, 20, 540, 430));
    if (icons) {
        grid.setItemData({ QStringLiteral(":/orvane/ico_preset.png") });
        // Setting the same icon again must not reserve a second strip: after both calls the top
        // has moved by 20 in all, from 20 to 40.
        grid.setItemData({ QStringLiteral(":/orvane/ico_preset.png") });
        QCOMPARE(grid.dataRect(), QRectF(60, 40, 540, 410));
    }
    // This case has to come first, since the next branch also matches dayToX and would compare
    // with the word's toReal(), which is 0.
    if (mapping == QLatin1String("dayToX") && expected.toString() == QLatin1String("beyond"))
        QVERIFY(grid.dayToX(int(argument), mode) > grid.dataRect().right() + grid.dataRect().width());
    else if (mapping == QLatin1String("dayToX"))
        QCOMPARE(grid.dayToX(int(argument), mode), expected.toReal());
    else if (mapping == QLatin1String("minuteToY"))
        QCOMPARE(grid.minuteToY(int(argument), 0, mode), expected.toReal());
    else if (mapping == QLatin1String("xToDay"))
        QCOMPARE(grid.xToDay(argument, mode), expected.toInt());
    else
        QCOMPARE(grid.yToTime(argument, mode), expected.toTime());
}

void TestCalendarGrid::snapToQuarter_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QTime>("snapped");

    // Times go to the nearest quarter: 7 minutes are less than half of 15 and fall back to 10:00,
    // while 8 minutes go up to 10:15.
    QTest::newRow("down") << QTime(10, 7) << QTime(10, 0);
    QTest::newRow("up") << QTime(10, 8) << QTime(10, 15);
    QTest::newRow("seconds dropped") << QTime(10, 15, 40) << QTime(10, 15);
    QTest::newRow("last quarter") << QTime(23, 52) << QTime(23, 45);
    // Rounding 23:53 up would give 24:00, which is no valid QTime, so the result is 23:59:59.
    QTest::newRow("end of the day") << QTime(23, 53) << QTime(23, 59, 59);
    QTest::newRow("end stays the end") << QTime(23, 59, 59) << QTime(23, 59, 59);
    QTest::newRow("null time") << QTime() << QTime(23, 59, 59);
}

void TestCalendarGrid::snapToQuarter()
{
    QFETCH(QTime, time);
    QFETCH(QTime, snapped);

    TqCalendarWeeklyGrid grid(nullptr, QRectF(0, 0, 600, 450));
    QCOMPARE(grid.snapToQuarter(time), snapped);
    // The argument is changed in place as well as returned, so a caller that still needs the
    // original time must keep a copy.
    QCOMPARE(time, snapped);
}

void TestCalendarGrid::rectToConfig_data()
{
    QTest::addColumn<int>("leftDay");
    QTest::addColumn<int>("rightDay");
    QTest::addColumn<QTime>("top");
    QTest::addColumn<QTime>("bottom");
    QTest::addColumn<int>("startDay");
    QTest::addColumn<int>("endDay");

    // rightDay names a boundary, not the last day covered: 5 is Friday's left edge, at 60 + 540 *
    // 4 / 7 = 368.57, so the range ends on Thursday, day 4.
    QTest::newRow("Tuesday to Thursday") << 2 << 5 << QTime(8, 0) << QTime(10, 0) << 2 << 4;
    // When both edges lie on Wednesday's left boundary, the start counts as Tuesday and the end as
    // Wednesday.
    QTest::newRow("zero width at Wednesday's edge") << 3 << 3 << QTime(8, 0) << QTime(10, 0) << 2 << 3;
    QTest::newRow("Sunday to the week's end") << 7 << 8 << QTime(22, 0) << QTime(23, 59, 59) << 7 << 7;
}

void TestCalendarGrid::rectToConfig()
{
    QFETCH(int, leftDay);
    QFETCH(int, rightDay);
    QFETCH(QTime, top);
    QFETCH(QTime, bottom);
    QFETCH(int, startDay);
    QFETCH(int, endDay);

    TqCalendarWeeklyGrid grid(nullptr, QRectF(0, 0, 600, 450));
    // Exact positions of the day boundaries and times.
    const QRectF area = grid.dataRect();
    const auto x = [&area](int day) { return area.left() + area.width() * (day - 1) / 7; };
    // The last second of the day stands for the area's bottom.
    const auto y = [&area](const QTime& t) {
        // Dividing by 60000 drops the seconds, so 23:59:59 would otherwise count as minute 1439
        // and land about 0.3 units above the bottom. 22:00 gives 1320 and y = 414.17.
        const int minutes = t == QTime(23, 59, 59) ? 1440 : t.msecsSinceStartOfDay() / 60000;
        return area.top() + area.height() * minutes / 1440;
    };
    const QRectF rect(QPointF(x(leftDay), y(top)), QPointF(x(rightDay), y(bottom)));
    const TqCalendarConfig config = grid.rectToConfig(rect, 5);
    QCOMPARE(int(config.start().weekday), startDay);
    QCOMPARE(int(config.end().weekday), endDay);
    QCOMPARE(config.start().time(), QTime(top.hour(), top.minute()));
    QCOMPARE(config.tag, 1);
    QCOMPARE(config.start().timeType, int(eCalendarTimeWeekly));
    QCOMPARE(config.end().time(), bottom == QTime(23, 59, 59) ? bottom : QTime(bottom.hour(), bottom.minute()));
}

void TestCalendarGrid::reversedRangeGivesTheSameRect()
{
    TqCalendarWeeklyGrid grid(nullptr, QRectF(0, 0, 600, 450));
    const QRectF forward = grid.rangeToRect(weekly(2, 8, 0), weekly(4, 10, 0), 5);
    QCOMPARE(grid.rangeToRect(weekly(4, 10, 0), weekly(2, 8, 0), 5), forward);
    QCOMPARE(forward.left(), grid.dayToX(2, 2));
    // The end day is covered in full, so the right edge for a range ending on Thursday is Friday's
    // left edge.
    QCOMPARE(forward.right(), grid.dayToX(5, 2));
    QCOMPARE(forward.top(), grid.minuteToY(8, 0, 2));
    QCOMPARE(forward.bottom(), grid.minuteToY(10, 0, 2));
}

void TestCalendarGrid::oversizedRectIsClampedToTheCorner()
{
    TqCalendarWeeklyGrid grid(nullptr, QRectF(0, 0, 600, 450));
    const QRectF clamped = grid.clampRect(QRectF(-50, -50, 900, 700));
    // The rect is moved, not cut. At 900 by 700 it cannot fit into 540 by 430, and the
    // bottom-right corner is the one that is kept, which puts the top left at (-300, -250).
    QCOMPARE(clamped.bottomRight(), grid.dataRect().bottomRight());
    QCOMPARE(clamped.size(), QSizeF(900, 700));
    const QRectF inside = grid.clampRect(QRectF(580, 440, 40, 40));
    // The right edge was 620 and the bottom 480, so the rect moves back by 20 and by 30.
    QCOMPARE(inside, QRectF(560, 410, 40, 40));
}

void TestCalendarGrid::unknownRoundingModeLogsAndTruncates()
{
    orvanetest::LogCapture log(1);
    QCOMPARE(TqCalendarSheetItem::roundTo(2.7, 7), 2);
    QVERIFY(log.contains(QStringLiteral("TqCalendarSheetItem::roundTo() -> unspecified rounding mode! ")));
    // Halves go upwards in mode 2, for negative values too: 2.5 becomes 3 and -2.5 becomes -2.
    QCOMPARE(TqCalendarSheetItem::roundTo(2.5, 2), 3);
    QCOMPARE(TqCalendarSheetItem::roundTo(-2.5, 2), -2);
    QCOMPARE(TqCalendarSheetItem::roundTo(-2.7, 1), -2);
}

void TestCalendarGrid::edgesUnderThePointer_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QPointF>("point");
    // The edges are bits that can be combined: 2 is left, 4 top, 8 right and 16 bottom, so a
    // corner reports two of them.
    QTest::addColumn<int>("edges");

    const QRectF square(100, 100, 40, 40);
    QTest::newRow("near the top") << square << QPointF(120, 102) << 4;
    QTest::newRow("near the right") << square << QPointF(138, 120) << 8;
    QTest::newRow("inside") << square << QPointF(120, 120) << 0;
    QTest::newRow("bottom-left corner") << square << QPointF(101, 139) << (2 | 16);
    // The margin shrinks with the height so that a low rect keeps a middle. At 8 high, the top
    // edge reaches down to 103 and the bottom edge starts at 105, which leaves 104 free.
    QTest::newRow("8 high: margin 3") << QRectF(100, 100, 40, 8) << QPointF(120, 103) << 4;
    QTest::newRow("8 high: beyond the margin") << QRectF(100, 100, 40, 8) << QPointF(120, 104) << 0;
    QTest::newRow("8 high: bottom margin") << QRectF(100, 100, 40, 8) << QPointF(120, 105) << 16;
    QTest::newRow("14 high: margin 5") << QRectF(100, 100, 40, 14) << QPointF(120, 105) << 4;
    QTest::newRow("14 high: middle") << QRectF(100, 100, 40, 14) << QPointF(120, 107) << 0;
    // Below a width of 2 the pointer's x is not considered: 300 lies far to the right of the rect
    // and still gives the left edge.
    QTest::newRow("narrower than 2: always the left edge") << QRectF(100, 100, 1, 40) << QPointF(300, 120) << 2;
}

void TestCalendarGrid::edgesUnderThePointer()
{
    QFETCH(QRectF, rect);
    QFETCH(QPointF, point);
    QFETCH(int, edges);

    TqCalendarWeeklyGrid grid(nullptr, QRectF(0, 0, 600, 450));
    TqCalendarTimeRangeItem item(&grid, nullptr, rect);
    QCOMPARE(item.hitTestEdges(point), edges);
}

void TestCalendarGrid::touchingRangesDoNotOverlap_data()
{
    QTest::addColumn<QRectF>("other");
    QTest::addColumn<bool>("overlaps");

    QTest::newRow("sharing the bottom edge") << QRectF(100, 140, 40, 40) << false;
    QTest::newRow("sharing the right edge") << QRectF(140, 100, 40, 40) << false;
    // An overlap one unit wide still counts as touching, even over the full height.
    QTest::newRow("one unit into it") << QRectF(139, 100, 40, 40) << false;
    QTest::newRow("two by two units into it") << QRectF(138, 138, 40, 40) << true;
    QTest::newRow("far away") << QRectF(300, 300, 40, 40) << false;
}

void TestCalendarGrid::touchingRangesDoNotOverlap()
{
    QFETCH(QRectF, other);
    QFETCH(bool, overlaps);

    QGraphicsScene scene(0, 0, 600, 450);
    auto* grid = new TqCalendarWeeklyGrid(nullptr, scene.sceneRect());
    // The scene takes ownership of the items added to it and deletes them, so the plain pointers
    // need no delete here.
    scene.addItem(grid);
    auto* fixed = new TqCalendarTimeRangeItem(grid, nullptr, QRectF(100, 100, 40, 40));
    // This range stands clear of the fixed one, so the answer has to come from the rectangle
    // passed in and not from where the item is now.
    auto* moved = new TqCalendarTimeRangeItem(grid, nullptr, QRectF(400, 20, 40, 40));
    scene.addItem(fixed);
    scene.addItem(moved);
    // The range being moved proposes the other rectangle.
    QCOMPARE(moved->overlapsOtherRange(other), overlaps);
    // It never overlaps itself.
    QVERIFY(!moved->overlapsOtherRange(moved->rect()));
}

ORVANE_TEST_MAIN(TestCalendarGrid)

#include "tst_calendargrid.moc"
