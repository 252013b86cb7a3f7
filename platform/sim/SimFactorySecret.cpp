#include "sim/SimFactorySecret.h"

#include "LogQt.h"
#include "LogStream.h"
#include "basis/SecretStore.h"
#include "byteio/FileUtils.h"
#include "sim/SimCameraState.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QtEndian>

namespace tq {
namespace sim {

namespace {

const int kSecretBytes = 32;
// A sealed secret is some 70 bytes; a larger file is none.
const qint64 kMaxSecretFileBytes = 4096;

// A secret drawn in this run that could not be written, for the file it
// belongs in: the values hold for this run at least.
struct RunOnly
{
    QString path;
    QByteArray secret;
    // Drawn because the file's key is not at hand: the file is tried
    // first at each use, so that the key put back is seen.
    bool whileKeyAway = false;
};

RunOnly& runOnly()
{
    static RunOnly kept;
    return kept;
}

QByteArray drawn()
{
    QByteArray bytes(kSecretBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), kSecretBytes / 4);
    return bytes;
}

// Whether the user's key, not the file, is why the secret does not open:
// the key file is gone, or the key is damaged or another computer's as the
// cameras' state judges it (a secret of another home is replaced as that
// home's state is set aside).
bool keyIsAtFault()
{
    return !QFileInfo::exists(SecretStore::keyFilePath())
        || SimCameraState::keyIsAtFault(SimCameraState::filePath(QStringLiteral("demo")));
}

} // namespace

QString SimFactorySecret::filePath()
{
    return FileUtils::programFolder(FileUtils::userDataDir()) + QStringLiteral("/SimulatedCameras/factory.secret");
}

QByteArray SimFactorySecret::secret()
{
    // Read at each use (a few times a start): what holds at the next start
    // is what the file holds.
    const QString path = filePath();
    RunOnly& unkept = runOnly();
    if (unkept.path == path && !unkept.whileKeyAway)
        return unkept.secret;
    // Why the secret drawn now replaces one the cameras' factory values came
    // from; empty at the first use.
    QString replaced;
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink()) {
        QFile file(path);
        QByteArray sealed;
        const bool read = info.isFile() && info.size() <= kMaxSecretFileBytes && file.open(QIODevice::ReadOnly);
        if (read)
            sealed = file.readAll();
        file.close();
        QByteArray secret;
        if (SecretStore::openBytes(sealed, &secret) && secret.size() == kSecretBytes) {
            unkept = RunOnly();
            return secret;
        }
        if (read && !info.isSymLink() && !sealed.isEmpty() && keyIsAtFault()) {
            // Sealed with a key that is not at hand now: the key put back
            // opens it again, so it is never replaced.
            if (unkept.path == path && unkept.whileKeyAway)
                return unkept.secret;
            TQ_LOG(3) << L"SimFactorySecret - the secret of the factory values cannot be opened with the user's key "
                         L"and is kept as it is; the demonstration door stations' SIP accounts have factory "
                         L"passwords for this run only: "
                      << path;
            unkept = RunOnly{ path, drawn(), true };
            return unkept.secret;
        }
        replaced = !read ? QStringLiteral("it cannot be read")
            : sealed.isEmpty() ? QStringLiteral("it is empty")
                               : QStringLiteral("it cannot be opened with the user's key");
    } else if (QFileInfo::exists(SimCameraState::filePath(QStringLiteral("demo")))) {
        // The demonstration cameras kept their state: a secret was drawn
        // for them before.
        replaced = QStringLiteral("it is missing");
    }
    if (replaced.isEmpty())
        TQ_LOG(1) << L"SimFactorySecret - the secret of the factory values is drawn: " << path;
    else
        TQ_LOG(3) << L"SimFactorySecret - the secret of the factory values is replaced by a new one, as " << replaced
                  << L": the demonstration door stations' SIP accounts have new factory passwords: " << path;
    const QByteArray secret = drawn();
    QByteArray sealed;
    QString error;
    if (!SecretStore::sealBytes(secret, &sealed))
        error = QStringLiteral("it cannot be sealed");
    else
        FileUtils::writePrivately(path, sealed, &error, true);
    if (error.isEmpty()) {
        unkept = RunOnly();
        return secret;
    }
    TQ_LOG(2) << L"SimFactorySecret - the secret of the factory values is not kept, they hold for this run only: "
              << path << L": " << error;
    unkept = RunOnly{ path, secret, false };
    return secret;
}

QString SimFactorySecret::password(const NodeID& camera, const QString& name)
{
    QByteArray message = camera.toUtf8();
    message.append('\0');
    message.append(name.toUtf8());
    const QByteArray code =
        QMessageAuthenticationCode::hash(message, secret(), QCryptographicHash::Sha256);
    return QString::number(qFromBigEndian<quint64>(code.constData()), 36);
}

} // namespace sim
} // namespace tq
