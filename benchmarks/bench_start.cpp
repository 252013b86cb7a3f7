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
// The run keeps its settings, device store and logs in a temporary folder
// of its own; offscreen unless another platform is named.
//
// Usage: bench_start

#include "BenchmarkRun.h"
#include "app/OrvaneMain.h"
#include "app/TqApplication.h"
#include "appblocks/ApplSettings.h"
#include "appblocks/ApplSettingsKeys.h"
#include "appblocks/VideoElement.h"
#include "commontools/Settings.h"
#include "core/TqConnectionsPage.h"
#include "core/TqPrefsTable.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <boost/make_shared.hpp>

#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const int kCameras = 16;
const int kProbeMs = 5;
const int kAfterMs = 2000;
const int kTimeoutMs = 30000;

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

// The cameras of the run: sixteen one-lens simulated cameras, in the
// device store as fast local cameras, all used in the live view.
void prepareCameras()
{
    const tq::NodeIDList ids = orvanebench::addSimulatedCameras(kCameras, QStringLiteral("start"), QStringLiteral("192.168.9"));
    tq::NodeDB* db = tq::NodeDB::getDB();
    db->clear();
    for (const tq::NodeID& id : ids) {
        auto device = boost::make_shared<tq::IPDeviceNode>(id);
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
        if (m_after.elapsed() >= kAfterMs)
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
    prepareCameras();
    qAddPreRoutine(watchStart);

    const double started = sinceProcessStart();
    const int code = orvaneMain(argc, argv);
    if (!s_figures.started) {
        std::printf("the program did not start (exit code %d)\n", code);
        return 2;
    }
    std::printf("start with %d simulated cameras in use, platform %s\n", kCameras,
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
                static_cast<long long>(s_figures.afterStallMs), kAfterMs / 1000);
    if (s_figures.allFramesPainted < 0) {
        std::printf("NOT ALL tiles painted within %d s\n", kTimeoutMs / 1000);
        return 2;
    }
    return 0;
}
