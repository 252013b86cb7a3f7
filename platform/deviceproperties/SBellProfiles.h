#pragma once

#include "deviceproperties/SBellProfile.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <ostream>

namespace tq {

// The bell profiles of one addressee of a concierge door station and the
// one that is active (executed when the addressee's bell rings).
struct SBellProfiles
{
    long activeProfile; // index into profiles; the camera may send one that does not exist
    QList<SBellProfile> profiles;

    SBellProfiles();

    // The name of the profile at the index; empty for an index out of range.
    QString profileName(int index) const;

    // Log text: the active index and every profile with its rules.
    std::wostream& writeAt(std::wostream& stream) const;
    bool operator==(const SBellProfiles& other) const;
    bool operator!=(const SBellProfiles& other) const { return !(*this == other); }

    // Camera form; malformed as a whole when one profile is.
    QJsonObject toJson() const;
    static bool fromJson(const QJsonObject& object, SBellProfiles* profiles, QString* problem);
};

std::wostream& operator<<(std::wostream& stream, const SBellProfiles& profiles);

} // namespace tq
