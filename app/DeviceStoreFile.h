#pragma once

#include "TqTypes.h"

#include <QString>

namespace tq {
class Settings;
}

// The device store's file as a start finds it. Each whole save keeps its
// last whole version beside it (tq::WholeVersion): a store found empty,
// ending in NUL bytes or cut short (its bytes the start of that version)
// gets that version back, its cameras, their logins and the network
// environments kept, and the user is told once; a store that is none of
// these was written by someone else and is read as written. A store that
// was read as it is becomes the last whole version. A store lost between two
// runs (the file gone or empty) or damaged (not the program's format, a
// half-restored backup) has removed no camera: the cameras of the window's
// lists are entered again and taken in as the search finds them, each with
// the cameras' access data of the settings when it takes them, else with
// the factory login when it takes that, else with none, and the user is
// asked for their login. A damaged file is set aside as it is, never
// written over. A store that was read keeps what is whole of a camera list
// that is not (tq::NodeView::load). GUI thread only.
class DeviceStoreFile
{
public:
    // Opens the file at path, after its last whole version was put back
    // where it was empty or cut short (a level-3 line; where that fails it
    // is judged as it is). *lost: the store holds nothing of what the
    // user had (the cameras in use are to be taken in again). A file that
    // is no whole store (tq::NodeDB::holdsStore) is set aside (*aside names the copy, one level-3 line);
    // null when it cannot be set aside either: it is left as it is, and
    // nothing is saved in it.
    static tq::Settings* open(const QString& path, bool* lost, QString* aside);
    // The file to save into: the one given, or after a save that failed
    // (its status, or tq::FailedSaves for one cut short) a new one for the
    // same path in its place (a settings object keeps its first error for
    // good), so that a save's status is its own.
    static tq::Settings* freshAfterError(tq::Settings* file);
    // Enters the cameras of the window's lists again (tq::NodeDB::
    // awaitCameras) and returns them; *main: the main cameras.
    static tq::NodeIDList awaitCamerasInUse(tq::NodeIDList* main);
    // Tells the user what the start found, once, after the store and its
    // views were read (nothing saved since): its last whole version put
    // back; the store left as it is; set
    // aside as aside, with the cameras in use taken in again or, when the
    // window's lists name none (cut settings), that none is; missing or
    // empty while the window's lists name cameras in use, or beside a copy
    // an earlier start set aside (named). Of a store that was read: the
    // network environments it names whose camera list was not whole
    // (tq::NodeView::holdsList; the active one only when the window's
    // settings do not give it its cameras; one it does not name was made by
    // the load and never had a list), and the cameras whose stored login
    // cannot be opened while the user's key is not at fault as the start
    // judged it (SecretKeyCheck::keyState; a key at fault was told there).
    static void tell(const QString& path, bool leftAsItIs, const QString& aside, bool camerasInUse);
    // Asks for the login of the cameras that took neither the access data
    // nor the factory login; nothing for an empty list.
    static void askForLogins(const tq::NodeIDList& refused);

private:
    DeviceStoreFile() = delete;
    static void tellMissing(const QString& file, bool camerasInUse);
    static void tellShortLists(const QString& path);
    static void tellUnreadableLogins();

    // What open found: the file missing or empty, and then the newest copy
    // of it set aside beside it (its file name), if any; its last whole
    // version put back.
    static bool s_missingOrEmpty;
    static bool s_takenBack;
    static QString s_earlierCopy;
};
