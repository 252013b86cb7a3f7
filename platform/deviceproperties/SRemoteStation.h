#pragma once

#include <QJsonObject>
#include <QString>

#include <ostream>

namespace tq {

// A remote station that a door station calls when a bell rings: this
// program on a computer ("ipnotify"), a VoIP phone ("sipaudio") and the
// like (tq::SRemoteStationType). Stations are identified by their address:
// two stations with the same address are the same station.
struct SRemoteStation
{
    long id;            // the camera's id of the station; -1 for a new one
    QString name;
    QString type;       // type code of tq::SRemoteStationType
    QString address;    // IPv4 address, host name, phone number or SIP address
    QString sipAccount; // the SIP account that calls it ("sip:user@domain"), or empty
    bool flag;          // set from a ring device: the device answered the automatic configuration
    QString last;       // set from a ring device: what the device reported last

    SRemoteStation();
    SRemoteStation(long id, const QString& name, const QString& type, const QString& address,
                   const QString& sipAccount, const QString& last);

    // No address: the station calls nobody (an empty rule).
    bool isEmpty() const;
    // A type and an address, both plain texts: fit for a station list.
    bool isValid() const;

    // Text form for the user (station selectors): name, type and address,
    // e.g. "Hall phone (VoIP Phone, 192.168.1.60)"; a password part of the
    // address is masked. Never the SIP account.
    operator QString() const;
    // Log text: id, name, type and address (masked); never the account.
    std::wostream& writeAt(std::wostream& stream) const;

    bool operator==(const SRemoteStation& other) const;
    bool operator!=(const SRemoteStation& other) const { return !(*this == other); }

    // The camera's form of the record, and back: false (with the problem)
    // for a malformed one, which must not be used.
    QJsonObject toJson() const;
    static bool fromJson(const QJsonObject& object, SRemoteStation* station, QString* problem);
};

std::wostream& operator<<(std::wostream& stream, const SRemoteStation& station);

} // namespace tq
