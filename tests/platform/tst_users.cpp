/*
 * Tests user handling through FourUsers, a small user manager with its records in memory and the
 * application passwords in one settings group. Constructing it reads the stored values, and a
 * successful setter calls writeUsers(), so a second FourUsers on the same settings acts as a
 * restart. init() empties the settings before each test, which therefore starts with four users
 * without passwords and the guest logged in. Login, rights, stored password forms and the number
 * of writes are checked on top of that.
 */
#include "support/TestEnvironment.h"

#include "appsettings/ApplSettings.h"
#include "basis/SecretStore.h"
#include "guitools/UserManager.h"
#include "support/LogCapture.h"

#include <QFile>

// A user manager as the application builds it: four users, passwords kept
// in the settings group of the authentication.
class FourUsers : public tq::UserManager
{
public:
    // Called here and not left to the base constructor, where a virtual call would not reach this
    // override.
    FourUsers() { readUsers(); }

    // Rebuilds the records with empty passwords and then lays the stored values over them. A user
    // without a key in the settings keeps the empty password.
    void readUsers() override
    {
        const char* keys[] = { "ugmivdl", "qvjyjt", "watmn", "vequd" };
        const char* names[] = { "Guest", "User", "Owner", "Administrator" };
        m_userInfos.clear();
        // The id is the map key and also indexes both arrays, so these must keep the same order.
        // rightsPerUser() counts on it too: id 2 is the owner, id 3 the administrator.
        for (int id = 0; id < 4; ++id)
            m_userInfos.insert(id, tq::UserInfo(id, keys[id], names[id], QString(), "admin", "factory", true, true,
                                                id == 3, false, ":/logon/logon_guest.png"));
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupAuthentication);
        // Iterates by non-const reference, since the converted password has to land in the record
        // inside the map.
        for (tq::UserInfo& info : m_userInfos) {
            if (!settings.contains(info.userKey))
                continue;
            QString form;
            if (applPasswordFromStore(settings.value(info.userKey).toString(), &form))
                info.applPassword = form;
            else
                unreadable.append(info.userKey);
        }
    }

    // Writes applPassword exactly as the record holds it, so hashing has to be done by then. Users
    // without a password get an empty value, not a missing key. qAsConst keeps the loop from
    // detaching the container.
    void writeUsers() override
    {
        ++writes;
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupAuthentication);
        for (const tq::UserInfo& info : qAsConst(m_userInfos))
            settings.setValue(info.userKey, info.applPassword);
    }

    // Counts calls of writeUsers(), so a test can tell that a refused change wrote nothing.
    int writes = 0;
    // Keys whose stored value applPasswordFromStore() refused. readUsers() appends to the list and
    // does not clear it.
    QStringList unreadable;
};

class TestUsers : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void defaultRecord();
    void tableInAscendingOrder();
    void authenticate_data();
    void authenticate();
    void authenticateByKey();
    void rightsPerUser_data();
    void rightsPerUser();
    void passwordsNeverStoredInTheClear();
    void olderBase64FormIsReadAndReplaced();
    void unreadableStoredValue();
    void changePassword();
    void settersWriteTheUsers();
};

// Settings outlast a test function; without this the next FourUsers would read the passwords of
// the test before.
void TestUsers::init()
{
    tq::ApplSettings settings;
    settings.clear();
}

void TestUsers::defaultRecord()
{
    const tq::UserInfo info;
    QCOMPARE(info.level, 0);
    QVERIFY(info.userKey.isEmpty() && info.applUsername.isEmpty() && info.applPassword.isEmpty());
    QVERIFY(info.username.isEmpty() && info.password.isEmpty() && info.icon.isEmpty());
    QVERIFY(!info.enabled && !info.changeable && !info.administrator && !info.hidden);
}

void TestUsers::tableInAscendingOrder()
{
    FourUsers users;
    QStringList keys;
    for (const tq::UserInfo& info : users.getUserInfos())
        keys.append(info.userKey);
    // This order follows the ids 0 to 3 and is not alphabetical, so a table sorted by key would
    // fail here.
    QCOMPARE(keys, QStringList({ "ugmivdl", "qvjyjt", "watmn", "vequd" }));
    QCOMPARE(users.authenticatedUserID(), tq::eGuest);
    users.setUserID(tq::eOwner);
    QCOMPARE(users.getAuthUserIndex(), 2);
    QCOMPARE(users.authenticatedUserKey(), QStringLiteral("watmn"));
    QCOMPARE(users.authenticatedApplUsername(), QStringLiteral("Owner"));
    QCOMPARE(users.authenticatedUsername(), QStringLiteral("admin"));
    QCOMPARE(users.getUserID("vequd"), 3);
    // Keys are compared with case, and an unknown one gives -1.
    QCOMPARE(users.getUserID("Vequd"), -1);
    // An unknown key yields a default record. Its level 0 equals the guest's id, so the empty
    // userKey is what tells the two apart.
    QCOMPARE(users.getUserInfo("nobody").level, 0);
    QVERIFY(users.getUserInfo("nobody").userKey.isEmpty());
    // An unknown id changes nothing.
    users.setUserID(static_cast<tq::EUserID>(7));
    QCOMPARE(users.authenticatedUserID(), tq::eOwner);
}

