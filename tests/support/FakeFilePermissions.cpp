#include "support/FakeFilePermissions.h"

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

int FakeFilePermissions::asked() const
{
    return m_asked;
}

} // namespace tq
