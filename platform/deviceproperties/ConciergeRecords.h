#pragma once

#include "deviceproperties/SBellAddressee.h"
#include "deviceproperties/SBellProfiles.h"
#include "deviceproperties/SBellUser.h"
#include "deviceproperties/SConciergeData.h"
#include "deviceproperties/SRingDev.h"

#include <QJsonObject>
#include <QMap>
#include <QStringList>

namespace tq {

// What a concierge door station keeps in its concierge data and hands out
// through the concierge session: addressees, users, the bell profiles of
// each addressee (with the active one), the ring devices found by the
// automatic configuration, and the module data.
struct ConciergeRecords
{
    QMap<long, SBellAddressee> addressees; // key: addressee (mailbox) number
    QMap<long, SBellUser> users;           // key: user id
    QMap<long, SBellProfiles> profiles;    // key: addressee number
    QMap<long, SRingDev> ringDevices;      // key: device id
    SConciergeData data;

    bool operator==(const ConciergeRecords& other) const;

    // The camera's form ({"addressees": {...}, "users": {...}, "profiles":
    // {...}, "ringDevices": {...}, "data": {...}}) and back. Reading keeps
    // every well-formed record and leaves out a malformed one, naming it in
    // *problems ("profiles, entry 2: ...").
    QJsonObject toJson() const;
    static ConciergeRecords fromJson(const QJsonObject& object, QStringList* problems);
};

} // namespace tq
