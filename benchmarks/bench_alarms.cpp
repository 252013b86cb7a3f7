// Measures the alarm road of the live view: simulated cameras send many
// notifications (camera alarms of a shown camera, door-bell rings of the
// main camera) over the notification listener to a minimised live-view
// window, which pops up and starts its looping sound; each is acknowledged
// in the alarm list before the next. Printed per kind: the median and the
// 99th percentile of the time from sending to the pop-up (the window no
// longer minimised) and to the start of the sound.
//
// The program runs in a temporary home folder (its settings and the user's
// are never touched) on the offscreen platform unless another is chosen.
//
// Usage: bench_alarms [alarms] [rings]   (defaults 1000 and 1000)

#include "BenchmarkRun.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "nodewidgets/NodeAlarms.h"
#include "sessionwindow/MetaTypes.h"
#include "core/OrvaneUsers.h"
#include "devicedriverkit/NodeDevice.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "devicestore/NodeView.h"
#include "os/SoundPlayer.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimDispatcher.h"
#include "sim/SimNetwork.h"
#include "windows/OrvaneWindow.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <vector>

namespace {

QElapsedTimer s_clock;

// The sound seam: notes when the looping sound starts.
class TimingSoundPlayer : public tq::SoundPlayer
{
public:
    qint64 startedNs = -1;
    bool playing = false;

    bool play(const QString&) override { return true; }
    bool loop(const QString&) override
    {
        if (startedNs < 0)
            startedNs = s_clock.nsecsElapsed();
        playing = true;
        return true;
    }
    void stop() override { playing = false; }
    bool isPlaying() const override { return playing; }
};

// Notes when the window leaves the minimised state.
class PopUpWatch : public QObject
{
public:
    qint64 poppedNs = -1;
    QWidget* window = nullptr;

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == window && event->type() == QEvent::WindowStateChange && poppedNs < 0
            && !(window->windowState() & Qt::WindowMinimized))
            poppedNs = s_clock.nsecsElapsed();
        return false;
    }
};

// A short silent mono WAV: the preferences' sounds are files of "Sounds".
bool writeSound(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const quint32 samples = 800;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (quint32 i = 0; i < samples; ++i)
        out << qint16(0);
    return out.status() == QDataStream::Ok;
}

void writeSettings(const QStringList& cameras)
{
    tq::ApplSettings settings;
    settings.clear();
    for (const char* array : { tq::kArrayUsedNodes, tq::kArrayMainNodes }) {
        settings.beginGroup(tq::kGroupOrvane);
        settings.beginWriteArray(array, cameras.size());
        for (int i = 0; i < cameras.size(); ++i) {
            settings.setArrayIndex(i);
            settings.setValue(tq::kNodeID, cameras.at(i));
        }
        settings.endArray();
        settings.endGroup();
    }
    const QString behaviour = QStringLiteral("%1/%2/").arg(tq::kGroupPreferences, tq::kGroupBehaviour);
    settings.setValue(behaviour + tq::kPlaySoundOnAlarm, true);
    settings.setValue(behaviour + tq::kPlaySoundOnBell, true);
    settings.setValue(behaviour + tq::kSwitchNodeOnAlarm, false);
    settings.setValue(behaviour + tq::kAlarmSoundFile, QStringLiteral("alarm"));
    settings.setValue(behaviour + tq::kBellSoundFile, QStringLiteral("alarm"));
    settings.setValue(QStringLiteral("%1/%2/%3").arg(tq::kGroupPreferences, tq::kGroupNotifications,
                                                    tq::kNotificationPort),
                      0);
}

struct Figures
{
    std::vector<double> popUpMs;
    std::vector<double> soundMs;
    int lost = 0;
};

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(share * double(values.size() - 1) + 0.5));
    return values.at(index);
}

