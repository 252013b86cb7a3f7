#pragma once

#include "deviceproperties/SRemoteStation.h"

#include <QJsonObject>
#include <QString>

#include <ostream>

// One VoIP profile of a camera: the call address (a "sipaudio" station)
// that the camera calls on an event, through one of its SIP accounts, under
// the name of the program that wrote it (tq::kOrvaneProfile for this one).
struct SVoipProfileEntry
{
    QString profile;           // owner name
    tq::SRemoteStation station; // type, name and call address
    int timeout;               // seconds the call rings
    QString account;           // SIP account ("sip:user@domain"); empty: none
    int flags;

    SVoipProfileEntry();
    SVoipProfileEntry(const QString& profile, const tq::SRemoteStation& station, int timeout,
                      const QString& account, int flags);

    // The call address.
    QString address() const;

    // Log text: owner, station and the account with any password masked.
    std::wostream& writeAt(std::wostream& stream) const;
    bool operator==(const SVoipProfileEntry& other) const;
    bool operator!=(const SVoipProfileEntry& other) const { return !(*this == other); }

    // Camera form; a timeout of 0 to 3600 seconds.
    QJsonObject toJson() const;
    static bool fromJson(const QJsonObject& object, SVoipProfileEntry* entry, QString* problem);
};

std::wostream& operator<<(std::wostream& stream, const SVoipProfileEntry& entry);
