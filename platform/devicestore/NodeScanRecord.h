#pragma once

#include "TqTypes.h"
#include "NodeTypes.h"

#include <QMetaType>
#include <QString>

namespace tq {

// What the device store learns of a camera on the network: what a scanner
// announces when it finds one and what a probe of one camera answers. The
// store takes its entries' network facts from here only, so that nothing
// above the store sees what stands behind the network.
struct NodeScanRecord
{
    NodeID id;
    QString name;
    QString model;
    QString firmware;       // "4.1.4.20"
    QString address;        // the address the camera answers on
    quint16 port = 80;
    bool ssl = false;
    QString secondAddress;  // an address through a router, or empty
    quint16 secondPort = 0;
    QString factoryAddress; // as the store keeps it ("10_17_3_21"), or empty
    int nodeState = eNodeStateReachable; // tq::ENodeState the camera reports
    int controlMode = eNodeControlFull;  // tq::ENodeControl
    int bandwidth = -1;     // the camera's own tq::ENodeBandwidth, -1 = the environment's
};

} // namespace tq

Q_DECLARE_METATYPE(tq::NodeScanRecord)
