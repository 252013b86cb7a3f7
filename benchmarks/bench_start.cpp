// Measures the program's start with sixteen simulated cameras in use: the
// whole program runs (orvaneMain, as the executable starts it) at the easy
// user level, whose live view opens in the Camera Overview of all sixteen
// cameras (fast local cameras streaming 640 x 480 frames). Printed, in
// seconds since the process was started (its start time as the system
// keeps it, so the loading of the program counts):
// - when main was entered, and how much processor time the process had
//   used by then (loading: the dynamic linker and the static objects; the
//   rest of that time it waited for a processor),
// - when the live-view window first painted,
// - when all sixteen tiles had painted a frame,
// - the longest stall of the GUI thread during that start (the largest
//   lateness of a 5 ms timer started before the program's own start) and
//   in the two seconds after it.
// The program then ends as a user would end it.
//
// With "statefile", the sixteen cameras come from a simulation file and
// keep a large state file: the first camera's two week plans of 64 time
// tables of 150 ranges each, Monday to Saturday (the start reads it before
// the window is built; what the start then changes is written back, and
// the written state must stay within the 200,000 values read), in the time
// zone Europe/Berlin unless TZ names one.
//
// With "unarmed", the simulation file holds as many cameras as it may,
// 1,000, each with 40 scripted motion events that repeat every second, and
// no camera's motion sensor is armed; sixteen of them are in use. The
// longest GUI stall after the start is then taken over ten seconds, so
// that it spans the simulation's loops of motion detection (every four
// seconds) as well.
//
// With "layoutsfile", the program is not started: the layouts file that
// the start reads is read as the start reads it (TqLayoutsFile::read), 20
// times for each of the files at and beyond its bounds that the tests read
// (support/LargeLayoutsFiles.h), and the median and slowest time of each
// are printed.
//
// The run keeps its settings, device store and logs in a temporary folder
// of its own; offscreen unless another platform is named.
//
// Usage: bench_start [statefile | unarmed | layoutsfile]

#include "BenchmarkRun.h"
#include "app/OrvaneMain.h"
#include "app/TqApplication.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "layoutengine/VideoElement.h"
#include "commontools/Settings.h"
#include "core/TqConnectionsPage.h"
#include "core/TqPrefsTable.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "deviceproperties/Properties.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimCameraState.h"
#include "sim/SimNetwork.h"
#include "support/LargeLayoutsFiles.h"
#include "windows/TqLayoutsFile.h"

#include <QApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const int kCameras = 16;
const int kProbeMs = 5;
int s_afterMs = 2000;
const int kUnarmedAfterMs = 10000;
const int kFileCameras = 1000;
const int kEventsPerCamera = 40;
const int kTimeoutMs = 30000;
const int kLayoutsFileReads = 20;

// Seconds since the process was started, from the start time the system
// keeps for it (in clock ticks since boot) and the time since boot.
double sinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command's name, which is in brackets and may
    // hold spaces: the start time is the 22nd field, the 20th after it.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20)
        return -1;
    const double started = fields.at(19).toDouble() / double(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec + now.tv_nsec / 1e9 - started;
}

// Processor time (user and system) the process has used so far.
double processorTime()
{
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return -1;
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
}

// The sixteen cameras of the run from a simulation file in folder:
// a network with a source keeps its state. Empty on failure.
QString loadCamerasFromFile(const tq::NodeIDList& ids, const QString& folder, const QByteArray& more = QByteArray())
{
    QByteArray text;
    for (int i = 0; i < ids.size(); ++i)
        text += QStringLiteral("[%1]\nname = Camera %2\nkind = single\nfirmware = 4.1.4.20\naddress = 192.168.%3.%4\n"
                               "password = %1\n%5\n")
                    .arg(ids.at(i))
                    .arg(i + 1)
                    .arg(9 + i / 250)
                    .arg(i % 250 + 1)
                    .arg(QString::fromUtf8(more))
                    .toUtf8();
    const QString path = folder + QStringLiteral("/start-network.ini");
    QFile file(path);
    QString error;
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    file.close();
    tq::sim::SimCameraConfig::resetAll();
    if (!tq::sim::SimNetwork::instance()->loadFile(path, &error)) {
        std::printf("simulation file refused: %s\n", qPrintable(error));
        return QString();
    }
    return path;
}

