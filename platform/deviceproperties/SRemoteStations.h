#pragma once

#include "deviceproperties/SRemoteStation.h"

#include <QList>

namespace tq {

// A list of remote stations, at most one per address.
class SRemoteStations : public QList<SRemoteStation>
{
public:
    SRemoteStations() = default;
    SRemoteStations(std::initializer_list<SRemoteStation> stations);

    // The index of the station with the same address (compared after
    // trimming blanks, exactly otherwise); -1 when there is none or the
    // address is empty.
    int addressIndex(const SRemoteStation& station) const;
    int addressIndex(const QString& address) const;
};

} // namespace tq
