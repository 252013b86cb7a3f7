#include "VersionNumber.h"

#include <QStringList>

namespace tq {

const VersionNumber sTOEVersion(4, 0, 0, 0);

VersionNumber::VersionNumber()
    : m_parts{ { 0, 0, 0, 0 } }
    , m_valid(false)
{
}

VersionNumber::VersionNumber(quint32 major, quint32 minor, quint32 patch, quint32 build)
    : m_parts{ { major, minor, patch, build } }
    , m_valid(true)
{
}

VersionNumber VersionNumber::fromString(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    // An empty text still splits into one empty part; toUInt rejects it below, not this test.
    if (parts.isEmpty() || parts.size() > 4)
        return VersionNumber();
    VersionNumber version(0, 0, 0, 0);
    for (int i = 0; i < parts.size(); ++i) {
        bool ok = false;
        const uint value = parts.at(i).toUInt(&ok);
        if (!ok)
            return VersionNumber();
        version.m_parts[size_t(i)] = value;
    }
    return version;
}

quint32 VersionNumber::part(int index) const
{
    return index >= 0 && index < 4 ? m_parts[size_t(index)] : 0;
}

bool VersionNumber::isValid() const
{
    return m_valid;
}

QString VersionNumber::toString() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(m_parts[0]).arg(m_parts[1]).arg(m_parts[2]).arg(m_parts[3]);
}

bool VersionNumber::operator==(const VersionNumber& other) const
{
    return m_parts == other.m_parts;
}

bool VersionNumber::operator!=(const VersionNumber& other) const
{
    return !(*this == other);
}

bool VersionNumber::operator<(const VersionNumber& other) const
{
    return m_parts < other.m_parts;
}

bool VersionNumber::operator<=(const VersionNumber& other) const
{
    return !(other < *this);
}

bool VersionNumber::operator>(const VersionNumber& other) const
{
    return other < *this;
}

bool VersionNumber::operator>=(const VersionNumber& other) const
{
    return !(*this < other);
}

} // namespace tq
