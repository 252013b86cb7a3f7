#pragma once

#include <QString>

namespace orvanetest {

// A folder on a file system of memory cards and sticks, which makes no hard
// links and keeps no permissions: an image mounted in user space, either
// exFAT (mkfs.exfat, of exfatprogs, on a loop device, mounted by
// mount.exfat-fuse, of exfat-fuse; a loop device needs root) or FAT
// (mkfs.vfat, of dosfstools, mounted from the image by fusefat, which
// refuses every change of a mode with ENOSYS), or FAT as a stick mounted for
// every user shows it: every file the mount's owner's (the user nobody,
// 65534), everyone's to read and write. All need /dev/fuse; where anything
// is missing nothing is mounted and whyNot() says what, for the test to
// skip with.
class FatImageMount
{
public:
    enum Kind { eExFat, eFat, eFatForEveryUser };
    // The owner a mount for every user shows.
    static constexpr unsigned kMountOwner = 65534;

    // The image and the mount point go below folder.
    FatImageMount(const QString& folder, Kind kind);
    // Unmounts; every file on it must be closed (its processes ended).
    ~FatImageMount();

    // Mounted, writable and refusing hard links (for every user: showing
    // what the user makes as kMountOwner's).
    bool isMounted() const;
    // The mount point.
    QString path() const;
    QString whyNot() const;

private:
    FatImageMount(const FatImageMount&) = delete;
    FatImageMount& operator=(const FatImageMount&) = delete;

    bool mount(const QString& folder, Kind kind);
    // The image's file system made and mounted at m_path.
    bool mountExFat(const QString& image);
    bool mountFat(const QString& image, bool forEveryUser);
    // Runs the program to its end; false (whyNot set) when it fails.
    bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr);

    QString m_path;
    QString m_loopDevice;
    QString m_whyNot;
    bool m_mounted = false;
    bool m_forEveryUser = false;
};

} // namespace orvanetest
