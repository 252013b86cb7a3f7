#pragma once

#include "deviceproperties/PropertyTypes.h"
#include "deviceproperties/TimeTable.h"
#include "devicestore/NodeView.h"

namespace orvanetest {

// Ids of the demonstration network's cameras (tq::sim::SimNetwork::
// demoCameras); every one answers to the factory login.
namespace demo {
constexpr char kGarden[] = "cam-garden";       // single lens
constexpr char kLobby[] = "cam-lobby";         // dual-lens hemispheric, can be a door station, owner "Orvane"
constexpr char kParking[] = "cam-parking";     // dual-lens panorama on HTTPS
constexpr char kSideDoor[] = "door-side";      // door station, owner "ipphone_autoconfig"
constexpr char kEntrance[] = "door-entrance";  // concierge door station: keypad, Vantry, Chimlet, info module
constexpr char kWarehouse[] = "cam-warehouse"; // remote camera behind a router: GPS box, mini-IO
} // namespace demo

// Puts the simulated cameras and the device store back to a known state, so
// that a test does not see what the one before it did: the demonstration
// network with fresh cameras that answer on the next event-loop turn
// (answer delay 0, no module search of the automatic door-station
// configuration), their property sets, configuration, memory cards and knobs, no
// answers held, failing or dropped, an empty journal, no devices, and an
// empty device store without running scanners. The cameras keep nothing
// (tq::sim::SimCameraState) until the program starts keeping.
void resetSimulation();

// A settings file holding a value sealed with the user's key as it is now,
// named to the simulated cameras as the program names its own
// (tq::sim::SimCameraState::judgeKeyBy): a key replaced after is judged
// another computer's by it, and the cameras' state waits for the key put
// back rather than being refused as another home's. resetSimulation names
// none again.
void judgeKeyByASealedSetting();

// What the next start of the program finds: the demonstration network anew
// and, in the user's data folder, the state its cameras kept (written now).
// The device store is left as it is (the program keeps it in its own file).
void restartSimulation();

// Adds to the network a copy of the demonstration single-lens camera under
// the given id, named "Small Yard", with 640 x 480 frames: a camera whose
// pictures are cheap to make and check.
void addSmallCamera(const char* id);

// Adds to the network a copy of a demonstration camera (same kind, modules
// and firmware) under a new id and name, on an address of its own: a second
// camera of a kind for tests that need two or three of them.
void addCameraLike(const char* id, const char* demoId);

// Gives a copy of the demonstration Main Entrance (addCameraLike) its
// concierge data: the addressees Reception and Apartment 2, Reception with
// the bell profiles Day (active) and Night, the users.
void copyConciergeData(const char* id);

// Adds every camera of the simulated network to the device store by its
// address, port, SSL and name, as a search would (no login).
void addCamerasToDeviceStore();

// A view named "Nodes" of every camera of the simulated network, as the
// wizard is given all cameras.
tq::NodeViewPtr simulatedCamerasView();

// Commits week plans (time tables, 0x11004000) to the camera in both lens
// contexts, as a session commits its set: tables of ranges each, the ranges
// named with nameLength letters. 64 tables of 215 ranges are about 27,500
// values in the state file (a range is one). False when the camera does not
// take them.
bool commitTimeTables(const char* camera, int tables, int ranges, int nameLength);
// The camera's week plans of the context (none: empty).
tq::TimeTables timeTablesOf(const char* camera, int context);

// The simulated camera's text option of that id takes the value, as a
// setting of the camera itself or a commit of the live view's controls
// leaves it (a sensor's mode, the arming); false when it has no such option
// or the option no such value.
bool selectOption(const QString& camera, quint32 id, const QString& value, int lens = 0);

// Lets through what is queued now and what that queues in turn (answers of
// the simulated cameras, what the scanners have already sent to the device
// store, the store's deferred signals), without waiting for time to pass.
void settle();

} // namespace orvanetest
