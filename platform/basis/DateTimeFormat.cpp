/*
 * Builds date and time patterns from the default QLocale and formats times with them. The overload
 * without withSeconds forwards to the other one with false.
 */
#include "basis/DateTimeFormat.h"

namespace tq {

namespace {

// "h:mm" becomes "h:mm:ss"; a format that shows seconds stays as it is.
QString withSecondsShown(const QString& format)
{
    if (format.contains(QLatin1Char('s')))
        return format;
    QString result = format;
    const int minutes = result.indexOf(QLatin1String("mm"));
    // Inserting right behind the minutes keeps a day-period marker last: "h:mm AP" has "mm" at 2,
    // so ":ss" goes in at 4 and gives "h:mm:ss AP". A format without "mm" is returned unchanged.
    if (minutes >= 0)
        result.insert(minutes + 2, QLatin1String(":ss"));
    return result;
}

} // namespace

QString getFormatString(QLocale::FormatType dateFormat, QLocale::FormatType timeFormat)
{
    const QLocale locale;
    return locale.dateFormat(dateFormat) + QLatin1Char(' ') + locale.timeFormat(timeFormat);
}

QString formatDateTime(const QDateTime& when, QLocale::FormatType dateFormat, QLocale::FormatType timeFormat)
{
    return formatDateTime(when, false, dateFormat, timeFormat);
}

QString formatDateTime(const QDateTime& when, bool withSeconds, QLocale::FormatType dateFormat,
                       QLocale::FormatType timeFormat)
{
    if (!when.isValid())
        return QString();
    const QLocale locale;
    QString time = locale.timeFormat(timeFormat);
    if (withSeconds)
        time = withSecondsShown(time);
    return locale.toString(when.toLocalTime(), locale.dateFormat(dateFormat) + QLatin1Char(' ') + time);
}

} // namespace tq
