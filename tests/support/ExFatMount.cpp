/*
 * Builds an exFAT file system in an image file and mounts it through a loop device, by running the
 * system's tools one after another. The constructor does all of it; the first step that fails
 * leaves its reason in m_whyNot and ends the work. m_mounted and m_loopDevice record what has been
 * set up, and the destructor undoes just that, the mount before the device. A mounted image can
 * still be unfit for the test, so isMounted() asks for an empty m_whyNot as well.
 */
#include "support/ExFatMount.h"

#include "os/HardLinks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <unistd.h>

namespace orvanetest {

namespace {

// 32 MiB, 33554432 bytes; resize() gives the empty image this length before it is formatted.
const qint64 kImageBytes = 32 * 1024 * 1024;

QString findProgram(const QString& name)
{
    // The PATH comes first; the sbin folders are tried after it because an ordinary PATH may lack
    // them.
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty())
        return found;
    return QStandardPaths::findExecutable(name, { QStringLiteral("/usr/sbin"), QStringLiteral("/sbin") });
}

} // namespace

ExFatMount::ExFatMount(const QString& folder)
{
    m_mounted = mount(folder);
}

ExFatMount::~ExFatMount()
{
    // A plain unmount fails while something on the mount is in use; -l then detaches it from the
    // tree at once and finishes when it is no longer busy.
    if (m_mounted && !run(QStringLiteral("umount"), { m_path }))
        run(QStringLiteral("umount"), { QStringLiteral("-l"), m_path });
    // A device still open (the file system's process ending) is detached
    // as it is closed.
    if (!m_loopDevice.isEmpty())
        run(QStringLiteral("losetup"), { QStringLiteral("-d"), m_loopDevice });
}

bool ExFatMount::isMounted() const
{
    // Both are needed: after a failed probe the image is mounted, yet m_whyNot is set.
    return m_mounted && m_whyNot.isEmpty();
}

QString ExFatMount::path() const
{
    return m_path;
}

QString ExFatMount::whyNot() const
{
    return m_whyNot;
}

bool ExFatMount::mount(const QString& folder)
{
    if (::geteuid() != 0) {
        m_whyNot = QStringLiteral("a loop device needs root");
        return false;
    }
    if (!QFileInfo::exists(QStringLiteral("/dev/fuse"))) {
        m_whyNot = QStringLiteral("there is no /dev/fuse");
        return false;
    }
    const QString image = folder + QStringLiteral("/exfat.img");
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(kImageBytes)) {
        m_whyNot = QStringLiteral("cannot make the image ") + image;
        return false;
    }
    file.close();
    QByteArray device;
    // With -f --show, losetup takes the first free device and prints its name, which is the only
    // way this code learns it.
    if (!run(QStringLiteral("mkfs.exfat"), { image })
        || !run(QStringLiteral("losetup"), { QStringLiteral("-f"), QStringLiteral("--show"), image }, &device))
        return false;
    // Stored before the steps that can still fail, so the destructor frees the device after those
    // failures too. The output ends in a newline, hence trimmed().
    m_loopDevice = QString::fromLocal8Bit(device).trimmed();
    m_path = folder + QStringLiteral("/exfat");
    if (!QDir().mkpath(m_path)) {
        m_whyNot = QStringLiteral("cannot make the mount point ") + m_path;
        return false;
    }
    if (!run(QStringLiteral("mount.exfat-fuse"), { m_loopDevice, m_path }))
        return false;
    m_mounted = true;
    // What the test needs of it.
    const QByteArray probe = QFile::encodeName(m_path + QStringLiteral("/probe"));
    QFile made(QFile::decodeName(probe));
    if (!made.open(QIODevice::WriteOnly)) {
        // Returns true although the image is of no use: m_mounted has to stay set for the
        // destructor to unmount it.
        m_whyNot = QStringLiteral("cannot write on the mounted image");
        return true;
    }
    made.close();
    // errno is saved here because the unlink calls that follow may change it.
    const int error = ::link(probe.constData(), (probe + "-link").constData()) == 0 ? 0 : errno;
    ::unlink((probe + "-link").constData());
    ::unlink(probe.constData());
    if (!tq::HardLinks::isUnsupported(error)) {
        m_whyNot = QStringLiteral("the mounted image makes hard links");
        return true;
    }
    return true;
}

bool ExFatMount::run(const QString& program, const QStringList& arguments, QByteArray* output)
{
    const QString path = findProgram(program);
    if (path.isEmpty()) {
        m_whyNot = program + QStringLiteral(" is not installed");
        return false;
    }
    QProcess process;
    process.start(path, arguments);
    // waitForFinished() is also false when the program did not start or ran longer than 60
    // seconds.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_whyNot = QStringLiteral("%1 %2 failed: %3")
                       .arg(program, arguments.join(QLatin1Char(' ')),
                            QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

} // namespace orvanetest
