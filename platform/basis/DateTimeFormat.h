#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace tq {

// The display format of a date and a time in the user's locale, joined by a
// space, for QDateTimeEdit::setDisplayFormat and QLocale::toString. Takes
// the locale's format types: Qt 5.15 deprecates the locale members of
// Qt::DateFormat (Qt::SystemLocaleShortDate is QLocale::ShortFormat here).
QString getFormatString(QLocale::FormatType dateFormat, QLocale::FormatType timeFormat);

// A date and time as the user reads it, in local time; withSeconds adds the
// seconds to a time format that has none. Empty for an invalid time.
QString formatDateTime(const QDateTime& when, QLocale::FormatType dateFormat, QLocale::FormatType timeFormat);
QString formatDateTime(const QDateTime& when, bool withSeconds, QLocale::FormatType dateFormat,
                       QLocale::FormatType timeFormat);

} // namespace tq
