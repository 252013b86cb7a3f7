/*
 * Mounts an in-memory file system of a given size and fills it with one file until the wanted free
 * room is left. holdAt() fills once on the calling thread, then starts a thread that repeats the
 * same filling until release() ends it. That thread uses m_hog without a lock, so the descriptor
 * is opened before it starts and closed only after it is joined.
 */
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace orvanetest {

SmallDisk::SmallDisk(const QString& folder, int kibibytes)
    : m_path(folder)
{
    QDir().mkpath(folder);
    const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k,mode=0700";
    if (::mount("orvane-small-disk", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) != 0) {
        m_whyNot = QStringLiteral("a small disk cannot be mounted at %1: %2")
                       .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
}

SmallDisk::~SmallDisk()
{
    // Ends the thread first: destroying a std::thread that is still joinable terminates the
    // program.
    release();
    if (m_mounted)
        ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
}

long long SmallDisk::freeBytes() const
{
    struct statvfs disk {};
    // On failure the -1 is below every room from 0 up, so the loop in take() ends at once.
    if (::statvfs(QFile::encodeName(m_path).constData(), &disk) != 0)
        return -1;
    return static_cast<long long>(disk.f_bavail) * static_cast<long long>(disk.f_frsize);
}

void SmallDisk::take(long long room)
{
    // With 4096-byte blocks, a room of 10000 and 16384 bytes free, two writes leave 8192: the
    // result may be under the room by less than a block.
    static const char block[4096] = {};
    // Whole blocks: a part of one may go where the file's last block has
    // room, and free nothing.
    for (long long free = freeBytes(); free > room; free = freeBytes()) {
        if (::write(m_hog, block, sizeof block) <= 0)
            return;
    }
}

void SmallDisk::holdAt(long long roomBytes)
{
    release();
    const QByteArray hog = QFile::encodeName(m_path + QStringLiteral("/.another-programs-file"));
    m_hog = ::open(hog.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (m_hog < 0)
        return;
    take(roomBytes);
    // Set before the thread starts, or its loop could end at its first check.
    m_holding = true;
    m_taker = std::thread([this, roomBytes] {
        while (m_holding) {
            take(roomBytes);
            std::this_thread::yield();
        }
    });
}

void SmallDisk::release()
{
    m_holding = false;
    if (m_taker.joinable())
        m_taker.join();
    if (m_hog >= 0) {
        ::close(m_hog);
        m_hog = -1;
        QFile::remove(m_path + QStringLiteral("/.another-programs-file"));
    }
}

} // namespace orvanetest
