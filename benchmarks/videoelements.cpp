// Measures the road of live video into the video elements against a plain
// widget. Sixteen simulated cameras stream 640 x 480 frames at 25 frames
// per second through their live channels.
//
// Phase 1: sixteen video elements, 4 x 4 in one window, decode the frames
// on their worker threads at the scale their panes need and paint them.
// Phase 2: the live view's Camera Overview (the program's live-view window,
// all sixteen cameras activated, streaming at 25 frames per second) in a
// window of the same size; it also gives the time from building the window
// on a cold start (no frame coded yet), and from a switch into the overview,
// until all 16 tiles have painted.
// Phase 3 (the baseline): one plain widget takes the same frames from the
// same channels, decodes them on the GUI thread with Qt's own JPEG reader
// (QImage::loadFromData) and draws them scaled into 16 tiles.
//
// Each phase starts once every camera's frame loop is coded and every
// picture is shown, settles for a second and is measured for a number of
// seconds: frames painted (per tile and second), the process's CPU time
// (user + system, all threads, getrusage) per painted tile-frame, the
// longest stall of the GUI thread (the largest lateness of a 5 ms timer;
// measured first with nothing running, for the machine's own share). At the
// end: the ratio of each phase's CPU time per frame to the plain widget's
// (goal: at most 0.7) and the peak memory (largest resident set).
// The reference of the decoding library alone: the same cameras' frames
// decoded by the library (TurboJPEG) at the size the elements had it decode
// at, one after another on one thread, its CPU time per frame (goal: the
// elements' CPU per frame at most 1.5 times it).
//
// The program's settings go into a temporary folder of their own.
//
// Mode "costly": video elements of the cameras and, beside them, panes
// (one by default; "pool": as many as the decoder pool has threads) each
// decoding a costly frame (a 4096 x 4096 progressive picture of noise,
// within every limit of the decoder, at its full size) at every tick of a
// 40 ms clock, sixteen in all. In turns of the given seconds (without,
// with, without, with) the elements' painted pictures are counted: their
// pictures per second without and with the costly panes, the ratio, and
// the longest time one of them went without a new picture meanwhile.
//
// Usage: bench_videoelements [seconds] [width height]   (defaults 3, 1280 960)
//        bench_videoelements costly [seconds] [panes|pool]   (defaults 3, 1)
// Headless: QT_QPA_PLATFORM=offscreen bench_videoelements
// With ORVANE_BENCH_SHOTS=<folder> the elements' and the live view's
// windows are saved there as pictures at the end of their phases, to look
// at how sharp the pictures are.

#include "BenchmarkRun.h"
#include "support/TestClips.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "layoutengine/LayoutViewer.h"
#include "menuhandler/MenuHandler.h"
#include "layoutengine/VideoElement.h"
#include "videodecoding/VideoDecoderPool.h"
#include "videodecoding/VideoFrameDecoder.h"
#include "sessionwindow/MetaTypes.h"
#include "core/OrvaneUsers.h"
#include "core/TqConnectionsPage.h"
#include "core/TqPrefsTable.h"
#include "devicedriverkit/LiveChannel.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "devicestore/NodeView.h"
#include "sim/SimNetwork.h"
#include "sim/SimStreamSource.h"
#include "windows/LiveViewLayouts.h"
#include "windows/OrvaneWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <boost/make_shared.hpp>

#include <turbojpeg.h>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

const int kCameras = 16;
const float kRate = 25.0f;
const int kProbeMs = 5;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec
        + usage.ru_stime.tv_usec / 1e6;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Sixteen one-lens cameras streaming 640 x 480.
tq::NodeIDList addCameras()
{
    return orvanebench::addSimulatedCameras(kCameras, QStringLiteral("bench"), QStringLiteral("192.168.7"));
}

// Runs the event loop until the condition holds (looked at every 20 ms) or
// the time is up.
bool waitFor(const std::function<bool()>& condition, int milliseconds)
{
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    look.start(20);
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    if (!condition())
        loop.exec();
    return condition();
}

void runFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// The lateness of a 5 ms timer: how long the GUI thread was busy at a stretch.
class StallProbe
{
public:
    StallProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(kProbeMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = qMax(m_longest, m_clock.restart() - kProbeMs);
        });
    }
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_timer.start();
    }
    qint64 stop()
    {
        m_timer.stop();
        return m_longest;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

struct Measurement
{
    double seconds = 0;
    int frames = 0;
    double cpu = 0;
    qint64 stallMs = 0;

    double cpuPerFrameMs() const { return frames > 0 ? 1000.0 * cpu / frames : 0.0; }
};

// Measures a phase: settles, then counts painted frames and CPU time.
Measurement measure(int seconds, const std::function<int()>& paintedFrames)
{
    runFor(1000);
    StallProbe probe;
    Measurement result;
    const int startFrames = paintedFrames();
    const double startCpu = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    probe.start();
    runFor(seconds * 1000);
    result.stallMs = probe.stop();
    result.cpu = cpuSeconds() - startCpu;
    result.seconds = wall.elapsed() / 1000.0;
    result.frames = paintedFrames() - startFrames;
    return result;
}

// The plain way: the channels' frames decoded on the GUI thread with Qt's
// JPEG reader, drawn scaled into 16 tiles.
class PlainTiles : public QWidget
{
public:
    explicit PlainTiles(const tq::NodeIDList& cameras)
        : m_pictures(cameras.size())
        , m_fresh(cameras.size(), false)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        for (int i = 0; i < cameras.size(); ++i) {
            auto channel = std::make_shared<tq::LiveChannel>(cameras.at(i));
            tq::StreamLink::Request request;
            request.frameRate = kRate;
            channel->setRequest(request);
            QObject::connect(channel.get(), &tq::LiveChannel::frameArrived, this,
                             [this, i](const tq::TqPEGFrame& frame) { take(i, frame); });
            m_channels.push_back(channel);
        }
    }

    void start()
    {
        for (const auto& channel : m_channels)
            channel->start();
    }
    void stop()
    {
        for (const auto& channel : m_channels)
            channel->stop();
    }
    int painted() const { return m_painted; }
    int shown() const
    {
        int count = 0;
        for (const QImage& picture : m_pictures)
            count += picture.isNull() ? 0 : 1;
        return count;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.fillRect(rect(), Qt::black);
        const int columns = 4;
        const QSize tile(width() / columns, height() / columns);
        for (int i = 0; i < m_pictures.size(); ++i) {
            if (m_pictures.at(i).isNull())
                continue;
            const QRect cell(QPoint((i % columns) * tile.width(), (i / columns) * tile.height()), tile);
            const QSize shown = m_pictures.at(i).size().scaled(cell.size() - QSize(4, 4), Qt::KeepAspectRatio);
            const QRect target(cell.center() - QPoint(shown.width() / 2, shown.height() / 2), shown);
            painter.drawImage(target, m_pictures.at(i));
            if (m_fresh.at(i)) {
                m_fresh[i] = false;
                ++m_painted;
            }
        }
    }

private:
    void take(int index, const tq::TqPEGFrame& frame)
    {
        QImage picture;
        if (!picture.loadFromData(frame.data(), "JPEG"))
            return;
        m_pictures[index] = picture;
        m_fresh[index] = true;
        update();
    }

    std::vector<std::shared_ptr<tq::LiveChannel>> m_channels;
    QVector<QImage> m_pictures;
    QVector<bool> m_fresh;
    int m_painted = 0;
};

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

