/*
 * Moves a door-station user between its JSON form, the log and the program. The texts and the flag
 * are carried without interpreting them, and the caller's record is overwritten only when the
 * whole object was read without a problem.
 */
#include "deviceproperties/SBellUser.h"

#include "deviceproperties/RecordJson.h"
#include "deviceproperties/RecordLog.h"

namespace tq {

// Only the flag needs a value here: the QString members start empty by themselves, while a bool
// would be left indeterminate.
SBellUser::SBellUser()
    : flag(false)
{
}

SBellUser::SBellUser(const QString& name, const QString& number, const QString& note, bool flag)
    : name(name)
    , number(number)
    , note(note)
    , flag(flag)
{
}

std::wostream& SBellUser::writeAt(std::wostream& stream) const
{
    // The note is left out of the log text, though equality and toJson include it.
    stream << L"user ";
    RecordLog::text(stream, name) << L" ";
    RecordLog::text(stream, number);
    return stream << L" flag " << (flag ? 1 : 0);
}

bool SBellUser::operator==(const SBellUser& other) const
{
    return name == other.name && number == other.number && note == other.note && flag == other.flag;
}

QJsonObject SBellUser::toJson() const
{
    return QJsonObject{ { "name", name }, { "number", number }, { "note", note }, { "flag", flag } };
}

bool SBellUser::fromJson(const QJsonObject& object, SBellUser* user, QString* problem)
{
    SBellUser read;
    RecordJson in(object);
    in.text("name", &read.name, true);
    in.text("number", &read.number);
    in.text("note", &read.note);
    in.flag("flag", &read.flag);
    if (!in.result(problem))
        return false;
    *user = read;
    return true;
}

std::wostream& operator<<(std::wostream& stream, const SBellUser& user)
{
    return user.writeAt(stream);
}

} // namespace tq
