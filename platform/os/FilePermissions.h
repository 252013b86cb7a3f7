#pragma once

#include "os/SeamInstance.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace tq {

// Sets who may read and write a file or a folder, and tells whose it is.
// The file systems of memory cards and sticks (FAT, exFAT) keep no
// permissions of their own: some refuse every change (EPERM, or in user
// space a call that is not there), some take it and go on showing their
// mount's; every file shows their mount's owner, which is another user
// where the stick is mounted for every user.
//
// Tests install a FakeFilePermissions (tests/support) with setInstance().
class FilePermissions : public SeamInstance<FilePermissions>
{
    friend class SeamInstance<FilePermissions>;

public:
    virtual ~FilePermissions();

    // Sets the mode (the permission bits) of what the path (encoded, as
    // QFile::encodeName gives it) names, through a symbolic link; 0, or the
    // system's error number (errno) of the refusal.
    virtual int setMode(const QByteArray& path, unsigned mode);
    // The same for an open file.
    virtual int setModeOf(int descriptor, unsigned mode);

    // Whose a file or folder is, as stat shows it.
    struct Status
    {
        unsigned owner = 0;
        unsigned group = 0;
        // The type and the permission bits (st_mode).
        unsigned mode = 0;
    };
    // Of what the path names, through a symbolic link; 0, or the system's
    // error number.
    virtual int statusOf(const QByteArray& path, Status* status);
    // The same for an open file.
    virtual int statusOfOpen(int descriptor, Status* status);

    // An entry of a file's access control list (POSIX ACL), which a file
    // system that keeps them may hold beside the mode: the owner's, a user
    // named, the file's group's, a group named, the mask (which bounds
    // every entry but the owner's and the others'), the others'.
    enum EAccessTag { eOwnerEntry, eUserEntry, eGroupEntry, eNamedGroupEntry, eMaskEntry, eOthersEntry };
    struct AccessEntry
    {
        EAccessTag tag = eOthersEntry;
        // The user or the group of a named entry.
        unsigned id = 0;
        // Read 4, write 2, search or run 1, as in a mode.
        unsigned rights = 0;
    };
    // The access control list of what the path names, through a symbolic
    // link: none where it has no more than its mode says, or its file
    // system keeps no such list; 0, or the system's error number.
    virtual int accessListOf(const QByteArray& path, QList<AccessEntry>* entries);
    // The same for an open file.
    virtual int accessListOfOpen(int descriptor, QList<AccessEntry>* entries);

    // The users besides the user the program runs as who are in the group,
    // by login name: its members in the group database and the users whose
    // own group it is. Empty where the group is that user's alone.
    virtual QStringList otherUsersIn(unsigned group);

    // True where the file system of the path is of the kinds memory cards
    // and sticks carry as the system mounts them (FAT, exFAT), which keep
    // no permissions; such a file system in user space tells by its
    // answers alone.
    virtual bool isCardFileSystem(const QByteArray& path);

    // The user the program runs as (its effective user id), and that
    // user's own group.
    static unsigned user();
    static unsigned usersGroup();

    // True for the errors by which a file system may say that it keeps no
    // permissions. EPERM says as well that the file is someone else's: the
    // caller tells the two apart by the owner.
    static bool isUnsupported(int error);
    // True for the errors that say nothing but that the file system keeps
    // no permissions (no such call, not supported), whoever the file's
    // owner is.
    static bool saysNoPermissions(int error);

protected:
    FilePermissions();

private:
    FilePermissions(const FilePermissions&) = delete;
    FilePermissions& operator=(const FilePermissions&) = delete;
};

} // namespace tq