// A second of every camera's frames as its live channel delivers them.
QVector<QByteArray> sampleFrames(const tq::NodeIDList& ids)
{
    QVector<QByteArray> frames;
    std::vector<std::shared_ptr<tq::LiveChannel>> channels;
    for (const tq::NodeID& id : ids) {
        auto channel = std::make_shared<tq::LiveChannel>(id);
        tq::StreamLink::Request request;
        request.frameRate = kRate;
        channel->setRequest(request);
        QObject::connect(channel.get(), &tq::LiveChannel::frameArrived,
                         [&frames](const tq::TqPEGFrame& frame) { frames.append(frame.data()); });
        channels.push_back(channel);
        channel->start();
    }
    const int wanted = ids.size() * int(kRate);
    waitFor([&frames, wanted] { return frames.size() >= wanted; }, 20000);
    for (const auto& channel : channels)
        channel->stop();
    return frames;
}

// The library alone: the frames decoded at that size (the library picks the
// scale that gives it) into colour, for at least a second of CPU time; its
// CPU time per frame in milliseconds, -1 when a frame does not decode.
double libraryDecodeMs(const QVector<QByteArray>& frames, const QSize& size)
{
    if (frames.isEmpty() || size.isEmpty())
        return -1;
    tjhandle handle = tjInitDecompress();
    std::vector<unsigned char> picture(size_t(size.width()) * size_t(size.height()) * 4);
    int decoded = 0;
    const double start = threadCpuSeconds();
    while (threadCpuSeconds() - start < 1.0) {
        for (const QByteArray& frame : frames) {
            if (tjDecompress2(handle, reinterpret_cast<const unsigned char*>(frame.constData()),
                              static_cast<unsigned long>(frame.size()), picture.data(), size.width(), size.width() * 4,
                              size.height(), TJPF_BGRX, 0)
                != 0) {
                tjDestroy(handle);
                return -1;
            }
            ++decoded;
        }
    }
    const double used = threadCpuSeconds() - start;
    tjDestroy(handle);
    return 1000.0 * used / decoded;
}

// The window as a picture in the folder ORVANE_BENCH_SHOTS names, if any.
void saveShot(QWidget& window, const char* name)
{
    const QString folder = qEnvironmentVariable("ORVANE_BENCH_SHOTS");
    if (folder.isEmpty())
        return;
    const QString path =
        QStringLiteral("%1/%2-%3x%4.png").arg(folder, QLatin1String(name)).arg(window.width()).arg(window.height());
    if (!window.grab().save(path))
        std::fprintf(stderr, "cannot save %s\n", qPrintable(path));
}

void report(const char* name, const Measurement& m)
{
    std::printf("%s\n", name);
    std::printf("  frames painted:        %d (%.1f per tile and second)\n", m.frames,
                m.frames / double(kCameras) / m.seconds);
    std::printf("  CPU time:              %.3f s (%.1f %% of one core)\n", m.cpu, 100.0 * m.cpu / m.seconds);
    std::printf("  CPU time per frame:    %.3f ms per tile-frame\n", m.cpuPerFrameMs());
    std::printf("  longest GUI stall:     %lld ms\n", static_cast<long long>(m.stallMs));
}

// Sixteen video elements of the cameras, 4 x 4 in the viewer.
QList<tq::VideoElement*> addElements(tq::LayoutViewer& viewer, const tq::NodeIDList& ids, const QSize& size)
{
    viewer.setWindowTitle(QStringLiteral("Video elements"));
    viewer.resize(size);
    viewer.createLayout(QStringLiteral("Sixteen"));
    QList<tq::LayoutElement*> layoutElements;
    QList<tq::VideoElement*> elements;
    for (const tq::NodeID& id : ids) {
        tq::VideoElement* element = new tq::VideoElement;
        element->setService(id, tq::NodeWidget::eViewLive);
        element->setFrameRate(kRate);
        viewer << element;
        elements.append(element);
        layoutElements.append(element);
    }
    QList<QRect> rects;
    viewer.autoArrange(layoutElements, QRect(QPoint(0, 0), size), rects, Qt::AlignCenter, 2, 2, 2, 2, 2, 2,
                       QSize(4, 3));
    for (int i = 0; i < rects.size(); ++i)
        elements.at(i)->setSizeRect(rects.at(i));
    return elements;
}

int sum(const QList<tq::VideoElement*>& elements, int (tq::NodeWidget::*count)() const)
{
    int total = 0;
    for (tq::VideoElement* element : elements)
        total += (element->*count)();
    return total;
}

