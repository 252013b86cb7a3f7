#pragma once

#include "deviceproperties/SBellAddressee.h"
#include "deviceproperties/SBellConfig.h"
#include "deviceproperties/SBellProfiles.h"
#include "deviceproperties/SBellRule.h"
#include "deviceproperties/SRemoteStations.h"
#include "deviceproperties/SRingDev.h"

#include <QList>
#include <QMap>

// What the wizard gathers about one door station while it runs: its
// remote stations, bells and equipment, and whether it is to serve as a
// door station at all. A new entry holds a station without modules,
// sensors, rules or stations.
struct TqWizardNodeOptions
{
    tq::SRemoteStations remoteStations;
    QMap<long, QList<tq::SBellRule>> bellRules;
    QMap<long, tq::SBellAddressee> bellAddressees;
    QMap<long, tq::SBellProfiles> bellProfiles;
    QMap<long, tq::SRingDev> ringDevices;
    tq::SBellConfig bellConfig;
    bool doorStationCapable = false;
    bool useAsDoorStation = false;
    bool bellRulesChanged = false;
};
