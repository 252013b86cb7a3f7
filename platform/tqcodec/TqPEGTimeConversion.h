#pragma once

#include "tqcodec/TqPEGTime.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace tq {

// Frame times as 64-bit milliseconds since 1970-01-01 UTC and the date-time
// values that widgets show in local time. An invalid date-time is time 0.
qint64 fromQDateTime(const QDateTime& when);
QDateTime toQDateTime(qint64 frameTime);

// A frame time as a local date-time (invalid for an unset or maximum time),
// and a date-time as a frame time of time base 0.
QDateTime dateTime(const TqPEGTime& time);
TqPEGTime frameTime(const QDateTime& when);

// A frame time as the user reads it; empty for an unset or maximum time.
QString formatDateTime(const TqPEGTime& time, bool withSeconds, QLocale::FormatType dateFormat,
                       QLocale::FormatType timeFormat);

} // namespace tq