// Shows the viewer and starts its elements; true once every element shows
// a picture and every camera's frame loop is coded, within a minute.
bool startAndWaitForPictures(tq::LayoutViewer& viewer, const QList<tq::VideoElement*>& elements)
{
    viewer.show();
    for (tq::VideoElement* element : elements)
        element->startViewing(true, false);
    return waitFor(
        [&elements] {
            for (tq::VideoElement* element : elements) {
                if (element->displayedFrames() == 0)
                    return false;
            }
            return tq::sim::SimStreamSource::instance().allFinished();
        },
        60000);
}

// Phase 1: the video elements, once every loop is coded and every element
// shows a picture; false when that did not happen within a minute.
bool runElements(const tq::NodeIDList& ids, const QSize& size, int seconds, Measurement* result, QSize* decodedAt)
{
    tq::LayoutViewer viewer;
    const QList<tq::VideoElement*> elements = addElements(viewer, ids, size);
    QElapsedTimer coding;
    coding.start();
    const bool ready = startAndWaitForPictures(viewer, elements);
    std::printf("frame loops coded:     %s in %.1f s (%.1f MB of frames held)\n", ready ? "all" : "NOT ALL",
                coding.elapsed() / 1000.0, tq::sim::SimStreamSource::instance().heldBytes() / 1048576.0);
    const int dropped = sum(elements, &tq::NodeWidget::droppedFrames);
    *result = measure(seconds, [&elements] { return sum(elements, &tq::NodeWidget::displayedFrames); });
    report("video elements (decoded on worker threads, scaled decoding)", *result);
    const QSize pane = elements.first()->framePane().size();
    const QSize decoded = elements.first()->decodedSize();
    *decodedAt = decoded;
    std::printf("  pane / decoded size:   %dx%d / %dx%d, %d frames dropped\n", pane.width(), pane.height(),
                decoded.width(), decoded.height(), sum(elements, &tq::NodeWidget::droppedFrames) - dropped);
    saveShot(viewer, "elements");
    for (tq::VideoElement* element : elements)
        element->stopViewing(true);
    return ready;
}

// Phase 2: the plain widget with the same frames.
Measurement runPlain(const tq::NodeIDList& ids, const QSize& size, int seconds)
{
    PlainTiles plain(ids);
    plain.resize(size);
    plain.show();
    plain.start();
    waitFor([&plain] { return plain.shown() == kCameras; }, 20000);
    const Measurement result = measure(seconds, [&plain] { return plain.painted(); });
    plain.stop();
    report("plain widget (QImage::loadFromData on the GUI thread, drawn scaled)", result);
    return result;
}

// Phase 2: the live view. The cameras are in the device store as fast
// local cameras, whose large and small images the preferences set to the
// full rate; all sixteen are used and activated, and the window opens in
// the Camera Overview (the stored view).
void prepareLiveView(const tq::NodeIDList& ids)
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    for (const tq::NodeID& id : ids) {
        auto device = orvanebench::storeEntryOf(id);
        device->setBandwidth(tq::eBandwidthFastLocal);
        db->insertNode(device);
    }
    tq::ApplSettings settings;
    settings.beginGroup(TqConnectionsPage::profileDefaults(tq::eBandwidthFastLocal).group());
    for (const char* key : { tq::kLargeFrameRate, tq::kSmallFrameRate })
        settings.setValue(key, QString::number(double(kRate)));
    settings.endGroup();
    settings.beginGroup(tq::kGroupOrvane);
    settings.setValue(tq::kShowToolBars, false);
    settings.endGroup();
    settings.sync();
    orvanebench::writeOverviewOf(ids);
}

QList<int> painted(const QList<tq::VideoElement*>& elements)
{
    QList<int> counts;
    for (tq::VideoElement* element : elements)
        counts.append(element->displayedFrames());
    return counts;
}

