#include "support/FakeHardLinks.h"

#include <cerrno>
#include <sys/stat.h>

namespace tq {

FakeHardLinks::FakeHardLinks() = default;

FakeHardLinks::~FakeHardLinks() = default;

int FakeHardLinks::link(const QByteArray& existing, const QByteArray& newName)
{
    Q_UNUSED(existing);
    ++m_asked;
    // As the system does, the name is looked up first.
    struct stat found;
    return ::lstat(newName.constData(), &found) == 0 ? EEXIST : EPERM;
}

int FakeHardLinks::asked() const
{
    return m_asked;
}

} // namespace tq
