#include "app/ClipHandover.h"

#include "LogQt.h"
#include "coreapplication/CoreApplication.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kGreeting = QByteArrayLiteral("Orvane clips 1\n");
const QByteArray kTaken = QByteArrayLiteral("taken\n");
// The greeting, the paths with their line ends, the closing empty line.
const int kMaxMessageBytes = kGreeting.size() + ClipHandover::kMaxClips * (ClipHandover::kMaxPathBytes + 1) + 1;

// The folder of the socket: made for the user alone, or refused when it is
// not the user's own folder (a link, another user's).
bool privateFolder(const QString& folder)
{
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat status;
    if (::lstat(name.constData(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid())
        return false;
    return (status.st_mode & 077) == 0 || ::chmod(name.constData(), 0700) == 0;
}

// True when the process at the other end runs as this user.
bool peerIsThisUser(qintptr descriptor)
{
#ifdef SO_PEERCRED
    struct ucred peer;
    socklen_t size = sizeof(peer);
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return false;
    return peer.uid == ::geteuid();
#else
    // Where the system does not name the peer, the folder that only the
    // user may enter keeps the others out.
    Q_UNUSED(descriptor);
    return true;
#endif
}

bool isClip(const QFileInfo& info)
{
    return info.isDir()
        || (info.isFile() && info.suffix().compare(QLatin1String("tvc"), Qt::CaseInsensitive) == 0);
}

// The paths of a complete message (between the greeting and the closing
// empty line); false when one of them is no absolute path within bounds.
bool readPaths(const QByteArray& body, QStringList* paths)
{
    const QList<QByteArray> lines = body.split('\n');
    if (lines.size() > ClipHandover::kMaxClips)
        return false;
    for (const QByteArray& line : lines) {
        if (line.isEmpty() || line.size() > ClipHandover::kMaxPathBytes)
            return false;
        for (const char byte : line) {
            if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f)
                return false;
        }
        const QString path = QString::fromUtf8(line);
        if (path.toUtf8() != line || !QDir::isAbsolutePath(path))
            return false;
        paths->append(path);
    }
    return true;
}

} // namespace

ClipHandover::ClipHandover(QObject* parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
{
    connect(m_server, &QLocalServer::newConnection, this, &ClipHandover::takeConnection);
}

ClipHandover::~ClipHandover()
{
    // Before the data folder's lock is given back: the socket file is
    // removed by name, and by then it may be the next instance's.
    m_server->close();
}

QString ClipHandover::socketPath()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return QString();
    // One instance per data folder, so one socket per data folder.
    const QByteArray folder =
        QCryptographicHash::hash(QFile::encodeName(tq::CoreApplication::dataPath()), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    return runtime + QLatin1Char('/') + QCoreApplication::organizationName() + QLatin1Char('/')
        + QCoreApplication::applicationName() + QLatin1Char('-') + QString::fromLatin1(folder);
}

QStringList ClipHandover::clipsAmong(const QStringList& arguments)
{
    QStringList clips;
    for (const QString& argument : arguments) {
        const QFileInfo info(argument);
        if (isClip(info))
            clips.append(info.absoluteFilePath());
        else
            TQ_LOG(2) << L"ClipHandover::clipsAmong - not a clip file or folder, ignored: " << argument;
    }
    return clips;
}

QStringList ClipHandover::handOver(const QStringList& clips)
{
    const QString path = socketPath();
    if (path.isEmpty()) {
        TQ_LOG(2) << L"ClipHandover::handOver - no socket of a running instance; " << clips.size()
                  << L" clip(s) not handed over";
        return clips;
    }
    QStringList notTaken;
    QStringList sendable;
    QList<QByteArray> lines;
    for (const QString& clip : clips) {
        const QByteArray line = clip.toUtf8();
        if (line.size() > kMaxPathBytes || line.contains('\n')) {
            TQ_LOG(2) << L"ClipHandover::handOver - not handed over: " << clip;
            notTaken.append(clip);
            continue;
        }
        sendable.append(clip);
        lines.append(line);
    }
    // A message holds kMaxClips at most: the rest follow in further ones.
    int handed = 0;
    while (handed < lines.size()) {
        const QList<QByteArray> part = lines.mid(handed, kMaxClips);
        if (!sendMessage(path, part)) {
            // What the running instance took it opens; the others this
            // start names.
            for (int rest = handed; rest < sendable.size(); ++rest) {
                TQ_LOG(2) << L"ClipHandover::handOver - not handed over: " << sendable.at(rest);
                notTaken.append(sendable.at(rest));
            }
            break;
        }
        handed += part.size();
    }
    TQ_LOG(1) << L"ClipHandover::handOver - " << handed << L" clip(s) handed to the running instance";
    return notTaken;
}

bool ClipHandover::sendMessage(const QString& path, const QList<QByteArray>& lines)
{
    QByteArray message = kGreeting;
    for (const QByteArray& line : lines)
        message += line + '\n';
    message += '\n';
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(kPatienceMs)) {
        TQ_LOG(2) << L"ClipHandover::handOver - the running instance does not answer at " << path << L": "
                  << socket.errorString();
        return false;
    }
    if (!peerIsThisUser(socket.socketDescriptor())) {
        TQ_LOG(2) << L"ClipHandover::handOver - the socket " << path << L" is not this user's";
        return false;
    }
    socket.write(message);
    QByteArray answer;
    while (answer.size() < kTaken.size() && socket.waitForReadyRead(kPatienceMs))
        answer += socket.read(kTaken.size() - answer.size());
    if (answer != kTaken) {
        TQ_LOG(2) << L"ClipHandover::handOver - the running instance did not take the clips";
        return false;
    }
    return true;
}

