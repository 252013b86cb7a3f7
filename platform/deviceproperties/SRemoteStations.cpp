/*
 * Finds a station in the list by its trimmed address, returning the first match.
 */
#include "deviceproperties/SRemoteStations.h"

namespace tq {

SRemoteStations::SRemoteStations(std::initializer_list<SRemoteStation> stations)
    : QList<SRemoteStation>(stations)
{
}

int SRemoteStations::addressIndex(const SRemoteStation& station) const
{
    return addressIndex(station.address);
}

int SRemoteStations::addressIndex(const QString& address) const
{
    const QString wanted = address.trimmed();
    // Without this early return, a blank address would match a listed station that has none.
    if (wanted.isEmpty())
        return -1;
    for (int i = 0; i < size(); ++i) {
        if (at(i).address.trimmed() == wanted)
            return i;
    }
    return -1;
}

} // namespace tq
