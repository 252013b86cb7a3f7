#pragma once

#include <QString>

namespace orvanetest {

// A folder on a file system without hard links, as a memory card or a stick
// has: an exFAT image (mkfs.exfat, of exfatprogs) on a loop device, mounted
// in user space (mount.exfat-fuse, of exfat-fuse). That needs root, a free
// loop device and /dev/fuse; where any is missing nothing is mounted and
// whyNot() says what, for the test to skip with.
class ExFatMount
{
public:
    // The image and the mount point go below folder.
    explicit ExFatMount(const QString& folder);
    // Unmounts; every file on it must be closed (its processes ended).
    ~ExFatMount();

    // Mounted, writable and refusing hard links.
    bool isMounted() const;
    // The mount point.
    QString path() const;
    QString whyNot() const;

private:
    ExFatMount(const ExFatMount&) = delete;
    ExFatMount& operator=(const ExFatMount&) = delete;

    bool mount(const QString& folder);
    // Runs the program to its end; false (whyNot set) when it fails.
    bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr);

    QString m_path;
    QString m_loopDevice;
    QString m_whyNot;
    bool m_mounted = false;
};

} // namespace orvanetest
