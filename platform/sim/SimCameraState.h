#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace tq {
namespace sim {

// What was done to the simulated cameras, kept across the program's
// restarts as a real camera keeps it: each camera's name, login, owner,
// network name, HTTPS switch, configuration text, properties (everything committed,
// patched or restored), permanent memory, backups, storages, audio messages
// and door-station data. The privacy lock, the memory card's pictures and
// the test knobs are not kept.
//
// Each network has a file of its own in the user's data folder, folder
// "SimulatedCameras": "demo.json" for the demonstration network,
// "<file name>-<8 hex digits of its path>.json" for a simulation file. The
// passwords in it (the login, and those of the configuration text and the
// properties: mail, SIP, file server) are sealed (tq::SecretStore); the file
// and its folder are the user's alone (0600, 0700). Deleting the file gives
// the factory cameras back at the next start.
//
// Nothing is read or written until the program starts keeping (start()):
// tests and tools see the factory cameras unless they ask for more. Changes
// are written on the next event-loop turn, many as one, atomically (a
// crash leaves the previous file). GUI thread only.
class SimCameraState
{
public:
    // Reads the file of the network as it is now and puts its state on the
    // cameras, then keeps every later change. No file: the cameras stay as
    // they are; a file that holds a password in the clear is written again
    // sealed, one in this version's form is left as it is. A file that
    // cannot be read or is damaged, or whose passwords are another home's,
    // is refused whole (false, file and problem in *problem, logged at
    // level 3), set aside as it is as "<file>.damaged" (then "-2", ...;
    // tq::FileUtils::setAside), and the cameras stay as they left the
    // factory. When the user's key is why (keyIsAtFault) the file is left
    // in its place and nothing is kept in this run, so that the key put
    // back gives the whole state back. A state that the next start would
    // refuse (too large, too many values, more than a camera holds) or
    // whose passwords cannot be sealed is not written, as a save that fails
    // on the disk is not: each is reported to tq::FailedSaves, and the
    // change stays due for the next change and the end.
    static bool start(QString* problem = nullptr);
    // Writes what is still to be written and stops keeping.
    static void finish();
    // Stops keeping without writing and deletes the file of the network as
    // it is now (tests start from the factory cameras).
    static void discard();
    static bool isKeeping();

    // A camera changed; written on the next event-loop turn while keeping.
    static void changed();
    // Writes now what is still to be written; false when it cannot be.
    static bool flush();

    // The file of a network loaded from the source ("demo" or the path of a
    // simulation file); empty for no source.
    static QString filePath(const QString& source);
    // The files of every network kept so far (whose saves a kill may have
    // left unfinished).
    static QStringList keptFiles();
    // Whether the user's key, not the file, is why the state file cannot
    // be read: the key file is missing or damaged, or another computer's,
    // as the key's files (judgeKeyBy) and the state files tell
    // (tq::SecretStore::keyStateOf). Such a file is left as it is. A key
    // that opens the values of the key's files, or any of the state files,
    // or that is judged by nothing else (none of them holds a sealed value),
    // is the user's own: a state file it does not open is another home's.
    static bool keyIsAtFault(const QString& path);
    // The program's files whose sealed values tell whether the user's key
    // is the right one (its settings, its device store): the state files
    // cannot, as one may be another home's. None until the program names
    // them.
    static void judgeKeyBy(const QStringList& files);

private:
    SimCameraState() = delete;
    static bool save(QString* problem);
    // *inClear: the file held a password in the clear (an older version's).
    static bool load(const QString& path, QString* problem, bool* inClear);
};

} // namespace sim
} // namespace tq
