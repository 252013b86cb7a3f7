#pragma once

#include "deviceproperties/EChainingType.h"
#include "deviceproperties/SRemoteStation.h"

#include <QJsonObject>

#include <ostream>

namespace tq {

// One rule of a door bell: which remote station is called and how the next
// rule of the bell is chained to it.
struct SBellRule
{
    bool enabled;           // calling is switched on for the bell
    EChainingType chaining;
    long delay;             // seconds
    SRemoteStation station; // empty: the rule calls nobody

    // Off, chained simultaneously, 30 seconds, no station.
    SBellRule();

    std::wostream& writeAt(std::wostream& stream) const;
    bool operator==(const SBellRule& other) const;
    bool operator!=(const SBellRule& other) const { return !(*this == other); }

    // Camera form; a rule needs a valid station, a chaining of 0 to 4 and a
    // delay of 0 to 3600 seconds.
    QJsonObject toJson() const;
    static bool fromJson(const QJsonObject& object, SBellRule* rule, QString* problem);
};

std::wostream& operator<<(std::wostream& stream, const SBellRule& rule);

} // namespace tq
