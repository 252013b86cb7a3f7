#include "devicelink/DoorStationLink.h"

#include "sim/SimDoorStation.h"

namespace tq {

namespace {

// The link over the simulated network: the station's records are the
// simulated door station's store.
class SimDoorStationLink : public DoorStationLink
{
public:
    explicit SimDoorStationLink(const sim::SimDoorStationPtr& station) : m_station(station) {}

    QJsonObject conciergeData() const override { return m_station->conciergeData(); }
    void setConciergePart(const QString& part, const QJsonValue& value) override
    {
        m_station->setConciergePart(part, value);
    }

private:
    const sim::SimDoorStationPtr m_station;
};

} // namespace

DoorStationLinkPtr DoorStationLink::of(const NodeID& id)
{
    const sim::SimDoorStationPtr station = sim::SimDoorStation::of(id);
    return station ? DoorStationLinkPtr(new SimDoorStationLink(station)) : DoorStationLinkPtr();
}

} // namespace tq
