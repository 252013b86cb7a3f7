#pragma once

#include "deviceproperties/HasProperties.h"

#include <QString>

namespace tq {

// One named profile of a profiles property (a SIP account, a report
// profile, a network profile): a set of properties of its own, read with the
// same getters as a session.
class Profile : public HasProperties
{
public:
    explicit Profile(const QString& name = QString());
    Profile(const Profile& other);
    Profile& operator=(const Profile& other);
    ~Profile() override;

    QString name() const;

private:
    QString m_name;
};

} // namespace tq
