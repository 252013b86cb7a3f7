#pragma once

#include "deviceproperties/PropertyMap.h"

#include <QJsonObject>
#include <QString>

namespace tq {
namespace sim {

// The property values of a simulated camera as JSON, so that what was
// committed to it can be kept in its state file (tq::sim::SimCameraState)
// and read back. Every property class has a form: the plain values, the
// options with the selection, time tables, configuration sets and profiles
// with the properties they hold. A property is written with its contexts
// and whether it is switched on; the "changed" mark is a session's and is
// not kept.
//
// A map is written as {"<id as 0x...>": {"<context>": {"on": bool, "value":
// ...}}}. The readers refuse (false, the property and the problem in
// *problem) an id without a property class, a value of the wrong form and a
// context that is not a number; nothing is half read.
class SimPropertyJson
{
public:
    // With seal, the passwords (mail, file server, SIP) as {"sealed": ...}
    // (tq::SecretStore); the readers take either form.
    static QJsonObject write(const PropertyMap& map, bool seal = false);
    static bool read(const QJsonObject& json, PropertyMap* map, QString* problem);

    // Only what differs from the base (the factory values; for a backup, the
    // camera's properties): the containers that are new or changed under
    // "set" (passwords sealed), the ids the map does not have under "gone".
    // Time tables are compared as they are, the rest in the clear JSON form.
    static QJsonObject writeChanges(const PropertyMap& map, const PropertyMap& base);
    // Roughly how much writeChanges(map, base) holds: each container that
    // differs counts one, and one more for each range of a time table in it.
    // Counting stops at limit (answered then).
    static int changeWeight(const PropertyMap& map, const PropertyMap& base, int limit);
    // The base with the changes applied.
    static bool readChanges(const QJsonObject& json, const PropertyMap& base, PropertyMap* map, QString* problem);

    // How many passwords the readers have taken in the clear (written by an
    // older version) since the program started: whoever read one writes
    // its file again, sealed.
    static int secretsReadInClear();

private:
    SimPropertyJson() = delete;
};

} // namespace sim
} // namespace tq
