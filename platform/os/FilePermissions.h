#pragma once

#include "os/SeamInstance.h"

#include <QByteArray>

namespace tq {

// Sets who may read and write a file or a folder. The file systems of
// memory cards and sticks (FAT, exFAT) keep no permissions of their own:
// some refuse every change (EPERM, or in user space a call that is not
// there), some take it and go on showing their mount's.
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

    // True for the errors by which a file system may say that it keeps no
    // permissions. EPERM says as well that the file is someone else's: the
    // caller tells the two apart by the owner.
    static bool isUnsupported(int error);

protected:
    FilePermissions();

private:
    FilePermissions(const FilePermissions&) = delete;
    FilePermissions& operator=(const FilePermissions&) = delete;
};

} // namespace tq
