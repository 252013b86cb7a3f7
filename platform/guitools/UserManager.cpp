/*
 * Keeps the users in one map by id, with the id of the logged-on user beside it, and answers
 * queries from these two. The overloads taking a key first turn it into an id with getUserID, then
 * go on by id. Logging on and changing a password both rest on checkApplPassword, which compares a
 * clear text with the stored form. A password change goes into the table first and then to
 * writeUsers, which a derived class supplies along with readUsers. The static helpers produce the
 * stored form, so that the table holds one kind of value whatever age the settings have.
 */
#include "guitools/UserManager.h"

#include "LogQt.h"
#include "basis/SecretStore.h"

#include <QByteArray>

namespace tq {

// The table is empty until the derived class fills it in readUsers. Up to then eGuest has no
// record, and getAuthUserIndex answers -1.
UserManager::UserManager(QObject* parent)
    : QObject(parent)
    , m_authUserID(eGuest)
{
}

UserManager::~UserManager() = default;

void UserManager::setUserID(tq::EUserID id)
{
    // Without this check m_authUserID could name a missing record, and the queries about the
    // logged-on user would answer with empty texts.
    if (!m_userInfos.contains(id)) {
        TQ_LOG(2) << L"tq::UserManager::setUserID - unknown user " << int(id);
        return;
    }
    m_authUserID = id;
    TQ_LOG(1) << L"tq::UserManager::setUserID - " << m_userInfos.value(id).applUsername;
}

tq::EUserID UserManager::authenticatedUserID() const
{
    return static_cast<tq::EUserID>(m_authUserID);
}

QString UserManager::authenticatedUserKey() const
{
    // QMap::value gives a default UserInfo for a missing id, so the answer is an empty text and no
    // record is added to the table.
    return m_userInfos.value(m_authUserID).userKey;
}

QString UserManager::authenticatedApplUsername() const
{
    return m_userInfos.value(m_authUserID).applUsername;
}

QString UserManager::authenticatedUsername() const
{
    return m_userInfos.value(m_authUserID).username;
}

QString UserManager::authenticatedPassword() const
{
    return m_userInfos.value(m_authUserID).password;
}

bool UserManager::authenticate(const QString& userKey, const QString& password)
{
    const int id = getUserID(userKey);
    // An empty key also ends here, as getUserID answers -1 for it; the cast below therefore sees
    // only ids taken from the table.
    if (id < 0) {
        TQ_LOG(2) << L"tq::UserManager::authenticate - unknown user key";
        return false;
    }
    return authenticate(static_cast<tq::EUserID>(id), password);
}

bool UserManager::authenticate(tq::EUserID id, const QString& password)
{
    if (!checkApplPassword(id, password)) {
        TQ_LOG(2) << L"tq::UserManager::authenticate - refused for user " << int(id);
        return false;
    }
    m_authUserID = id;
    TQ_LOG(1) << L"tq::UserManager::authenticate - logged on: " << m_userInfos.value(id).applUsername;
    return true;
}

bool UserManager::isAdmin() const
{
    return isUserAdmin(static_cast<tq::EUserID>(m_authUserID));
}

bool UserManager::isOwner() const
{
    return isUserOwner(static_cast<tq::EUserID>(m_authUserID));
}

bool UserManager::isUserAdmin(const QString& userKey) const
{
    const int id = getUserID(userKey);
    return id >= 0 && isUserAdmin(static_cast<tq::EUserID>(id));
}

bool UserManager::isUserAdmin(tq::EUserID id) const
{
    const auto it = m_userInfos.constFind(id);
    return it != m_userInfos.constEnd() && it->administrator;
}

bool UserManager::isUserOwner(const QString& userKey) const
{
    const int id = getUserID(userKey);
    return id >= 0 && isUserOwner(static_cast<tq::EUserID>(id));
}

bool UserManager::isUserOwner(tq::EUserID id) const
{
    const auto it = m_userInfos.constFind(id);
    // The level in the record decides, not the id it is stored under.
    return it != m_userInfos.constEnd() && it->level >= eOwner;
}

UserInfo UserManager::getUserInfo(const QString& userKey) const
{
    const int id = getUserID(userKey);
    return id >= 0 ? m_userInfos.value(id) : UserInfo();
}

UserInfo UserManager::getUserInfo(tq::EUserID id) const
{
    return m_userInfos.value(id);
}

QList<UserInfo> UserManager::getUserInfos() const
{
    // QMap iterates in ascending key order.
    return m_userInfos.values();
}

int UserManager::getAuthUserIndex() const
{
    const QList<int> ids = m_userInfos.keys();
    // keys() has the same ascending order as values(), so the position fits the list of
    // getUserInfos(). With the ids 0, 10 and 20 and user 10 logged on, the result is 1.
    return ids.indexOf(m_authUserID);
}

bool UserManager::changePassword(tq::EUserID id, const QString& oldPassword, const QString& newPassword)
{
    const auto it = m_userInfos.constFind(id);
    if (it == m_userInfos.constEnd()) {
        TQ_LOG(2) << L"tq::UserManager::changePassword - unknown user " << int(id);
        return false;
    }
    // Tested before the old password, so a user without this right is refused even with the
    // correct one. setApplPassword does not look at the flag.
    if (!it->changeable) {
        TQ_LOG(2) << L"tq::UserManager::changePassword - the password of this user cannot be changed: "
                  << it->applUsername;
        return false;
    }
    if (!checkApplPassword(id, oldPassword)) {
        TQ_LOG(2) << L"tq::UserManager::changePassword - current password refused for " << it->applUsername;
        return false;
    }
    return setApplPassword(id, newPassword);
}

bool UserManager::setPassword(const QString& userKey, const QString& password)
{
    const int id = getUserID(userKey);
    return id >= 0 && setPassword(static_cast<tq::EUserID>(id), password);
}

bool UserManager::setPassword(tq::EUserID id, const QString& password)
{
    auto it = m_userInfos.find(id);
    if (it == m_userInfos.end())
        return false;
    // The camera password is stored as given, because getPassword and authenticatedPassword hand
    // it out again; only the application password is hashed.
    it->password = password;
    writeUsers();
    return true;
}

bool UserManager::setApplPassword(tq::EUserID id, const QString& password)
{
    auto it = m_userInfos.find(id);
    if (it == m_userInfos.end())
        return false;
    const QString form = storedApplPassword(password);
    // An empty form for a non-empty password means that hashing failed. Stored, it would read as
    // "no password" and let an empty text log on, so the record is left untouched.
    if (!password.isEmpty() && form.isEmpty()) {
        TQ_LOG(3) << L"tq::UserManager::setApplPassword - the password could not be protected; kept the old one";
        return false;
    }
    it->applPassword = form;
    TQ_LOG(1) << L"tq::UserManager::setApplPassword - password changed for " << it->applUsername;
    // Comes after the change to the record, since writeUsers takes no argument and has to find the
    // new form in the table.
    writeUsers();
    return true;
}

int UserManager::getUserID(const QString& userKey) const
{
    // The userKey of a default record is empty, so without this test an empty key could find such
    // a user.
    if (userKey.isEmpty())
        return -1;
    // The search runs in ascending id order and compares case-sensitively; if two users had the
    // same key, the lower id would win.
    for (auto it = m_userInfos.constBegin(); it != m_userInfos.constEnd(); ++it) {
        if (it->userKey == userKey)
            return it.key();
    }
    return -1;
}

QString UserManager::getUserKey(tq::EUserID id) const
{
    return m_userInfos.value(id).userKey;
}

QString UserManager::getApplUsername(tq::EUserID id) const
{
    return m_userInfos.value(id).applUsername;
}

QString UserManager::getApplPassword(tq::EUserID id) const
{
    return m_userInfos.value(id).applPassword;
}

QString UserManager::getUsername(tq::EUserID id) const
{
    return m_userInfos.value(id).username;
}

QString UserManager::getPassword(tq::EUserID id) const
{
    return m_userInfos.value(id).password;
}

bool UserManager::checkApplPassword(int id, const QString& password) const
{
    const auto it = m_userInfos.constFind(id);
    if (it == m_userInfos.constEnd())
        return false;
    if (it->applPassword.isEmpty())
        return password.isEmpty();
    return SecretStore::verifyPassword(it->applPassword, password);
}

QString UserManager::storedApplPassword(const QString& clearPassword)
{
    if (clearPassword.isEmpty())
        return QString();
    return SecretStore::hashPassword(clearPassword);
}

// Tries the forms from the most recognisable to the least: empty, hash, sealed, and Base64 for
// whatever is left. *form is written only where true is returned, so a caller can keep its earlier
// value on failure.
bool UserManager::applPasswordFromStore(const QString& stored, QString* form)
{
    if (!form)
        return false;
    if (stored.isEmpty()) {
        form->clear();
        return true;
    }
    // Taken over unchanged: a hash of the hash would no longer match the user's password.
    if (SecretStore::isPasswordHash(stored)) {
        *form = stored;
        return true;
    }
    if (SecretStore::isProtected(stored)) {
        // A sealed value (reversible form): keep only its hash.
        QString clear;
        if (!SecretStore::unprotect(stored, &clear)) {
            TQ_LOG(2) << L"tq::UserManager::applPasswordFromStore - sealed password cannot be opened";
            return false;
        }
        const QString hashed = storedApplPassword(clear);
        // An empty clear text is valid and gives an empty form, meaning no password; an empty hash
        // of a non-empty text is a failure.
        if (!clear.isEmpty() && hashed.isEmpty())
            return false;
        *form = hashed;
        return true;
    }
    // The older form: Base64 of the password's UTF-8 bytes.
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(stored.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The abort option makes the decoder refuse foreign characters instead of skipping them, which
    // would yield a different password. As an example, "YWJj" decodes to "abc", and the hash of
    // "abc" goes into *form.
    if (!decoded || stored.contains(QLatin1Char('$'))) {
        TQ_LOG(2) << L"tq::UserManager::applPasswordFromStore - unreadable stored password";
        return false;
    }
    const QString clear = QString::fromUtf8(*decoded);
    const QString hashed = storedApplPassword(clear);
    if (!clear.isEmpty() && hashed.isEmpty())
        return false;
    *form = hashed;
    return true;
}

} // namespace tq
