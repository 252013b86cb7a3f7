/*
 * Tests how secrets are sealed for the settings, how the key file behind them is made and judged,
 * and how passwords are hashed and checked. Sealing makes the key at first need, and opening a
 * value needs that same key. The tests share one key file and one settings file with no reset in
 * between, so a test that moves, damages or swaps the key has to put the original back. Failing
 * calls are given an output that already holds a text, which shows whether they leave it alone.
 */
#include "appsettings/ApplSettings.h"
#include "basis/SecretStore.h"
#include "support/FakeFilePermissions.h"
#include "support/FatImageMount.h"
#include "support/KeyFileChange.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QScopeGuard>

#include <cerrno>
#include <sys/stat.h>

#include <sodium.h>

namespace {

// A hash of the password made at the given cost (the program's own hashes
// use libsodium's interactive limits).
QString hashAt(const QByteArray& password, unsigned long long passes, size_t memoryBytes)
{
    char hash[crypto_pwhash_STRBYTES];
    // A result other than 0 means that no hash was made, for instance for want of memory. The
    // empty string returned then is caught by the test that uses the row.
    if (crypto_pwhash_str(hash, password.constData(), size_t(password.size()), passes, memoryBytes) != 0)
        return QString();
    return QString::fromLatin1(hash);
}

} // namespace

class TestSecretStore : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void keyFileIsPrivate();
    void storedValueRevealsNothing();
    void legacyBase64IsRead();
    void unreadableValues_data();
    void unreadableValues();
    void foreignKeyIsUnreadable();
    void damagedKeyIsNeverReplaced();
    void keyStateTellsWhatTheStartFinds_data();
    void keyStateTellsWhatTheStartFinds();
    void heldCreationMakesNoKey();
    void keyNotTheUsersAloneIsNeverUsed_data();
    void keyNotTheUsersAloneIsNeverUsed();
    void keyOnAStickMountedForEveryUser();
    void passwordHashes();
    void costlierHashesAreRefusedUnchecked_data();
    void costlierHashesAreRefusedUnchecked();
};

// The empty secret must still give a sealed value that is recognised as one. The dash and the sum
// sign lie outside Latin-1, so a conversion through it would lose them.
void TestSecretStore::roundTrip_data()
{
    QTest::addColumn<QString>("secret");
    QTest::newRow("plain") << "meins123";
    QTest::newRow("empty") << "";
    QTest::newRow("unicode") << QStringLiteral("Pässwört – ∑");
}

void TestSecretStore::roundTrip()
{
    QFETCH(QString, secret);
    QString stored;
    QVERIFY(tq::SecretStore::protect(secret, &stored));
    QVERIFY(tq::SecretStore::isProtected(stored));
    // Starting from another text matters for the empty secret: a call that wrote nothing would
    // otherwise pass.
    QString clear = "garbage";
    QVERIFY(tq::SecretStore::unprotect(stored, &clear));
    QCOMPARE(clear, secret);

    // The same secret sealed twice must differ, so equal passwords cannot be told from their
    // stored values.
    QString again;
    QVERIFY(tq::SecretStore::protect(secret, &again));
    QVERIFY(again != stored);
}

void TestSecretStore::keyFileIsPrivate()
{
    QString stored;
    // The key is made at the first seal, so something has to be sealed before the file can be
    // looked at.
    QVERIFY(tq::SecretStore::protect("x", &stored));
    const QFileInfo key(tq::SecretStore::keyFilePath());
    QVERIFY(key.exists());
    // The key must lie below the root of the test environment, or the tests would work on the key
    // of the user who runs them.
    QVERIFY(key.absoluteFilePath().startsWith(orvanetest::TestEnvironment::current()->root()));
    // The mask keeps just the read and write bits of group and others. Mode 0600 leaves nothing of
    // them, whereas 0644 would leave two and fail.
    QCOMPARE(key.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                  | QFileDevice::WriteOther),
             QFileDevice::Permissions());
}

