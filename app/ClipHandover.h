#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// The clips a second start hands to the instance that runs for the same
// user and data folder: the desktop starts the program once more for every
// clip the user opens (`orvane clip.tvc`).
//
// The running instance listens on a local socket in a folder of the user's
// runtime folder that only the user may enter (0700), the socket itself
// the user's alone. It takes a connection only from a process of its own
// user and reads from it absolute paths of clip files and folders, at most
// kMaxClips of at most kMaxPathBytes each; anything else ends the
// connection without a clip taken. More clips come in more connections.
//
// What passes: "Orvane clips 1\n", one path a line (UTF-8), an empty line;
// the answer "taken\n". The instance answers as soon as it has read a
// message; the program opens the clips after, one a turn of its event loop
// (TqApplication::postClips), so that the next message of a long selection
// is answered in time.
class ClipHandover : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxClips = 64;
    static constexpr int kMaxPathBytes = 4096;
    // How long a start waits for the running instance to answer a message,
    // and the instance for a start to send it.
    static constexpr int kPatienceMs = 5000;

    explicit ClipHandover(QObject* parent = nullptr);
    ~ClipHandover() override;

    // The socket of the instance that holds the data folder; empty when the
    // user has no runtime folder.
    static QString socketPath();
    // The clip files (*.tvc) and folders among the arguments, as absolute
    // paths; the others are logged (level 2) and left out.
    static QStringList clipsAmong(const QStringList& arguments);
    // The second start: hands the clips to the running instance, kMaxClips
    // a message, as many messages as it takes, and returns those it did not
    // take (logged): none once it has taken them all. Each message is given
    // kPatienceMs to be answered, however many went before: a running
    // instance that stops answering is given up on.
    static QStringList handOver(const QStringList& clips);

    // The running instance: takes clips from now on; false (logged) when
    // the socket cannot be made. The socket goes with this object.
    bool listen();

signals:
    // Clip files and folders another start handed over, each checked.
    void clipsHandedOver(const QStringList& clips);

private:
    // One message: true once the running instance answered that it took it.
    static bool sendMessage(const QString& path, const QList<QByteArray>& lines);
    void takeConnection();
    void readFrom(QLocalSocket* socket);

    QLocalServer* m_server;
    // What each open connection has sent so far.
    QHash<QLocalSocket*, QByteArray> m_received;
};
