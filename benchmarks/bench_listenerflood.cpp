// Measures what a local flood costs the notification listener: another
// program holds 128 connections from the cameras' own addresses (half idle,
// half with an unfinished line), so that they fill the listener's places and
// its waiting list, and streams bytes without a line end over 64 more, each
// closed connection opened anew at once; meanwhile the cameras send an alarm
// every 100 ms. The flood runs in a thread of its own with plain sockets of
// fixed buffers, so that the process's memory is the listener's.
//
// Prints the process's memory (resident set) before and at its peak, the
// longest stall of the event loop (the gap between ticks of a 10 ms timer)
// and the alarms taken with their latency (from the camera's sending to
// the window's callback).
//
// Usage: bench_listenerflood [seconds]   (default 10)

#include "BenchmarkRun.h"

#include "sessionwindow/SessionWindow.h"
#include "sessionwindow/SessionWindowListener.h"
#include "sessionwindow/MetaTypes.h"
#include "devicedriverkit/NodeDevice.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimDispatcher.h"
#include "sim/SimNetwork.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

QElapsedTimer s_clock;

class FloodWindow : public tq::SessionWindow
{
public:
    QVector<qint64> latencies;

    void nodeAlarm(const tq::NodeID&, const quint64& time) override
    {
        latencies.append(s_clock.elapsed() - qint64(time));
    }
};

// The other program: plain non-blocking sockets, polled in a thread of its own.
class Flooder
{
public:
    Flooder(quint16 port, const QList<QHostAddress>& from, int idle, int streaming)
        : m_port(port)
    {
        for (int i = 0; i < idle + streaming; ++i)
            m_sockets.push_back(Socket{ -1, from.at(i % from.size()).toIPv4Address(), i >= idle });
    }

    void run(const std::atomic<bool>& stop)
    {
        std::vector<char> chunk(64 * 1024, 'x');
        const char unfinished[] = "NOTIFY 1 alarm cam-garden ";
        char sink[4096];
        std::vector<pollfd> polled(m_sockets.size());
        while (!stop.load()) {
            for (size_t i = 0; i < m_sockets.size(); ++i) {
                Socket& socket = m_sockets[i];
                if (socket.fd < 0 && open(socket) && !socket.streams && i % 2)
                    (void)::send(socket.fd, unfinished, sizeof unfinished - 1, MSG_NOSIGNAL);
                polled[i] = pollfd{ socket.fd, short(POLLIN | (socket.streams ? POLLOUT : 0)), 0 };
            }
            if (::poll(polled.data(), polled.size(), 10) <= 0)
                continue;
            for (size_t i = 0; i < m_sockets.size(); ++i) {
                Socket& socket = m_sockets[i];
                const short events = polled[i].revents;
                bool closed = (events & (POLLERR | POLLHUP)) != 0;
                if (!closed && (events & POLLIN))
                    closed = ::recv(socket.fd, sink, sizeof sink, 0) <= 0;
                if (!closed && (events & POLLOUT)) {
                    const ssize_t sent = ::send(socket.fd, chunk.data(), chunk.size(), MSG_NOSIGNAL);
                    if (sent > 0)
                        m_sent += sent;
                    else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINPROGRESS)
                        closed = true;
                }
                if (closed) {
                    ::close(socket.fd);
                    socket.fd = -1;
                    ++m_reopened;
                }
            }
        }
        for (Socket& socket : m_sockets) {
            if (socket.fd >= 0)
                ::close(socket.fd);
        }
    }

    double sentMegabytes() const { return double(m_sent) / (1024.0 * 1024.0); }
    long reopened() const { return m_reopened; }

