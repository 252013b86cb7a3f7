#pragma once

#include <QString>

namespace tq {

// Station types of door-bell rules.
constexpr char kStationTypeIpNotify[] = "ipnotify"; // this program: a bell icon and a sound
constexpr char kStationTypeSipAudio[] = "sipaudio"; // a VoIP phone, called through a SIP account
constexpr char kStationTypeIpPhone[] = "ipphone";   // an IP phone, called directly by address
constexpr char kStationTypeDoorStation[] = "doorstation"; // another door station (a ring device)

// One kind of remote station a door station can call: its type code (as
// the camera stores it) and its name for the user (a source text of the
// context "tq::SRemoteStationType", translated by displayName()).
struct SRemoteStationType
{
    const char* type;
    const char* name;

    QString typeCode() const;
    QString displayName() const;
};

// The camera library's table of station types. The door-bell editors offer
// entries 4, 3, 1 and 5, in this order: VoIP phone, IP phone, this program,
// door station.
extern const SRemoteStationType sRemoteStationTypes[];
extern const int sRemoteStationTypeCount;

// The display name of a type code; the code itself when the table lacks it.
QString stationTypeName(const QString& type);

} // namespace tq
