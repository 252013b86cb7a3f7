#pragma once

#include "planner/TqCalendarTime.h"

namespace tq {

class TimeTableRange;

// Two calendar times with the kind of the range. Rows made by the system
// carry tag 1; the model lets the user select and edit a row only when its
// tag is not 0.
class TqCalendarRange
{
public:
    explicit TqCalendarRange(int tag);
    TqCalendarRange(const TqCalendarTime& start, const TqCalendarTime& end, int tag);
    virtual ~TqCalendarRange();

    TqCalendarTime start() const;
    TqCalendarTime end() const;
    void setStart(const TqCalendarTime& start);
    void setEnd(const TqCalendarTime& end);

    QString toString() const;

    // Takes the times and the first and last weekday of a camera's time
    // table range (Sunday 0 read as 7); a range without days leaves the
    // weekdays as they are.
    void setFromTimeTableRange(const TimeTableRange& range);

    TqCalendarTime m_start;
    TqCalendarTime m_end;
    int timeType;
    int tag;
    int itemType;
};

} // namespace tq
