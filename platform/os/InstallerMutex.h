#pragma once

#include "os/SeamInstance.h"

#include <QHash>
#include <QString>

namespace tq {

// A named marker that lives as long as the process, so that an installer
// can see that the program runs. It never keeps a second instance of the
// program from starting. On Linux it is a lock file <name>.lock in the
// user's runtime folder ($XDG_RUNTIME_DIR) held with a shared lock: any
// number of instances hold it together, and an installer asking for it
// exclusively (inUse) learns that one runs.
//
// Tests install a FakeInstallerMutex (tests/support) with setInstance().
class InstallerMutex : public SeamInstance<InstallerMutex>
{
    friend class SeamInstance<InstallerMutex>;

public:
    virtual ~InstallerMutex();

    // Creates the marker; names are 1 to 64 of [A-Za-z0-9._-]. True when
    // the marker is held afterwards (also when it already was).
    virtual bool create(const QString& name);
    // True while some process holds the marker.
    virtual bool inUse(const QString& name) const;

    static bool isValidName(const QString& name);

protected:
    InstallerMutex();

private:
    InstallerMutex(const InstallerMutex&) = delete;
    InstallerMutex& operator=(const InstallerMutex&) = delete;

    static QString lockFilePath(const QString& name);

    QHash<QString, int> m_descriptors;
};

} // namespace tq
