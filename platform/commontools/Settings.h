#pragma once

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
    // the process that holds it. A kill or power loss between creating the
    // lock and writing it leaves it empty, and Qt takes such a lock for
    // stale only after 30 s, so the next start would wait that long. An
    // empty lock older than kEmptyLockStaleSeconds is removed (one level-2
    // line); a younger one may belong to another instance of the program
    // that is just taking it, and a lock naming a process is Qt's to judge.
    // Call it before the file is first used. True when a lock was removed.
    static constexpr int kEmptyLockStaleSeconds = 3;
    static bool removeStaleEmptyLock(const QString& settingsFile);

private:
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    QSettings m_settings;
};

} // namespace tq
