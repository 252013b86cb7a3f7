/*
 * Implements a calendar time as a local QDateTime with a time type and a weekday, 1 for Monday to
 * 7 for Sunday. The type decides which parts count: weekly times compare and print by weekday and
 * clock, absolute ones by date and clock. Copying and assigning both go through localCopy(), which
 * keeps the base part in local time.
 */
#include "planner/TqCalendarTime.h"

#include "LogQt.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

namespace tq {

namespace {

// Every local date and time made from its parts asks the system's time zone,
// which reads the zone's file again: the plan's times (hundreds of copies for
// a sheet of fifty ranges) are copied as they are, not made afresh.
const QDateTime& carrier()
{
    // The null time becomes midnight, so a new object reads 00:00 on 1 January 1971.
    static const QDateTime time(QDate(1971, 1, 1), QTime(), Qt::LocalTime);
    return time;
}

QDateTime localCopy(const QDateTime& other)
{
    // Relabels without converting: 08:00 UTC becomes 08:00 local time.
    return other.timeSpec() == Qt::LocalTime ? other : QDateTime(other.date(), other.time(), Qt::LocalTime);
}

} // namespace

TqCalendarTime::TqCalendarTime(int type) : QDateTime(carrier()), timeType(type), weekday(0)
{
    registerCalendarTimeMetaType();
}

TqCalendarTime::TqCalendarTime(const TqCalendarTime& other)
    : QDateTime(localCopy(other)), timeType(other.timeType), weekday(other.weekday)
{
}

TqCalendarTime& TqCalendarTime::operator=(const TqCalendarTime& other)
{
    if (this != &other) {
        weekday = other.weekday;
        timeType = other.timeType;
        QDateTime::operator=(localCopy(other));
    }
    return *this;
}

TqCalendarTime::~TqCalendarTime() = default;

bool TqCalendarTime::operator==(const TqCalendarTime& other) const
{
    if (timeType != other.timeType)
        return false;
    // The date of a weekly time is ignored: two Mondays at 08:00 are equal whatever dates they
    // carry.
    if (timeType == eCalendarTimeWeekly) {
        if (weekday != other.weekday)
            return false;
    } else if (date() != other.date()) {
        return false;
    }
    return time() == other.time();
}

bool TqCalendarTime::operator!=(const TqCalendarTime& other) const
{
    return !(*this == other);
}

TqCalendarTime TqCalendarTime::operator-(const TqCalendarTime& other) const
{
    TqCalendarTime result(*this);
    // Tests the left operand only; if it is not weekly, it comes back unchanged.
    if (timeType != eCalendarTimeWeekly) {
        TQ_LOG(3) << L"TqCalendarTime::operator- () -> unsupported time type!";
        return result;
    }
    // Seconds since the epoch as the cameras' 32-bit clocks count them; the
    // wrap-around is wanted, it cancels when the difference is subtracted.
    const quint32 left = quint32(toSecsSinceEpoch());
    const quint32 right = quint32(other.toSecsSinceEpoch());
    const quint32 seconds = left - right;
    // The local reading is stored because the result is itself a local time: 10:00 less 08:30 on
    // one date is 5400 seconds, and toSecsSinceEpoch() of the result gives 5400 again.
    const QDateTime shifted = QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC).toLocalTime();
    result.setDate(shifted.date());
    result.setTime(shifted.time());
    result.timeType = eCalendarTimeWeekly;
    // Wraps in 16 bits: Monday less Wednesday, 1 - 3, is kept as 65534.
    result.weekday = quint16(weekday - other.weekday);
    return result;
}

QString TqCalendarTime::toString() const
{
    const QLocale locale;
    switch (timeType) {
    case eCalendarTimeUnspecified:
        return QStringLiteral("Time Range unspecified");
    case eCalendarTimeAbsolute:
        return locale.toString(QDateTime(date(), time()), QLocale::ShortFormat);
    case eCalendarTimeWeekly:
    {
        // A weekday outside 1..7, such as unset or a wrapped difference, prints no name, but the
        // space before the clock stays.
        const QString day = weekday >= 1 && weekday <= 7 ? locale.dayName(weekday, QLocale::ShortFormat) : QString();
        return day + QLatin1Char(' ') + locale.toString(time(), QLocale::ShortFormat);
    }
    default:
        return QStringLiteral("Unhandled Role");
    }
}

QStringList weekdayLongNames()
{
    // Monday comes first, so the name of weekday n is at index n - 1.
    QStringList names;
    const QLocale locale;
    for (int day = 1; day <= 7; ++day)
        names << locale.dayName(day, QLocale::LongFormat);
    return names;
}

// Drops the separator together with the seconds: HH:mm:ss becomes HH:mm.
QString timeHMFormatString()
{
    QString format = QLocale().timeFormat(QLocale::ShortFormat);
    // Some locales carry seconds even in their short form.
    format.remove(QRegularExpression(QStringLiteral("[:.]ss?")));
    return format;
}

void registerCalendarTimeMetaType()
{
    static bool done = false;
    // The constructor from a type calls this each time, so repeated calls must end here.
    if (done)
        return;
    done = true;
    qRegisterMetaType<ECalendarTimeType>("tq::ECalendarTimeType");
    qRegisterMetaType<ECalendarItemTypes>("tq::ECalendarItemTypes");
    const int id = qRegisterMetaType<TqCalendarTime>("tq::TqCalendarTime");
    QMetaType::registerTypedef("TqCalendarTime ", id);
    qRegisterMetaTypeStreamOperators<TqCalendarTime>("tq::TqCalendarTime");
}

QDataStream& operator<<(QDataStream& stream, const TqCalendarTime& time)
{
    // The time type is not written; reading leaves the target's own type in place. Both operators
    // must keep the order date, clock, weekday.
    stream << time.date() << time.time() << qint16(time.weekday);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, TqCalendarTime& time)
{
    QDate date;
    QTime clock;
    qint16 weekday = 0;
    stream >> date >> clock >> weekday;
    time.setDate(date);
    time.setTime(clock);
    // Undoes the signed cast of the writer: 65534 is stored as -2 and read back as 65534.
    time.weekday = quint16(weekday);
    return stream;
}

} // namespace tq