// The state file at its bounds, written as the program writes it and read
// once as the program reads it; the cameras are then factory cameras again.
bool prepareStateFile(const tq::NodeIDList& ids, const QString& folder)
{
    const QString network = loadCamerasFromFile(ids, folder);
    if (network.isEmpty())
        return false;
    const tq::PropertyID id(0x11004000);
    tq::TimeTables plan;
    for (int t = 0; t < 64; ++t) {
        tq::TimeTable table(QStringLiteral("plan %1").arg(t));
        for (int r = 0; r < 150; ++r) {
            const QTime start(r % 24, r % 60, t % 60);
            table.addEntry(tq::TimeTableRange(QStringLiteral("r%1").arg(r), r % 2 == 0,
                                              { Qt::DayOfWeek(Qt::Monday + r % 6) }, qMakePair(start, start.addSecs(60))));
        }
        plan.append(table);
    }
    tq::sim::SimCameraState::start();
    const tq::sim::SimCameraConfigPtr first = tq::sim::SimCameraConfig::of(ids.first());
    tq::PropertyMap sent = first->properties();
    for (int context : { 0, 1 })
        sent.container(id)->set(std::make_unique<tq::TimeTableProperty>(id, plan), context);
    first->takePropertySet(id.propertySet(), sent, false);
    tq::sim::SimCameraState::finish();
    const QString file = tq::sim::SimCameraState::filePath(network);
    QString problem;
    loadCamerasFromFile(ids, folder);
    const bool read = tq::sim::SimCameraState::start(&problem);
    tq::sim::SimCameraState::finish();
    std::printf("state file: %lld bytes, %s\n", static_cast<long long>(QFileInfo(file).size()),
                read ? "read" : qPrintable(QStringLiteral("refused: ") + problem));
    return read && !loadCamerasFromFile(ids, folder).isEmpty();
}

// The simulation file of 1,000 cameras whose motion sensors are not armed,
// each with 40 scripted motion events repeating every second; the first
// sixteen are the run's cameras (ids).
bool loadUnarmedCameras(const tq::NodeIDList& ids, const QString& folder)
{
    tq::NodeIDList all = ids;
    for (int i = ids.size(); i < kFileCameras; ++i)
        all.append(QStringLiteral("unarmed-%1").arg(i + 1));
    QStringList events;
    for (int second = 0; second < kEventsPerCamera; ++second)
        events.append(QStringLiteral("%1 motion every 1").arg(second));
    const QString network =
        loadCamerasFromFile(all, folder, QStringLiteral("events = %1\n").arg(events.join(QStringLiteral(", "))).toUtf8());
    std::printf("simulation file: %d cameras, %d repeating motion events each, %s\n", int(all.size()),
                kEventsPerCamera, network.isEmpty() ? "refused" : "loaded");
    return !network.isEmpty();
}

// The cameras of the run: sixteen one-lens simulated cameras, in the
// device store as fast local cameras, all used in the live view.
void prepareCameras(bool stateFile, bool unarmed, const QString& folder)
{
    const tq::NodeIDList ids = orvanebench::addSimulatedCameras(kCameras, QStringLiteral("start"), QStringLiteral("192.168.9"));
    tq::NodeDB* db = tq::NodeDB::getDB();
    if (stateFile)
        prepareStateFile(ids, folder);
    if (unarmed)
        loadUnarmedCameras(ids, folder);
    db->clear();
    for (const tq::NodeID& id : ids) {
        auto device = orvanebench::storeEntryOf(id);
        device->setBandwidth(tq::eBandwidthFastLocal);
        db->insertNode(device);
    }
    {
        tq::Settings file(TqApplication::deviceStoreFilePath(), QSettings::IniFormat);
        db->save(&file, false);
        file.sync();
    }
    db->clear();

    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupApplication);
    settings.setValue(tq::kFirstTime, false);
    settings.setValue(tq::kUserLevel, 0);
    settings.endGroup();
    // What every start writes: a home whose store holds cameras has it.
    settings.setValue(QStringLiteral("%1/%2/%3").arg(tq::kGroupPreferences, tq::kGroupGeneral, tq::kOpenGLAvailable),
                      false);
    settings.sync();
    orvanebench::writeOverviewOf(ids);
}

// What the run saw; kept apart from the watch, which goes with the
// application object.
struct StartFigures
{
    bool started = false;
    double applicationBuilt = -1;
    double windowPainted = -1;
    double allFramesPainted = -1;
    qint64 startStallMs = 0;
    qint64 afterStallMs = 0;
    int tilesPainted = 0;
};

StartFigures s_figures;

// Watches the start from inside the program's application object.
class StartWatch : public QObject
{
public:
    StartWatch()
        : QObject(QCoreApplication::instance())
    {
        m_probe.setTimerType(Qt::PreciseTimer);
        m_probe.setInterval(kProbeMs);
        connect(&m_probe, &QTimer::timeout, this, [this] { probe(); });
        m_clock.start();
        m_probe.start();
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (s_figures.windowPainted < 0 && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window()->inherits("OrvaneWindow"))
            s_figures.windowPainted = sinceProcessStart();
        return false;
    }

private:
    void probe()
    {
        const qint64 late = m_clock.restart() - kProbeMs;
        if (s_figures.allFramesPainted < 0) {
            s_figures.startStallMs = qMax(s_figures.startStallMs, late);
            s_figures.tilesPainted = paintedTiles();
            if (s_figures.tilesPainted == kCameras) {
                s_figures.allFramesPainted = sinceProcessStart();
                m_after.start();
            } else if (m_total.elapsed() > kTimeoutMs) {
                end();
            }
            return;
        }
        s_figures.afterStallMs = qMax(s_figures.afterStallMs, late);
        if (m_after.elapsed() >= s_afterMs)
            end();
    }

