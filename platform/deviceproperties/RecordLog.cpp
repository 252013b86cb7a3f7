/*
 * Writes texts into log lines in quotes, replacing control characters and line separators one for
 * one with "?". The masked form hides first and then takes the same path.
 */
#include "deviceproperties/RecordLog.h"

#include "LogStream.h"
#include "deviceproperties/SipAccount.h"

namespace tq {

std::wostream& RecordLog::text(std::wostream& stream, const QString& text)
{
    // The replacement works on a copy, so the caller's text keeps its characters.
    QString shown = text;
    for (QChar& c : shown) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char('?');
    }
    return stream << L'"' << shown << L'"';
}

std::wostream& RecordLog::masked(std::wostream& stream, const QString& text)
{
    return RecordLog::text(stream, SipAccount::masked(text));
}

} // namespace tq
