/*
 * Adds a name to a set of properties; copying or assigning a profile carries over both.
 */
#include "deviceproperties/Profile.h"

namespace tq {

Profile::Profile(const QString& name)
    : m_name(name)
{
}

Profile::Profile(const Profile& other) = default;

Profile& Profile::operator=(const Profile& other) = default;

Profile::~Profile() = default;

QString Profile::name() const
{
    return m_name;
}

} // namespace tq
