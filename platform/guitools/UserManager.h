#pragma once

#include "TqTypes.h"
#include "guitools/UserInfo.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

namespace tq {

// The application's users and who is logged on. The table is built and
// stored by the application (readUsers/writeUsers); this class logs users
// on, checks and changes their passwords and answers the queries.
//
// Application passwords are only ever checked, so the table keeps them as
// salted one-way hashes (UserInfo::applPassword). A user whose stored form
// is empty has no password: it logs on with an empty text only, and any
// non-empty text is refused.
//
// Unknown ids and keys never grant anything: queries answer empty texts,
// false or -1, and authenticate() refuses them.
class UserManager : public QObject
{
    Q_OBJECT
public:
    explicit UserManager(QObject* parent = nullptr);
    ~UserManager() override;

    // (Re)builds the table and loads the stored password forms.
    virtual void readUsers() = 0;
    // Stores the password forms of all users.
    virtual void writeUsers() = 0;

    // Logs the user on without a password (start of the program). An id
    // that is not in the table is ignored.
    virtual void setUserID(tq::EUserID id);
    virtual tq::EUserID authenticatedUserID() const;
    virtual QString authenticatedUserKey() const;
    virtual QString authenticatedApplUsername() const;
    // Camera login of the logged-on user.
    virtual QString authenticatedUsername() const;
    virtual QString authenticatedPassword() const;

    // Logs the user on when the password matches; otherwise the logged-on
    // user stays and false is returned.
    virtual bool authenticate(const QString& userKey, const QString& password);
    virtual bool authenticate(tq::EUserID id, const QString& password);

    // The logged-on user is a user administrator / an owner (or above).
    virtual bool isAdmin() const;
    virtual bool isOwner() const;
    virtual bool isUserAdmin(const QString& userKey) const;
    virtual bool isUserAdmin(tq::EUserID id) const;
    virtual bool isUserOwner(const QString& userKey) const;
    virtual bool isUserOwner(tq::EUserID id) const;

    // A default record (level 0, all empty) when the user is unknown.
    virtual UserInfo getUserInfo(const QString& userKey) const;
    virtual UserInfo getUserInfo(tq::EUserID id) const;
    // The table in ascending id order.
    virtual QList<UserInfo> getUserInfos() const;
    // Row of the logged-on user in getUserInfos(); -1 when none.
    virtual int getAuthUserIndex() const;

    // Changes a user's application password after checking its current one;
    // writes the users on success.
    virtual bool changePassword(tq::EUserID id, const QString& oldPassword, const QString& newPassword);
    // Sets the camera password used for a user; writes the users.
    virtual bool setPassword(const QString& userKey, const QString& password);
    virtual bool setPassword(tq::EUserID id, const QString& password);
    // Sets a user's application password without the old one (an empty text
    // removes the password); writes the users.
    virtual bool setApplPassword(tq::EUserID id, const QString& password);

    // -1 for an unknown key.
    virtual int getUserID(const QString& userKey) const;
    virtual QString getUserKey(tq::EUserID id) const;
    virtual QString getApplUsername(tq::EUserID id) const;
    // The stored form (hash) of the application password, never the clear
    // text; empty when the user has no password.
    virtual QString getApplPassword(tq::EUserID id) const;
    virtual QString getUsername(tq::EUserID id) const;
    virtual QString getPassword(tq::EUserID id) const;

    // Storage helpers for readUsers/writeUsers. storedApplPassword turns a
    // clear password into the form kept in the table and the settings (empty
    // stays empty). applPasswordFromStore reads a settings value: the hash
    // form as it is, an empty value as "no password", and the older Base64
    // text of the clear password, which is hashed on the way in. False when
    // the value is neither; *form is then left alone.
    static QString storedApplPassword(const QString& clearPassword);
    static bool applPasswordFromStore(const QString& stored, QString* form);

protected:
    // True when the user exists and the text is its application password.
    bool checkApplPassword(int id, const QString& password) const;

    // Users by id; the logged-on user (Guest until one logs on).
    QMap<int, UserInfo> m_userInfos;
    int m_authUserID;
};

} // namespace tq
