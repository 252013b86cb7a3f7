#pragma once

#include "TqTypes.h"

#include <QString>

namespace tq {
class Settings;
}

// The device store's file as a start finds it. A store lost between two
// runs (the file gone or empty) or damaged (not the program's format, a
// half-restored backup) has removed no camera: the cameras of the window's
// lists are entered again and taken in as the search finds them, each with
// the cameras' access data of the settings when it takes them, else with
// the factory login when it takes that, else with none, and the user is
// asked for their login. A damaged file is set aside as it is, never
// written over. GUI thread only.
class DeviceStoreFile
{
public:
    // Opens the file at path. *lost: the store holds nothing of what the
    // user had (the cameras in use are to be taken in again). A file that
    // is no whole store (tq::NodeDB::holdsStore) is set aside (*aside names the copy, one level-3 line);
    // null when it cannot be set aside either: it is left as it is, and
    // nothing is saved in it.
    static tq::Settings* open(const QString& path, bool* lost, QString* aside);
    // The file to save into: the one given, or after a save that failed a
    // new one for the same path in its place (a settings object keeps its
    // first error for good), so that a save's status is its own.
    static tq::Settings* freshAfterError(tq::Settings* file);
    // Enters the cameras of the window's lists again (tq::NodeDB::
    // awaitCameras) and returns them; *main: the main cameras.
    static tq::NodeIDList awaitCamerasInUse(tq::NodeIDList* main);
    // Tells the user what the start found (open's outcome; the store
    // left as it is, set aside as aside, or missing or empty while the
    // window's lists name cameras in use), nothing when the store was read.
    static void tell(const QString& path, bool leftAsItIs, const QString& aside, bool camerasInUse);
    // Asks for the login of the cameras that took neither the access data
    // nor the factory login; nothing for an empty list.
    static void askForLogins(const tq::NodeIDList& refused);

private:
    DeviceStoreFile() = delete;
};
