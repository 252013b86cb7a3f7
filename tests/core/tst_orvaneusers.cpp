/*
 * Checks how OrvaneUsers loads, verifies and stores one password per user in the application
 * settings. The settings are the state shared by the tests, so init() empties the authentication
 * group before each one. Most tests prepare stored values or set a password, then build a new
 * OrvaneUsers to see what a restart would read. Stored values must therefore be in place before
 * the object is constructed.
 */
#include "appsettings/ApplSettings.h"
#include "core/OrvaneUsers.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"

#include <QFile>

namespace {

// Reads the raw stored text, bypassing OrvaneUsers, so a test can see the format itself. A missing
// key gives an empty string.
QString stored(const QString& key)
{
    tq::ApplSettings settings;
    return settings.value(QStringLiteral("%1/%2").arg(tq::kGroupAuthentication, key)).toString();
}

void store(const QString& key, const QString& value)
{
    tq::ApplSettings settings;
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupAuthentication, key), value);
}

QByteArray settingsFile()
{
    tq::ApplSettings settings;
    // Pending changes may still be in memory, so they are written out before the file is read from
    // disk.
    settings.sync();
    QFile file(settings.fileName());
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

class TestOrvaneUsers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fourUsersOnEmptySettings();
    void writeUsersStoresOneValuePerUser();
    void passwordSurvivesRestartAndIsNeverInClear();
    void legacyValueReadAndUpgraded();
    void corruptValueLocksTheUser();
};

// Qt Test calls this before every test function. Without it a password stored by one test would
// still be there for the next.
void TestOrvaneUsers::init()
{
    tq::ApplSettings settings;
    settings.remove(tq::kGroupAuthentication);
}

void TestOrvaneUsers::fourUsersOnEmptySettings()
{
    OrvaneUsers users;
    const QList<tq::UserInfo> infos = users.getUserInfos();
    QCOMPARE(infos.size(), 4);
    const QStringList keys{ "ugmivdl", "qvjyjt", "watmn", "vequd" };
    const QStringList names{ "Guest", "User", "Owner", "Administrator" };
    const QStringList icons{ ":/logon/logon_guest.png", ":/logon/logon_user.png", ":/logon/logon_owner.png",
                             ":/logon/logon_admin.png" };
    for (int i = 0; i < 4; ++i) {
        // The level is also the position in the list, so reordering the users would break lookups
        // by level.
        QCOMPARE(infos.at(i).level, i);
        QCOMPARE(infos.at(i).userKey, keys.at(i));
        QCOMPARE(infos.at(i).applUsername, names.at(i));
        QCOMPARE(infos.at(i).icon, icons.at(i));
        QVERIFY(infos.at(i).applPassword.isEmpty());
        QCOMPARE(infos.at(i).username, QStringLiteral("admin"));
        QCOMPARE(infos.at(i).password, QStringLiteral("qalvur"));
        QCOMPARE(infos.at(i).administrator, i == 3);
        // A pixmap is null when its path doesn't resolve, so this also proves that the icons are
        // in the program's resources.
        QVERIFY(!QPixmap(infos.at(i).icon).isNull());
    }
    // With no stored value the password is empty, and the empty string is accepted.
    QVERIFY(users.authenticate(tq::eOwner, QString()));
}

void TestOrvaneUsers::writeUsersStoresOneValuePerUser()
{
    OrvaneUsers users;
    users.writeUsers();
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupAuthentication);
    // Four keys in total and each of the four names present means that nothing else is written to
    // the group. Users without a password get a value too.
    QCOMPARE(settings.childKeys().size(), 4);
    for (const char* key : { "ugmivdl", "qvjyjt", "watmn", "vequd" })
        QVERIFY(settings.contains(key));
}

void TestOrvaneUsers::passwordSurvivesRestartAndIsNeverInClear()
{
    orvanetest::LogCapture log(1);
    {
        // The scope destroys this object before the file is read. writeUsers() is not called, so
        // the new password has to reach the settings without it.
        OrvaneUsers users;
        QVERIFY(users.setApplPassword(tq::eOwner, QStringLiteral("Tr0ub4dor")));
    }
    const QByteArray file = settingsFile();
    QVERIFY(!file.contains("Tr0ub4dor"));
    // Base64 is the older stored form, which is readable by anyone who decodes it, so it must not
    // appear either.
    QVERIFY(!file.contains(QByteArray("Tr0ub4dor").toBase64()));
    for (const QString& line : log.lines())
        QVERIFY(!line.contains(QStringLiteral("Tr0ub4dor")));

    OrvaneUsers again;
    QVERIFY(again.authenticate(tq::eOwner, QStringLiteral("Tr0ub4dor")));
    QVERIFY(!again.authenticate(tq::eOwner, QStringLiteral("tr0ub4dor")));
    // Setting the owner's password leaves the other user's empty.
    QVERIFY(again.getApplPassword(tq::eUser).isEmpty());
    QVERIFY(again.authenticate(tq::eUser, QString()));
}

void TestOrvaneUsers::legacyValueReadAndUpgraded()
{
    // Stores the older form, plain Base64 of the password, as an existing installation would have
    // it.
    store(QStringLiteral("watmn"), QString::fromLatin1(QByteArray("old secret").toBase64()));
    OrvaneUsers users;
    QVERIFY(users.authenticate(tq::eOwner, QStringLiteral("old secret")));
    users.writeUsers();
    // Only the prefix is compared, because the rest of an Argon2 string holds parameters, salt and
    // hash. Loading accepts the old form, and after writeUsers() the new one is in place.
    QVERIFY(stored(QStringLiteral("watmn")).startsWith(QStringLiteral("$argon2")));
    OrvaneUsers again;
    QVERIFY(again.authenticate(tq::eOwner, QStringLiteral("old secret")));
}

void TestOrvaneUsers::corruptValueLocksTheUser()
{
    // The capture comes before the construction below, since the warning is logged while the users
    // are being read.
    orvanetest::LogCapture log(2);
    // The percent sign is not in the Base64 alphabet and the Argon2 prefix is missing, so the
    // value fits neither stored form.
    store(QStringLiteral("qvjyjt"), QStringLiteral("%%corrupt%%"));
    OrvaneUsers users;
    QVERIFY(users.isLocked(tq::eUser));
    // A missing value lets the empty password in, but an unreadable one must not, or damaging the
    // settings would open the account. Both overloads, by level and by key, have to refuse.
    QVERIFY(!users.authenticate(tq::eUser, QString()));
    QVERIFY(!users.authenticate(QStringLiteral("qvjyjt"), QString()));
    QVERIFY(log.contains(QStringLiteral("[W] OrvaneUsers::readUsers - the stored password of User cannot be read")));
    for (const QString& line : log.lines())
        QVERIFY(!line.contains(QStringLiteral("corrupt")));

    // Writing the users keeps the unreadable value as it was.
    users.writeUsers();
    QCOMPARE(stored(QStringLiteral("qvjyjt")), QStringLiteral("%%corrupt%%"));

    // A new password unlocks the user.
    QVERIFY(users.setApplPassword(tq::eUser, QStringLiteral("fresh")));
    QVERIFY(!users.isLocked(tq::eUser));
    // A second object shows that the new password replaced the unreadable value in the settings,
    // not just in memory.
    OrvaneUsers again;
    QVERIFY(again.authenticate(tq::eUser, QStringLiteral("fresh")));
}

ORVANE_TEST_MAIN(TestOrvaneUsers)
#include "tst_orvaneusers.moc"
