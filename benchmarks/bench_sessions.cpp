// Measures the session layer against the simulated cameras:
//  1. a retrieve of every property set of 16 cameras through the session
//     window (from retrieveNodes until the last camera reported set 36),
//     with cameras that answer at once: the cost of the layer itself;
//  2. the same with cameras that answer after 50 ms each, against one such
//     camera alone: the cameras are asked side by side, so 16 take little
//     longer than one (at most 1.5 times);
//  3. how many camera notifications per second the notification listener
//     takes, over connections that carry many messages and with one
//     connection per message (as the simulated cameras send them).
//
// Usage: bench_sessions [rounds] [notifications]   (defaults 20 and 20000)

#include "sessionwindow/SessionWindow.h"
#include "sessionwindow/SessionWindowListener.h"
#include "sessionwindow/MetaTypes.h"
#include "deviceproperties/NotificationMessage.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimDispatcher.h"
#include "sim/SimNetwork.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

class BenchWindow : public tq::SessionWindow
{
public:
    int completed = 0;
    int failed = 0;
    int alarms = 0;

    void enableProperties(const tq::NodeID&, tq::EPropertySet set) override
    {
        if (set == tq::ePsRetrieveComplete)
            ++completed;
    }
    void retrieveError(const tq::NodeID&) override { ++failed; }
    void nodeError(const tq::NodeID&) override { ++failed; }
    void nodeAlarm(const tq::NodeID&, const quint64&) override { ++alarms; }
};

// Cameras that answer after delayMs each.
tq::NodeIDList makeCameras(int count, int delayMs = 0)
{
    using tq::sim::SimCamera;
    tq::sim::SimNetwork* network = tq::sim::SimNetwork::instance();
    network->reset();
    tq::sim::SimCameraConfig::resetAll();
    const SimCamera::EKind kinds[] = { SimCamera::eSingleLens, SimCamera::eDualLensHemispheric,
                                       SimCamera::eDualLensPanorama, SimCamera::eDoorStation,
                                       SimCamera::eConciergeDoorStation };
    tq::NodeIDList ids;
    for (int i = 0; i < count; ++i) {
        SimCamera camera(QStringLiteral("bench-%1").arg(i), QStringLiteral("Bench %1").arg(i), kinds[i % 5]);
        camera.firmware = tq::VersionNumber(4, 1, 4, 20);
        camera.address = QStringLiteral("10.99.0.%1").arg(i + 1);
        // Cameras without a stored login are tried with the factory login,
        // as the program tries a camera it has not been given one for.
        camera.user = tq::sim::SimNetwork::factoryUser();
        camera.password = tq::sim::SimNetwork::factoryPassword();
        camera.setCapability(SimCamera::eCapChipType1, i % 2 == 0);
        camera.answerDelay = delayMs;
        QString error;
        if (!network->addCamera(camera, &error))
            qFatal("cannot add a camera: %s", qPrintable(error));
        ids.append(camera.id);
    }
    return ids;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2.0;
}

bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Times of rounds + 1 retrieves of every set of the cameras, in ms; the
// first opens the sessions.
QVector<double> retrieveTimes(const tq::NodeIDList& cameras, int rounds, int* sets = nullptr)
{
    BenchWindow window;
    window.observeNodes(cameras, true);
    if (sets) {
        *sets = 0;
        for (const tq::NodeID& camera : cameras)
            *sets += window.getConfigSession(camera)->propertySets().size();
    }
    QVector<double> times;
    for (int round = 0; round < rounds + 1; ++round) {
        window.completed = 0;
        window.failed = 0;
        QElapsedTimer timer;
        timer.start();
        window.retrieveNodes(cameras, false);
        if (!waitFor([&] { return window.completed + window.failed >= cameras.size(); }, 60000))
            qFatal("the retrieve did not finish");
        if (window.failed)
            qFatal("the retrieve failed for %d cameras", window.failed);
        times.append(timer.nsecsElapsed() / 1.0e6);
    }
    return times;
}

QString figures(const QVector<double>& times)
{
    return QStringLiteral("median %1 ms, min %2 ms, max %3 ms")
        .arg(median(times), 0, 'f', 2)
        .arg(*std::min_element(times.begin(), times.end()), 0, 'f', 2)
        .arg(*std::max_element(times.begin(), times.end()), 0, 'f', 2);
}

