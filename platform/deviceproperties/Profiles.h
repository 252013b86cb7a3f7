#pragma once

#include "deviceproperties/Profile.h"

#include <QList>
#include <QStringList>

namespace tq {

// The value of a profiles property: named profiles in the camera's order,
// names unique. The list owns its profiles; a copy owns copies. Pointers to
// profiles stay valid until the profile is removed or the list destroyed.
class Profiles
{
public:
    typedef QList<Profile*>::iterator iterator;
    typedef QList<Profile*>::const_iterator const_iterator;

    Profiles();
    Profiles(const Profiles& other);
    Profiles& operator=(const Profiles& other);
    ~Profiles();

    int count() const;
    bool isEmpty() const;
    Profile* at(int index) const;
    QStringList names() const;

    // The profile of that name; null when there is none.
    Profile* getProfile(const QString& name) const;
    // The profile of that name: a new, empty one appended at the end, or the
    // existing one when the name is taken (its properties stay). Null (log
    // line) for an empty name.
    Profile* createProfile(const QString& name);
    // False when there is no profile of that name.
    bool removeProfile(const QString& name);

    iterator begin();
    iterator end();
    const_iterator begin() const;
    const_iterator end() const;
    // Removes the profile at the position; returns the position after it.
    iterator erase(iterator position);

private:
    QList<Profile*> m_profiles;
};

} // namespace tq
