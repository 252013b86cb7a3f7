#pragma once

#include "TqTypes.h"
#include "VersionNumber.h"
#include "NodeTypes.h"
#include "sim/SimEvent.h"

#include <QMetaType>
#include <QSize>
#include <QString>
#include <QVector>

namespace tq {
namespace sim {

// One simulated camera or door station: what it is, where it answers and
// whom it lets in. A plain record (every field may be set directly; call
// validate() before handing a hand-made record to the network) with the
// little behaviour a camera has on its own. Its property sets and its
// configuration text are kept elsewhere, keyed by the same id.
class SimCamera
{
public:
    enum EKind {
        eSingleLens = 0,          // plain camera with one lens
        eDualLensHemispheric = 1, // two hemispheric lenses
        eDualLensPanorama = 2,    // two lenses stitched into a panorama
        eDoorStation = 3,         // door station
        eConciergeDoorStation = 4 // door station with concierge (addressees, mailboxes)
    };

    // What the camera has and can do. The kind gives a default set
    // (defaultCapabilities); further flags add modules and options.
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
        eCapChipType1 = 1u << 11,       // newer image chip (chip type 1; without it type 0)
        eCapDualLensPanorama = 1u << 12, // the two lenses form a panorama
        eCapPanoramaShown = 1u << 13,    // the panorama view is shown at start
        eCapAutoConfigServer = 1u << 14, // serves the automatic door-station configuration
        eCapMultiDisplay = 1u << 15      // several displays per lens
    };

    // The time a camera on a local network takes to answer, in ms, and the
    // longest a simulation file may set.
    static const int kDefaultAnswerDelay = 5;
    static const int kMaxAnswerDelay = 60000;
    // The automatic door-station configuration looks for the devices of
    // the network and the station's modules for a few seconds.
    static const int kDefaultModuleSearch = 3000;
    static const int kMaxModuleSearch = 60000;
    // Minutes of pictures the camera's memory card holds, and the most a
    // simulation file may give it (a day).
    static const int kDefaultRecordMinutes = 10;
    static const int kMaxRecordMinutes = 24 * 60;
    // The level of the sounds around the camera that its microphone hears
    // all the time, in dB (a simulation file's "noise").
    static const int kDefaultNoiseLevel = 30;
    // How far the camera's clock may run ahead of or behind the true time.
    static const int kMaxClockOffsetSeconds = 24 * 60 * 60;

    // Mounting of a lens (the values of tq::ECameraMounting); 0 = not set.
    enum EMounting { eMountingNone = 0, eMountingCeiling = 1, eMountingFloor = 2, eMountingWall = 3 };

    // An empty record; not valid until id, name, address and login are set.
    SimCamera();
    // A record of the given kind with the kind's defaults: model, lenses,
    // capabilities, mounting, frame size, port 80, state reachable, full
    // control, the general bandwidth class, user "admin". Address,
    // firmware and password are still to be set.
    SimCamera(const NodeID& id, const QString& name, EKind kind);

    NodeID id;
    QString name;
    QString model;
    EKind kind;
    quint32 capabilities;   // ECapability flags
    VersionNumber firmware;
    QString address;        // IPv4 or IPv6 address the camera answers on
    quint16 port;
    bool ssl;
    QString secondAddress;  // an address through a router, or empty
    quint16 secondPort;
    QString factoryAddress; // IPv4 address the camera had when it left the factory
    int nodeState;          // tq::ENodeState the camera reports when found
    int controlMode;        // tq::ENodeControl
    int bandwidth;          // tq::ENodeBandwidth of the camera, -1 = the environment's class
    QString owner;          // who configured it: "Orvane", "ipphone_autoconfig" or empty
    QString hostName;       // network name; empty: made from the name. A rename patch changes it at the next reboot
    QString user;           // the login the camera accepts
    QString password;
    QSize frameSize;        // size of its full images
    int lensCount;          // 1 or 2
    QVector<int> mounting;  // EMounting per lens
    bool online;            // answers on the network (a lost camera does not)
    int answerDelay;        // ms until it answers or its notifications arrive (0 = next event-loop turn)
    int moduleSearch;       // ms the automatic configuration it serves takes beyond its answer delay
    bool networkConfigurationFails; // test knob: configuring its network fails
    QString doorStation;    // door-station data of a simulation file (JSON, tq::sim::SimDoorStationData), or empty
    int recordMinutes;      // minutes its memory card holds before the oldest pictures are overwritten
    bool recording;         // records its stream onto the card
    bool cardFails;         // its memory card has failed (nothing is recorded)
    int clockOffset;        // seconds its clock runs ahead (negative: behind); its frame times carry it
    QVector<SimEvent> events; // events a simulation file scripts (tq::sim::SimEvents raises them)
    int noiseLevel;         // dB its microphone hears around it, 0 to SimEvent::kMaxNoiseLevel

    bool has(ECapability capability) const;
    void setCapability(ECapability capability, bool on);

    // True only for exactly the user and password the camera has.
    bool checkLogin(const QString& user, const QString& password) const;
    // The same comparison whatever the privacy lock: what a request other
    // than the live picture and an activation is let in by (the lock's own
    // refusals are the requests' own).
    bool holdsLogin(const QString& user, const QString& password) const;

    // The factory address as the device store keeps it: dots turned into
    // "_" ("10_0_0_5"); empty without a factory address.
    QString factoryAddressProperty() const;

    // True when the record is complete and sound; otherwise false and the
    // problem in *problem (the field and what is wrong with it).
    bool validate(QString* problem = nullptr) const;

    static quint32 defaultCapabilities(EKind kind);
    static int defaultLensCount(EKind kind);
    static QString defaultModel(EKind kind);

    // Names used in simulation files ("single", "hemispheric", "panorama",
    // "doorstation", "concierge"; capability and mounting names in lower
    // case). The readers answer false for an unknown name.
    static QString kindName(EKind kind);
    static bool kindFromName(const QString& name, EKind* kind);
    static QString capabilityName(ECapability capability);
    static bool capabilityFromName(const QString& name, ECapability* capability);
    static QList<ECapability> allCapabilities();
    static bool mountingFromName(const QString& name, int* mounting);

    // Camera ids: 1 to 64 characters of letters, digits, ".", "_" and "-",
    // starting with a letter or digit.
    static bool isValidId(const QString& id);
    // Camera names: 1 to 64 characters without control characters.
    static bool isValidName(const QString& name);
};

} // namespace sim
} // namespace tq

Q_DECLARE_METATYPE(tq::sim::SimCamera)
