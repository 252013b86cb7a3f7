#pragma once

#include "commontools/ReportingSettings.h"
#include "interfaces/IPersistDestination.h"

#include <QSettings>
#include <QString>

namespace tq {

// A settings file (INI or another QSettings format) as a persistence
// destination: the device store and the node views load from and save to it.
class Settings : public IPersistDestination
{
public:
    Settings(const QString& path, QSettings::Format format);
    ~Settings() override;

    void beginGroup(const QString& prefix) override;
    void endGroup() override;
    void beginWriteArray(const QString& prefix, int size) override;
    int beginReadArray(const QString& prefix) override;
    void endArray() override;
    void setArrayIndex(int index) override;
    void setValue(const QString& key, const QVariant& value) override;
    QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) override;
    void remove(const QString& key) override;
    bool contains(const QString& key) const override;
    void sync() override;

    QString fileName() const;
    // NoError, AccessError (cannot be read or written) or FormatError
    // (the file cannot be parsed).
    QSettings::Status status() const;

    // Qt locks a settings file for a write with "<file>.lock", which names
    // the process that holds it, and holds a file lock on it meanwhile. A
    // kill or power loss between creating the lock and writing it leaves it
    // empty, and Qt takes such a lock for stale only after 30 s, so the
    // next start (or the next save) would wait that long. An empty lock
    // that no living process holds names no living process and is removed
    // at once (one level-2 line). Qt takes the file lock just after
    // creating the lock file, so an empty lock younger than
    // kEmptyLockSettleMs is first held that long, so that a save of this
    // process taking it just now has written its name by then and keeps
    // it. A lock naming a process is Qt's to judge (stale at once when that
    // process is gone). Call it before the file is first used, and only
    // while no other instance of the program can take the lock (the start
    // that holds the data folder's lock, tq::DataFolderLock, whose own lock
    // is never empty while it can be seen). True when a lock was removed.
    static constexpr int kEmptyLockSettleMs = 100;
    static bool removeStaleEmptyLock(const QString& settingsFile);

    // A save replaces the file by a temporary file beside it; a kill or
    // power loss during the save leaves that behind. Removes those of
    // earlier runs, one level-3 line naming each, holding the file's lock
    // meanwhile, so that the temporary file of a save that another instance
    // is making just now stays; when the lock cannot be taken at once
    // nothing is removed. The program's own saves (tq::FileUtils::
    // writePrivately) name theirs "<file>" + FileUtils::kUnfinishedSave +
    // six letters or digits: removed. A settings save (Qt's) names it
    // "<file>." + six letters or digits, as a user may name a copy
    // ("<file>.backup"): removed only beside the lock that save left (one
    // the next start can take: naming a process that is gone, or empty and
    // held by none, which is removed first as removeStaleEmptyLock does)
    // and when it was made (or, where the file system keeps no such time,
    // last written) within kInterruptedSaveMs after that lock was taken;
    // any other is the user's and stays. The number removed.
    // What stands at the place of the lock is looked at first
    // (setAsideUnusableLock).
    static constexpr qint64 kInterruptedSaveMs = 10000;
    static int removeInterruptedSaves(const QString& settingsFile);

    // Qt reads a lock it cannot create by opening it, and waits for one
    // that names no process of this computer until it is 30 s old: what
    // stands at the place of "<file>.lock" and is no regular file (a named
    // pipe, a link, a folder), or a lock that no process holds and that
    // names no process or another computer's, is set aside
    // (FileUtils::setAside), one level-3 line naming what it found. Call it
    // only while no other instance of the program can take the lock (the
    // start that holds the data folder's lock). True when something was
    // set aside.
    static bool setAsideUnusableLock(const QString& settingsFile);

    // A settings file can hold secrets (password hashes, sealed passwords):
    // it is made readable and writable by its owner alone, created empty so
    // when it does not exist yet; a save keeps the permissions of the file
    // it replaces. False when they cannot be set.
    static bool keepPrivate(const QString& settingsFile);

private:
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    ReportingSettings m_settings;
};

} // namespace tq