// Waits until every element has painted more than it had; the time taken
// in seconds, or -1 when that did not happen within a minute.
double timeToPaint(const QList<tq::VideoElement*>& elements, const QList<int>& before, const QElapsedTimer& since)
{
    const bool all = waitFor(
        [&] {
            for (int i = 0; i < elements.size(); ++i) {
                if (elements.at(i)->displayedFrames() <= before.value(i))
                    return false;
            }
            return true;
        },
        60000);
    return all ? since.elapsed() / 1000.0 : -1.0;
}

bool runLiveView(const tq::NodeIDList& ids, const QSize& size, int seconds, Measurement* result)
{
    prepareLiveView(ids);
    OrvaneUsers users;
    users.setUserID(tq::EUserID(3));
    tq::MenuHandler::sUserLevel = 0;
    tq::NodeViewPtr nodes(new tq::NodeView(QStringLiteral("Nodes")));
    tq::NodeViewPtr used(new tq::NodeView(QStringLiteral("UsedNodes")));
    tq::NodeViewPtr environment(new tq::NodeView(QStringLiteral("Environment")));
    QMap<QString, tq::NodeViewPtr> environments{ { QStringLiteral("default"), environment } };

    // A cold start: no camera's frames coded yet, as at the program's start.
    tq::sim::SimStreamSource::instance().clear();
    QElapsedTimer building;
    building.start();
    auto* window = new OrvaneWindow(&users, nodes, used, environment, &environments, nullptr);
    window->initWindow(false);
    window->resize(size);
    window->show();
    const QList<tq::VideoElement*> elements = window->viewRecord(2).elements;
    const double built = timeToPaint(elements, QList<int>(), building);
    std::printf("live view:             window %dx%d, layout viewer %dx%d, view %d\n", window->width(),
                window->height(), window->layoutViewer()->width(), window->layoutViewer()->height(),
                window->currentView());
    std::printf("  cold start, built to 16 tiles painted:   %.2f s\n", built);
    // Measured once every loop is coded, as the other phases.
    waitFor([] { return tq::sim::SimStreamSource::instance().allFinished(); }, 60000);

    window->findChild<LiveViewLayouts*>()->switchLayout(false);
    runFor(500);
    const QList<int> before = painted(elements);
    QElapsedTimer switching;
    switching.start();
    window->findChild<LiveViewLayouts*>()->switchLayout(true);
    const double switched = timeToPaint(elements, before, switching);
    std::printf("  switch into the overview to 16 tiles painted: %.2f s\n", switched);

    *result = measure(seconds, [&elements] { return sum(elements, &tq::NodeWidget::displayedFrames); });
    report("live view's Camera Overview (16 activated cameras)", *result);
    const QSize pane = elements.first()->framePane().size();
    const QSize decoded = elements.first()->decodedSize();
    std::printf("  pane / decoded size:   %dx%d / %dx%d\n", pane.width(), pane.height(), decoded.width(),
                decoded.height());
    saveShot(*window, "liveview");
    delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return built >= 0 && switched >= 0;
}

