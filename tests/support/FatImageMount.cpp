/*
 * Makes a file-system image in a folder, formats and mounts it with external programs, and probes
 * that it refuses hard links. All the work happens in the constructor, which reports failure
 * through isMounted and whyNot. Being mounted and being usable are kept apart: a mount that fails
 * its probe still has to be unmounted by the destructor. Each helper leaves its reason in
 * m_whyNot, and a non-empty reason makes isMounted false.
 */
#include "support/FatImageMount.h"

#include "os/HardLinks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace orvanetest {

namespace {

// 32 MiB, that is 33554432 bytes.
const qint64 kImageBytes = 32 * 1024 * 1024;

QString findProgram(const QString& name)
{
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty())
        return found;
    // Searched second because the sbin folders are often not in an ordinary user's PATH, though
    // mkfs and losetup tend to live there.
    return QStandardPaths::findExecutable(name, { QStringLiteral("/usr/sbin"), QStringLiteral("/sbin") });
}

} // namespace

FatImageMount::FatImageMount(const QString& folder, Kind kind)
{
    m_mounted = mount(folder, kind);
}

FatImageMount::~FatImageMount()
{
    // If the plain unmount fails, for instance because a file is still open, -l detaches the mount
    // point now and finishes once it is no longer in use. The loop device comes after this, as the
    // mount sits on it.
    if (m_mounted && !run(QStringLiteral("umount"), { m_path }))
        run(QStringLiteral("umount"), { QStringLiteral("-l"), m_path });
    // A device still open (the file system's process ending) is detached
    // as it is closed.
    if (!m_loopDevice.isEmpty())
        run(QStringLiteral("losetup"), { QStringLiteral("-d"), m_loopDevice });
}

bool FatImageMount::isMounted() const
{
    // Both parts count: after a failed probe m_mounted is true for the destructor's sake, but the
    // reason makes this false.
    return m_mounted && m_whyNot.isEmpty();
}

QString FatImageMount::path() const
{
    return m_path;
}

QString FatImageMount::whyNot() const
{
    return m_whyNot;
}

// Returns true once something is mounted, even if a probe then fails, because the result tells the
// destructor whether to unmount.
bool FatImageMount::mount(const QString& folder, Kind kind)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/fuse"))) {
        m_whyNot = QStringLiteral("there is no /dev/fuse");
        return false;
    }
    const QString name = kind == eExFat ? QStringLiteral("exfat")
        : kind == eFat                  ? QStringLiteral("fat")
                                        : QStringLiteral("fat-for-every-user");
    const QString image = folder + QLatin1Char('/') + name + QStringLiteral(".img");
    // The folder must already exist, as mkpath runs only later. Opening for writing empties an
    // image left under the same name.
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(kImageBytes)) {
        m_whyNot = QStringLiteral("cannot make the image ") + image;
        return false;
    }
    file.close();
    m_path = folder + QLatin1Char('/') + name;
    if (!QDir().mkpath(m_path)) {
        m_whyNot = QStringLiteral("cannot make the mount point ") + m_path;
        return false;
    }
    m_forEveryUser = kind == eFatForEveryUser;
    // The helper has already set the reason by the time it returns false.
    if (!(kind == eExFat ? mountExFat(image) : mountFat(image, m_forEveryUser)))
        return false;
    m_mounted = true;
    // What the test needs of it.
    const QByteArray probe = QFile::encodeName(m_path + QStringLiteral("/probe"));
    QFile made(QFile::decodeName(probe));
    if (!made.open(QIODevice::WriteOnly)) {
        m_whyNot = QStringLiteral("cannot write on the mounted image");
        return true;
    }
    made.close();
    struct stat seen;
    // Only this kind checks the owner, since it is the one mounted with the uid option. The probe
    // is removed here because the later unlink is not reached.
    if (m_forEveryUser && (::stat(probe.constData(), &seen) != 0 || seen.st_uid != kMountOwner)) {
        ::unlink(probe.constData());
        m_whyNot = QStringLiteral("the mounted image does not show its files as another user's");
        return true;
    }
    // errno is read at once, since the unlink calls below may overwrite it; 0 stands for a link
    // that was made.
    const int error = ::link(probe.constData(), (probe + "-link").constData()) == 0 ? 0 : errno;
    ::unlink((probe + "-link").constData());
    ::unlink(probe.constData());
    if (!tq::HardLinks::isUnsupported(error)) {
        m_whyNot = QStringLiteral("the mounted image makes hard links");
        return true;
    }
    return true;
}

bool FatImageMount::mountExFat(const QString& image)
{
    // Checked first, so that no image is formatted when losetup could not attach it anyway.
    if (::geteuid() != 0) {
        m_whyNot = QStringLiteral("a loop device needs root");
        return false;
    }
    QByteArray device;
    // losetup -f picks a free device and --show prints its name, which is the only way the name
    // gets here.
    if (!run(QStringLiteral("mkfs.exfat"), { image })
        || !run(QStringLiteral("losetup"), { QStringLiteral("-f"), QStringLiteral("--show"), image }, &device))
        return false;
    // The printed name ends in a line break, hence the trim. It is stored before mounting, so the
    // destructor detaches the device even if the mount fails.
    m_loopDevice = QString::fromLocal8Bit(device).trimmed();
    return run(QStringLiteral("mount.exfat-fuse"), { m_loopDevice, m_path });
}

bool FatImageMount::mountFat(const QString& image, bool forEveryUser)
{
    // Read-only unless asked to write.
    QString options = QStringLiteral("rw+");
    if (forEveryUser) {
        // Another user's files, which everyone may write; other users reach
        // a mount only where root made it so.
        options += QStringLiteral(",uid=%1,gid=%1,umask=0000").arg(kMountOwner);
        if (::geteuid() == 0)
            options += QStringLiteral(",allow_other");
    }
    // Formatting must succeed first; otherwise && skips the mount.
    return run(QStringLiteral("mkfs.vfat"), { image })
        && run(QStringLiteral("fusefat"), { QStringLiteral("-o"), options, image, m_path });
}

// Runs a program to its end and returns true only for a normal exit with code 0. Each failure
// overwrites m_whyNot, so the last one is kept.
bool FatImageMount::run(const QString& program, const QStringList& arguments, QByteArray* output)
{
    const QString path = findProgram(program);
    if (path.isEmpty()) {
        m_whyNot = program + QStringLiteral(" is not installed");
        return false;
    }
    QProcess process;
    process.start(path, arguments);
    // Waits up to 60 seconds. The wait also fails if the program could not be started, and a crash
    // is caught by the exit status before the code is looked at.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_whyNot = QStringLiteral("%1 %2 failed: %3")
                       .arg(program, arguments.join(QLatin1Char(' ')),
                            QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
        return false;
    }
    // Filled on success only; after a failure the caller's array is untouched.
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

} // namespace orvanetest
