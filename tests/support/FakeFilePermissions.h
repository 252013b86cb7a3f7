#pragma once

#include "os/FilePermissions.h"

namespace tq {

// A file system that keeps no permissions and refuses every change of them,
// as FAT does (EPERM) or a file system in user space without the call
// (ENOSYS); or, with another error, one that refuses for another reason.
// Counts the changes asked for.
class FakeFilePermissions : public FilePermissions
{
public:
    explicit FakeFilePermissions(int error);
    ~FakeFilePermissions() override;

    int setMode(const QByteArray& path, unsigned mode) override;
    int setModeOf(int descriptor, unsigned mode) override;

    int asked() const;

private:
    const int m_error;
    int m_asked = 0;
};

} // namespace tq
