#pragma once

#include "TqTypes.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <boost/shared_ptr.hpp>

namespace tq {

class DoorStationLink;
typedef boost::shared_ptr<DoorStationLink> DoorStationLinkPtr;

// The records a door station keeps beyond its property sets: the parts of
// its concierge (addressees, users, bell profiles with the active one, ring
// devices, module data) in the station's own JSON form
// (tq::ConciergeRecords reads it). The station's other door data travels
// with its property sets and configuration patches (tq::CameraLink).
//
// Like tq::CameraLink, a link is made anew by each call of of() and holds
// the station's records by shared pointer. GUI thread only.
class DoorStationLink
{
public:
    // The link to the door station of that id, or null for another camera
    // or an id the network does not know.
    static DoorStationLinkPtr of(const NodeID& id);

    virtual ~DoorStationLink() = default;

    // The concierge data as the door station sends it.
    virtual QJsonObject conciergeData() const = 0;
    // Replaces one part of it ("addressees", "users", "profiles",
    // "ringDevices", "data").
    virtual void setConciergePart(const QString& part, const QJsonValue& value) = 0;
};

} // namespace tq