// One kind of notification `count` times from `camera`.
Figures measure(OrvaneWindow& window, TimingSoundPlayer& sound, PopUpWatch& watch, const tq::NodeID& camera,
                tq::sim::SimCameraConfig::ENotification event, int type, int count)
{
    Figures figures;
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(camera);
    for (int i = 0; i < count; ++i) {
        window.showMinimized();
        orvanebench::runUntil([&] { return window.isMinimized(); }, 2000);
        sound.startedNs = -1;
        watch.poppedNs = -1;
        const qint64 sent = s_clock.nsecsElapsed();
        if (!config || !config->sendNotification(event)) {
            ++figures.lost;
            continue;
        }
        // Lost when nothing comes within half a minute: a busy machine may
        // take seconds, which the figures show.
        if (!orvanebench::runUntil([&] { return sound.startedNs >= 0 && watch.poppedNs >= 0; }, 30000)) {
            ++figures.lost;
        } else {
            figures.popUpMs.push_back(double(watch.poppedNs - sent) / 1e6);
            figures.soundMs.push_back(double(sound.startedNs - sent) / 1e6);
        }
        tq::NodeAlarms::acknowledge(camera, type);
        orvanebench::runUntil([&] { return !sound.playing; }, 2000);
    }
    return figures;
}

void print(QTextStream& out, const char* kind, int count, const Figures& figures)
{
    out << kind << " (" << count << ", " << figures.lost << " lost): pop-up median "
        << QString::number(percentile(figures.popUpMs, 0.5), 'f', 2) << " ms, 99th percentile "
        << QString::number(percentile(figures.popUpMs, 0.99), 'f', 2) << " ms; sound median "
        << QString::number(percentile(figures.soundMs, 0.5), 'f', 2) << " ms, 99th percentile "
        << QString::number(percentile(figures.soundMs, 0.99), 'f', 2) << " ms\n";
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
    const int alarms = argc > 1 ? qMax(1, atoi(argv[1])) : 1000;
    const int rings = argc > 2 ? qMax(1, atoi(argv[2])) : 1000;
    if (!writeSound(home.path() + QStringLiteral("/Sounds/alarm.wav")))
        return 1;

    tq::sim::SimDispatcher::instance()->reset();
    tq::sim::SimNetwork* network = tq::sim::SimNetwork::instance();
    network->loadDemo();
    for (const tq::NodeID& camera : network->cameraIds())
        network->camera(camera)->answerDelay = 0;
    tq::sim::SimCameraConfig::resetAll();
    tq::NodeDevice::resetAll();
    // The main camera rings; the garden camera beside it alarms.
    const tq::NodeID door = QStringLiteral("door-side");
    const tq::NodeID garden = QStringLiteral("cam-garden");
    tq::NodeDB::getDB()->clear();
    for (const tq::NodeID& id : { door, garden })
        tq::NodeDB::getDB()->insertNode(boost::make_shared<tq::IPDeviceNode>(id));
    writeSettings({ door, garden });

    TimingSoundPlayer sound;
    tq::SoundPlayer::setInstance(&sound);
    OrvaneUsers users;
    users.setUserID(tq::EUserID(3));
    tq::NodeViewPtr nodes(new tq::NodeView(QStringLiteral("Nodes")));
    tq::NodeViewPtr used(new tq::NodeView(QStringLiteral("UsedNodes")));
    tq::NodeViewPtr environment(new tq::NodeView(QStringLiteral("Environment")));
    QMap<QString, tq::NodeViewPtr> environments{ { QStringLiteral("default"), environment } };
    s_clock.start();

    int result = 0;
    {
        OrvaneWindow window(&users, nodes, used, environment, &environments, nullptr);
        window.initWindow(false);
        window.show();
        PopUpWatch watch;
        watch.window = &window;
        window.installEventFilter(&watch);
        orvanebench::runUntil([] { return false; }, 300);

        const Figures alarmFigures =
            measure(window, sound, watch, garden, tq::sim::SimCameraConfig::eAlarmNotification, 0, alarms);
        const Figures ringFigures =
            measure(window, sound, watch, door, tq::sim::SimCameraConfig::eRingNotification, 1, rings);
        QTextStream out(stdout);
        out << "Alarm road of the live view: sending -> pop-up and sound start\n";
        print(out, "camera alarms of a shown camera", alarms, alarmFigures);
        print(out, "rings of the main camera", rings, ringFigures);
        result = alarmFigures.lost + ringFigures.lost > 0 ? 2 : 0;
        window.removeEventFilter(&watch);
    }
    tq::SoundPlayer::setInstance(nullptr);
    return result;
}
