/*
 * Reads, writes and compares one bell rule, with the station it calls nested as an object of its
 * own. fromJson checks station, chaining and delay in this order, each only while nothing has
 * failed, so the first problem is the one reported. The caller's rule is assigned last.
 */
#include "deviceproperties/SBellRule.h"

#include "deviceproperties/RecordJson.h"

namespace tq {

SBellRule::SBellRule()
    : enabled(false)
    , chaining(eChainingSimultaneous)
    , delay(30)
{
}

std::wostream& SBellRule::writeAt(std::wostream& stream) const
{
    // Chaining is logged as its number. The station writes the rest of the line itself, which
    // keeps its address masked here too.
    stream << L"rule " << (enabled ? L"on" : L"off") << L" chaining " << int(chaining) << L" delay " << delay << L" ";
    return station.writeAt(stream);
}

bool SBellRule::operator==(const SBellRule& other) const
{
    return enabled == other.enabled && chaining == other.chaining && delay == other.delay && station == other.station;
}

QJsonObject SBellRule::toJson() const
{
    return QJsonObject{ { "enabled", enabled }, { "chaining", int(chaining) }, { "delay", double(delay) },
                        { "station", station.toJson() } };
}

bool SBellRule::fromJson(const QJsonObject& object, SBellRule* rule, QString* problem)
{
    SBellRule read;
    RecordJson in(object);
    // Chaining is read as a plain int, starting from the default, so that a number outside the
    // enumeration can be refused before it becomes an EChainingType.
    int chaining = read.chaining;
    in.flag("enabled", &read.enabled);
    in.number("chaining", &chaining);
    in.number("delay", &read.delay);
    const QJsonObject station = in.object("station", true);
    QString stationProblem;
    if (in.ok() && !SRemoteStation::fromJson(station, &read.station, &stationProblem))
        in.fail(QStringLiteral("station: %1").arg(stationProblem));
    if (in.ok() && (chaining < eChainingUnset || chaining > eChainingAfterNoAnswer))
        in.fail(QStringLiteral("chaining out of range"));
    if (in.ok() && (read.delay < 0 || read.delay > 3600))
        in.fail(QStringLiteral("delay out of range"));
    if (!in.result(problem))
        return false;
    // The cast comes after the range check, so the value is known to lie between eChainingUnset
    // and eChainingAfterNoAnswer.
    read.chaining = EChainingType(chaining);
    *rule = read;
    return true;
}

std::wostream& operator<<(std::wostream& stream, const SBellRule& rule)
{
    return rule.writeAt(stream);
}

} // namespace tq
