/*
 * Takes write access to a folder away by its mode and, for root, by clearing a capability of the
 * calling thread, then proves it by trying to create a file. The constructor does this in that
 * order and records why it failed; makeWritable() or the destructor undoes it and must run on the
 * same thread.
 */
#include "support/LayoutsReadOnlyFolder.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace orvanetest {

namespace {

constexpr unsigned kDacOverride = 1u << CAP_DAC_OVERRIDE;

// The calling thread's override of file permissions in its effective set
// switched on or off; false when the capabilities cannot be read or set.
bool setDacOverride(bool on, bool* wasOn = nullptr)
{
    // Version 3 of the interface takes two data words, and pid 0 means the calling thread.
    __user_cap_header_struct header{ _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    if (wasOn)
        *wasOn = (data[0].effective & kDacOverride) != 0;
    // The kernel refuses an effective capability that is not permitted, so only a permitted one is
    // raised.
    if (on)
        data[0].effective |= kDacOverride & data[0].permitted;
    else
        data[0].effective &= ~kDacOverride;
    return ::syscall(SYS_capset, &header, data) == 0;
}

} // namespace

LayoutsReadOnlyFolder::LayoutsReadOnlyFolder(const QString& folder)
    : m_folder(folder)
{
    const QByteArray name = QFile::encodeName(folder);
    struct stat seen;
    if (::stat(name.constData(), &seen) == 0)
        m_mode = seen.st_mode & 07777;
    if (::chmod(name.constData(), 0555) != 0) {
        m_whyNot = QStringLiteral("cannot make %1 read-only: %2")
                       .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    // Set before the later steps, so that the old mode is put back even if one of them fails.
    m_readOnly = true;
    if (::geteuid() == 0 && !setDacOverride(false, &m_overrideLaidDown))
        m_whyNot = QStringLiteral("root's override of file permissions cannot be laid down");
    if (m_whyNot.isEmpty() && !isReadOnly())
        m_whyNot = QStringLiteral("%1 can still be written").arg(folder);
}

LayoutsReadOnlyFolder::~LayoutsReadOnlyFolder()
{
    makeWritable();
}

bool LayoutsReadOnlyFolder::isReadOnly() const
{
    if (!m_readOnly)
        return false;
    const QByteArray probe = QFile::encodeName(m_folder + QStringLiteral("/.read-only-probe"));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // Only EACCES counts; a missing folder or a leftover probe file fails with another error and
    // proves nothing about the mode.
    if (fd < 0)
        return errno == EACCES;
    ::close(fd);
    ::unlink(probe.constData());
    return false;
}

QString LayoutsReadOnlyFolder::whyNot() const
{
    return m_whyNot;
}

void LayoutsReadOnlyFolder::makeWritable()
{
    // The flags make a second call do nothing, and an override that was off from the start is not
    // switched on.
    if (m_overrideLaidDown) {
        setDacOverride(true);
        m_overrideLaidDown = false;
    }
    if (m_readOnly) {
        ::chmod(QFile::encodeName(m_folder).constData(), m_mode);
        m_readOnly = false;
    }
}

} // namespace orvanetest
