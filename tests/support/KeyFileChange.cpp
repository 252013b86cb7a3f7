/*
 * Keeps the bytes of the secret store's key file in memory while a test removes or replaces the
 * file, and writes them back on request or, if a change is still outstanding, on destruction.
 */
#include "support/KeyFileChange.h"

#include "basis/SecretStore.h"
#include "byteio/FileUtils.h"

#include <QFile>

namespace orvanetest {

KeyFileChange::KeyFileChange()
{
    QString made;
    tq::SecretStore::protect(QStringLiteral("a key"), &made);
    QFile key(tq::SecretStore::keyFilePath());
    if (key.open(QIODevice::ReadOnly))
        m_original = key.readAll();
}

KeyFileChange::~KeyFileChange()
{
    if (m_changed)
        putBack();
}

void KeyFileChange::make(EChange change)
{
    m_changed = true;
    const QString path = tq::SecretStore::keyFilePath();
    // For eTakenAway the removal is the whole change.
    QFile::remove(path);
    if (change == eDamaged) {
        tq::FileUtils::writePrivately(path, QByteArray("damaged"), nullptr);
    } else if (change == eAnotherComputers) {
        QByteArray other = m_original;
        // Inverting keeps the length but changes each byte, as 0x0F becomes 0xF0.
        for (char& byte : other)
            byte = char(~byte);
        tq::FileUtils::writePrivately(path, other, nullptr);
    }
}

bool KeyFileChange::putBack()
{
    m_changed = false;
    return tq::FileUtils::writePrivately(tq::SecretStore::keyFilePath(), m_original, nullptr);
}

} // namespace orvanetest
