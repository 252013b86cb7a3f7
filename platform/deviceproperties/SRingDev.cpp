/*
 * Turns a ring device record into a JSON object and back, compares two records and writes one to a
 * log stream. Reading collects the fields in a fresh record and copies it to the caller's only
 * after the checks pass, so a failed read leaves the target as it was. The log text omits flag and
 * last, though equality compares both.
 */
#include "deviceproperties/SRingDev.h"

#include "deviceproperties/RecordJson.h"
#include "deviceproperties/RecordLog.h"

namespace tq {

SRingDev::SRingDev()
    : id(-1)
    , flag(false)
{
}

std::wostream& SRingDev::writeAt(std::wostream& stream) const
{
    stream << L"ring device " << id << L" ";
    RecordLog::text(stream, name) << L" ";
    RecordLog::text(stream, type) << L" ";
    return RecordLog::masked(stream, address);
}

bool SRingDev::operator==(const SRingDev& other) const
{
    return id == other.id && name == other.name && type == other.type && address == other.address
        && flag == other.flag && last == other.last;
}

QJsonObject SRingDev::toJson() const
{
    // The cast is needed because QJsonValue has no constructor for long; a double holds whole
    // numbers exactly up to 2^53.
    return QJsonObject{ { "id", double(id) }, { "name", name }, { "type", type },
                        { "address", address }, { "flag", flag }, { "last", last } };
}

bool SRingDev::fromJson(const QJsonObject& object, SRingDev* device, QString* problem)
{
    SRingDev read;
    RecordJson in(object);
    in.number("id", &read.id);
    in.text("name", &read.name);
    in.text("type", &read.type, true);
    in.text("address", &read.address, true);
    in.flag("flag", &read.flag);
    in.text("last", &read.last);
    // Trimming makes a type or address of blanks alone count as missing.
    if (in.ok() && (read.type.trimmed().isEmpty() || read.address.trimmed().isEmpty()))
        in.fail(QStringLiteral("a ring device needs a type and an address"));
    if (!in.result(problem))
        return false;
    *device = read;
    return true;
}

std::wostream& operator<<(std::wostream& stream, const SRingDev& device)
{
    return device.writeAt(stream);
}

} // namespace tq
