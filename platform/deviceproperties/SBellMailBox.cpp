/*
 * Converts a mailbox to log text and to the camera's JSON and back. The reader starts from the
 * constructor's defaults, checks the recording length and hands the record over only as a whole,
 * so the caller never sees a half-read mailbox.
 */
#include "deviceproperties/SBellMailBox.h"

#include "deviceproperties/RecordJson.h"
#include "deviceproperties/RecordLog.h"

namespace tq {

SBellMailBox::SBellMailBox()
    : play(false)
    , repeat(false)
    , record(false)
    , length(30)
{
}

std::wostream& SBellMailBox::writeAt(std::wostream& stream) const
{
    // The repeat flag is not logged, although equality and the JSON include it: mailboxes that
    // differ only there look alike in the log.
    stream << L"mailbox play " << (play ? 1 : 0) << L" ";
    RecordLog::text(stream, message);
    return stream << L" record " << (record ? 1 : 0) << L" length " << length;
}

bool SBellMailBox::operator==(const SBellMailBox& other) const
{
    return play == other.play && message == other.message && repeat == other.repeat && record == other.record
        && length == other.length;
}

QJsonObject SBellMailBox::toJson() const
{
    return QJsonObject{ { "play", play },       { "message", message },       { "repeat", repeat },
                        { "record", record },   { "length", double(length) } };
}

bool SBellMailBox::fromJson(const QJsonObject& object, SBellMailBox* mailBox, QString* problem)
{
    SBellMailBox read;
    RecordJson in(object);
    in.flag("play", &read.play);
    in.text("message", &read.message);
    in.flag("repeat", &read.repeat);
    in.flag("record", &read.record);
    in.number("length", &read.length);
    // The limits themselves are valid: 0 and 3600 pass, -1 and 3601 are refused.
    if (in.ok() && (read.length < 0 || read.length > 3600))
        in.fail(QStringLiteral("length out of range"));
    if (!in.result(problem))
        return false;
    *mailBox = read;
    return true;
}

std::wostream& operator<<(std::wostream& stream, const SBellMailBox& mailBox)
{
    return mailBox.writeAt(stream);
}

} // namespace tq