private:
    struct Socket
    {
        int fd;
        quint32 address;
        bool streams;
    };

    bool open(Socket& socket)
    {
        socket.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (socket.fd < 0)
            return false;
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(socket.address);
        sockaddr_in target{};
        target.sin_family = AF_INET;
        target.sin_port = htons(m_port);
        target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(socket.fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0
            || (::connect(socket.fd, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0
                && errno != EINPROGRESS)) {
            ::close(socket.fd);
            socket.fd = -1;
            return false;
        }
        return true;
    }

    quint16 m_port;
    std::vector<Socket> m_sockets;
    long long m_sent = 0;
    long m_reopened = 0;
};

qint64 percentile(QVector<qint64> values, double share)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(qMin(values.size() - 1, int(share * values.size())));
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    orvanebench::setHome(home.path());
    orvanebench::quietOffscreenMessages();
    QApplication app(argc, argv);
    tq::registerMetaTypes();
    const int seconds = argc > 1 ? qMax(1, atoi(argv[1])) : 10;

    tq::sim::SimDispatcher::instance()->reset();
    tq::sim::SimNetwork* network = tq::sim::SimNetwork::instance();
    network->loadDemo();
    const tq::NodeIDList cameras = network->cameraIds();
    QList<QHostAddress> addresses;
    for (const tq::NodeID& camera : cameras) {
        network->camera(camera)->answerDelay = 0;
        addresses << network->loopbackAddress(camera);
    }
    tq::sim::SimCameraConfig::resetAll();
    tq::NodeDevice::resetAll();

    FloodWindow window;
    window.observeNodes(cameras, true);
    if (!window.openHTTPServer(0)) {
        std::fprintf(stderr, "the listener cannot open a port\n");
        return 1;
    }
    // Let the start settle before the memory is taken as the base.
    orvanebench::runUntil([] { return false; }, 300);
    const double before = orvanebench::residentMegabytes();
    double peak = before;

    s_clock.start();
    qint64 lastTick = 0;
    qint64 longestStall = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = s_clock.elapsed();
        longestStall = qMax(longestStall, now - lastTick);
        lastTick = now;
        peak = qMax(peak, orvanebench::residentMegabytes());
    });
    ticks.start(10);
    int sent = 0;
    QTimer alarms;
    QObject::connect(&alarms, &QTimer::timeout, [&] {
        const tq::NodeID& camera = cameras.at(sent % cameras.size());
        if (tq::sim::SimCameraConfig::of(camera)->sendNotification(tq::sim::SimCameraConfig::eAlarmNotification,
                                                                   quint64(s_clock.elapsed())))
            ++sent;
    });
    alarms.start(100);

    Flooder flooder(window.httpServerPort(), addresses, 128, 64);
    std::atomic<bool> stop(false);
    std::thread flood([&] { flooder.run(stop); });
    orvanebench::runUntil([] { return false; }, seconds * 1000);
    alarms.stop();
    stop = true;
    flood.join();
    const bool allTaken = orvanebench::runUntil([&] { return window.latencies.size() >= sent; }, 30000);
    ticks.stop();

    QTextStream out(stdout);
    out << "listener under a stream flood (128 connections from the cameras' addresses, 64 streaming without "
           "a line end, "
        << seconds << " s; " << QString::number(flooder.sentMegabytes(), 'f', 0) << " MB sent, "
        << flooder.reopened() << " connections closed and opened anew):\n"
        << "  memory (resident) before: " << QString::number(before, 'f', 1)
        << " MB, peak: " << QString::number(peak, 'f', 1) << " MB\n"
        << "  memory growth under the flood: " << QString::number(peak - before, 'f', 1) << " MB\n"
        << "  longest event-loop stall: " << longestStall << " ms\n"
        << "  alarms: " << sent << " sent, " << window.latencies.size() << " taken"
        << (allTaken ? "" : " (NOT ALL)") << ", latency median " << percentile(window.latencies, 0.5)
        << " ms, max " << percentile(window.latencies, 1.0) << " ms\n"
        << "  connections dropped by the listener: " << window.notificationListener()->droppedCount() << "\n";
    out.flush();
    return allTaken ? 0 : 1;
}
