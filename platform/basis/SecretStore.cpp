#include "basis/SecretStore.h"

#include "basis/LogQt.h"
#include "byteio/FileUtils.h"
#include "LogStream.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sodium.h>

namespace tq {

namespace {

const QLatin1String kSealedPrefix("$orv1$");

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

QString SecretStore::keyFilePath()
{
    return FileUtils::programFolder(FileUtils::userDataDir()) + QStringLiteral("/secret.key");
}

bool SecretStore::loadKey(QByteArray* key, bool create)
{
    if (!sodiumReady())
        return false;
    const QString path = keyFilePath();
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            TQ_LOG(3) << L"tq::SecretStore - cannot read the key file " << path;
            return false;
        }
        const QByteArray bytes = file.read(crypto_secretbox_KEYBYTES + 1);
        if (bytes.size() != int(crypto_secretbox_KEYBYTES)) {
            // Never replaced: a new key would make every stored secret unreadable.
            TQ_LOG(3) << L"tq::SecretStore - the key file is damaged: " << path;
            return false;
        }
        *key = bytes;
        return true;
    }
    if (!create)
        return false;

    QByteArray fresh(int(crypto_secretbox_KEYBYTES), '\0');
    randombytes_buf(fresh.data(), size_t(fresh.size()));
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        TQ_LOG(3) << L"tq::SecretStore - cannot create the key file " << path;
        return false;
    }
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    out.write(fresh);
    if (!out.commit()) {
        TQ_LOG(3) << L"tq::SecretStore - cannot create the key file " << path;
        return false;
    }
    *key = fresh;
    return true;
}

bool SecretStore::protect(const QString& clear, QString* stored)
{
    QByteArray key;
    if (!stored || !loadKey(&key, true))
        return false;
    const QByteArray message = clear.toUtf8();
    QByteArray sealed(int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + message.size(), '\0');
    unsigned char* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(message.constData()),
                          size_t(message.size()), nonce, reinterpret_cast<const unsigned char*>(key.constData()));
    sodium_memzero(key.data(), size_t(key.size()));
    *stored = kSealedPrefix + QString::fromLatin1(sealed.toBase64());
    return true;
}

bool SecretStore::unprotect(const QString& stored, QString* clear)
{
    if (!clear)
        return false;
    if (stored.isEmpty()) {
        clear->clear();
        return true;
    }
    if (!isProtected(stored)) {
        if (isPasswordHash(stored))
            return false;
        // The older form: the secret's UTF-8 bytes in Base64.
        const auto decoded = QByteArray::fromBase64Encoding(stored.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded || stored.size() % 4 != 0)
            return false;
        *clear = QString::fromUtf8(*decoded);
        return true;
    }

    const auto decoded = QByteArray::fromBase64Encoding(stored.mid(kSealedPrefix.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    const int overhead = int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES);
    if (!decoded || decoded.decoded.size() < overhead)
        return false;
    QByteArray key;
    if (!loadKey(&key, false))
        return false;
    const QByteArray& sealed = *decoded;
    const unsigned char* nonce = reinterpret_cast<const unsigned char*>(sealed.constData());
    QByteArray message(sealed.size() - overhead, '\0');
    const bool ok = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(message.data()),
                                               nonce + crypto_secretbox_NONCEBYTES,
                                               size_t(sealed.size()) - crypto_secretbox_NONCEBYTES, nonce,
                                               reinterpret_cast<const unsigned char*>(key.constData()))
        == 0;
    sodium_memzero(key.data(), size_t(key.size()));
    if (!ok)
        return false;
    *clear = QString::fromUtf8(message);
    sodium_memzero(message.data(), size_t(message.size()));
    return true;
}

bool SecretStore::isProtected(const QString& stored)
{
    return stored.startsWith(kSealedPrefix);
}

QString SecretStore::hashPassword(const QString& clear)
{
    if (!sodiumReady())
        return QString();
    const QByteArray password = clear.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.constData(), size_t(password.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return QString();
    return QString::fromLatin1(hash);
}

bool SecretStore::verifyPassword(const QString& hash, const QString& clear)
{
    if (!sodiumReady() || !isPasswordHash(hash))
        return false;
    const QByteArray stored = hash.toLatin1();
    const QByteArray password = clear.toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), password.constData(), size_t(password.size())) == 0;
}

bool SecretStore::isPasswordHash(const QString& stored)
{
    return stored.startsWith(QLatin1String("$argon2"));
}

} // namespace tq
