/*
 * Describes a station that a bell can call, and decides what of it may be shown. The user text and
 * the log text both mask the address and leave out the SIP account, while toJson writes both in
 * full because the camera needs them. fromJson accepts a station only if isValid does, so
 * SBellRule::fromJson relies on it for its nested station.
 */
#include "deviceproperties/SRemoteStation.h"

#include "LogStream.h"
#include "deviceproperties/RecordJson.h"
#include "deviceproperties/RecordLog.h"
#include "deviceproperties/SRemoteStationType.h"
#include "deviceproperties/SipAccount.h"

namespace tq {

SRemoteStation::SRemoteStation()
    : id(-1)
    , flag(false)
{
}

SRemoteStation::SRemoteStation(long id, const QString& name, const QString& type, const QString& address,
                               const QString& sipAccount, const QString& last)
    : id(id)
    , name(name)
    , type(type)
    , address(address)
    , sipAccount(sipAccount)
    , flag(false)
    , last(last)
{
}

// Blanks do not count as an address: one of only spaces is empty.
bool SRemoteStation::isEmpty() const
{
    return address.trimmed().isEmpty();
}

// The type only has to be non-blank plain text; it is not looked up in sRemoteStationTypes, so a
// code missing from that table is still valid.
bool SRemoteStation::isValid() const
{
    return !isEmpty() && !type.trimmed().isEmpty() && RecordJson::isPlainText(name) && RecordJson::isPlainText(type)
        && RecordJson::isPlainText(address) && RecordJson::isPlainText(sipAccount) && RecordJson::isPlainText(last);
}

SRemoteStation::operator QString() const
{
    // The two-argument form of arg() fills both places in one pass, so a "%1" or "%2" inside the
    // type name or address is not replaced again. An unnamed station shows just this part, a named
    // one puts it in brackets after the name.
    const QString shown = QStringLiteral("%1, %2").arg(stationTypeName(type), SipAccount::masked(address));
    return name.isEmpty() ? shown : QStringLiteral("%1 (%2)").arg(name, shown);
}

std::wostream& SRemoteStation::writeAt(std::wostream& stream) const
{
    stream << L"station " << id << L" ";
    RecordLog::text(stream, name) << L" ";
    RecordLog::text(stream, type) << L" ";
    return RecordLog::masked(stream, address);
}

// Compares every field, unlike SRemoteStations::addressIndex, which goes by address alone: one
// station with two names is unequal here but found there.
bool SRemoteStation::operator==(const SRemoteStation& other) const
{
    return id == other.id && name == other.name && type == other.type && address == other.address
        && sipAccount == other.sipAccount && flag == other.flag && last == other.last;
}

QJsonObject SRemoteStation::toJson() const
{
    return QJsonObject{ { "id", double(id) }, { "name", name }, { "type", type }, { "address", address },
                        { "account", sipAccount }, { "flag", flag }, { "last", last } };
}

bool SRemoteStation::fromJson(const QJsonObject& object, SRemoteStation* station, QString* problem)
{
    SRemoteStation read;
    RecordJson in(object);
    in.number("id", &read.id);
    in.text("name", &read.name);
    in.text("type", &read.type, true);
    in.text("address", &read.address, true);
    in.text("account", &read.sipAccount);
    in.flag("flag", &read.flag);
    in.text("last", &read.last);
    // This also catches an address or type of only blanks, and optional texts that are not plain.
    if (in.ok() && !read.isValid())
        in.fail(QStringLiteral("a station needs a type and an address"));
    if (!in.result(problem))
        return false;
    *station = read;
    return true;
}

std::wostream& operator<<(std::wostream& stream, const SRemoteStation& station)
{
    return station.writeAt(stream);
}

} // namespace tq
