#pragma once

#include "os/SeamInstance.h"

#include <QByteArray>

namespace tq {

// Gives a file a second name (a hard link), which the file systems of
// memory cards and sticks (FAT, exFAT) refuse.
//
// Tests install a FakeHardLinks (tests/support) with setInstance().
class HardLinks : public SeamInstance<HardLinks>
{
    friend class SeamInstance<HardLinks>;

public:
    virtual ~HardLinks();

    // Links newName (encoded, as QFile::encodeName gives it) to the file
    // existing names; 0, or the system's error number (errno) of the
    // refusal. Fails when anything stands at newName (EEXIST).
    virtual int link(const QByteArray& existing, const QByteArray& newName);

    // True for the errors by which a file system says that it makes no
    // hard links (not that the folder is full or not writable).
    static bool isUnsupported(int error);

protected:
    HardLinks();

private:
    HardLinks(const HardLinks&) = delete;
    HardLinks& operator=(const HardLinks&) = delete;
};

} // namespace tq
