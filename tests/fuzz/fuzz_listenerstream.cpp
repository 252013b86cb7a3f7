// Fuzz target: one connection's byte stream into the notification listener
// (tq::SessionWindowListener). Each input is sent over a real loopback
// connection to a listener that knows one camera, and the connection is
// closed by the sender.
// What must hold for any input: no crash, no sanitizer finding; the
// listener is done with the connection within a bounded time and holds
// nothing of it afterwards (bounded memory); it reports no more
// notifications than the stream has complete lines, each of the known
// camera, and counts exactly those it reported.

#include "FuzzSupport.h"

#include "sessionwindow/SessionWindowListener.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>

using tq::SessionWindowListener;

namespace {

const char kCamera[] = "cam-fuzz";
// The seeds' lines carry this token (tests/fuzz/seeds/listenerstream).
const char kToken[] = "0123456789abcdef0123456789abcdef";
// Far above what a closed connection takes on a loaded machine, far below
// any time-out a hang would be mistaken for.
const int kDoneWithinMs = 4000;

SessionWindowListener* s_listener = nullptr;
int s_reported = 0;
int s_foreign = 0;

template <typename Done>
void waitUntil(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > kDoneWithinMs)
            orvanefuzz::fail("listenerstream", QStringLiteral("the connection was not done within %1 ms").arg(kDoneWithinMs));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orvanefuzz::startApplication(false);
    s_listener = new SessionWindowListener;
    if (!s_listener->listen(0))
        orvanefuzz::fail("listenerstream", QStringLiteral("the listener cannot listen"));
    s_listener->setToken(QString::fromLatin1(kCamera), QByteArray(kToken));
    QObject::connect(s_listener, &SessionWindowListener::notificationReceived,
                     [](const tq::NodeID& camera, int, quint64) {
                         ++s_reported;
                         if (camera != QLatin1String(kCamera))
                             ++s_foreign;
                     });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray stream = orvanefuzz::bytes(data, size);
    const int acceptedBefore = s_listener->acceptedCount();
    s_reported = 0;
    s_foreign = 0;

    QTcpSocket sender;
    sender.connectToHost(QHostAddress::LocalHost, s_listener->port());
    if (!sender.waitForConnected(kDoneWithinMs))
        orvanefuzz::fail("listenerstream", QStringLiteral("cannot connect: ") + sender.errorString());
    sender.write(stream);
    // Closed only once the listener holds the connection (or has dropped
    // it), so that the next input never meets this one's connection.
    waitUntil([&sender] { return s_listener->openConnections() > 0 || sender.state() == QAbstractSocket::UnconnectedState; });
    sender.disconnectFromHost();
    waitUntil([&sender] { return s_listener->openConnections() == 0 && sender.state() == QAbstractSocket::UnconnectedState; });
    // The sockets the listener let go are deleted later; no event loop
    // runs here, so they are deleted now and memory stays flat.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    if (s_reported > stream.count('\n') || s_foreign > 0
        || s_listener->acceptedCount() - acceptedBefore != s_reported)
        orvanefuzz::fail("listenerstream", QStringLiteral("%1 notifications reported for %2 lines, %3 of other cameras")
                                               .arg(s_reported).arg(stream.count('\n')).arg(s_foreign));
    return 0;
}