void TestUsers::authenticate_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    // An empty stored value means no password: it accepts the empty text and refuses anything
    // else.
    QTest::newRow("no password, empty text") << "" << "" << true;
    QTest::newRow("no password, some text") << "" << "x" << false;
    QTest::newRow("right password") << "Ba7-secret" << "Ba7-secret" << true;
    QTest::newRow("wrong password") << "Ba7-secret" << "ba7-secret" << false;
    QTest::newRow("empty text for a password") << "Ba7-secret" << "" << false;
    QTest::newRow("unicode") << QStringLiteral("Grüße-∑") << QStringLiteral("Grüße-∑") << true;
}

void TestUsers::authenticate()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    FourUsers users;
    QVERIFY(users.setApplPassword(tq::eOwner, stored));
    // Starts from a user other than the one logging in, so the last check can tell a switch to the
    // owner from a refused login that leaves the current user in place.
    users.setUserID(tq::eUser);
    QCOMPARE(users.authenticate(tq::eOwner, typed), accepted);
    QCOMPARE(users.authenticatedUserID(), accepted ? tq::eOwner : tq::eUser);
}

void TestUsers::authenticateByKey()
{
    FourUsers users;
    QVERIFY(users.setApplPassword(tq::eAdministrator, "root-pw"));
    // The password is empty on purpose: an unknown user looked up as a default record has an empty
    // password too, and must still be refused. The same goes for the empty key and for id 9.
    QVERIFY(!users.authenticate(QStringLiteral("unknown"), QString()));
    QVERIFY(!users.authenticate(QString(), QString()));
    QVERIFY(!users.authenticate(static_cast<tq::EUserID>(9), QString()));
    QCOMPARE(users.authenticatedUserID(), tq::eGuest);
    QVERIFY(users.authenticate(QStringLiteral("vequd"), "root-pw"));
    QCOMPARE(users.authenticatedUserID(), tq::eAdministrator);
}

void TestUsers::rightsPerUser_data()
{
    QTest::addColumn<int>("user");
    QTest::addColumn<bool>("admin");
    QTest::addColumn<bool>("owner");
    QTest::newRow("guest") << 0 << false << false;
    QTest::newRow("user") << 1 << false << false;
    QTest::newRow("owner") << 2 << false << true;
    // The administrator counts as owner as well, but the owner not as administrator.
    QTest::newRow("administrator") << 3 << true << true;
}

void TestUsers::rightsPerUser()
{
    QFETCH(int, user);
    QFETCH(bool, admin);
    QFETCH(bool, owner);
    FourUsers users;
    users.setUserID(static_cast<tq::EUserID>(user));
    QCOMPARE(users.isAdmin(), admin);
    QCOMPARE(users.isOwner(), owner);
    // The rights are asked twice, for the current user and by key; both ways must agree.
    const QString key = users.getUserKey(static_cast<tq::EUserID>(user));
    QCOMPARE(users.isUserAdmin(key), admin);
    QCOMPARE(users.isUserOwner(key), owner);
    QVERIFY(!users.isUserAdmin(QStringLiteral("unknown")));
}

void TestUsers::passwordsNeverStoredInTheClear()
{
    const QString secret = QStringLiteral("Zebra-4711");
    // Begins before the password is set, so that lines logged while setting and checking it are
    // captured too.
    orvanetest::LogCapture log(1);
    {
        FourUsers users;
        QVERIFY(users.setApplPassword(tq::eOwner, secret));
        QVERIFY(users.getApplPassword(tq::eOwner) != secret);
        QVERIFY(tq::SecretStore::isPasswordHash(users.getApplPassword(tq::eOwner)));
        QVERIFY(users.authenticate(tq::eOwner, secret));
    }
    QString fileName;
    {
        tq::ApplSettings settings;
        fileName = settings.fileName();
        settings.beginGroup(tq::kGroupAuthentication);
        // Every user has a value, the ones without password an empty one.
        QCOMPARE(settings.childKeys().size(), 4);
        QVERIFY(settings.value("ugmivdl").toString().isEmpty());
    }
    // Reads the raw bytes instead of going through the settings, to see what really reached the
    // disk.
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(!content.contains(secret.toUtf8()));
    // Base64 is merely another spelling of the text, and the form that older settings used, so it
    // must not appear either.
    QVERIFY(!content.contains(secret.toUtf8().toBase64()));
    for (const QString& line : log.lines())
        QVERIFY2(!line.contains(secret), qPrintable(line));

    // After a restart the stored form still checks the password.
    FourUsers restarted;
    // Differs from the password in the case of its first letter alone.
    QVERIFY(!restarted.authenticate(tq::eOwner, "zebra-4711"));
    QVERIFY(restarted.authenticate(tq::eOwner, secret));
    // This user was written with an empty value, which must come back as "no password" after the
    // restart.
    QVERIFY(restarted.authenticate(tq::eUser, QString()));
}