void TestSecretStore::storedValueRevealsNothing()
{
    const QString secret = QStringLiteral("TopSecretPassword");
    QString stored;
    QVERIFY(tq::SecretStore::protect(secret, &stored));
    {
        // The inner block ends the settings object, so the value has been written before the file
        // is opened.
        tq::ApplSettings settings;
        settings.setValue("Mail/password", stored);
    }
    tq::ApplSettings settings;
    QFile file(settings.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // Finding the start of the sealed value proves that it reached the file; without that, the two
    // checks below would pass on an empty one.
    QVERIFY(content.contains(stored.left(10).toLatin1()));
    QVERIFY(!content.contains(secret.toUtf8()));
    // Base64 is looked for too, as it can be turned back without any key.
    QVERIFY(!content.contains(secret.toUtf8().toBase64()));
}

// A value without a seal is taken as base64, here "YWRtaW4=" for "admin". It opens, but
// isProtected still tells it apart from a sealed one.
void TestSecretStore::legacyBase64IsRead()
{
    QString clear;
    QVERIFY(tq::SecretStore::unprotect(QString::fromLatin1(QByteArray("admin").toBase64()), &clear));
    QCOMPARE(clear, QStringLiteral("admin"));
    QVERIFY(!tq::SecretStore::isProtected(QString::fromLatin1(QByteArray("admin").toBase64())));
}

void TestSecretStore::unreadableValues_data()
{
    QTest::addColumn<QString>("stored");
    QString sealed;
    // Sealed with the key in use, so the rows made from it fail because of their damage and not
    // because of a foreign key.
    tq::SecretStore::protect("abcdef", &sealed);
    QString tampered = sealed;
    // An A becomes B and anything else becomes A, so the character changes whatever it was. Index
    // 10 lies behind the six characters of the prefix, which therefore stays intact.
    tampered[10] = tampered.at(10) == QLatin1Char('A') ? 'B' : 'A';

    QTest::newRow("not base64") << "not*base64!";
    QTest::newRow("truncated sealed") << sealed.left(12);
    QTest::newRow("tampered sealed") << tampered;
    QTest::newRow("sealed prefix only") << "$orv1$";
    // A hash cannot be turned back into its password and must be refused, not taken for an old
    // base64 value.
    QTest::newRow("a password hash") << tq::SecretStore::hashPassword("x");
}

void TestSecretStore::unreadableValues()
{
    QFETCH(QString, stored);
    QString clear = "untouched";
    QVERIFY(!tq::SecretStore::unprotect(stored, &clear));
    QCOMPARE(clear, QStringLiteral("untouched"));
}

// Goes through three situations for one sealed value: a different key, no key, and its own key
// again. That it opens at the end shows that the failures before came from the key and not from
// the value.
void TestSecretStore::foreignKeyIsUnreadable()
{
    QString stored;
    QVERIFY(tq::SecretStore::protect("camera-pass", &stored));
    const QString keyPath = tq::SecretStore::keyFilePath();
    QVERIFY(QFile::rename(keyPath, keyPath + ".mine"));
    // Another user's key: the copied value must not open.
    QString other;
    // With the first key moved aside, this seal makes a new one in its place.
    QVERIFY(tq::SecretStore::protect("y", &other));
    QString clear;
    QVERIFY(!tq::SecretStore::unprotect(stored, &clear));
    // The new key has to go before the first one returns, because QFile::rename does not overwrite
    // an existing file.
    QVERIFY(QFile::remove(keyPath));
    // No key at all: unreadable, and reading creates none.
    QVERIFY(!tq::SecretStore::unprotect(stored, &clear));
    QVERIFY(!QFile::exists(keyPath));
    QVERIFY(QFile::rename(keyPath + ".mine", keyPath));
    QVERIFY(tq::SecretStore::unprotect(stored, &clear));
    QCOMPARE(clear, QStringLiteral("camera-pass"));
}

// Sealing must fail on a key file it cannot use instead of making a fresh one, since a new key
// would leave everything sealed earlier unreadable for good.
void TestSecretStore::damagedKeyIsNeverReplaced()
{
    const QString keyPath = tq::SecretStore::keyFilePath();
    QString stored;
    QVERIFY(tq::SecretStore::protect("z", &stored));
    QFile key(keyPath);
    QVERIFY(key.open(QIODevice::ReadOnly));
    // Kept in memory so that the same bytes can be written back at the end for the tests that
    // follow.
    const QByteArray original = key.readAll();
    key.close();
    QVERIFY(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
    key.write("short");
    key.close();

    QString result = "kept";
    QVERIFY(!tq::SecretStore::protect("w", &result));
    QCOMPARE(result, QStringLiteral("kept"));
    // The five bytes must still be there, so the refused seal has neither replaced nor repaired
    // the file.
    QVERIFY(key.open(QIODevice::ReadOnly));
    QCOMPARE(key.readAll(), QByteArray("short"));
    key.close();

    QVERIFY(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
    key.write(original);
    key.close();
}

// The columns tell whether the texts hold values sealed with the original key, what happens to the
// key file, whether a state sealed with another key is passed beside them, and the expected
// verdict.
void TestSecretStore::keyStateTellsWhatTheStartFinds_data()
{
    QTest::addColumn<bool>("sealedStored");
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("anotherHomesState");
    QTest::addColumn<int>("state");
    // Stands for no change to the key file. The test applies a change only from 0 upwards.
    const int none = -1;
    QTest::newRow("the right key") << true << none << false << int(tq::SecretStore::eKeyUsable);
    QTest::newRow("a fresh home") << false << int(orvanetest::KeyFileChange::eTakenAway) << false
                                  << int(tq::SecretStore::eKeyNotMade);
    // The same loss as in a fresh home, but here sealed values exist, so the key counts as missing
    // and not as never made.
    QTest::newRow("taken away") << true << int(orvanetest::KeyFileChange::eTakenAway) << false
                                << int(tq::SecretStore::eKeyMissing);
    QTest::newRow("damaged") << true << int(orvanetest::KeyFileChange::eDamaged) << false
                             << int(tq::SecretStore::eKeyDamaged);
    // Damage shows in the key file itself, so the verdict is the same with and without sealed
    // values.
    QTest::newRow("damaged, nothing sealed")
        << false << int(orvanetest::KeyFileChange::eDamaged) << false << int(tq::SecretStore::eKeyDamaged);
    QTest::newRow("another computer's") << true << int(orvanetest::KeyFileChange::eAnotherComputers) << false
                                        << int(tq::SecretStore::eKeyForeign);
    // A whole key from elsewhere shows only by failing to open what is sealed. With nothing sealed
    // there is nothing against it, and it counts as usable.
    QTest::newRow("another computer's, nothing sealed")
        << false << int(orvanetest::KeyFileChange::eAnotherComputers) << false << int(tq::SecretStore::eKeyUsable);
    // A cameras' state of another home tells nothing against the key; it
    // tells that one is missing.
    QTest::newRow("the right key, another home's state beside")
        << true << none << true << int(tq::SecretStore::eKeyUsable);
    QTest::newRow("the right key, another home's state alone")
        << false << none << true << int(tq::SecretStore::eKeyUsable);
    QTest::newRow("another computer's, another home's state beside")
        << true << int(orvanetest::KeyFileChange::eAnotherComputers) << true << int(tq::SecretStore::eKeyForeign);
    QTest::newRow("taken away, another home's state alone")
        << false << int(orvanetest::KeyFileChange::eTakenAway) << true << int(tq::SecretStore::eKeyMissing);
}

// The start judges the key by what the program's files hold sealed: a
// settings file (INI, as Qt writes it) and a cameras' state (JSON), one of
// its values damaged on its own.
void TestSecretStore::keyStateTellsWhatTheStartFinds()
{
    QFETCH(bool, sealedStored);
    QFETCH(int, change);
    QFETCH(bool, anotherHomesState);
    QFETCH(int, state);
    orvanetest::KeyFileChange key;
    // Sealed with a key of its own (made anew where none is).
    QList<QByteArray> states;
    if (anotherHomesState) {
        // Taking the key away makes the next seal create another one, which gives a value the
        // original key cannot open. The original is put back before anything else is sealed.
        key.make(orvanetest::KeyFileChange::eTakenAway);
        QString anothers;
        QVERIFY(tq::SecretStore::protect(QStringLiteral("another home's pw"), &anothers));
        states.append("{\"password\":{\"sealed\":\"" + anothers.toLatin1() + "\"}}");
        QVERIFY(key.putBack());
    }
    QString sealed;
    QVERIFY(tq::SecretStore::protect(QStringLiteral("kept pw"), &sealed));
    QString tampered = sealed;
    tampered[12] = tampered.at(12) == QLatin1Char('A') ? 'B' : 'A';
    QList<QByteArray> texts{ "[General]\nName=nothing sealed\n" };
    if (sealedStored) {
        {
            tq::ApplSettings settings;
            // This value opens with no key, not even the right one. The intact value beside it
            // must be enough for the key to be judged usable.
            settings.setValue(QStringLiteral("Orvane/Pass"), tampered);
            settings.setValue(QStringLiteral("Orvane/Other"), sealed);
        }
        QFile file(tq::ApplSettings().fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        texts.append(file.readAll());
        texts.append("{\"password\":{\"sealed\":\"" + sealed.toLatin1() + "\"}}");
    }
    // The change comes after all sealing; made earlier, the values would be sealed with the
    // changed key and tell nothing.
    if (change >= 0)
        key.make(orvanetest::KeyFileChange::EChange(change));
    QCOMPARE(int(tq::SecretStore::keyState(texts, states)), state);
    // Judging changes nothing, nor makes a key.
    QCOMPARE(QFile::exists(tq::SecretStore::keyFilePath()), change != int(orvanetest::KeyFileChange::eTakenAway));
    // Called for the rows without a change as well, and has to succeed there too.
    QVERIFY(key.putBack());
    // Takes both values, the tampered one included, out of the settings that the tests share.
    tq::ApplSettings().remove(QStringLiteral("Orvane"));
}

void TestSecretStore::heldCreationMakesNoKey()
{
    orvanetest::KeyFileChange key;
    key.make(orvanetest::KeyFileChange::eTakenAway);
    // The hold is set on the class and not on an object, so it lasts until it is lifted below.
    tq::SecretStore::holdKeyCreation(true);
    QString stored = QStringLiteral("kept");
    QVERIFY(!tq::SecretStore::protect(QStringLiteral("new"), &stored));
    QByteArray sealed;
    // Bytes and strings are sealed by separate calls, and the hold has to stop both.
    QVERIFY(!tq::SecretStore::sealBytes("new", &sealed));
    QCOMPARE(stored, QStringLiteral("kept"));
    QVERIFY(!QFile::exists(tq::SecretStore::keyFilePath()));
    tq::SecretStore::holdKeyCreation(false);
    // The call that was refused before now succeeds and makes a key, so the hold alone stood in
    // its way.
    QVERIFY(tq::SecretStore::protect(QStringLiteral("new"), &stored));
    QVERIFY(QFile::exists(tq::SecretStore::keyFilePath()));
    QVERIFY(key.putBack());
}

void TestSecretStore::keyNotTheUsersAloneIsNeverUsed_data()
{
    // Shown by the seam: 0 as on the disk, 1 the key another user's, 2 the
    // data folder and everything in it another user's (a stick mounted for
    // every user).
    QTest::addColumn<int>("shown");
    // What the file system answers to a change of a mode.
    QTest::addColumn<int>("refusal");
    // The key file's mode on the disk.
    QTest::addColumn<int>("mode");
    // The expected verdict on who else can get at the key. The test derives from it whether the
    // key may be used at all.
    QTest::addColumn<int>("others");
    QTest::newRow("the user's alone") << 0 << 0 << 0600 << int(tq::FileUtils::eUsersAlone);
    // The refusal is the same EPERM as in the last row. What differs is that only the key is shown
    // as another user's, not the folder with everything in it, so here the foreign owner counts.
    QTest::newRow("another user's, put in its place")
        << 1 << EPERM << 0644 << int(tq::FileUtils::eAnotherUsers);
    QTest::newRow("the user's, readable by others") << 0 << 0 << 0644 << int(tq::FileUtils::eOthersMayRead);
    QTest::newRow("the user's, writable by the group") << 0 << 0 << 0620 << int(tq::FileUtils::eOthersMayWrite);
    // Mode 0777 would rule the key out on a disk that keeps permissions. Here the change of a mode
    // is refused and the whole folder has the same foreign owner, so neither owner nor mode counts
    // against it.
    QTest::newRow("a stick mounted for every user, no call for a mode")
        << 2 << ENOSYS << 0777 << int(tq::FileUtils::eUsersAlone);
    QTest::newRow("a stick mounted for every user, FAT's answer")
        << 2 << EPERM << 0777 << int(tq::FileUtils::eUsersAlone);
}

// A key file that another user owns (put there before a first start), or
// that others may read or write, is never used: nothing is sealed with it,
// nothing opened, and the start finds it as a damaged key. On a file
// system that keeps no permissions, what it shows tells nothing.
void TestSecretStore::keyNotTheUsersAloneIsNeverUsed()
{
    QFETCH(int, shown);
    QFETCH(int, refusal);
    QFETCH(int, mode);
    QFETCH(int, others);
    // One flag drives all expectations below: the verdict at the start, sealing and opening either
    // all accept the key or all refuse it.
    const bool used = others == tq::FileUtils::eUsersAlone;
    orvanetest::KeyFileChange key;
    QString before;
    // Sealed while the key is still in order, so there is a value that a refused key must not
    // open.
    QVERIFY(tq::SecretStore::protect(QStringLiteral("sealed before"), &before));
    const QString keyPath = tq::SecretStore::keyFilePath();
    // QVERIFY and QCOMPARE leave the function when they fail. The guard then still removes the
    // fake, which lives only in this function, and restores the key.
    auto putBack = qScopeGuard([&key] {
        tq::FilePermissions::setInstance(nullptr);
        key.putBack();
    });
    if (shown == 1)
        key.make(orvanetest::KeyFileChange::eAnotherComputers);
    // The mode is set on the disk itself, before the fake is in place and begins to refuse such
    // changes.
    QCOMPARE(::chmod(QFile::encodeName(keyPath).constData(), mode_t(mode)), 0);
    QFile file(keyPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();

    tq::FakeFilePermissions permissions(refusal);
    // In the first case the foreign owner is shown for the key file alone. In the second it is
    // shown for the data folder, and the last argument extends it to what lies inside.
    if (shown == 1)
        permissions.showOwner(keyPath, 65534);
    else if (shown == 2)
        permissions.showOwner(QFileInfo(keyPath).absolutePath(), 65534, true);
    tq::FilePermissions::setInstance(&permissions);
    QCOMPARE(int(tq::SecretStore::keyOwnership().others), others);
    const QList<QByteArray> sealedBefore{ "Pass=" + before.toLatin1() };
    // A key that must not be used is reported as damaged, whether or not anything has been sealed
    // yet.
    const int judged = int(used ? tq::SecretStore::eKeyUsable : tq::SecretStore::eKeyDamaged);
    QCOMPARE(int(tq::SecretStore::keyState(sealedBefore)), judged);
    // A fresh home: nothing sealed yet.
    QCOMPARE(int(tq::SecretStore::keyState(QList<QByteArray>())), judged);
    QString after = QStringLiteral("kept");
    QCOMPARE(tq::SecretStore::protect(QStringLiteral("given now"), &after), used);
    if (!used)
        QCOMPARE(after, QStringLiteral("kept"));
    QString clear;
    QCOMPARE(tq::SecretStore::unprotect(before, &clear), used);
    // The last look at the file goes without the fake.
    tq::FilePermissions::setInstance(nullptr);
    // The key file stays as it was found.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    struct stat seen;
    QCOMPARE(::stat(QFile::encodeName(keyPath).constData(), &seen), 0);
    // The mask cuts off the file type, so 0100644 is compared as 0644. The mode must be the one
    // set above: a refused key is not quietly tightened either.
    QCOMPARE(int(seen.st_mode & 0777), mode);
}

// The data folder on a FAT image mounted for every user (every file the
// user nobody's, everyone's; no call for a mode): the key is made there at
// the first seal, and used.
void TestSecretStore::keyOnAStickMountedForEveryUser()
{
    orvanetest::FatImageMount stick(orvanetest::TestEnvironment::current()->root(),
                                    orvanetest::FatImageMount::eFatForEveryUser);
    // Mounting an image depends on the computer the test runs on, so where it cannot be done the
    // test is skipped with the reason instead of failing.
    if (!stick.isMounted())
        QSKIP(qPrintable(QStringLiteral("no FAT image can be mounted for every user here: ") + stick.whyNot()));
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    // The path of the key follows this variable, so it is set before the path is asked for. The
    // check below confirms that the key will lie on the stick.
    qputenv("XDG_DATA_HOME", QFile::encodeName(stick.path()));
    // Declared after the stick, the guard runs before the stick's destructor, so the variable
    // points to the old folder again by then.
    auto back = qScopeGuard([&dataHome] { qputenv("XDG_DATA_HOME", dataHome); });
    const QString keyPath = tq::SecretStore::keyFilePath();
    QVERIFY(keyPath.startsWith(stick.path()));
    QString sealed;
    QVERIFY(tq::SecretStore::protect(QStringLiteral("on the stick"), &sealed));
    // The file shows the owner given by the mount, and the key must count as the user's alone all
    // the same.
    QCOMPARE(QFileInfo(keyPath).ownerId(), orvanetest::FatImageMount::kMountOwner);
    QCOMPARE(int(tq::SecretStore::keyOwnership().others), int(tq::FileUtils::eUsersAlone));
    QCOMPARE(int(tq::SecretStore::keyState({ "Pass=" + sealed.toLatin1() })), int(tq::SecretStore::eKeyUsable));
    QString clear;
    QVERIFY(tq::SecretStore::unprotect(sealed, &clear));
    QCOMPARE(clear, QStringLiteral("on the stick"));
    QVERIFY(tq::FileUtils::erase(stick.path() + QStringLiteral("/Velmora")));
}

void TestSecretStore::passwordHashes()
{
    const QString hash = tq::SecretStore::hashPassword("1234");
    QVERIFY(tq::SecretStore::isPasswordHash(hash));
    QVERIFY(!hash.contains("1234"));
    QVERIFY(tq::SecretStore::verifyPassword(hash, "1234"));
    QVERIFY(!tq::SecretStore::verifyPassword(hash, "12345"));
    // A plain password stored where a hash belongs must not match itself.
    QVERIFY(!tq::SecretStore::verifyPassword("1234", "1234"));
    // Two hashes of one password differ, so a check has to go through verifyPassword and never
    // compare the strings.
    QVERIFY(hash != tq::SecretStore::hashPassword("1234"));
}

void TestSecretStore::costlierHashesAreRefusedUnchecked_data()
{
    QTest::addColumn<QString>("hash");
    QTest::addColumn<bool>("accepted");
    const QByteArray password("open sesame");
    const unsigned long long passes = crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t memory = crypto_pwhash_MEMLIMIT_INTERACTIVE;
    const QString own = tq::SecretStore::hashPassword(QString::fromLatin1(password));
    // The hash states its memory in KiB, hence the division: 64 MiB and 2 passes read
    // "$m=65536,t=2,p=1$". Checked first, because the rows below replace parts of this text and
    // would change nothing if it looked different.
    QVERIFY(own.contains(QStringLiteral("$m=%1,t=%2,p=1$").arg(memory / 1024).arg(passes)));

    QTest::newRow("the program's own cost") << own << true;
    // One pass and 8 MiB lie below both limits, so a cheaper hash is still checked and accepted.
    QTest::newRow("a lower cost") << hashAt(password, 1, 8 * 1024 * 1024) << true;
    // Correct hashes of the right password, but dearer than the program
    // ever writes: a tampered settings file must not make a logon spend
    // unbounded time or memory.
    QTest::newRow("more passes") << hashAt(password, passes + 1, memory) << false;
    // Goes over the memory limit alone, with the passes left at the allowed number, so each limit
    // has to be tested by itself.
    QTest::newRow("more memory") << hashAt(password, passes, memory * 2) << false;
    QString lanes = own;
    lanes.replace(QStringLiteral(",p=1$"), QStringLiteral(",p=4$"));
    QTest::newRow("more lanes") << lanes << false;
    // Twenty nines exceed the largest 64-bit number, about 1.8 times ten to the 19th. The value
    // must be refused, not wrapped round to a small one.
    QString huge = own;
    huge.replace(QStringLiteral("$m=%1,").arg(memory / 1024), QStringLiteral("$m=99999999999999999999,"));
    QTest::newRow("memory beyond any number") << huge << false;
    // Many number parsers take a leading plus and would read the usual amount. The cost must be
    // written in plain digits.
    QString signedMemory = own;
    signedMemory.replace(QStringLiteral("$m="), QStringLiteral("$m=+"));
    QTest::newRow("signed memory") << signedMemory << false;
    // The part with memory, passes and lanes is left out altogether between the version and the
    // salt.
    QTest::newRow("no cost at all") << QStringLiteral("$argon2id$v=19$c2FsdA$aGFzaA") << false;
}

void TestSecretStore::costlierHashesAreRefusedUnchecked()
{
    QFETCH(QString, hash);
    QFETCH(bool, accepted);
    // An empty hash means that making the row failed, and its refusal would prove nothing about
    // the cost.
    QVERIFY(!hash.isEmpty());
    orvanetest::LogCapture log(2);
    QCOMPARE(tq::SecretStore::verifyPassword(hash, QStringLiteral("open sesame")), accepted);
    if (accepted)
        return;
    // The one message tells a refusal for the cost from a password that merely does not match.
    QCOMPARE(log.messages(2).size(), 1);
    QVERIFY(!log.lines().first().contains(QStringLiteral("sesame")));
    // The section after the last "$" is the hash value itself, "aGFzaA" in the row without a cost.
    // Neither it nor the password may appear in the log.
    QVERIFY(!log.lines().first().contains(hash.section(QLatin1Char('$'), -1)));
}

ORVANE_TEST_MAIN(TestSecretStore)
#include "tst_secretstore.moc"
