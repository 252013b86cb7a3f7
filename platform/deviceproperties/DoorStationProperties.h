#pragma once

#include "deviceproperties/PropertyMap.h"
#include "deviceproperties/SBellConfig.h"
#include "deviceproperties/SBellRule.h"
#include "deviceproperties/SBellWiring.h"
#include "deviceproperties/SVoipProfileEntry.h"

#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace tq {

// The owner name under which the program reads and writes its own bell
// rules, VoIP and e-mail profiles and notification modes on a camera.
constexpr char kOrvaneProfile[] = "Orvane";

// Where a camera keeps its door-station data among its properties, and the
// typed reading and writing of them, on a session's (or the camera's own)
// property store:
//
//   set 2   0x2007-0x200A  Bool     additional bell modules 1 to 4 present
//   set 6   0x3006001      String   bell rules: {"<owner>": {"<bell>": [rule, ...]}}
//   set 9   0x3009010      String   e-mail profiles: {"<owner>": [address, ...]}
//   set 10  0x1500A001     Profiles SIP accounts ("0", "1", ...: 0x301200B user,
//                                   0x301200C domain, 0x301200D registrar, 0x301200E
//                                   authentication id, 0x301200F password)
//   set 10  0x300A010      String   VoIP profiles: [entry, ...]
//   set 17  0x3011001      String   mailbox message texts: [text, ...]
//   set 17  0x3011002      String   bell wirings: [wiring, ...]
//   set 34  0x22000-0x22002 Bool    door sensor, lock sensor, automatic configuration
//   set 34  0x7022000/1    StringOptions door and lock input
//
// The texts hold the records' camera form (JSON). Readers keep the
// well-formed records and name each malformed one in *problems; a property
// the store lacks reads as empty. Writers change only properties the store
// holds (a session that has read the set), never creating one, and answer
// false when it lacks them.
class DoorStationProperties
{
public:
    static constexpr quint32 kFirstModule = 0x2007;
    static constexpr quint32 kBellRules = 0x3006001;
    static constexpr quint32 kEmailProfiles = 0x3009010;
    static constexpr quint32 kSipAccounts = 0x1500A001;
    static constexpr quint32 kSipUser = 0x301200B;
    static constexpr quint32 kSipDomain = 0x301200C;
    static constexpr quint32 kSipRegistrar = 0x301200D;
    static constexpr quint32 kSipId = 0x301200E;
    static constexpr quint32 kSipPassword = 0x301200F;
    static constexpr quint32 kVoipProfiles = 0x300A010;
    static constexpr quint32 kMessageTexts = 0x3011001;
    static constexpr quint32 kBellWirings = 0x3011002;
    static constexpr quint32 kDoorSensor = 0x22000;
    static constexpr quint32 kLockSensor = 0x22001;
    static constexpr quint32 kAutoConfiguration = 0x22002;
    static constexpr quint32 kDoorInput = 0x7022000;
    static constexpr quint32 kLockInput = 0x7022001;

    // The bell equipment; the defaults of tq::SBellConfig where the store
    // lacks a property.
    static SBellConfig bellConfig(const PropertyMap& store);
    static bool setBellConfig(PropertyMap& store, const SBellConfig& config);
    // The bells a caller can press: the station's own and one per
    // additional module in use; 0 for a camera without bell modules.
    static int bellCount(const PropertyMap& store);

    // The rules per bell of one owner.
    static QMap<long, QList<SBellRule>> rules(const PropertyMap& store, const QString& owner, QStringList* problems);
    static bool setRules(PropertyMap& store, const QString& owner, const QMap<long, QList<SBellRule>>& rules);
    // The rules of every owner.
    static QMap<QString, QMap<long, QList<SBellRule>>> allRules(const PropertyMap& store, QStringList* problems);
    // The rules per bell of one owner's JSON form ({"<bell>": [rule, ...]}).
    static QMap<long, QList<SBellRule>> rulesFromJson(const QJsonValue& bells, QStringList* problems);

    static QList<SVoipProfileEntry> voipProfiles(const PropertyMap& store, QStringList* problems);
    static bool setVoipProfiles(PropertyMap& store, const QList<SVoipProfileEntry>& entries);

    static QStringList emailProfile(const PropertyMap& store, const QString& owner, QStringList* problems);
    static bool setEmailProfile(PropertyMap& store, const QString& owner, const QStringList& addresses);

    static QStringList messageTexts(const PropertyMap& store, QStringList* problems);
    static bool setMessageTexts(PropertyMap& store, const QStringList& texts);
    static QList<SBellWiring> wirings(const PropertyMap& store, QStringList* problems);
    static bool setWirings(PropertyMap& store, const QList<SBellWiring>& wirings);

    // The SIP accounts that can be named: "sip:user@domain" for every
    // account entry with a user and a domain, in the camera's order. The
    // password is never part of it.
    static QStringList sipAccounts(const PropertyMap& store);

private:
    DoorStationProperties() = delete;
};

} // namespace tq
