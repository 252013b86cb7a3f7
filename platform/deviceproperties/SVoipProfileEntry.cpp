/*
 * Builds, compares and logs a VoIP profile entry and converts it to and from JSON, leaving the
 * nested station to its own conversion, comparison and output. Reading works on a local entry that
 * replaces the caller's only when the fields, the station and the timeout range have passed. The
 * log text omits timeout and flags, though equality compares both.
 */
#include "deviceproperties/SVoipProfileEntry.h"

#include "deviceproperties/RecordJson.h"
#include "deviceproperties/RecordLog.h"

using tq::RecordJson;
using tq::RecordLog;

SVoipProfileEntry::SVoipProfileEntry()
    : timeout(30)
    , flags(0)
{
}

// Takes the values unchecked: the range test is in fromJson, so a timeout outside 0 to 3600 given
// here would be refused when the JSON is read back.
SVoipProfileEntry::SVoipProfileEntry(const QString& profile, const tq::SRemoteStation& station, int timeout,
                                     const QString& account, int flags)
    : profile(profile)
    , station(station)
    , timeout(timeout)
    , account(account)
    , flags(flags)
{
}

QString SVoipProfileEntry::address() const
{
    return station.address;
}

std::wostream& SVoipProfileEntry::writeAt(std::wostream& stream) const
{
    stream << L"VoIP profile ";
    RecordLog::text(stream, profile) << L" " << station << L" account ";
    // The account can carry a password from outside, so it reaches the stream only through
    // masked().
    return RecordLog::masked(stream, account);
}

bool SVoipProfileEntry::operator==(const SVoipProfileEntry& other) const
{
    return profile == other.profile && station == other.station && timeout == other.timeout
        && account == other.account && flags == other.flags;
}

QJsonObject SVoipProfileEntry::toJson() const
{
    return QJsonObject{ { "profile", profile }, { "station", station.toJson() }, { "timeout", timeout },
                        { "account", account }, { "flags", flags } };
}

bool SVoipProfileEntry::fromJson(const QJsonObject& object, SVoipProfileEntry* entry, QString* problem)
{
    SVoipProfileEntry read;
    RecordJson in(object);
    in.text("profile", &read.profile, true);
    const QJsonObject station = in.object("station", true);
    QString stationProblem;
    // The station reports into its own text, which is passed on with the prefix "station: " so
    // that the reader can tell its problem from one of the entry's own fields.
    if (in.ok() && !tq::SRemoteStation::fromJson(station, &read.station, &stationProblem))
        in.fail(QStringLiteral("station: %1").arg(stationProblem));
    in.number("timeout", &read.timeout);
    in.text("account", &read.account);
    in.number("flags", &read.flags);
    // Both ends are allowed: 0 and 3600 pass, -1 and 3601 fail.
    if (in.ok() && (read.timeout < 0 || read.timeout > 3600))
        in.fail(QStringLiteral("timeout out of range"));
    if (!in.result(problem))
        return false;
    *entry = read;
    return true;
}

std::wostream& operator<<(std::wostream& stream, const SVoipProfileEntry& entry)
{
    return entry.writeAt(stream);
}
