#include "basis/SecretStore.h"

#include "LogQt.h"
#include "byteio/FileUtils.h"
#include "LogStream.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sodium.h>

namespace tq {

namespace {

const QLatin1String kSealedPrefix("$orv1$");

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The cost hashPassword writes its hashes with.
constexpr unsigned long long kHashPasses = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr quint64 kHashMemoryKiB = crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024;
constexpr quint64 kHashLanes = 1;

// A decimal number of one to ten digits, nothing else (no sign, no blank).
bool readCost(const QByteArray& field, const char* name, quint64* value)
{
    const QByteArray prefix = QByteArray(name) + '=';
    if (!field.startsWith(prefix))
        return false;
    const QByteArray digits = field.mid(prefix.size());
    if (digits.isEmpty() || digits.size() > 10)
        return false;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return false;
    }
    *value = digits.toULongLong();
    return true;
}

// True when the encoded Argon2 hash ("$argon2id$v=19$m=65536,t=2,p=1$salt$hash",
// the version being optional) asks for no more memory, passes and lanes
// than the program's own hashes. Anything that is not of that form is
// false as well, so the check never runs on it.
bool costWithinOwn(const QByteArray& hash)
{
    const QList<QByteArray> parts = hash.split('$');
    int index = 2;
    if (parts.size() > index && parts.at(index).startsWith("v="))
        ++index;
    if (parts.size() != index + 3 || !parts.at(0).isEmpty())
        return false;
    const QList<QByteArray> costs = parts.at(index).split(',');
    quint64 memoryKiB = 0;
    quint64 passes = 0;
    quint64 lanes = 0;
    return costs.size() == 3 && readCost(costs.at(0), "m", &memoryKiB) && readCost(costs.at(1), "t", &passes)
        && readCost(costs.at(2), "p", &lanes) && memoryKiB <= kHashMemoryKiB && passes <= kHashPasses
        && lanes <= kHashLanes;
}

bool s_keyCreationHeld = false;

// The key is judged by this many sealed values at most, of the files that
// tell and of those that may be another's each: a few tell as much as all.
const int kMaxValuesTried = 64;
// The largest of the program's files that hold sealed values is a state
// file of the simulated cameras, at most 16 MB.
const qint64 kMaxJudgedFileBytes = 16 * 1024 * 1024;

// The sealed values a text holds, as sealBytes made them. Bounded: a few
// tell as much as all of them.
QList<QByteArray> sealedValuesIn(const QByteArray& text, int bound)
{
    static const QRegularExpression sealedForm(QStringLiteral("\\$orv1\\$([A-Za-z0-9+/]+={0,2})"));
    QList<QByteArray> values;
    QRegularExpressionMatchIterator it = sealedForm.globalMatch(QString::fromLatin1(text));
    while (it.hasNext() && values.size() < bound) {
        const auto decoded =
            QByteArray::fromBase64Encoding(it.next().captured(1).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (decoded)
            values.append(*decoded);
    }
    return values;
}

// What the files hold, for the judgement of the key.
QList<QByteArray> textsOf(const QStringList& files)
{
    QList<QByteArray> texts;
    for (const QString& path : files) {
        QFile file(path);
        if (QFileInfo(path).isFile() && file.size() <= kMaxJudgedFileBytes && file.open(QIODevice::ReadOnly))
            texts.append(file.readAll());
    }
    return texts;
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
        // Another user's key, or one that others may have read or put in
        // its place, would seal the user's passwords for them: never taken.
        const FileUtils::Ownership ownership =
            FileUtils::ownershipOfOpen(file.handle(), path, FileUtils::eHoldsSecret);
        if (ownership.others != FileUtils::eUsersAlone) {
            TQ_LOG(3) << L"tq::SecretStore - the key file is not the user's alone, not used: " << path << L": "
                      << FileUtils::ownershipText(ownership);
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
    if (s_keyCreationHeld) {
        TQ_LOG(3) << L"tq::SecretStore - the key file is missing and no new one is made now: " << path;
        return false;
    }

    QByteArray fresh(int(crypto_secretbox_KEYBYTES), '\0');
    randombytes_buf(fresh.data(), size_t(fresh.size()));
    // As the program's other private files: a kill meanwhile leaves a
    // temporary file that the next start knows for its own and removes.
    QString error;
    if (!FileUtils::writePrivately(path, fresh, &error)) {
        TQ_LOG(3) << L"tq::SecretStore - cannot create the key file " << path << L": " << error;
        return false;
    }
    *key = fresh;
    return true;
}

FileUtils::Ownership SecretStore::keyOwnership()
{
    return FileUtils::ownershipOf(keyFilePath(), FileUtils::eHoldsSecret);
}

SecretStore::EKeyState SecretStore::keyState(const QList<QByteArray>& texts, const QList<QByteArray>& mayBeAnothers)
{
    QList<QByteArray> own;
    for (const QByteArray& text : texts)
        own += sealedValuesIn(text, kMaxValuesTried - own.size());
    QList<QByteArray> sealed = own;
    for (const QByteArray& text : mayBeAnothers)
        sealed += sealedValuesIn(text, own.size() + kMaxValuesTried - sealed.size());
    const QFileInfo info(keyFilePath());
    if (!info.exists() && !info.isSymLink())
        return sealed.isEmpty() ? eKeyNotMade : eKeyMissing;
    QByteArray key;
    if (!loadKey(&key, false))
        return eKeyDamaged;
    sodium_memzero(key.data(), size_t(key.size()));
    // One value that opens tells the key is the one they were sealed with;
    // another may be damaged on its own.
    for (const QByteArray& value : sealed) {
        QByteArray clear;
        if (openBytes(value, &clear)) {
            sodium_memzero(clear.data(), size_t(clear.size()));
            return eKeyUsable;
        }
    }
    return own.isEmpty() ? eKeyUsable : eKeyForeign;
}

SecretStore::EKeyState SecretStore::keyStateOf(const QStringList& files, const QStringList& mayBeAnothers)
{
    return keyState(textsOf(files), textsOf(mayBeAnothers));
}

void SecretStore::holdKeyCreation(bool hold)
{
    s_keyCreationHeld = hold;
}

bool SecretStore::sealBytes(const QByteArray& clear, QByteArray* sealed)
{
    QByteArray key;
    if (!sealed || !loadKey(&key, true))
        return false;
    QByteArray box(int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + clear.size(), '\0');
    unsigned char* nonce = reinterpret_cast<unsigned char*>(box.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(clear.constData()),
                          size_t(clear.size()), nonce, reinterpret_cast<const unsigned char*>(key.constData()));
    sodium_memzero(key.data(), size_t(key.size()));
    *sealed = box;
    return true;
}

bool SecretStore::openBytes(const QByteArray& sealed, QByteArray* clear)
{
    const int overhead = int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES);
    if (!clear || sealed.size() < overhead)
        return false;
    QByteArray key;
    if (!loadKey(&key, false))
        return false;
    const unsigned char* nonce = reinterpret_cast<const unsigned char*>(sealed.constData());
    QByteArray message(sealed.size() - overhead, '\0');
    const bool ok = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(message.data()),
                                               nonce + crypto_secretbox_NONCEBYTES,
                                               size_t(sealed.size()) - crypto_secretbox_NONCEBYTES, nonce,
                                               reinterpret_cast<const unsigned char*>(key.constData()))
        == 0;
    sodium_memzero(key.data(), size_t(key.size()));
    if (ok)
        *clear = message;
    sodium_memzero(message.data(), size_t(message.size()));
    return ok;
}

bool SecretStore::protect(const QString& clear, QString* stored)
{
    QByteArray sealed;
    QByteArray message = clear.toUtf8();
    const bool ok = stored && sealBytes(message, &sealed);
    sodium_memzero(message.data(), size_t(message.size()));
    if (ok)
        *stored = kSealedPrefix + QString::fromLatin1(sealed.toBase64());
    return ok;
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
        // The older form: the secret's UTF-8 bytes in Base64.
        QByteArray bytes;
        if (!openOlderForm(stored, &bytes))
            return false;
        *clear = QString::fromUtf8(bytes);
        return true;
    }

