#pragma once

#include "byteio/FileUtils.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tq {

// Protected form of the secrets that the program keeps (camera logins,
// proxy, mail and SIP passwords, application users). Values are sealed with
// authenticated encryption under a random key of the user, kept in a file
// that only the user can read, so that a copied settings file reveals
// nothing. Passwords that are only ever checked are kept as salted one-way
// hashes instead. A key file that is not the user's alone (another user's,
// or one that others may read or write, on a file system that keeps
// permissions: tq::FileUtils::ownershipOf) is never used: it would seal the
// user's passwords for someone else.
class SecretStore
{
public:
    // Seals a secret. False when the user's key cannot be created or read;
    // *stored is then left alone and nothing should be written.
    static bool protect(const QString& clear, QString* stored);

    // Opens a stored value: the sealed form, or the older plain Base64 form,
    // which is still accepted. An empty value is an empty secret. False when
    // the value cannot be opened (corrupt, sealed under another key, or the
    // key is gone): the caller must treat the secret as unreadable, not as
    // empty.
    static bool unprotect(const QString& stored, QString* clear);

    // Seals bytes as they are (a whole file, say): nonce, tag and the sealed
    // bytes, with no text form around them. False as for protect().
    static bool sealBytes(const QByteArray& clear, QByteArray* sealed);
    // Opens what sealBytes made. False when it is corrupt, sealed under
    // another key, or the key is gone.
    static bool openBytes(const QByteArray& sealed, QByteArray* clear);

    // The bytes of a value in the older plain Base64 form, for a caller
    // whose older values held another encoding than UTF-8. False for a
    // sealed value, a hash or text that is no Base64.
    static bool openOlderForm(const QString& stored, QByteArray* bytes);

    // True for the sealed form, false for the older form (which the next
    // write replaces).
    static bool isProtected(const QString& stored);

    // Salted one-way hash of a password that is only ever checked (Argon2id
    // at libsodium's interactive cost: 64 MiB, 2 passes, 1 lane).
    static QString hashPassword(const QString& clear);
    // False, without running the check, for a hash that asks for more
    // memory, passes or lanes than hashPassword writes (one level-2 line).
    static bool verifyPassword(const QString& hash, const QString& clear);
    static bool isPasswordHash(const QString& stored);

    // Where the user's key lives.
    static QString keyFilePath();
    // Whose the key file is, as it stands now: the user's alone, or why
    // not (a key that is not is eKeyDamaged to keyState, and never used).
    static FileUtils::Ownership keyOwnership();

    // What the user's key is to the values sealed so far.
    enum EKeyState {
        eKeyUsable, // there, and a sealed value found opens with it (or none was found)
        eKeyNotMade, // not there, and nothing sealed was found: a fresh home
        eKeyMissing, // not there, though values were sealed with it
        eKeyDamaged, // there, but not a key (another size, a folder), unreadable, or not the user's alone
        eKeyForeign // there, but no value found opens with it: another computer's
    };
    // The key judged by the sealed values (the sealed form, "$orv1$...")
    // that the given texts hold: a settings file, the device store. Those
    // of mayBeAnothers (the simulated cameras' state files, which a home put
    // together from two backups may hold of the other home) count as well
    // where the key is missing or opens one of them, but never make the key
    // another computer's: that none of them opens tells only that they are
    // another's. Nothing is created or changed.
    static EKeyState keyState(const QList<QByteArray>& texts,
                              const QList<QByteArray>& mayBeAnothers = QList<QByteArray>());
    // The same, of what the files hold. Only regular files of up to 16 MB
    // are read: a named pipe in a file's place would hold the caller until
    // something writes into it, and a larger file is none of the program's.
    static EKeyState keyStateOf(const QStringList& files, const QStringList& mayBeAnothers = QStringList());

    // While held, a missing key is not made at the first seal (which then
    // fails): the start holds it until it knows whether a key is missing
    // that sealed values need, and the user decided. Not held at first.
    static void holdKeyCreation(bool hold);

private:
    SecretStore() = delete;
    static bool loadKey(QByteArray* key, bool create);
};

} // namespace tq
