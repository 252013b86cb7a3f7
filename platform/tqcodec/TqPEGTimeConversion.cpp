/*
 * Converts between frame times and Qt date-times by way of UTC milliseconds, so that the local
 * zone affects only how an instant is presented.
 */
#include "tqcodec/TqPEGTimeConversion.h"

#include "basis/DateTimeFormat.h"

namespace tq {

qint64 fromQDateTime(const QDateTime& when)
{
    return when.isValid() ? when.toMSecsSinceEpoch() : 0;
}

QDateTime toQDateTime(qint64 frameTime)
{
    // Unlike dateTime(), this takes 0 as a real instant, the epoch.
    return QDateTime::fromMSecsSinceEpoch(frameTime, Qt::LocalTime);
}

QDateTime dateTime(const TqPEGTime& time)
{
    const QDateTime utc = time.toDateTime();
    return utc.isValid() ? utc.toLocalTime() : QDateTime();
}

TqPEGTime frameTime(const QDateTime& when)
{
    return TqPEGTime(fromQDateTime(when), 0);
}

QString formatDateTime(const TqPEGTime& time, bool withSeconds, QLocale::FormatType dateFormat,
                       QLocale::FormatType timeFormat)
{
    // The argument is a QDateTime, so another overload is chosen and this one does not recurse.
    return formatDateTime(dateTime(time), withSeconds, dateFormat, timeFormat);
}

} // namespace tq