    const auto decoded = QByteArray::fromBase64Encoding(stored.mid(kSealedPrefix.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    QByteArray message;
    if (!decoded || !openBytes(*decoded, &message))
        return false;
    *clear = QString::fromUtf8(message);
    sodium_memzero(message.data(), size_t(message.size()));
    return true;
}

bool SecretStore::openOlderForm(const QString& stored, QByteArray* bytes)
{
    if (!bytes || isProtected(stored) || isPasswordHash(stored))
        return false;
    const auto decoded = QByteArray::fromBase64Encoding(stored.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || stored.size() % 4 != 0)
        return false;
    *bytes = *decoded;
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
    if (crypto_pwhash_str(hash, password.constData(), size_t(password.size()), kHashPasses,
                          size_t(kHashMemoryKiB * 1024))
        != 0)
        return QString();
    return QString::fromLatin1(hash);
}

bool SecretStore::verifyPassword(const QString& hash, const QString& clear)
{
    if (!sodiumReady() || !isPasswordHash(hash))
        return false;
    const QByteArray stored = hash.toLatin1();
    if (!costWithinOwn(stored)) {
        // A settings file can be edited: a hash that asks for more than the
        // program ever writes would let it make a logon spend any amount of
        // memory or time.
        TQ_LOG(2) << L"tq::SecretStore::verifyPassword - a stored password hash asks for more than the "
                     L"program's own cost or is malformed; refused unchecked";
        return false;
    }
    const QByteArray password = clear.toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), password.constData(), size_t(password.size())) == 0;
}

bool SecretStore::isPasswordHash(const QString& stored)
{
    return stored.startsWith(QLatin1String("$argon2"));
}

} // namespace tq
