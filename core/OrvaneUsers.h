#pragma once

#include "guitools/UserManager.h"

// The program's four users (Guest, User, Owner, Administrator) and where
// their application passwords are kept: one value per user under its key
// in the settings group kGroupAuthentication, as a salted one-way hash.
class OrvaneUsers : public tq::UserManager
{
    Q_OBJECT
public:
    explicit OrvaneUsers(QObject* parent = nullptr);
    ~OrvaneUsers() override;

    void readUsers() override;
    void writeUsers() override;

    // True while the user's stored password could not be read: it cannot
    // log on until a new password is set for it.
    bool isLocked(tq::EUserID id) const;
};
