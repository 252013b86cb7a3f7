#pragma once

#include "TqTypes.h"
#include "VersionNumber.h"

#include <QMetaType>
#include <QSize>
#include <QString>
#include <QVector>

#include <boost/shared_ptr.hpp>

namespace tq {

// What a camera on the network is, as its answer to discovery and its
// device description tell: its kind, capabilities, lenses, addresses and
// the state it reports. A copy: it does not follow later changes (ask
// tq::DeviceDirectory again).
struct DeviceFacts
{
    enum EKind {
        eSingleLens = 0,          // plain camera with one lens
        eDualLensHemispheric = 1, // two hemispheric lenses
        eDualLensPanorama = 2,    // two lenses stitched into a panorama
        eDoorStation = 3,         // door station
        eConciergeDoorStation = 4 // door station with concierge (addressees, mailboxes)
    };

    // What the camera has and can do (flags).
    enum ECapability : quint32 {
        eCapDoorStation = 1u << 0,
        eCapConcierge = 1u << 1,
        eCapHemispheric = 1u << 2,
        eCapCanBeDoorStation = 1u << 3,
        eCapVantry = 1u << 4,
        eCapKeypad = 1u << 5,
        eCapChimlet = 1u << 6,
        eCapDoorOpener = 1u << 7,
        eCapInfoModule = 1u << 8,
        eCapMiniIO = 1u << 9,
        eCapGPSBox = 1u << 10,
        eCapChipType1 = 1u << 11,        // newer image chip (chip type 1; without it type 0)
        eCapDualLensPanorama = 1u << 12, // the two lenses form a panorama
        eCapPanoramaShown = 1u << 13,    // the panorama view is shown at start
        eCapAutoConfigServer = 1u << 14, // serves the automatic door-station configuration
        eCapMultiDisplay = 1u << 15      // several displays per lens
    };

    // Mounting of a lens (the values of tq::ECameraMounting); 0 = not set.
    enum EMounting { eMountingNone = 0, eMountingCeiling = 1, eMountingFloor = 2, eMountingWall = 3 };

    NodeID id;
    QString name;
    QString model;
    EKind kind = eSingleLens;
    quint32 capabilities = 0; // ECapability flags
    VersionNumber firmware;
    QString address;          // IPv4 or IPv6 address the camera answers on
    quint16 port = 80;
    bool ssl = false;
    QString secondAddress;    // an address through a router, or empty
    quint16 secondPort = 0;
    QString factoryAddress;   // as the device store keeps it: "10_0_0_5"; empty without one
    int nodeState = 0;        // tq::ENodeState the camera reports when found
    int controlMode = 0;      // tq::ENodeControl
    int bandwidth = -1;       // tq::ENodeBandwidth of the camera, -1 = the environment's class
    QString owner;            // who configured it: "Orvane", "ipphone_autoconfig" or empty
    QString hostName;         // network name
    QSize frameSize;          // size of its full images
    int lensCount = 1;        // 1 or 2
    QVector<int> mounting;    // EMounting per lens
    bool online = false;      // answers on the network
    bool recording = false;   // records its stream onto its memory card
    int clockOffset = 0;      // seconds its clock runs ahead (negative: behind)
    bool networkConfigurationFails = false; // configuring its network fails

    bool has(ECapability capability) const { return (capabilities & capability) != 0; }

    // Camera ids: 1 to 64 characters of letters, digits, ".", "_" and "-",
    // starting with a letter or digit.
    static bool isValidId(const QString& id);
};

typedef boost::shared_ptr<const DeviceFacts> DeviceFactsPtr;

} // namespace tq

Q_DECLARE_METATYPE(tq::DeviceFacts)
