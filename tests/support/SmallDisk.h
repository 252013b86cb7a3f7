#pragma once

#include <QString>

#include <atomic>
#include <thread>

namespace orvanetest {

// A folder on a disk of its own, small enough to fill: a file system in
// memory of the size given, mounted at the folder (mounting needs root;
// whyNot() says why nothing is mounted, for the test to skip with). Where
// another program writes to the same disk whenever room appears (a log, a
// download), holdAt() fills it to its last free bytes and from then on
// takes every block freed, until release().
class SmallDisk
{
public:
    SmallDisk(const QString& folder, int kibibytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool isMounted() const { return m_mounted; }
    QString whyNot() const { return m_whyNot; }
    QString path() const { return m_path; }

    // Fills the disk but for roomBytes, and keeps it there: a writer of its
    // own takes whatever is freed.
    void holdAt(long long roomBytes);
    // The writer stops and its file goes: the disk has its room again.
    void release();
    long long freeBytes() const;

private:
    // Writes into its file until the disk holds no more than room free.
    void take(long long room);

    QString m_path;
    QString m_whyNot;
    bool m_mounted = false;
    int m_hog = -1;
    std::atomic<bool> m_holding{ false };
    std::thread m_taker;
};

} // namespace orvanetest
