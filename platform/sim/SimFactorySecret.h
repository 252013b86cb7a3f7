#pragma once

#include "TqTypes.h"

#include <QString>

namespace tq {
namespace sim {

// The secret of this installation from which a simulated camera's factory
// values that no program may hold written into it (the SIP passwords of the
// demonstration door stations) are derived: a keyed hash (HMAC-SHA-256) of
// the camera's id and the value's name. A camera so leaves the factory with
// the same values at every start, as a real one does, and what the user
// kept of it (its state, its backups) holds against them.
//
// The secret is 32 random bytes drawn at its first use and kept sealed with
// the user's key (tq::SecretStore::sealBytes) in "factory.secret" beside the
// cameras' state files, the user's alone (0600), and read from there at
// each use (a few times a start); it is never logged. The file is written
// as the program's other private files are (tq::FileUtils::writePrivately):
// a symbolic link in its place is replaced, never written through. One
// sealed with a key that is not at hand (the key file gone or damaged, or
// another computer's, as the cameras' state judges the key:
// SimCameraState::keyIsAtFault) is
// kept as it is, and a secret of this run stands in for it (level-3 line)
// until the key is back. One that cannot be read or opened otherwise
// (emptied, the file damaged), or one that is missing while the
// demonstration cameras keep their state (a secret was drawn for them
// before), is drawn anew and written again,
// and the values change once: a level-3 line says so, as the demonstration
// door stations' SIP accounts then have new factory passwords. Where it
// cannot be written either, the secret of this run is used (level-2 line).
// GUI thread only.
class SimFactorySecret
{
public:
    // A password for the camera's named value (13 or fewer digits and
    // lowercase letters), the same at every start.
    static QString password(const NodeID& camera, const QString& name);
    // Where the secret is kept.
    static QString filePath();

private:
    SimFactorySecret() = delete;
    static QByteArray secret();
};

} // namespace sim
} // namespace tq
