/*
 * Builds the user list from a fixed table, lays the stored passwords over it and writes the list
 * back on request. Both directions work on m_userInfos, which the constructor fills through
 * readUsers. A stored value that cannot be read travels through that map behind a marker, so
 * writeUsers has to strip the marker again.
 */
#include "core/OrvaneUsers.h"

#include "appsettings/ApplDefaults.h"
#include "appsettings/ApplSettings.h"
#include "LogQt.h"

namespace {

// A stored value that cannot be read is kept behind this marker: it never
// verifies as a password, and the next write puts the value back as it was,
// so nothing of it is lost.
const QLatin1String kLockedMarker("!locked:");

struct UserRow
{
    int level;
    const char* key;
    const char* name;
    bool administrator;
    const char* icon;
};

// The names are marked for translation in the context QObject because readUsers looks them up with
// QObject::tr; under another context they would stay untranslated.
const UserRow kUsers[] = {
    { tq::eGuest, "ugmivdl", QT_TRANSLATE_NOOP("QObject", "Guest"), false, ":/logon/logon_guest.png" },
    { tq::eUser, "qvjyjt", QT_TRANSLATE_NOOP("QObject", "User"), false, ":/logon/logon_user.png" },
    { tq::eOwner, "watmn", QT_TRANSLATE_NOOP("QObject", "Owner"), false, ":/logon/logon_owner.png" },
    { tq::eAdministrator, "vequd", QT_TRANSLATE_NOOP("QObject", "Administrator"), true, ":/logon/logon_admin.png" },
};

} // namespace

OrvaneUsers::OrvaneUsers(QObject* parent)
    : tq::UserManager(parent)
{
    readUsers();
}

OrvaneUsers::~OrvaneUsers() = default;

void OrvaneUsers::readUsers()
{
    const QString factoryPassword = tq::ApplDefaults::factoryPassword();
    for (const UserRow& row : kUsers) {
        // Each user starts with the factory password, so one without a stored value keeps it.
        m_userInfos.insert(row.level,
                           tq::UserInfo(row.level, QString::fromLatin1(row.key), QObject::tr(row.name), QString(),
                                        QStringLiteral("admin"), factoryPassword, true, true, row.administrator,
                                        false, QString::fromLatin1(row.icon)));
    }

    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupAuthentication);
    for (auto it = m_userInfos.begin(); it != m_userInfos.end(); ++it) {
        if (!settings.contains(it->userKey))
            continue;
        const QString stored = settings.value(it->userKey).toString();
        QString form;
        if (tq::UserManager::applPasswordFromStore(stored, &form)) {
            it->applPassword = form;
        } else {
            TQ_LOG(2) << L"OrvaneUsers::readUsers - the stored password of " << it->applUsername
                      << L" cannot be read; the user cannot log on until a new password is set";
            // A stored text abc becomes !locked:abc here, and writeUsers cuts the eight marker
            // characters off to store abc again.
            it->applPassword = kLockedMarker + stored;
        }
    }
    settings.endGroup();
}

void OrvaneUsers::writeUsers()
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupAuthentication);
    for (auto it = m_userInfos.constBegin(); it != m_userInfos.constEnd(); ++it) {
        const QString& form = it->applPassword;
        // Without the cut the marker itself would end up in the settings.
        settings.setValue(it->userKey, form.startsWith(kLockedMarker) ? form.mid(kLockedMarker.size()) : form);
    }
    settings.endGroup();
}

bool OrvaneUsers::isLocked(tq::EUserID id) const
{
    return m_userInfos.value(id).applPassword.startsWith(kLockedMarker);
}