// The mode "costly": 0 when every element showed pictures and each costly
// pane's frame was decoded in the turns with them.
int runCostly(const tq::NodeIDList& ids, int seconds, int costlyPanes)
{
    const QSize size(1280, 960);
    tq::LayoutViewer viewer;
    const QList<tq::VideoElement*> elements = addElements(viewer, ids.mid(0, kCameras - costlyPanes), size);
    const bool ready = startAndWaitForPictures(viewer, elements);

    const QSize costlySize(4096, 4096);
    const tq::TqPEGFrame costly(QStringLiteral("costly"), orvanetest::noiseJpeg(costlySize, 50), tq::TqPEGTime(), 1);
    std::vector<std::unique_ptr<tq::VideoFrameDecoder>> costlyDecoders;
    std::vector<int> costlyDecoded(costlyPanes, 0);
    for (int i = 0; i < costlyPanes; ++i) {
        costlyDecoders.push_back(std::make_unique<tq::VideoFrameDecoder>());
        QObject::connect(costlyDecoders.back().get(), &tq::VideoFrameDecoder::decoded,
                         [&costlyDecoded, i] { ++costlyDecoded[i]; });
    }
    QElapsedTimer oneDecode;
    oneDecode.start();
    costlyDecoders.front()->decode(costly, QSize());
    waitFor([&costlyDecoded] { return costlyDecoded.front() > 0; }, 60000);
    std::printf("costly frame:          %dx%d, %d bytes, one decode beside the elements %lld ms\n",
                costlySize.width(), costlySize.height(), costly.data().size(),
                static_cast<long long>(oneDecode.elapsed()));

    bool withCostly = false;
    // The costly frames each pane took in the turns with them (a pane
    // still decoding refuses the next).
    std::vector<int> costlyTaken(costlyPanes, 0);
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (withCostly) {
            for (int i = 0; i < costlyPanes; ++i) {
                if (costlyDecoders[size_t(i)]->decode(costly, QSize()))
                    ++costlyTaken[size_t(i)];
            }
        }
    });
    // The longest time any of the other elements went without a new
    // picture, looked at every 10 ms, in the turns with the costly panes.
    std::vector<int> shown(elements.size(), 0);
    std::vector<qint64> shownAt(elements.size(), 0);
    qint64 longestGapMs = 0;
    QElapsedTimer sinceStart;
    sinceStart.start();
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        const qint64 now = sinceStart.elapsed();
        for (int i = 0; i < elements.size(); ++i) {
            const int count = elements.at(i)->displayedFrames();
            if (count != shown[i] || !withCostly) {
                shown[i] = count;
                shownAt[i] = now;
            } else {
                longestGapMs = qMax(longestGapMs, now - shownAt[i]);
            }
        }
    });
    tick.start(40);
    look.start(10);
    runFor(1000);
    double withoutSeconds = 0;
    double withSeconds = 0;
    int without = 0;
    int with = 0;
    const std::vector<int> decodedAtStart = costlyDecoded;
    for (int turn = 0; turn < 4; ++turn) {
        withCostly = turn % 2 == 1;
        const int before = sum(elements, &tq::NodeWidget::displayedFrames);
        QElapsedTimer wall;
        wall.start();
        runFor(seconds * 1000);
        const int painted = sum(elements, &tq::NodeWidget::displayedFrames) - before;
        (withCostly ? with : without) += painted;
        (withCostly ? withSeconds : withoutSeconds) += wall.elapsed() / 1000.0;
    }
    tick.stop();
    look.stop();
    int costlyTotal = 0;
    for (int count : costlyDecoded)
        costlyTotal += count;
    // Every costly pane took a frame in the turns with them and delivered
    // its picture, however long after the turns (a decode may take longer
    // than a turn on a loaded machine): what passes is that no decode was
    // lost, not how fast it was. The figures are the timings.
    for (const auto& decoder : costlyDecoders)
        waitFor([&decoder] { return !decoder->isBusy(); }, 100000);
    bool costlyDecodedMeanwhile = true;
    for (int i = 0; i < costlyPanes; ++i) {
        if (costlyTaken[size_t(i)] == 0 || costlyDecoded[size_t(i)] == decodedAtStart[size_t(i)]
            || costlyDecoders[size_t(i)]->isBusy())
            costlyDecodedMeanwhile = false;
    }
    const double withoutRate = without / withoutSeconds;
    const double withRate = with / withSeconds;
    std::printf("costly panes:          %d, decoded %d times in %.1f s\n", costlyPanes, costlyTotal, withSeconds);
    std::printf("other panes (%d) without the costly frame: %.1f pictures per second\n", int(elements.size()),
                withoutRate);
    std::printf("other panes (%d) with the costly frame: %.1f pictures per second\n", int(elements.size()),
                withRate);
    std::printf("other panes with / without the costly frame: %.2f\n", withoutRate > 0 ? withRate / withoutRate : 0.0);
    std::printf("other panes, longest time without a picture: %lld ms\n", static_cast<long long>(longestGapMs));
    for (tq::VideoElement* element : elements)
        element->stopViewing(true);
    if (!ready || !costlyDecodedMeanwhile)
        std::printf("NOT ALL elements showed pictures or a costly pane did not take and decode a frame in the "
                    "turns with them\n");
    return ready && costlyDecodedMeanwhile ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // The program's settings and device store of this run only.
    QTemporaryDir home;
    for (const char* variable : { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        qputenv(variable, home.path().toLocal8Bit());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    tq::registerMetaTypes();
    const QStringList args = app.arguments();
    if (args.size() > 1 && args.at(1) == QLatin1String("costly")) {
        const int turn = args.size() > 2 ? qBound(1, args.at(2).toInt(), 3600) : 3;
        // "pool": as many costly panes as the decoder pool has threads.
        const int poolThreads = tq::VideoDecoderPool::globalInstance()->maxThreadCount();
        const QString panes = args.size() > 3 ? args.at(3) : QStringLiteral("1");
        const int costlyPanes =
            qBound(1, panes == QLatin1String("pool") ? poolThreads : panes.toInt(), kCameras - 1);
        const tq::NodeIDList ids = addCameras();
        std::printf("cameras:               %d, 640x480 frames at %.0f fps, platform %s\n", kCameras - costlyPanes,
                    double(kRate), qPrintable(QGuiApplication::platformName()));
        std::printf("decoder pool:          %d threads\n", poolThreads);
        std::printf("measured:              4 turns of %d s, without and with %d costly panes\n", turn, costlyPanes);
        return runCostly(ids, turn, costlyPanes);
    }
    const int seconds = args.size() > 1 ? qBound(1, args.at(1).toInt(), 3600) : 3;
    QSize size(1280, 960);
    if (args.size() > 3)
        size = QSize(qBound(160, args.at(2).toInt(), 7680), qBound(120, args.at(3).toInt(), 4320));

    const tq::NodeIDList ids = addCameras();
    std::printf("cameras:               %d, 640x480 frames at %.0f fps, window %dx%d, platform %s\n", kCameras,
                double(kRate), size.width(), size.height(), qPrintable(QGuiApplication::platformName()));
    std::printf("measured:              %d s per phase after 1 s of settling\n", seconds);
    // What the machine itself makes the timer late by, with nothing to do.
    const Measurement idle = measure(1, [] { return 0; });
    std::printf("idle GUI thread:       longest stall %lld ms\n", static_cast<long long>(idle.stallMs));
    Measurement elements;
    QSize decodedAt;
    const bool ready = runElements(ids, size, seconds, &elements, &decodedAt);
    const double elementsPeak = peakMegabytes();
    Measurement liveView;
    const bool liveReady = runLiveView(ids, size, seconds, &liveView);
    const Measurement plain = runPlain(ids, size, seconds);
    const double library = libraryDecodeMs(sampleFrames(ids), decodedAt);
    std::printf("library decode alone (TurboJPEG, %dx%d, one thread): %.3f ms per frame\n", decodedAt.width(),
                decodedAt.height(), library);

    for (const auto& phase : { std::make_pair("video elements", &elements), std::make_pair("live view", &liveView) }) {
        const double ratio =
            plain.cpuPerFrameMs() > 0 ? phase.second->cpuPerFrameMs() / plain.cpuPerFrameMs() : 0.0;
        std::printf("CPU per frame, %s / plain widget: %.2f (goal at most 0.70); longest GUI stall %lld ms "
                    "(goal under 20 ms)\n",
                    phase.first, ratio, static_cast<long long>(phase.second->stallMs));
    }
    std::printf("CPU per frame, video elements / library decode alone: %.2f (goal at most 1.50)\n",
                library > 0 ? elements.cpuPerFrameMs() / library : 0.0);
    std::printf("peak memory (RSS):     %.1f MB after the elements, %.1f MB in all\n", elementsPeak, peakMegabytes());
    return ready && liveReady ? 0 : 1;
}
