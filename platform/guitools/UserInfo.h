#pragma once

#include <QString>

namespace tq {

// One application user: its level (a tq::EUserID), the fixed key that names
// it in the settings, its display name, the stored form of its application
// password, the camera login used while it works, four switches and the
// picture shown in the logon dialog.
//
// applPassword holds the stored form of the application password: empty
// when the user has none, otherwise a salted one-way hash
// (tq::SecretStore::hashPassword). It never holds the password in the clear.
class UserInfo
{
public:
    UserInfo()
        : level(0)
        , enabled(false)
        , changeable(false)
        , administrator(false)
        , hidden(false)
    {
    }

    UserInfo(int userLevel, const QString& key, const QString& applName, const QString& applPasswordForm,
             const QString& cameraUsername, const QString& cameraPassword, bool isEnabled, bool isChangeable,
             bool isAdministrator, bool isHidden, const QString& iconPath)
        : level(userLevel)
        , userKey(key)
        , applUsername(applName)
        , applPassword(applPasswordForm)
        , username(cameraUsername)
        , password(cameraPassword)
        , enabled(isEnabled)
        , changeable(isChangeable)
        , administrator(isAdministrator)
        , hidden(isHidden)
        , icon(iconPath)
    {
    }

    UserInfo(const UserInfo&) = default;
    UserInfo& operator=(const UserInfo&) = default;
    ~UserInfo() = default;

    int level;
    QString userKey;
    QString applUsername;
    QString applPassword;
    QString username;
    QString password;
    // May log on (is offered in the logon dialog).
    bool enabled;
    // May change its own application password.
    bool changeable;
    // User administrator: may set the passwords of the other users.
    bool administrator;
    // Left out of the logon dialog's list.
    bool hidden;
    QString icon;
};

} // namespace tq
