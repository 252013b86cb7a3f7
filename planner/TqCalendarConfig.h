#pragma once

#include "deviceproperties/ConfigSet.h"
#include "planner/TqCalendarRange.h"

namespace tq {

class TimeTableRange;

// One row of the calendar model: a range and the camera settings that
// apply within it.
class TqCalendarConfig : public TqCalendarRange
{
public:
    explicit TqCalendarConfig(int tag);
    TqCalendarConfig(const TqCalendarTime& start, const TqCalendarTime& end, int tag);
    TqCalendarConfig(const TqCalendarConfig& other);
    TqCalendarConfig& operator=(const TqCalendarConfig& other);
    ~TqCalendarConfig() override;

    // Start, end, time type and tag; the settings and the item type are not
    // compared.
    bool operator==(const TqCalendarConfig& other) const;
    bool operator!=(const TqCalendarConfig& other) const;

    // The camera's time-table form: every weekday from start to end
    // (Sunday 0), empty when the end's weekday lies before the start's. Such
    // a range is still written as it is (the camera keeps a table without
    // days), with a warning naming the camera, so that a lost range can be
    // traced.
    TimeTableRange toTimeTableRange(const QString& camera = QString()) const;

    ConfigSet configSet;
};

} // namespace tq