    static int paintedTiles()
    {
        int tiles = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->inherits("OrvaneWindow") || !window->isVisible())
                continue;
            for (tq::VideoElement* element : window->findChildren<tq::VideoElement*>())
                tiles += element->isVisible() && element->displayedFrames() > 0 ? 1 : 0;
        }
        return tiles;
    }

    void end()
    {
        m_probe.stop();
        QCoreApplication::instance()->removeEventFilter(this);
        if (auto* application = dynamic_cast<TqApplication*>(QCoreApplication::instance()))
            application->exit();
        QTimer::singleShot(2000, QCoreApplication::instance(), &QCoreApplication::quit);
    }

    QTimer m_probe;
    QElapsedTimer m_clock;
    QElapsedTimer m_total = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    QElapsedTimer m_after;
};

// Times the reading of each large layouts file; 1 when a file could not be
// written or was not taken as the tests expect.
int timeLayoutsFiles(const QString& folder)
{
    const QString path = folder + QStringLiteral("/large.tlc");
    int code = 0;
    std::printf("layouts files read as the start reads them, %d times each\n", kLayoutsFileReads);
    for (const orvanetest::LargeLayoutsFile& large : orvanetest::largeLayoutsFiles()) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(large.text) != large.text.size()) {
            std::printf("  %s: cannot be written\n", large.name);
            return 1;
        }
        file.close();
        std::vector<double> times;
        bool expected = true;
        for (int i = 0; i < kLayoutsFileReads; ++i) {
            QDomDocument document;
            QString message;
            int line = 0;
            int column = 0;
            QElapsedTimer clock;
            clock.start();
            const int status = TqLayoutsFile::read(path, document, true, &message, &line, &column);
            times.push_back(clock.nsecsElapsed() / 1e6);
            expected = expected && status == large.status;
        }
        std::sort(times.begin(), times.end());
        std::printf("  layouts file, %s (%d bytes): median %.2f ms, slowest %.2f ms%s\n", large.name,
                    int(large.text.size()), times.at(times.size() / 2), times.back(),
                    expected ? "" : ", NOT TAKEN as expected");
        if (!expected)
            code = 1;
    }
    return code;
}

void watchStart()
{
    s_figures.started = true;
    s_figures.applicationBuilt = sinceProcessStart();
    new StartWatch;
}

} // namespace

int main(int argc, char** argv)
{
    const double entered = sinceProcessStart();
    const double loading = processorTime();
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    orvanebench::setHome(home.path());
    orvanebench::quietOffscreenMessages();
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    // The program's own command line holds no argument of the benchmark.
    const bool stateFile = argc > 1 && qstrcmp(argv[1], "statefile") == 0;
    const bool unarmed = argc > 1 && qstrcmp(argv[1], "unarmed") == 0;
    if (argc > 1 && qstrcmp(argv[1], "layoutsfile") == 0)
        return timeLayoutsFiles(home.path());
    if (unarmed)
        s_afterMs = kUnarmedAfterMs;
    // A user's clock keeps a zone with summer time, whose rules Qt's
    // date-time parser looks up (a machine on UTC would hide that cost).
    if (stateFile && qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", "Europe/Berlin");
    prepareCameras(stateFile, unarmed, home.path());
    qAddPreRoutine(watchStart);

    const double started = sinceProcessStart();
    int programArguments = 1;
    const int code = orvaneMain(programArguments, argv);
    if (!s_figures.started) {
        std::printf("the program did not start (exit code %d)\n", code);
        return 2;
    }
    std::printf("start with %d simulated cameras in use%s, platform %s\n", kCameras,
                stateFile ? " and a state file at its bounds"
                          : unarmed ? ", 1,000 in the network with unarmed scripted events" : "",
                qPrintable(QGuiApplication::platformName()));
    std::printf("  main entered:                 %.3f s after exec\n", entered);
    std::printf("  processor time before main:   %.3f s\n", loading);
    std::printf("  program started:              %.3f s after exec (the run's folders and cameras made)\n",
                started);
    std::printf("  application object built:     %.3f s after exec\n", s_figures.applicationBuilt);
    std::printf("  live-view window painted:     %.3f s after exec (goal within 0.5 s)\n", s_figures.windowPainted);
    std::printf("  all %d first frames painted:  %.3f s after exec (goal within 1 s), %d tiles painted\n", kCameras,
                s_figures.allFramesPainted, s_figures.tilesPainted);
    std::printf("  longest GUI stall, start:     %lld ms (goal at most 100 ms)\n",
                static_cast<long long>(s_figures.startStallMs));
    std::printf("  longest GUI stall, after:     %lld ms in %d s (goal at most 20 ms)\n",
                static_cast<long long>(s_figures.afterStallMs), s_afterMs / 1000);
    if (s_figures.allFramesPainted < 0) {
        std::printf("NOT ALL tiles painted within %d s\n", kTimeoutMs / 1000);
        return 2;
    }
    return 0;
}
