#pragma once

#include "planner/TqCalendarTypes.h"

#include <QDataStream>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace tq {

// A point of the calendar: for a weekly time (type 2) only the weekday
// (1 Monday .. 7 Sunday, 0 not set) and the time of day count; the date is
// a carrier and never compared. Travels in QVariants through the calendar
// model's start and end roles.
class TqCalendarTime : public QDateTime
{
public:
    explicit TqCalendarTime(int timeType = eCalendarTimeWeekly);
    TqCalendarTime(const TqCalendarTime& other);
    TqCalendarTime& operator=(const TqCalendarTime& other);
    virtual ~TqCalendarTime();

    bool operator==(const TqCalendarTime& other) const;
    bool operator!=(const TqCalendarTime& other) const;

    // The difference of two weekly times, only ever subtracted from a third
    // weekly time (the end of a moved range): time and weekday wrap so that
    // the offsets cancel out there.
    TqCalendarTime operator-(const TqCalendarTime& other) const;

    // Text of log lines and of the pointer's time indicator.
    QString toString() const;

    int timeType;
    quint16 weekday;
};

// The long names of the weekdays, Monday first, in the default locale (the
// language the user chose).
QStringList weekdayLongNames();

// The hours-and-minutes format of the locale's short time format (hour
// labels and time edits).
QString timeHMFormatString();

// Makes the calendar time known to QVariant and its streams (also under
// the older alias name); doing it again is harmless.
void registerCalendarTimeMetaType();

QDataStream& operator<<(QDataStream& stream, const TqCalendarTime& time);
QDataStream& operator>>(QDataStream& stream, TqCalendarTime& time);

} // namespace tq

Q_DECLARE_METATYPE(tq::TqCalendarTime)
