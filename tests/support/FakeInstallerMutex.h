#pragma once

#include "os/InstallerMutex.h"

#include <QStringList>

namespace tq {

// Records the markers asked for; nothing is created on the system.
class FakeInstallerMutex : public InstallerMutex
{
public:
    FakeInstallerMutex();
    ~FakeInstallerMutex() override;

    bool create(const QString& name) override;
    bool inUse(const QString& name) const override;

    // Names in the order create() was called.
    QStringList created() const;

private:
    QStringList m_created;
};

} // namespace tq
