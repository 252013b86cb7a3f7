#pragma once

#include <QMetaType>

namespace tq {

// What a calendar time stands for: nothing yet, an absolute date and time,
// or a weekday with a time of day (the weekly plan of a camera).
enum ECalendarTimeType
{
    eCalendarTimeUnspecified = 0,
    eCalendarTimeAbsolute = 1,
    eCalendarTimeWeekly = 2
};

// The row that stands for the rest of the week (drawn as the grid itself)
// is marked as the complement; every other row is an ordinary range.
enum ECalendarItemTypes
{
    eCalendarItemRange = 0,
    eCalendarItemComplement = 1
};

} // namespace tq

Q_DECLARE_METATYPE(tq::ECalendarTimeType)
Q_DECLARE_METATYPE(tq::ECalendarItemTypes)
