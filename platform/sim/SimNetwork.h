#pragma once

#include "sim/SimCamera.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

#include <boost/shared_ptr.hpp>

namespace tq {
namespace sim {

typedef boost::shared_ptr<SimCamera> SimCameraPtr;

// The simulated camera network: every camera that could be found, in the
// order they were added. One per process, used on the GUI thread only.
//
// At the first use it holds the network the program starts with: the
// simulation file named by the environment variable ORVANE_SIM_NETWORK when
// it is set, otherwise the built-in demonstration network. A file that cannot
// be read or is malformed is logged (level 3: file, line, problem) and the
// network stays empty; the demonstration network is never put in its place.
//
// Nothing here touches the real network.
class SimNetwork : public QObject
{
    Q_OBJECT
public:
    static const char* const kEnvironmentVariable; // "ORVANE_SIM_NETWORK"

    // The network; the start network is loaded at the first call, once the
    // instance exists, so that what the load starts (the cameras' scripts)
    // may ask for it.
    static SimNetwork* instance();

    // The camera of that id (a live record: changes made through it are the
    // camera's), or empty when there is none.
    SimCameraPtr camera(const NodeID& id) const;
    NodeIDList cameraIds() const;
    // Copies of all cameras, in network order.
    QList<SimCamera> cameras() const;
    int count() const;

    // The address on the loopback network from which the camera reaches
    // this computer (its notifications): 127.0.0.2 for the first camera of
    // the network, 127.0.0.3 for the next and so on, so that each has an
    // address of its own and none shares 127.0.0.1 with the computer's own
    // programs. Null for a camera not in the network.
    QHostAddress loopbackAddress(const NodeID& id) const;

    // Adds a camera; refused (false, reason in *error) when the record is
    // not valid or its id is taken. Running scanners announce it; its
    // scripted events count from now.
    bool addCamera(const SimCamera& camera, QString* error = nullptr);
    // Takes a camera off the network; running scanners report it lost.
    bool removeCamera(const NodeID& id);

    // The camera stops answering (lost) or answers again (found). Running
    // scanners report the change after a short while.
    bool loseCamera(const NodeID& id);
    bool restoreCamera(const NodeID& id);

    // Empties the network (scanners are not told: cameras do not vanish
    // from an existing network all at once).
    void reset();
    // Replaces the network with the demonstration network.
    void loadDemo();
    // Replaces the network with the one of a simulation file. On any error
    // the network is left as it was and *error names file, line and problem.
    bool loadFile(const QString& path, QString* error = nullptr);
    // What the network was last loaded from: "demo", a file path, or empty
    // (reset, or a file that could not be read).
    QString source() const;
    // Why the simulation file named at start was refused (file, line and
    // problem), or empty when the start network was loaded.
    QString startProblem() const;

    // The login every simulated camera carries from the factory: the one
    // the program ships as the default of its camera settings
    // (resources/defaults/defaults.ini, group CameraDefaults). The
    // demonstration cameras answer to it and a factory reset gives it back.
    static QString factoryUser();
    static QString factoryPassword();

    // The six cameras of the demonstration network: a single-lens camera, a
    // dual-lens hemispheric camera that can be a door station, a dual-lens
    // panorama camera, a door station, a concierge door station with keypad,
    // Vantry, Chimlet and info module, and a remote camera behind a router.
    static QList<SimCamera> demoCameras();

signals:
    // The camera joined the network or answers again.
    void cameraAppeared(const tq::sim::SimCamera& camera);
    // The camera left the network or stopped answering.
    void cameraDisappeared(const tq::NodeID& id);

private:
    SimNetwork();
    ~SimNetwork() override;
    void loadStartNetwork();
    void replace(const QList<SimCamera>& cameras, const QString& source);

    QList<SimCameraPtr> m_cameras;
    QString m_source;
    QString m_startProblem;
    bool m_startLoaded = false;
};

} // namespace sim
} // namespace tq
