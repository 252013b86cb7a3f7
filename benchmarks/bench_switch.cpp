// Measures what a change of the main camera costs after many of them: the
// live-view window shows four simulated cameras in the Default View, and
// the user steps to the next camera `switches` times, then the sequencer
// takes `steps` steps (each one the preparation of the next camera and the
// switch to it). Printed for each: the median processor time of the GUI
// thread for one switch (the call) over the first hundred and over the
// last hundred, and last / first; and the memory (RSS) before and after. A
// hundred changes before are not measured (the first ones retrieve each
// camera's sessions). A change of the main camera that leaves something
// behind (a connection, a list entry) makes the last hundred dearer than
// the first.
//
// The program runs in a temporary home folder (its settings and the user's
// are never touched) on the offscreen platform unless another is chosen.
//
// Usage: bench_switch [switches] [steps]   (defaults 2000 and 2000)

#include "BenchmarkRun.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "core/OrvaneUsers.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "devicestore/NodeView.h"
#include "sessionwindow/MetaTypes.h"
#include "windows/LiveViewNodes.h"
#include "windows/OrvaneWindow.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kCameras = 4;
constexpr int kHundred = 100;

// The Default View of the cameras; the sequencer's interval long enough
// that its own timer never steps during the run.
void writeSettings(const tq::NodeIDList& cameras)
{
    tq::ApplSettings settings;
    settings.clear();
    settings.beginGroup(tq::kGroupOrvane);
    settings.setValue(tq::kLayoutView, 0);
    for (const char* array : { tq::kArrayUsedNodes, tq::kArrayMainNodes }) {
        settings.beginWriteArray(array, cameras.size());
        for (int i = 0; i < cameras.size(); ++i) {
            settings.setArrayIndex(i);
            settings.setValue(tq::kNodeID, cameras.at(i));
        }
        settings.endArray();
    }
    settings.endGroup();
    settings.setValue(QStringLiteral("%1/%2/%3").arg(tq::kGroupPreferences, tq::kGroupBehaviour, tq::kSequenceAfter),
                      60);
    settings.setValue(QStringLiteral("%1/%2/%3").arg(tq::kGroupPreferences, tq::kGroupNotifications,
                                                    tq::kNotificationPort),
                      0);
}

// The GUI thread's processor time: what a change costs it, whatever else
// the machine runs (a wall time on a shared machine is mostly waiting).
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

struct Figures
{
    double firstMs = 0;
    double lastMs = 0;
    double rssBefore = 0;
    double rssAfter = 0;
};

// One switch `count` times: each call timed, what it queued let through
// (untimed) before the next.
Figures measure(int count, const std::function<void()>& oneSwitch)
{
    Figures figures;
    figures.rssBefore = orvanebench::residentMegabytes();
    std::vector<double> ms;
    ms.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const double started = threadCpuMs();
        oneSwitch();
        ms.push_back(threadCpuMs() - started);
        QCoreApplication::processEvents();
    }
    const size_t hundred = size_t(std::min(kHundred, count));
    figures.firstMs = median(std::vector<double>(ms.begin(), ms.begin() + long(hundred)));
    figures.lastMs = median(std::vector<double>(ms.end() - long(hundred), ms.end()));
    figures.rssAfter = orvanebench::residentMegabytes();
    return figures;
}

void print(QTextStream& out, const char* kind, int count, const Figures& figures)
{
    out << kind << " (" << count << "): first hundred median " << QString::number(figures.firstMs, 'f', 2)
        << " ms, last hundred median " << QString::number(figures.lastMs, 'f', 2) << " ms, last / first "
        << QString::number(figures.firstMs > 0 ? figures.lastMs / figures.firstMs : 0.0, 'f', 2) << "; RSS "
        << QString::number(figures.rssBefore, 'f', 1) << " -> " << QString::number(figures.rssAfter, 'f', 1)
        << " MB\n";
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
    QApplication::setQuitOnLastWindowClosed(false);
    tq::registerMetaTypes();
    const int switches = argc > 1 ? qMax(1, atoi(argv[1])) : 2000;
    const int steps = argc > 2 ? qMax(1, atoi(argv[2])) : 2000;

    const tq::NodeIDList cameras =
        orvanebench::addSimulatedCameras(kCameras, QStringLiteral("switch"), QStringLiteral("10.3.0"));
    tq::NodeDB::getDB()->clear();
    for (const tq::NodeID& id : cameras)
        tq::NodeDB::getDB()->insertNode(orvanebench::storeEntryOf(id));
    writeSettings(cameras);

    OrvaneUsers users;
    users.setUserID(tq::EUserID(3));
    tq::NodeViewPtr nodes(new tq::NodeView(QStringLiteral("Nodes")));
    tq::NodeViewPtr used(new tq::NodeView(QStringLiteral("UsedNodes")));
    tq::NodeViewPtr environment(new tq::NodeView(QStringLiteral("Environment")));
    QMap<QString, tq::NodeViewPtr> environments{ { QStringLiteral("default"), environment } };

    OrvaneWindow window(&users, nodes, used, environment, &environments, nullptr);
    window.initWindow(false);
    window.show();
    orvanebench::runUntil([] { return false; }, 500);
    LiveViewNodes* family = window.findChild<LiveViewNodes*>();
    if (!family || window.currentView() != LiveViewShared::eDefaultView) {
        std::fprintf(stderr, "the Default View did not open\n");
        return 2;
    }

    // The first changes retrieve each camera's sessions and draw what is
    // drawn once: they are not measured.
    measure(kHundred, [family] { family->switchNodes(false); });
    const Figures byHand = measure(switches, [family] { family->switchNodes(false); });
    const Figures sequencer = measure(steps, [family] {
        family->sequenceNodes();
        family->sequenceNodes();
    });
    QTextStream out(stdout);
    out << "Changes of the main camera, " << kCameras
        << " cameras in the Default View: processor time of the GUI thread for one change\n";
    print(out, "next camera", switches, byHand);
    print(out, "sequencer steps", steps, sequencer);
    out << "memory growth over both: " << QString::number(sequencer.rssAfter - byHand.rssBefore, 'f', 1) << " MB\n";
    return 0;
}
