/*
 * Keeps named profiles in a list of raw pointers that it owns. createProfile is the one place
 * where a new name enters, and its lookup keeps names unique; removal goes through erase, which
 * also deletes the profile.
 */
#include "deviceproperties/Profiles.h"

#include "LogQt.h"

namespace tq {

Profiles::Profiles() = default;

Profiles::Profiles(const Profiles& other)
{
    for (const Profile* profile : other.m_profiles)
        m_profiles.append(new Profile(*profile));
}

// Copies first and swaps afterwards, so the list keeps its old content if copying throws. The old
// profiles are deleted with the local copy, which ends the life of pointers handed out earlier.
Profiles& Profiles::operator=(const Profiles& other)
{
    if (this != &other) {
        Profiles copy(other);
        m_profiles.swap(copy.m_profiles);
    }
    return *this;
}

Profiles::~Profiles()
{
    qDeleteAll(m_profiles);
}

int Profiles::count() const
{
    return m_profiles.size();
}

bool Profiles::isEmpty() const
{
    return m_profiles.isEmpty();
}

// The list is const but the profile is not: callers may change its properties through the pointer.
Profile* Profiles::at(int index) const
{
    return index >= 0 && index < m_profiles.size() ? m_profiles.at(index) : nullptr;
}

QStringList Profiles::names() const
{
    QStringList result;
    for (const Profile* profile : m_profiles)
        result.append(profile->name());
    return result;
}

Profile* Profiles::getProfile(const QString& name) const
{
    for (Profile* profile : m_profiles) {
        if (profile->name() == name)
            return profile;
    }
    return nullptr;
}

Profile* Profiles::createProfile(const QString& name)
{
    if (name.isEmpty()) {
        TQ_LOG(2) << L"Profiles::createProfile - a profile needs a name";
        return nullptr;
    }
    if (Profile* existing = getProfile(name))
        return existing;
    Profile* created = new Profile(name);
    m_profiles.append(created);
    return created;
}

bool Profiles::removeProfile(const QString& name)
{
    for (iterator it = m_profiles.begin(); it != m_profiles.end(); ++it) {
        if ((*it)->name() == name) {
            // Returning at once matters, as erase invalidates the loop's iterator.
            erase(it);
            return true;
        }
    }
    return false;
}

Profiles::iterator Profiles::begin()
{
    return m_profiles.begin();
}

Profiles::iterator Profiles::end()
{
    return m_profiles.end();
}

Profiles::const_iterator Profiles::begin() const
{
    return m_profiles.begin();
}

Profiles::const_iterator Profiles::end() const
{
    return m_profiles.end();
}

// The position must point at a profile, never at end(), because it is dereferenced first. To
// remove while looping, go on from the returned iterator.
Profiles::iterator Profiles::erase(iterator position)
{
    delete *position;
    return m_profiles.erase(position);
}

} // namespace tq
