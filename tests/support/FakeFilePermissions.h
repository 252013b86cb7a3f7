#pragma once

#include "os/FilePermissions.h"

#include <QList>
#include <QMap>
#include <QPair>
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
// So also its group (showGroup): a group other than the user's own, which
// a test cannot give a file wherever it runs.
// So also the access control list of a file or folder (showAccessList), and
// the other users in a group (showOtherUsersIn): another user who shares the
// user's group, or an entry that lets another user in, wherever the test
// runs.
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
    int accessListOf(const QByteArray& path, QList<AccessEntry>* entries) override;
    int accessListOfOpen(int descriptor, QList<AccessEntry>* entries) override;
    QStringList otherUsersIn(unsigned group) override;

    // What stands at the path (a file or a folder), and with below
    // everything in the folder as well (also what is made there later),
    // shows the owner.
    void showOwner(const QString& path, unsigned owner, bool below = false);
    // What stands at the path shows the group.
    void showGroup(const QString& path, unsigned group);
    // What stands at the path shows the access control list (as the
    // system keeps it: with a mask where a user or group is named; the
    // mode's group bits are the mask's then, which the test sets).
    void showAccessList(const QString& path, const QList<AccessEntry>& entries);
    // The group shows these other users in it (none: the user's alone).
    void showOtherUsersIn(unsigned group, const QStringList& users);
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

    // The group shown for the file at the path, as the disk gave it where
    // none is shown.
    unsigned groupShown(const QString& path, unsigned onDisk) const;

    // The access control list shown for the path, if one is.
    const QList<AccessEntry>* accessListShown(const QString& path) const;

    const int m_error;
    int m_asked = 0;
    bool m_card = false;
    QList<Shown> m_shown;
    QList<QPair<QString, unsigned>> m_groupsShown;
    QList<QPair<QString, QList<AccessEntry>>> m_accessLists;
    QMap<unsigned, QStringList> m_groups;
};

} // namespace tq