void benchRetrieve(QTextStream& out, int rounds)
{
    int sets = 0;
    const QVector<double> times = retrieveTimes(makeCameras(16), rounds, &sets).mid(1);
    out << "retrieve of all property sets of 16 cameras (" << sets << " sets, " << rounds
        << " rounds): " << figures(times) << "\n";
    out.flush();
}

// One camera's delay chain against 16 cameras asked at once (the devices
// are open: after the first round, one answer per camera and retrieve).
void benchDelayedRetrieve(QTextStream& out, int rounds)
{
    const int delay = 50;
    const QVector<double> one = retrieveTimes(makeCameras(1, delay), rounds).mid(1);
    const QVector<double> sixteen = retrieveTimes(makeCameras(16, delay), rounds).mid(1);
    const double ratio = median(sixteen) / median(one);
    out << "retrieve with an answer delay of " << delay << " ms per camera (" << rounds << " rounds):\n"
        << "  one camera: " << figures(one) << "\n"
        << "  16 cameras: " << figures(sixteen) << "\n"
        << "  16 cameras / one camera: " << QString::number(ratio, 'f', 2) << " (goal at most 1.5: "
        << (ratio <= 1.5 ? "met" : "NOT met") << ")\n";
    out.flush();
}

void benchNotifications(QTextStream& out, int count)
{
    const tq::NodeIDList cameras = makeCameras(16);
    BenchWindow window;
    window.observeNodes(cameras, true);
    if (!window.openHTTPServer(0))
        qFatal("the listener cannot open a port");
    const quint16 port = window.httpServerPort();

    // Many messages per connection: one connection per camera.
    {
        QList<QTcpSocket*> sockets;
        for (const tq::NodeID& camera : cameras) {
            auto* socket = new QTcpSocket;
            socket->connectToHost(QHostAddress(QHostAddress::LocalHost), port);
            if (!socket->waitForConnected(5000))
                qFatal("no connection");
            socket->setProperty("line", tq::NotificationMessage(tq::NotificationMessage::eAlarm, camera,
                                                                tq::sim::SimCameraConfig::of(camera)->notificationToken(),
                                                                1)
                                            .toLine());
            sockets.append(socket);
        }
        window.alarms = 0;
        QElapsedTimer timer;
        timer.start();
        const int perSocket = count / sockets.size();
        for (int i = 0; i < perSocket; ++i) {
            for (QTcpSocket* socket : sockets)
                socket->write(socket->property("line").toByteArray());
            if (i % 64 == 0)
                QCoreApplication::processEvents();
        }
        const int total = perSocket * sockets.size();
        if (!waitFor([&] { return window.alarms >= total; }, 120000))
            qFatal("notifications were lost: %d of %d", window.alarms, total);
        const double seconds = timer.nsecsElapsed() / 1.0e9;
        out << "notifications, 16 connections carrying " << total << " messages: "
            << QString::number(total / seconds, 'f', 0) << " per second\n";
        qDeleteAll(sockets);
    }

    // One connection per message, as the simulated cameras send them.
    {
        const int total = qMax(16, count / 10);
        window.alarms = 0;
        QElapsedTimer timer;
        timer.start();
        int sent = 0;
        while (sent < total) {
            // Keep the number of open connections below the listener's limit.
            const int batch = qMin(32, total - sent);
            for (int i = 0; i < batch; ++i)
                tq::sim::SimCameraConfig::of(cameras.at((sent + i) % cameras.size()))
                    ->sendNotification(tq::sim::SimCameraConfig::eAlarmNotification, 1);
            sent += batch;
            if (!waitFor([&] { return window.alarms >= sent; }, 60000))
                qFatal("notifications were lost: %d of %d", window.alarms, sent);
        }
        const double seconds = timer.nsecsElapsed() / 1.0e9;
        out << "notifications, one connection per message, " << total << " messages: "
            << QString::number(total / seconds, 'f', 0) << " per second (dropped: "
            << window.notificationListener()->droppedCount() << ")\n";
    }
    out.flush();
}

} // namespace

int main(int argc, char** argv)
{
    // The program's settings and device store of this run only: the
    // factory login the cameras take is kept in the store.
    QTemporaryDir home;
    for (const char* variable : { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        qputenv(variable, home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("OrvaneBench"));
    tq::registerMetaTypes();

    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 20;
    const int notifications = argc > 2 ? qMax(16, QByteArray(argv[2]).toInt()) : 20000;

    QTextStream out(stdout);
    benchRetrieve(out, rounds);
    benchDelayedRetrieve(out, qMin(rounds, 10));
    benchNotifications(out, notifications);
    return 0;
}
