/*
 * Turns an addressee into log text, user text and the camera's JSON, and reads it back. fromJson
 * gathers all fields in a local record and copies it to the caller's only at the end, so a failed
 * read leaves the caller's record as it was.
 */
#include "deviceproperties/SBellAddressee.h"

#include "deviceproperties/RecordJson.h"
#include "deviceproperties/RecordLog.h"

#include <QJsonArray>

namespace tq {

namespace {

// JSON numbers are doubles, and QJsonValue has no constructor for long, so each id is converted
// explicitly. Ids stay exact up to 2^53.
QJsonArray numbers(const QList<long>& values)
{
    QJsonArray array;
    for (long value : values)
        array.append(double(value));
    return array;
}

} // namespace

SBellAddressee::SBellAddressee()
    : module(0)
{
}

SBellAddressee::operator QString() const
{
    return name;
}

std::wostream& SBellAddressee::writeAt(std::wostream& stream) const
{
    // The device ids are not logged, so two addressees that differ only in them are unequal but
    // log the same text.
    stream << L"addressee module " << module << L" ";
    RecordLog::text(stream, name) << L" users";
    for (long user : users)
        stream << L" " << user;
    return stream;
}

bool SBellAddressee::operator==(const SBellAddressee& other) const
{
    return module == other.module && name == other.name && users == other.users && devices == other.devices;
}

QJsonObject SBellAddressee::toJson() const
{
    return QJsonObject{ { "module", int(module) }, { "name", name }, { "users", numbers(users) },
                        { "devices", numbers(devices) } };
}

bool SBellAddressee::fromJson(const QJsonObject& object, SBellAddressee* addressee, QString* problem)
{
    SBellAddressee read;
    RecordJson in(object);
    // Read as int because the member is quint16: a -1 stored there directly would become 65535 and
    // its sign would be lost before the range check.
    int module = 0;
    in.number("module", &module);
    in.text("name", &read.name, true);
    in.numbers("users", &read.users);
    in.numbers("devices", &read.devices);
    if (in.ok() && (module < 0 || module > 4))
        in.fail(QStringLiteral("module out of range"));
    if (!in.result(problem))
        return false;
    read.module = quint16(module);
    *addressee = read;
    return true;
}

std::wostream& operator<<(std::wostream& stream, const SBellAddressee& addressee)
{
    return addressee.writeAt(stream);
}

} // namespace tq
