/*
 * Carries the bell equipment of a door station between the program, its log and the camera's JSON.
 * toJson and fromJson use the same six keys, so a change to one needs the same change in the
 * other. Reading works on a local record that starts with the constructor's defaults, and the
 * caller's record is replaced only once every check has passed.
 */
#include "deviceproperties/SBellConfig.h"

#include "deviceproperties/RecordJson.h"
#include "deviceproperties/RecordLog.h"

namespace tq {

SBellConfig::SBellConfig(bool autoConfiguration, long numberOfBells, bool doorSensor, bool lockSensor,
                         const QString& doorInput, const QString& lockInput)
    : autoConfiguration(autoConfiguration)
    , numberOfBells(numberOfBells)
    , doorSensor(doorSensor)
    , lockSensor(lockSensor)
    , doorInput(doorInput)
    , lockInput(lockInput)
{
}

std::wostream& SBellConfig::writeAt(std::wostream& stream) const
{
    // The flags are written as the numbers 1 and 0, so the text does not depend on the stream's
    // boolalpha setting. Two modules and a door sensor give "bells 2 auto 0 door 1", followed by
    // the door input.
    stream << L"bells " << numberOfBells << L" auto " << (autoConfiguration ? 1 : 0) << L" door "
           << (doorSensor ? 1 : 0) << L" ";
    RecordLog::text(stream, doorInput) << L" lock " << (lockSensor ? 1 : 0) << L" ";
    return RecordLog::text(stream, lockInput);
}

bool SBellConfig::operator==(const SBellConfig& other) const
{
    return autoConfiguration == other.autoConfiguration && numberOfBells == other.numberOfBells
        && doorSensor == other.doorSensor && lockSensor == other.lockSensor && doorInput == other.doorInput
        && lockInput == other.lockInput;
}

QJsonObject SBellConfig::toJson() const
{
    // The long is cast to double because QJsonValue has no constructor for long and the call would
    // be ambiguous.
    return QJsonObject{ { "autoConfiguration", autoConfiguration }, { "bells", double(numberOfBells) },
                        { "doorSensor", doorSensor },               { "lockSensor", lockSensor },
                        { "doorInput", doorInput },                 { "lockInput", lockInput } };
}

bool SBellConfig::fromJson(const QJsonObject& object, SBellConfig* config, QString* problem)
{
    SBellConfig read;
    RecordJson in(object);
    in.flag("autoConfiguration", &read.autoConfiguration);
    in.number("bells", &read.numberOfBells);
    in.flag("doorSensor", &read.doorSensor);
    in.flag("lockSensor", &read.lockSensor);
    in.text("doorInput", &read.doorInput);
    in.text("lockInput", &read.lockInput);
    // The range is checked only if reading went well so far. Both ends are allowed: 0 and 4 pass,
    // while -1 and 5 make the whole record fail.
    if (in.ok() && (read.numberOfBells < 0 || read.numberOfBells > kMaxBells))
        in.fail(QStringLiteral("bells out of range"));
    if (!in.result(problem))
        return false;
    *config = read;
    return true;
}

std::wostream& operator<<(std::wostream& stream, const SBellConfig& config)
{
    return config.writeAt(stream);
}

} // namespace tq
