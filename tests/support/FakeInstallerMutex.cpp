/*
 * Keeps the names asked for in a list instead of making system mutexes.
 */
#include "support/FakeInstallerMutex.h"

namespace tq {

FakeInstallerMutex::FakeInstallerMutex() = default;

FakeInstallerMutex::~FakeInstallerMutex() = default;

bool FakeInstallerMutex::create(const QString& name)
{
    // Invalid names are noted too; inUse() checks validity again and so answers false for them.
    m_created.append(name);
    return isValidName(name);
}

bool FakeInstallerMutex::inUse(const QString& name) const
{
    return isValidName(name) && m_created.contains(name);
}

QStringList FakeInstallerMutex::created() const
{
    return m_created;
}

} // namespace tq
