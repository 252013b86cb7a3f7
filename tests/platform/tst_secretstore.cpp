#include "appblocks/ApplSettings.h"
#include "basis/SecretStore.h"
#include "support/TestEnvironment.h"

#include <QFile>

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
    void passwordHashes();
};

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
    QString clear = "garbage";
    QVERIFY(tq::SecretStore::unprotect(stored, &clear));
    QCOMPARE(clear, secret);

    QString again;
    QVERIFY(tq::SecretStore::protect(secret, &again));
    QVERIFY(again != stored);
}

void TestSecretStore::keyFileIsPrivate()
{
    QString stored;
    QVERIFY(tq::SecretStore::protect("x", &stored));
    const QFileInfo key(tq::SecretStore::keyFilePath());
    QVERIFY(key.exists());
    QVERIFY(key.absoluteFilePath().startsWith(orvanetest::TestEnvironment::current()->root()));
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
        tq::ApplSettings settings;
        settings.setValue("Mail/password", stored);
    }
    tq::ApplSettings settings;
    QFile file(settings.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.contains(stored.left(10).toLatin1()));
    QVERIFY(!content.contains(secret.toUtf8()));
    QVERIFY(!content.contains(secret.toUtf8().toBase64()));
}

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
    tq::SecretStore::protect("abcdef", &sealed);
    QString tampered = sealed;
    tampered[10] = tampered.at(10) == QLatin1Char('A') ? 'B' : 'A';

    QTest::newRow("not base64") << "not*base64!";
    QTest::newRow("truncated sealed") << sealed.left(12);
    QTest::newRow("tampered sealed") << tampered;
    QTest::newRow("sealed prefix only") << "$orv1$";
    QTest::newRow("a password hash") << tq::SecretStore::hashPassword("x");
}

void TestSecretStore::unreadableValues()
{
    QFETCH(QString, stored);
    QString clear = "untouched";
    QVERIFY(!tq::SecretStore::unprotect(stored, &clear));
    QCOMPARE(clear, QStringLiteral("untouched"));
}

void TestSecretStore::foreignKeyIsUnreadable()
{
    QString stored;
    QVERIFY(tq::SecretStore::protect("camera-pass", &stored));
    const QString keyPath = tq::SecretStore::keyFilePath();
    QVERIFY(QFile::rename(keyPath, keyPath + ".mine"));
    // Another user's key: the copied value must not open.
    QString other;
    QVERIFY(tq::SecretStore::protect("y", &other));
    QString clear;
    QVERIFY(!tq::SecretStore::unprotect(stored, &clear));
    QVERIFY(QFile::remove(keyPath));
    // No key at all: unreadable, and reading creates none.
    QVERIFY(!tq::SecretStore::unprotect(stored, &clear));
    QVERIFY(!QFile::exists(keyPath));
    QVERIFY(QFile::rename(keyPath + ".mine", keyPath));
    QVERIFY(tq::SecretStore::unprotect(stored, &clear));
    QCOMPARE(clear, QStringLiteral("camera-pass"));
}

void TestSecretStore::damagedKeyIsNeverReplaced()
{
    const QString keyPath = tq::SecretStore::keyFilePath();
    QString stored;
    QVERIFY(tq::SecretStore::protect("z", &stored));
    QFile key(keyPath);
    QVERIFY(key.open(QIODevice::ReadOnly));
    const QByteArray original = key.readAll();
    key.close();
    QVERIFY(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
    key.write("short");
    key.close();

    QString result = "kept";
    QVERIFY(!tq::SecretStore::protect("w", &result));
    QCOMPARE(result, QStringLiteral("kept"));
    QVERIFY(key.open(QIODevice::ReadOnly));
    QCOMPARE(key.readAll(), QByteArray("short"));
    key.close();

    QVERIFY(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
    key.write(original);
    key.close();
}

void TestSecretStore::passwordHashes()
{
    const QString hash = tq::SecretStore::hashPassword("1234");
    QVERIFY(tq::SecretStore::isPasswordHash(hash));
    QVERIFY(!hash.contains("1234"));
    QVERIFY(tq::SecretStore::verifyPassword(hash, "1234"));
    QVERIFY(!tq::SecretStore::verifyPassword(hash, "12345"));
    QVERIFY(!tq::SecretStore::verifyPassword("1234", "1234"));
    QVERIFY(hash != tq::SecretStore::hashPassword("1234"));
}

ORVANE_TEST_MAIN(TestSecretStore)
#include "tst_secretstore.moc"
