#pragma once

#include <QJsonObject>
#include <QString>

#include <ostream>

namespace tq {

// A ring device that a concierge door station found in the automatic
// door-station configuration (an IP phone, another door station), kept
// under its id. tq::SessionConfigurator::updateRemoteStation turns it into
// a remote station.
struct SRingDev
{
    long id;
    QString name;
    QString type;    // station type code (tq::SRemoteStationType)
    QString address;
    bool flag;       // the device answered the configuration
    QString last;    // what the device reported last

    SRingDev();

    std::wostream& writeAt(std::wostream& stream) const;
    bool operator==(const SRingDev& other) const;
    bool operator!=(const SRingDev& other) const { return !(*this == other); }

    // Camera form; a device needs a type and an address.
    QJsonObject toJson() const;
    static bool fromJson(const QJsonObject& object, SRingDev* device, QString* problem);
};

std::wostream& operator<<(std::wostream& stream, const SRingDev& device);

} // namespace tq
