#pragma once

#include "TqTypes.h"
#include "deviceproperties/SRemoteStation.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

namespace tq {
namespace sim {

class SimCameraConfig;
class SimDoorStation;
typedef boost::shared_ptr<SimDoorStation> SimDoorStationPtr;

// The door-station data of one simulated door station, in one store: the
// parts a configuration session carries live among the camera's property
// sets (bell configuration, rules, SIP accounts, VoIP and e-mail profiles,
// message texts, wirings: tq::DoorStationProperties has the layout), the
// parts of the concierge session (addressees, users, bell profiles with the
// active one, ring devices, module data) here, in the camera's own JSON
// form (tq::ConciergeRecords). Every road changes this store and every
// reader reads it: session commits, concierge commits, configuration
// patches with door-bell lines (tq::BellConfigurationText) and the
// automatic door-station configuration.
//
// One per door station, made with the camera's configuration
// (tq::sim::SimCameraConfig) from the camera's initial data
// (tq::sim::SimDoorStationData) and made anew with it. GUI thread only.
class SimDoorStation
{
public:
    // The store of a door station; empty for another camera or an unknown id.
    static SimDoorStationPtr of(const NodeID& id);

    explicit SimDoorStation(const boost::shared_ptr<SimCameraConfig>& config);

    NodeID id() const;

    // The concierge data as the door station sends it.
    QJsonObject conciergeData() const;
    // Replaces one part of it ("addressees", "users", "profiles",
    // "ringDevices", "data"); tests set malformed data this way.
    void setConciergePart(const QString& part, const QJsonValue& value);

    // The automatic configuration: the devices (camera ids of the network)
    // become ring devices of the master (one per address; known ones are
    // refreshed) and its bell configuration records that it was set up so.
    static void learnRingDevices(const NodeID& master, const NodeIDList& devices);
    // The end of an automatic configuration served by the master: the
    // answering door stations among the cameras (all of the network when
    // the list is empty) become its ring devices, and what it found, devices
    // and its own modules with whether they are trained, is recorded in the
    // journal ("autoConfigurationFound"). False (nothing learned) for a
    // master that is no door station or does not answer.
    static bool autoConfigure(const NodeID& master, const NodeIDList& cameras);

    // The stations a ring of the bell (0 the station's own, 1 to 4 its
    // modules) calls: the enabled rules of the bell of every owner, and on a
    // concierge door station the rules of the active profile of the
    // addressee whose button sits on that module. Each call is recorded in
    // the journal ("call", "<bell>:<type>:<address>"); an account's
    // password never is.
    static QList<SRemoteStation> callStations(const NodeID& doorStation, int bell);

    // Configuration patches: door-bell lines change the station's bell
    // configuration and the program's own rules (owner tq::kOrvaneProfile),
    // SIP account lines ("audionotify/<n>/VOIPSIPACCOUNT=<n>:userid=...")
    // the account entry <n> of the camera's SIP accounts; clearing
    // "audionotify/<n>" removes that entry. checkPatchLine tells whether a
    // line can be taken (a camera refuses a patch with a malformed one);
    // takePatchLine answers false for keys that are neither.
    static bool checkPatchLine(const QString& key, const QString& value, QString* problem);
    static bool takePatchLine(SimCameraConfig& config, const QString& key, const QString& value);
    static void takePatchRemoval(SimCameraConfig& config, const QString& entry);

private:
    static bool takeSipAccountLine(SimCameraConfig& config, const QString& key, const QString& value);
    static bool takeSipAccountRemoval(SimCameraConfig& config, const QString& entry);

    boost::weak_ptr<SimCameraConfig> m_config;
    NodeID m_id;
    QJsonObject m_concierge;
};

} // namespace sim
} // namespace tq
