#pragma once

#include <QCoreApplication>
#include <QString>

namespace tq {
class UserManager;
}

// The application settings' file (tq::ApplSettings) as a start finds it,
// judged before anything of the start writes it. It holds the users'
// passwords and the automatic logon, and a missing automatic user means the
// Administrator: a file that lost its end would log the Administrator on
// without a password. Each whole save keeps the file's last whole version
// beside it (tq::WholeVersion): a file found empty, ending in NUL bytes or
// cut short (its bytes the start of that version) gets that version back,
// nothing of it lost, and the user is told once. A file that is none of
// these was written by someone else (an editor, a script, an
// administrator, a backup) and is read as written, unless its bytes are not
// whole (not the program's format, NUL bytes, a last line that lost its
// end). Only in a home that keeps no whole version yet (an earlier build's)
// is a file also judged by the keys that the program's starts and ends
// write. A file that is not whole is set aside as it is, what stood before
// the damage is kept in its place, and at that start nobody is logged on
// automatically: the logon dialog decides, with the passwords that
// survived. A file lost (missing, or empty with no whole version kept)
// where the device store holds cameras is treated alike. A file read as it
// is becomes the last whole version, so that a later cut is judged against
// it. The user is told once. GUI thread only.
class SettingsFile
{
    Q_DECLARE_TR_FUNCTIONS(SettingsFile)

public:
    enum Finding {
        eWhole,      // read as it is, as always
        eFirstStart, // none yet, and no device store with cameras (one with no
                     // sign of an earlier run is read as it is: eWhole)
        eLost,       // missing or empty while the device store holds cameras
        eSetAside,   // not whole: set aside, what was whole of it kept in its place
        eLeftAsItIs, // not whole, and it cannot be set aside
        eTakenBack   // empty, NUL-tailed or cut short: its last whole version put back
    };

    // Judges the settings file (tq::ApplSettings), before the start writes
    // anything into it, against its last whole version, and where none is
    // kept with the device store's files (current and legacy place) for
    // whether the program ran here before. One empty, NUL-tailed or cut short
    // gets its last whole version back (where that fails it is judged as in
    // a home that keeps none). One not whole is set
    // aside (tq::FileUtils::setAside) and its whole lines before the damage
    // are written in its place, with the program past its first start and
    // the automatic logon off unless both its keys were kept, so that no
    // later start takes the loss for a choice. A lost one gets the same two
    // keys. One level-3 line; users are read again from what was kept or
    // taken back.
    static Finding open(tq::UserManager* users);
    // The start logs nobody on automatically and is no first start: the
    // settings were not whole or were lost.
    static bool withholdsAutomaticLogon();
    // Tells the user once what open found, naming what went with it
    // (users: whose passwords are not kept), or that the last whole version
    // was put back; nothing for a whole file or a first start.
    static void tell(const tq::UserManager* users);

private:
    SettingsFile() = delete;
};
