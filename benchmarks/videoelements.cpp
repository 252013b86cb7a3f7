// Measures the cost of the video elements: sixteen elements of simulated
// cameras at 25 frames per second, arranged 4 x 4 in one window, for a
// number of seconds. Prints the frames painted per element, the process's
// CPU time (user + system, getrusage) per painted frame and as a share of
// one core, and the peak memory (largest resident set).
//
// Usage: bench_videoelements [seconds] [width height]   (defaults 10, 1280 960)
// Headless: QT_QPA_PLATFORM=offscreen bench_videoelements

#include "appblocks/LayoutViewer.h"
#include "appblocks/VideoElement.h"
#include "basis/MetaTypes.h"
#include "sim/SimNetwork.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

const int kElements = 16;
const float kRate = 25.0f;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec
        + usage.ru_stime.tv_usec / 1e6;
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Sixteen cameras: the demonstration cameras' kinds over and over, each
// with an id and a name of its own.
tq::NodeIDList addCameras()
{
    tq::sim::SimNetwork* network = tq::sim::SimNetwork::instance();
    const QList<tq::sim::SimCamera> demo = tq::sim::SimNetwork::demoCameras();
    network->reset();
    tq::NodeIDList ids;
    for (int i = 0; i < kElements; ++i) {
        tq::sim::SimCamera camera = demo.at(i % demo.size());
        camera.id = QStringLiteral("bench-%1").arg(i + 1);
        camera.name = QStringLiteral("%1 %2").arg(camera.name).arg(i + 1);
        camera.password = QStringLiteral("bench-%1").arg(i + 1);
        camera.address = QStringLiteral("192.168.7.%1").arg(i + 1);
        QString error;
        if (!network->addCamera(camera, &error))
            std::fprintf(stderr, "camera %d: %s\n", i + 1, qPrintable(error));
        ids.append(camera.id);
    }
    return ids;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tq::registerMetaTypes();
    const QStringList args = app.arguments();
    const int seconds = args.size() > 1 ? qBound(1, args.at(1).toInt(), 3600) : 10;
    QSize size(1280, 960);
    if (args.size() > 3)
        size = QSize(qBound(160, args.at(2).toInt(), 7680), qBound(120, args.at(3).toInt(), 4320));

    const tq::NodeIDList ids = addCameras();
    tq::LayoutViewer viewer;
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
    viewer.show();
    for (tq::VideoElement* element : elements)
        element->startViewing(true, false);

    // One second to settle (first frames, pictures drawn), then measure.
    int startFrames = 0;
    double startCpu = 0;
    QElapsedTimer wall;
    QTimer::singleShot(1000, [&] {
        for (tq::VideoElement* element : elements)
            startFrames += element->displayedFrames();
        startCpu = cpuSeconds();
        wall.start();
        QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    });
    app.exec();

    const double elapsed = wall.elapsed() / 1000.0;
    const double cpu = cpuSeconds() - startCpu;
    int frames = -startFrames;
    int delivered = 0;
    for (tq::VideoElement* element : elements) {
        frames += element->displayedFrames();
        delivered += element->frameNumber();
    }
    const double perElement = frames / double(kElements) / elapsed;
    std::printf("video elements:        %d at %.0f fps asked, %dx%d window, %s\n", kElements, double(kRate),
                size.width(), size.height(), qPrintable(QGuiApplication::platformName()));
    std::printf("measured:              %.2f s\n", elapsed);
    std::printf("frames painted:        %d (%.1f per second and element)\n", frames, perElement);
    std::printf("frames delivered:      %d in all\n", delivered);
    std::printf("CPU time:              %.3f s (%.1f %% of one core)\n", cpu, 100.0 * cpu / elapsed);
    std::printf("CPU time per frame:    %.3f ms\n", frames > 0 ? 1000.0 * cpu / frames : 0.0);
    std::printf("peak memory (RSS):     %.1f MB\n", peakKilobytes() / 1024.0);
    return 0;
}