void TestUsers::olderBase64FormIsReadAndReplaced()
{
    {
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupAuthentication);
        // Builds the older form, the Base64 of the UTF-8 text. The enclosing block ends before
        // FourUsers is built, so the value is in place when its constructor reads.
        settings.setValue("watmn", QString::fromLatin1(QStringLiteral("alt-Passwort").toUtf8().toBase64()));
    }
    FourUsers users;
    QVERIFY(users.unreadable.isEmpty());
    QVERIFY(users.authenticate(tq::eOwner, "alt-Passwort"));
    // writeUsers() copies the record unchanged, so finding a hash in the settings shows that the
    // old form was converted in memory beforehand.
    users.writeUsers();
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupAuthentication);
    QVERIFY(tq::SecretStore::isPasswordHash(settings.value("watmn").toString()));
}

void TestUsers::unreadableStoredValue()
{
    // Preset so that a refused value can be seen to leave the output alone. An empty value, by
    // contrast, is accepted and clears it.
    QString form = "kept";
    QVERIFY(!tq::UserManager::applPasswordFromStore(QStringLiteral("$orv1$broken"), &form));
    QVERIFY(!tq::UserManager::applPasswordFromStore(QStringLiteral("not base64 !"), &form));
    QCOMPARE(form, QStringLiteral("kept"));
    QVERIFY(tq::UserManager::applPasswordFromStore(QString(), &form));
    QVERIFY(form.isEmpty());

    // A value sealed with the reversible protection is taken as its hash.
    QString sealed;
    // protect() is reversible, so the text can be recovered and hashed. The result is checked with
    // verifyPassword() rather than compared with a fixed string.
    QVERIFY(tq::SecretStore::protect(QStringLiteral("sealed-pw"), &sealed));
    QVERIFY(tq::UserManager::applPasswordFromStore(sealed, &form));
    QVERIFY(tq::SecretStore::verifyPassword(form, QStringLiteral("sealed-pw")));
}

void TestUsers::changePassword()
{
    FourUsers users;
    QVERIFY(users.setApplPassword(tq::eUser, "first-pw"));
    // setApplPassword() has already written once, so the checks below compare with this count and
    // not with 0.
    const int writes = users.writes;
    QVERIFY(!users.changePassword(tq::eUser, "wrong", "second-pw"));
    QCOMPARE(users.writes, writes);
    QVERIFY(users.authenticate(tq::eUser, "first-pw"));

    QVERIFY(users.changePassword(tq::eUser, "first-pw", "second-pw"));
    QCOMPARE(users.writes, writes + 1);
    QVERIFY(!users.authenticate(tq::eUser, "first-pw"));
    QVERIFY(users.authenticate(tq::eUser, "second-pw"));
    // Back to no password.
    QVERIFY(users.changePassword(tq::eUser, "second-pw", QString()));
    QVERIFY(users.authenticate(tq::eUser, QString()));
    // An unknown id is refused although the old password given is empty, which would fit a user
    // without one.
    QVERIFY(!users.changePassword(static_cast<tq::EUserID>(5), QString(), "x"));
}

void TestUsers::settersWriteTheUsers()
{
    FourUsers users;
    QVERIFY(users.setPassword(QStringLiteral("qvjyjt"), "cam-pw"));
    QCOMPARE(users.writes, 1);
    // This is the record's other password, separate from applPassword, and it comes back as given
    // instead of as a hash.
    QCOMPARE(users.getPassword(tq::eUser), QStringLiteral("cam-pw"));
    QVERIFY(users.setPassword(tq::eGuest, "guest-cam"));
    QVERIFY(users.setApplPassword(tq::eGuest, "g"));
    QCOMPARE(users.writes, 3);
    QVERIFY(!users.setPassword(QStringLiteral("nobody"), "x"));
    // Ids run from 0 to 3, so 4 is the first one past the end. Refused calls leave the count at 3.
    QVERIFY(!users.setApplPassword(static_cast<tq::EUserID>(4), "x"));
    QCOMPARE(users.writes, 3);
}

ORVANE_TEST_MAIN(TestUsers)
#include "tst_users.moc"
