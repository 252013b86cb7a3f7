/*
 * Answers questions about permissions from the disk, with the values a test has set laid over
 * them. Changes of mode are counted and answered with the error given at construction, without
 * touching the file. The show functions only store entries; each query resolves the stored paths
 * anew, so an entry may be set before its file exists. Queries by descriptor find the path through
 * /proc/self/fd and then go the same way as those by path.
 */
#include "support/FakeFilePermissions.h"

#include <QFile>
#include <QFileInfo>

namespace tq {

FakeFilePermissions::FakeFilePermissions(int error)
    : m_error(error)
{
}

FakeFilePermissions::~FakeFilePermissions() = default;

int FakeFilePermissions::setMode(const QByteArray& path, unsigned mode)
{
    Q_UNUSED(path);
    Q_UNUSED(mode);
    ++m_asked;
    return m_error;
}

int FakeFilePermissions::setModeOf(int descriptor, unsigned mode)
{
    Q_UNUSED(descriptor);
    Q_UNUSED(mode);
    ++m_asked;
    return m_error;
}

int FakeFilePermissions::statusOf(const QByteArray& path, Status* status)
{
    const int error = FilePermissions::statusOf(path, status);
    // The values shown replace fields of a status that was read, so a file that cannot be read
    // still gives the system's error.
    if (error == 0) {
        status->owner = ownerShown(QFile::decodeName(path), status->owner);
        status->group = groupShown(QFile::decodeName(path), status->group);
    }
    return error;
}

int FakeFilePermissions::statusOfOpen(int descriptor, Status* status)
{
    const int error = FilePermissions::statusOfOpen(descriptor, status);
    if (error == 0) {
        // The path the file was opened at, as the system keeps it.
        const QString opened = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(descriptor)).symLinkTarget();
        status->owner = ownerShown(opened, status->owner);
        status->group = groupShown(opened, status->group);
    }
    return error;
}

int FakeFilePermissions::accessListOf(const QByteArray& path, QList<AccessEntry>* entries)
{
    // A list that is shown answers by itself, without asking the system.
    if (const QList<AccessEntry>* shown = accessListShown(QFile::decodeName(path))) {
        *entries = *shown;
        return 0;
    }
    return FilePermissions::accessListOf(path, entries);
}

int FakeFilePermissions::accessListOfOpen(int descriptor, QList<AccessEntry>* entries)
{
    const QString opened = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(descriptor)).symLinkTarget();
    if (const QList<AccessEntry>* shown = accessListShown(opened)) {
        *entries = *shown;
        return 0;
    }
    return FilePermissions::accessListOfOpen(descriptor, entries);
}

QStringList FakeFilePermissions::otherUsersIn(unsigned group)
{
    // contains() rather than a test for an empty list: a group shown with no other users must not
    // fall back to the system's answer.
    if (m_groups.contains(group))
        return m_groups.value(group);
    return FilePermissions::otherUsersIn(group);
}

void FakeFilePermissions::showAccessList(const QString& path, const QList<AccessEntry>& entries)
{
    m_accessLists.append(qMakePair(path, entries));
}

void FakeFilePermissions::showOtherUsersIn(unsigned group, const QStringList& users)
{
    m_groups.insert(group, users);
}

// The pointer leads into m_accessLists and holds only until that list changes; both callers copy
// from it at once.
const QList<FilePermissions::AccessEntry>* FakeFilePermissions::accessListShown(const QString& path) const
{
    // Canonical paths let a symbolic link or a relative path match the same file. The result is
    // empty when nothing stands there, and then no entry applies.
    const QString asked = QFileInfo(path).canonicalFilePath();
    if (asked.isEmpty())
        return nullptr;
    for (const auto& shown : m_accessLists) {
        if (QFileInfo(shown.first).canonicalFilePath() == asked)
            return &shown.second;
    }
    return nullptr;
}

bool FakeFilePermissions::isCardFileSystem(const QByteArray& path)
{
    // Showing a card can only add to the base class's answer; false does not hide a real one.
    return m_card || FilePermissions::isCardFileSystem(path);
}

void FakeFilePermissions::showCardFileSystem(bool card)
{
    m_card = card;
}

void FakeFilePermissions::showOwner(const QString& path, unsigned owner, bool below)
{
    m_shown.append(Shown{ path, owner, below });
}

void FakeFilePermissions::showGroup(const QString& path, unsigned group)
{
    m_groupsShown.append(qMakePair(path, group));
}

int FakeFilePermissions::asked() const
{
    return m_asked;
}

unsigned FakeFilePermissions::ownerShown(const QString& path, unsigned onDisk) const
{
    const QString asked = QFileInfo(path).canonicalFilePath();
    if (asked.isEmpty())
        return onDisk;
    // The first match wins, so a file with an owner of its own must be shown before a folder that
    // covers it with below.
    for (const Shown& shown : m_shown) {
        const QString place = QFileInfo(shown.path).canonicalFilePath();
        if (place.isEmpty())
            continue;
        // The added slash keeps to the folder's contents: for /a/b it matches /a/b/c but not
        // /a/bc.
        if (asked == place || (shown.below && asked.startsWith(place + QLatin1Char('/'))))
            return shown.owner;
    }
    return onDisk;
}

unsigned FakeFilePermissions::groupShown(const QString& path, unsigned onDisk) const
{
    const QString asked = QFileInfo(path).canonicalFilePath();
    if (asked.isEmpty())
        return onDisk;
    for (const auto& shown : m_groupsShown) {
        if (QFileInfo(shown.first).canonicalFilePath() == asked)
            return shown.second;
    }
    return onDisk;
}

} // namespace tq
