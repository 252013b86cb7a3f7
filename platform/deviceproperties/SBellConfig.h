#pragma once

#include <QJsonObject>
#include <QString>

#include <ostream>

namespace tq {

// The bell equipment of a door station.
struct SBellConfig
{
    bool autoConfiguration; // the station was set up by the automatic door-station configuration
    long numberOfBells;     // additional bell modules, 0 to 4
    bool doorSensor;        // a door position sensor is connected
    bool lockSensor;        // a lock position sensor is connected
    QString doorInput;      // signal input of the door sensor
    QString lockInput;      // signal input of the lock sensor

    // Fields in this order; the defaults are a station without modules and
    // sensors, inputs "mo,18" (door) and "mo,17" (lock).
    explicit SBellConfig(bool autoConfiguration = false, long numberOfBells = 0, bool doorSensor = false,
                         bool lockSensor = false, const QString& doorInput = QStringLiteral("mo,18"),
                         const QString& lockInput = QStringLiteral("mo,17"));

    static const long kMaxBells = 4;

    std::wostream& writeAt(std::wostream& stream) const;
    bool operator==(const SBellConfig& other) const;
    bool operator!=(const SBellConfig& other) const { return !(*this == other); }

    // Camera form; 0 to 4 modules.
    QJsonObject toJson() const;
    static bool fromJson(const QJsonObject& object, SBellConfig* config, QString* problem);
};

std::wostream& operator<<(std::wostream& stream, const SBellConfig& config);

} // namespace tq
