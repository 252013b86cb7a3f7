#pragma once

#include "os/FilePermissions.h"

#include <QList>
#include <QString>

namespace tq {

// A file system that keeps no permissions and refuses every change of them,
// as FAT does (EPERM) or a file system in user space without the call
// (ENOSYS); or, with another error, one that refuses for another reason;
// with 0, one that takes every change (and makes none). Counts the changes
// asked for.
//
// Whose a file is comes from the disk, except where showOwner() says
// otherwise: so a test that runs as root, or as a user who cannot give a
// file away, shows a file or folder as another user's, or every file of a
// folder as a stick mounted for every user shows them (its mount's owner).
class FakeFilePermissions : public FilePermissions
{
public:
    explicit FakeFilePermissions(int error);
    ~FakeFilePermissions() override;

    int setMode(const QByteArray& path, unsigned mode) override;
    int setModeOf(int descriptor, unsigned mode) override;
    int statusOf(const QByteArray& path, Status* status) override;
    int statusOfOpen(int descriptor, Status* status) override;
    bool isCardFileSystem(const QByteArray& path) override;

    // What stands at the path (a file or a folder), and with below
    // everything in the folder as well (also what is made there later),
    // shows the owner.
    void showOwner(const QString& path, unsigned owner, bool below = false);
    // Every file system shows as a card's (FAT as the system mounts it), or
    // as it is.
    void showCardFileSystem(bool card);

    int asked() const;

private:
    struct Shown
    {
        QString path;
        unsigned owner;
        bool below;
    };
    // The owner shown for the file at the path, as the disk gave it where
    // none is shown.
    unsigned ownerShown(const QString& path, unsigned onDisk) const;

    const int m_error;
    int m_asked = 0;
    bool m_card = false;
    QList<Shown> m_shown;
};

} // namespace tq
