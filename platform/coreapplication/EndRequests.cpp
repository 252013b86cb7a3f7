#include "coreapplication/EndRequests.h"

#include "LogQt.h"

#include <QCoreApplication>
#include <QList>
#include <QSocketNotifier>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace tq {

namespace {

const int kSignals[] = { SIGTERM, SIGHUP, SIGINT };

// The socket pair: the handler writes into the one end, the event loop
// reads the other. The handler only loads the end it writes into.
std::atomic<int> s_writeEnd{ -1 };
int s_readEnd = -1;
bool s_started = false;
bool s_asked = false;
struct sigaction s_before[sizeof(kSignals) / sizeof(kSignals[0])];

// The watch of the display: Qt's message handler before it, and what the
// program does when the display is lost.
QtMessageHandler s_messagesBefore = nullptr;
std::atomic<bool> s_watchingDisplay{ false };
std::function<void()> s_displayLost;
// SIGPIPE's action before the watch.
struct sigaction s_pipeBefore;

static_assert(std::atomic<int>::is_always_lock_free, "the signal handler loads the socket's end without a lock");

// Only what may run in a signal handler: the signal's number as one byte.
extern "C" void takeSignal(int signal)
{
    const int savedErrno = errno;
    const int end = s_writeEnd.load();
    if (end >= 0) {
        const unsigned char number = static_cast<unsigned char>(signal);
        // A full socket (signals piling up unread) drops the byte: one of
        // them is read, and one is enough.
        const ssize_t written = ::write(end, &number, 1);
        (void)written;
    }
    errno = savedErrno;
}

// Qt's X11 platform says this, and then ends the process, when it finds the
// connection to the display broken.
bool tellsOfLostDisplay(QtMsgType type, const QString& message)
{
    return type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke"));
}

void watchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (s_messagesBefore)
        s_messagesBefore(type, context, message);
    if (!tellsOfLostDisplay(type, message) || !s_watchingDisplay.load())
        return;
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return;
    s_watchingDisplay = false;
    s_asked = true;
    const std::function<void()> lost = std::move(s_displayLost);
    s_displayLost = nullptr;
    TQ_LOG(3) << L"tq::EndRequests - the connection to the display is lost, the process ends now: " << message;
    if (lost)
        lost();
}

} // namespace

void EndRequests::start()
{
    s_asked = false;
    if (s_started)
        return;
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0) {
        // Without it the signals end the program as they did without a
        // handler.
        TQ_LOG(3) << L"tq::EndRequests::start - no socket pair for the signals: " << errno;
        return;
    }
    s_readEnd = ends[0];
    s_writeEnd = ends[1];
    s_started = true;
    int index = 0;
    for (const int signal : kSignals) {
        struct sigaction action = {};
        action.sa_handler = takeSignal;
        sigemptyset(&action.sa_mask);
        // A second signal of the kind finds the system's action again.
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        ::sigaction(signal, &action, &s_before[index++]);
    }
}

void EndRequests::stop()
{
    s_asked = false;
    if (s_watchingDisplay.exchange(false)) {
        const QtMessageHandler current = qInstallMessageHandler(s_messagesBefore);
        // One installed after the watch stays.
        if (current != watchMessages)
            qInstallMessageHandler(current);
        s_messagesBefore = nullptr;
        s_displayLost = nullptr;
        ::sigaction(SIGPIPE, &s_pipeBefore, nullptr);
    }
    if (!s_started)
        return;
    int index = 0;
    for (const int signal : kSignals)
        ::sigaction(signal, &s_before[index++], nullptr);
    const int writeEnd = s_writeEnd.exchange(-1);
    ::close(writeEnd);
    ::close(s_readEnd);
    s_readEnd = -1;
    s_started = false;
}

void EndRequests::watchDisplay(std::function<void()> lost)
{
    s_displayLost = std::move(lost);
    if (s_watchingDisplay.exchange(true))
        return;
    s_messagesBefore = qInstallMessageHandler(watchMessages);
    // A repaint that writes to the display's connection after the server
    // went, before Qt read that it broke, would end the process by SIGPIPE,
    // without a word and without the end. Ignored, the write fails and Qt
    // says the connection broke.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, &s_pipeBefore);
}

bool EndRequests::asked()
{
    return s_asked;
}

QList<int> EndRequests::signalsTaken()
{
    return QList<int>(std::begin(kSignals), std::end(kSignals));
}

QString EndRequests::signalName(int signal)
{
    switch (signal) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    case SIGINT:
        return QStringLiteral("SIGINT");
    default:
        return QStringLiteral("signal %1").arg(signal);
    }
}

EndRequests::EndRequests(QObject* parent)
    : QObject(parent)
{
    if (s_readEnd < 0)
        return;
    m_notifier = new QSocketNotifier(s_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndRequests::readSignals);
}

EndRequests::~EndRequests() = default;

void EndRequests::readSignals()
{
    if (s_readEnd < 0)
        return;
    unsigned char numbers[16];
    for (;;) {
        const ssize_t count = ::read(s_readEnd, numbers, sizeof(numbers));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return;
        for (ssize_t i = 0; i < count; ++i) {
            TQ_LOG(2) << L"tq::EndRequests - " << signalName(numbers[i]) << L" asks the program to end";
            s_asked = true;
            emit endRequested(numbers[i]);
        }
    }
}

} // namespace tq
