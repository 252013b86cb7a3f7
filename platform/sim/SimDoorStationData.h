#pragma once

#include "deviceproperties/PropertyMap.h"
#include "sim/SimCamera.h"

#include <QJsonObject>
#include <QString>

namespace tq {
namespace sim {

// The door-station data a simulated camera is born with: the properties
// that hold it (tq::DoorStationProperties) and its content, which comes
// from the camera's "doorstation" entry of a simulation file, else, for the
// door stations of the demonstration network, from the demonstration data
// (Side Door: one SIP account, two rules of bell 0, one VoIP profile; Main
// Entrance: one additional bell module, two SIP accounts, two addressees,
// three users, two bell profiles of the first addressee, mailbox texts and
// a wiring). Other door stations start empty.
//
// The entry is one JSON object (docs/door-stations.md):
//   {"config": {...}, "rules": {"<bell>": [rule, ...]}, "accounts": [{"user",
//    "domain", "registrar", "id", "password"}, ...], "voipProfiles": [...],
//    "emailProfile": [address, ...], "messages": [...], "wirings": [...],
//    "addressees": {...}, "users": {...}, "profiles": {...},
//    "ringDevices": {...}, "data": {"keypad", "chimlet"}}
// SIP account passwords of the demonstration data are derived from the
// installation's secret (tq::sim::SimFactorySecret): the same at every start.
class SimDoorStationData
{
public:
    // Checks an entry of a simulation file: every part known and every
    // record well-formed; otherwise false and the problem.
    static bool check(const QString& entry, QString* problem);

    // Adds the door-station properties to a camera's factory properties,
    // filled with its initial data.
    static void addProperties(const SimCamera& camera, PropertyMap& map);
    // The concierge part of the camera's initial data.
    static QJsonObject initialConcierge(const SimCamera& camera);

private:
    SimDoorStationData() = delete;
    static QJsonObject initialData(const SimCamera& camera);
    static QJsonObject demoData(const SimCamera& camera);
    static void addAccounts(const QJsonValue& accounts, PropertyMap& map);
};

} // namespace sim
} // namespace tq