bool ClipHandover::listen()
{
    const QString path = socketPath();
    if (path.isEmpty() || !privateFolder(QFileInfo(path).path())) {
        TQ_LOG(2) << L"ClipHandover::listen - no folder of this user's own for the socket " << path
                  << L"; clips opened while the program runs are not taken";
        return false;
    }
    // The caller holds the data folder: a socket left at this place is one a
    // crashed instance did not remove.
    QLocalServer::removeServer(path);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path)) {
        TQ_LOG(2) << L"ClipHandover::listen - cannot listen at " << path << L": " << m_server->errorString();
        return false;
    }
    TQ_LOG(1) << L"ClipHandover::listen - takes clips at " << path;
    return true;
}

void ClipHandover::takeConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this, socket] { m_received.remove(socket); });
        if (!peerIsThisUser(socket->socketDescriptor())) {
            TQ_LOG(2) << L"ClipHandover::takeConnection - a process of another user was refused";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_received.insert(socket, QByteArray());
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        QTimer::singleShot(kPatienceMs, socket, [socket] {
            TQ_LOG(2) << L"ClipHandover::takeConnection - a start that handed nothing over in time was left";
            socket->abort();
            socket->deleteLater();
        });
        readFrom(socket);
    }
}

void ClipHandover::readFrom(QLocalSocket* socket)
{
    if (!m_received.contains(socket))
        return;
    QByteArray& received = m_received[socket];
    received += socket->read(kMaxMessageBytes + 1 - received.size());
    const bool greeted = received.startsWith(kGreeting);
    const bool complete = greeted && received.endsWith("\n\n");
    if (!complete) {
        // Refused at once when it cannot become a message any more.
        const bool mayGrow = greeted ? received.size() < kMaxMessageBytes
                                     : kGreeting.startsWith(received.left(kGreeting.size()));
        if (!mayGrow) {
            TQ_LOG(2) << L"ClipHandover::readFrom - refused what a start sent (no clip list within bounds)";
            m_received.remove(socket);
            socket->abort();
            socket->deleteLater();
        }
        return;
    }
    QStringList paths;
    const QByteArray body = received.mid(kGreeting.size(), received.size() - kGreeting.size() - 2);
    m_received.remove(socket);
    if (!readPaths(body, &paths)) {
        TQ_LOG(2) << L"ClipHandover::readFrom - refused what a start sent (no clip list within bounds)";
        socket->abort();
        socket->deleteLater();
        return;
    }
    // Answered before anything is opened: the start waits for this answer
    // before it sends its next message.
    socket->write(kTaken);
    socket->flush();
    socket->disconnectFromServer();
    // Checked here as at a start: what is no clip (any more) is left out.
    const QStringList clips = clipsAmong(paths);
    TQ_LOG(1) << L"ClipHandover::readFrom - " << clips.size() << L" clip(s) handed over";
    if (!clips.isEmpty())
        emit clipsHandedOver(clips);
}
