#include "support/FakeClock.h"
#include "support/LogCapture.h"
#include "support/ShownNodeWidget.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"

#include "layoutengine/LayoutViewer.h"
#include "nodewidgets/NodeWidget.h"
#include "videodecoding/VideoDecoderPool.h"
#include "layoutengine/VideoElement.h"
#include "videodecoding/VideoFrameDecoder.h"
#include "basis/LogThrottle.h"
#include "devicedriverkit/LiveChannel.h"
#include "deviceproperties/Properties.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimNetwork.h"
#include "sim/SimEncoderPool.h"
#include "sim/SimStreamSource.h"

#include <QSemaphore>
#include <QSignalSpy>

#include <memory>
#include <mutex>

#include <boost/make_shared.hpp>

using tq::NodeWidget;

namespace {

const QString kGarden = QStringLiteral("cam-garden");       // single lens, 2048 x 1536
const QString kWarehouse = QStringLiteral("cam-warehouse"); // single lens, 2048 x 1536
const QString kSmall = QStringLiteral("cam-small");         // single lens, 640 x 480
const QString kLobby = QStringLiteral("cam-lobby");         // two hemispheric lenses, 2048 x 1536 each
const QString kParking = QStringLiteral("cam-parking");     // dual-lens panorama, 3072 x 1024 in all
const QString kSide = QStringLiteral("door-side");          // door station, two lenses

const quint32 kResolution = 0x7000001;   // string options
const quint32 kCustomSize = 0x3000000;   // string
const quint32 kQuality = 0x7000003;      // string options
const quint32 kFrameRateLimit = 0x6000003; // long options, hundredths of frames per second
const quint32 kLensSetting = 0x7000000;  // string options: right, left, both, auto

// The camera's property of that id and type (set 0, no lens).
template <typename P>
P* cameraProperty(const QString& camera, quint32 id)
{
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(camera);
    return config ? dynamic_cast<P*>(config->properties().property(tq::PropertyID(id))) : nullptr;
}

// Selects an offered option of the camera, as the image controls commit it.
template <typename P, typename T>
void selectOption(const QString& camera, quint32 id, const T& value)
{
    P* option = cameraProperty<P>(camera, id);
    QVERIFY(option);
    QVERIFY(option->value().options().contains(value));
    option->value().setSelectedValue(value);
}

void setResolution(const QString& camera, const QString& size)
{
    selectOption<tq::StringOptionsProperty>(camera, kResolution, size);
}

// Share of the pixels of a rectangle that differ clearly between two
// pictures.
double changedShare(const QImage& a, const QImage& b, const QRect& area)
{
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)) > 48)
                ++changed;
        }
    }
    return double(changed) / qMax(1, area.width() * area.height());
}

void saveShot(const QImage& shot, const QString& name)
{
    const QByteArray folder = qgetenv("ORVANE_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        QVERIFY(shot.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + name));
}

// The size of the picture an element shows a frame of that size at: the
// pane for the frame, never larger than the frame itself.
QSize shownPictureSize(const NodeWidget& widget, const QSize& frame)
{
    tq::VideoFrameDecoder::Pane pane;
    pane.area = widget.size();
    pane.scale = widget.devicePixelRatioF();
    return pane.pictureSizeFor(frame).boundedTo(frame);
}

// Every frame an element shows, checked as it is shown: the picture, the
// frame size it reports and the frame its snapshot is taken from belong
// together.
struct ShownPictures
{
    explicit ShownPictures(NodeWidget& widget)
    {
        QObject::connect(&widget, &NodeWidget::streamTime, &widget, [this, &widget] {
            const QSize frame = widget.frameSize();
            const QSize picture = widget.pictureSize();
            const QSize snapshot = widget.getCurrentImage().size();
            if (picture != shownPictureSize(widget, frame) || snapshot != frame)
                mismatches.append(QStringLiteral("frame %1x%2 shown as %3x%4, snapshot %5x%6")
                                      .arg(frame.width())
                                      .arg(frame.height())
                                      .arg(picture.width())
                                      .arg(picture.height())
                                      .arg(snapshot.width())
                                      .arg(snapshot.height()));
        });
    }
    QStringList mismatches;
};

} // namespace

class TestLiveStream : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void eachKindOffersItsSizes_data();
    void eachKindOffersItsSizes();
    void frameSizeFollowsResolutionAndBandwidth_data();
    void frameSizeFollowsResolutionAndBandwidth();
    void lensesShownFollowOneRule_data();
    void lensesShownFollowOneRule();
    void newResolutionTakesEffectWhileStreaming();
    void newFrameShapeComesWithItsPicture();
    void qualityAndRateFollowSettingsAndBandwidth_data();
    void qualityAndRateFollowSettingsAndBandwidth();
    void framesArriveWithRisingTimes();
    void frameTimesComeFromTheClock();
    void paneGetsTheScaleItNeeds_data();
    void paneGetsTheScaleItNeeds();
    void lateFramesAreDroppedNotQueued();
    void lostCameraShowsItAndRecovers();
    void refusedLoginShowsItAndRecovers();
    void brokenFramesAreDroppedWithOneLineAMinute();
    void logThrottleLetsOneLineThroughPerInterval();
    void picturesMoveAndCamerasDiffer();
    void everyCamerasFirstFrameComesBeforeTheRestOfAnyLoop();
};

void TestLiveStream::initTestCase()
{
    tq::sim::SimNetwork::instance()->loadDemo();
    orvanetest::addSmallCamera(qPrintable(kSmall));
}

void TestLiveStream::cleanup()
{
    // Cameras at their factory settings again.
    tq::sim::SimCameraConfig::resetAll();
    tq::NodeDB::getDB()->setBandwidth(tq::eBandwidthSlowLocal);
    for (const QString& camera : tq::sim::SimNetwork::instance()->cameraIds()) {
        tq::sim::SimNetwork::instance()->restoreCamera(camera);
        tq::sim::SimStreamSource::instance().setSendsDamagedFrames(camera, false);
    }
}

void TestLiveStream::eachKindOffersItsSizes_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QStringList>("sizes");
    QTest::addColumn<QString>("factory");
    QTest::newRow("single") << kGarden
                            << QStringList{ "320x240", "640x480", "800x600", "1024x768", "1280x960", "1600x1200",
                                            "2048x1536", "customize" }
                            << "640x480";
    QTest::newRow("single, 640 x 480 sensor") << kSmall << QStringList{ "320x240", "640x480", "customize" }
                                              << "640x480";
    QTest::newRow("hemispheric") << kLobby
                                 << QStringList{ "320x240", "640x480", "1024x768", "1280x960", "2048x1536",
                                                 "customize" }
                                 << "640x480";
    QTest::newRow("door station") << kSide
                                  << QStringList{ "320x240", "640x480", "1280x960", "2048x1536", "customize" }
                                  << "640x480";
    QTest::newRow("panorama") << kParking << QStringList{ "384x256", "768x512", "1152x768", "1536x1024", "customize" }
                              << "768x512";
}

void TestLiveStream::eachKindOffersItsSizes()
{
    QFETCH(QString, camera);
    QFETCH(QStringList, sizes);
    QFETCH(QString, factory);
    const auto* option = cameraProperty<tq::StringOptionsProperty>(camera, kResolution);
    QVERIFY(option);
    QCOMPARE(QStringList(option->value().options().toList()), sizes);
    QCOMPARE(option->value().getSelectedValue(), factory);
}

void TestLiveStream::frameSizeFollowsResolutionAndBandwidth_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<int>("bandwidth");
    QTest::addColumn<int>("lenses");
    QTest::addColumn<int>("viewMode");
    QTest::addColumn<QSize>("frame");
    const int both = NodeWidget::eCameraBoth;
    const int live = NodeWidget::eViewLive;
    // One lens: the size as set, within what the connection carries.
    QTest::newRow("single, set size") << kGarden << "640x480" << 2 << both << live << QSize(640, 480);
    QTest::newRow("single, full size, fast local") << kGarden << "2048x1536" << 3 << both << live << QSize(2048, 1536);
    QTest::newRow("single, full size, slow local") << kGarden << "2048x1536" << 2 << both << live << QSize(1280, 960);
    QTest::newRow("single, fast remote") << kGarden << "1280x960" << 1 << both << live << QSize(640, 480);
    QTest::newRow("single, slow remote") << kGarden << "1280x960" << 0 << both << live << QSize(320, 240);
    QTest::newRow("single, reduced view") << kGarden << "1024x768" << 3 << both << 1 << QSize(800, 600);
    QTest::newRow("single, small sensor") << kSmall << "640x480" << 3 << both << live << QSize(640, 480);
    QTest::newRow("single, custom size") << kGarden << "customize" << 3 << both << live << QSize(1000, 600);
    // Two lenses: side by side, or the one chosen.
    QTest::newRow("hemispheric, both") << kLobby << "640x480" << 2 << both << live << QSize(1280, 480);
    QTest::newRow("hemispheric, left lens") << kLobby << "640x480" << 2 << int(NodeWidget::eCameraLens1) << live
                                            << QSize(640, 480);
    QTest::newRow("hemispheric, slow remote") << kLobby << "1280x960" << 0 << both << live << QSize(640, 240);
    QTest::newRow("door station, both") << kSide << "1280x960" << 2 << both << live << QSize(2560, 960);
    QTest::newRow("door station, fast remote") << kSide << "1280x960" << 1 << both << live << QSize(1280, 480);
    // The panorama: its own sizes, two lens images make the panorama.
    QTest::newRow("panorama") << kParking << "768x512" << 2 << both << live << QSize(1536, 512);
    QTest::newRow("panorama, full size") << kParking << "1536x1024" << 3 << both << live << QSize(3072, 1024);
    QTest::newRow("panorama, one lens") << kParking << "768x512" << 2 << int(NodeWidget::eCameraLens0) << live
                                        << QSize(768, 512);
    QTest::newRow("panorama, slow remote") << kParking << "1152x768" << 0 << both << live << QSize(768, 256);
}

void TestLiveStream::frameSizeFollowsResolutionAndBandwidth()
{
    QFETCH(QString, camera);
    QFETCH(QString, resolution);
    QFETCH(int, bandwidth);
    QFETCH(int, lenses);
    QFETCH(int, viewMode);
    QFETCH(QSize, frame);
    setResolution(camera, resolution);
    cameraProperty<tq::StringProperty>(camera, kCustomSize)->value() = QStringLiteral("1000x600");
    tq::NodeDB::getDB()->setBandwidth(bandwidth);
    NodeWidget widget;
    widget.resize(320, 240);
    widget.setService(camera, viewMode);
    widget.setImageMode(lenses);
    QSignalSpy sizes(&widget, SIGNAL(frameSizeChanged(const tq::NodeID, const QSize)));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const ShownPictures shown(widget);
    widget.startViewing(viewMode, true, false);
    QTRY_VERIFY_WITH_TIMEOUT(widget.displayedFrames() >= 1, 10000);
    // The lenses chosen before viewing started are the ones shown, from the
    // first frame on and in the frames after it.
    if (lenses != NodeWidget::eCameraBoth)
        QCOMPARE(widget.getCamera(), lenses);
    QCOMPARE(widget.frameSize(), frame);
    QCOMPARE(widget.pictureSize(), shownPictureSize(widget, frame));
    QCOMPARE(widget.getCurrentImage().size(), frame);
    const int first = widget.displayedFrames();
    QTRY_VERIFY_WITH_TIMEOUT(widget.displayedFrames() >= first + 5, 10000);
    if (lenses != NodeWidget::eCameraBoth)
        QCOMPARE(widget.getCamera(), lenses);
    QCOMPARE(widget.frameSize(), frame);
    QCOMPARE(sizes.size(), 1);
    QCOMPARE(sizes.first().at(1).toSize(), frame);
    QCOMPARE(widget.getCurrentImage().size(), frame);
    QVERIFY2(shown.mismatches.isEmpty(), qPrintable(shown.mismatches.join(QStringLiteral("; "))));
}

void TestLiveStream::lensesShownFollowOneRule_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("newSetting");
    QTest::addColumn<int>("newChoice");
    QTest::addColumn<int>("lenses");
    QTest::addColumn<QSize>("frame");
    const int both = NodeWidget::eCameraBoth;
    const int right = NodeWidget::eCameraLens0;
    const int left = NodeWidget::eCameraLens1;
    // On both lenses (the factory setting) or automatic the viewer decides,
    // before viewing or while viewing.
    QTest::newRow("viewer chooses a lens while viewing") << "both" << both << "" << left << left << QSize(640, 480);
    QTest::newRow("viewer chooses both again") << "both" << left << "" << both << both << QSize(1280, 480);
    QTest::newRow("automatic leaves the lens to the viewer") << "auto" << left << "" << 0 << left << QSize(640, 480);
    // A camera set to one lens streams that lens alone, and it is shown.
    QTest::newRow("camera set to one lens") << "right" << left << "" << 0 << right << QSize(640, 480);
    QTest::newRow("camera set to one lens while viewing") << "both" << left << "right" << 0 << right
                                                         << QSize(640, 480);
    QTest::newRow("viewer cannot leave the lens set") << "left" << both << "" << both << left << QSize(640, 480);
    // Set back to both while viewing: both are shown again.
    QTest::newRow("camera set back to both") << "right" << both << "both" << 0 << both << QSize(1280, 480);
}

void TestLiveStream::lensesShownFollowOneRule()
{
    QFETCH(QString, setting);
    QFETCH(int, chosen);
    QFETCH(QString, newSetting);
    QFETCH(int, newChoice);
    QFETCH(int, lenses);
    QFETCH(QSize, frame);
    selectOption<tq::StringOptionsProperty>(kLobby, kLensSetting, setting);
    NodeWidget widget;
    widget.resize(320, 240);
    widget.setService(kLobby, NodeWidget::eViewLive);
    widget.setImageMode(chosen);
    const ShownPictures shown(widget);
    // Each frame shown is of the lenses the element reports: one lens image
    // of 4:3, or two of them side by side.
    QStringList otherLenses;
    connect(&widget, &NodeWidget::streamTime, &widget, [&] {
        const int images = widget.getCamera() == NodeWidget::eCameraBoth ? 2 : 1;
        const QSize size = widget.frameSize();
        if (size.width() * 3 != size.height() * 4 * images)
            otherLenses.append(QStringLiteral("%1x%2 shown for lenses %3")
                                   .arg(size.width())
                                   .arg(size.height())
                                   .arg(widget.getCamera()));
    });
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.startViewing(NodeWidget::eViewLive, true, false);
    QTRY_VERIFY_WITH_TIMEOUT(widget.displayedFrames() >= 3, 10000);
    if (!newSetting.isEmpty())
        selectOption<tq::StringOptionsProperty>(kLobby, kLensSetting, newSetting);
    if (newChoice != 0)
        widget.setImageMode(newChoice);
    // One lens image is as large as the other: the lenses are waited for,
    // then the frames.
    QTRY_COMPARE_WITH_TIMEOUT(widget.getCamera(), lenses, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(widget.frameSize(), frame, 10000);
    // And so it stays.
    const int displayed = widget.displayedFrames();
    QTRY_VERIFY_WITH_TIMEOUT(widget.displayedFrames() >= displayed + 5, 10000);
    QCOMPARE(widget.getCamera(), lenses);
    QCOMPARE(widget.frameSize(), frame);
    QVERIFY2(otherLenses.isEmpty(), qPrintable(otherLenses.join(QStringLiteral("; "))));
    QVERIFY2(shown.mismatches.isEmpty(), qPrintable(shown.mismatches.join(QStringLiteral("; "))));
}

void TestLiveStream::newResolutionTakesEffectWhileStreaming()
{
    orvanetest::ShownNodeWidget viewer(kGarden);
    QSignalSpy sizes(&viewer.widget, SIGNAL(frameSizeChanged(const tq::NodeID, const QSize)));
    QTRY_COMPARE(sizes.size(), 1);
    QCOMPARE(sizes.first().at(1).toSize(), QSize(640, 480));
    setResolution(kGarden, QStringLiteral("1280x960"));
    QTRY_COMPARE_WITH_TIMEOUT(sizes.size(), 2, 10000);
    QCOMPARE(sizes.last().at(1).toSize(), QSize(1280, 960));
    QCOMPARE(viewer.widget.frameSize(), QSize(1280, 960));
    // Both pictures came in one stream: no gap, no "Connecting".
    QCOMPARE(viewer.widget.state(), NodeWidget::eStateLive);
}

void TestLiveStream::newFrameShapeComesWithItsPicture()
{
    // The decoder reads the frame's size and cuts the picture to the pane
    // that size gives: when the frames change shape, the new size is told
    // with a picture of the new pane, not while the old picture is shown.
    orvanetest::ShownNodeWidget viewer(kGarden, QSize(330, 250));
    NodeWidget& widget = viewer.widget;
    QTRY_COMPARE(widget.frameSize(), QSize(640, 480));
    QTRY_COMPARE(widget.pictureSize(), QSize(330, 247));
    QList<QSize> picturesAtChange;
    connect(&widget, &NodeWidget::frameSizeChanged, &widget,
            [&](const tq::NodeID&, const QSize&) { picturesAtChange.append(widget.pictureSize()); });
    cameraProperty<tq::StringProperty>(kGarden, kCustomSize)->value() = QStringLiteral("640x240");
    setResolution(kGarden, QStringLiteral("customize"));
    QTRY_COMPARE_WITH_TIMEOUT(widget.frameSize(), QSize(640, 240), 10000);
    QCOMPARE(picturesAtChange, QList<QSize>{ QSize(330, 123) });
    QCOMPARE(widget.decodedSize(), QSize(640, 240));
}

void TestLiveStream::qualityAndRateFollowSettingsAndBandwidth_data()
{
    QTest::addColumn<QString>("quality");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("bandwidth");
    QTest::addColumn<float>("rate");
    QTest::addColumn<int>("coded");
    QTest::addColumn<int>("interval");
    QTest::newRow("full, all frames") << "full" << 0 << 2 << 0.0f << 85 << 40;
    QTest::newRow("reduced") << "reduced" << 0 << 3 << 0.0f << 65 << 40;
    QTest::newRow("low") << "low" << 0 << 2 << 0.0f << 40 << 40;
    QTest::newRow("fast remote: reduced at best") << "full" << 0 << 1 << 0.0f << 65 << 40;
    QTest::newRow("slow remote: low") << "reduced" << 0 << 0 << 0.0f << 40 << 40;
    QTest::newRow("4 per second asked") << "full" << 0 << 2 << 4.0f << 85 << 250;
    QTest::newRow("camera limited to 5") << "full" << 500 << 2 << 0.0f << 85 << 200;
    QTest::newRow("10 asked, limited to 2") << "full" << 200 << 2 << 10.0f << 85 << 500;
    QTest::newRow("more than the full rate asked") << "full" << 0 << 2 << 60.0f << 85 << 40;
}

void TestLiveStream::qualityAndRateFollowSettingsAndBandwidth()
{
    QFETCH(QString, quality);
    QFETCH(int, limit);
    QFETCH(int, bandwidth);
    QFETCH(float, rate);
    QFETCH(int, coded);
    QFETCH(int, interval);
    selectOption<tq::StringOptionsProperty>(kSmall, kQuality, quality);
    selectOption<tq::LongOptionsProperty>(kSmall, kFrameRateLimit, limit);
    tq::NodeDB::getDB()->setBandwidth(bandwidth);
    tq::LiveChannel channel(kSmall);
    tq::StreamLink::Request request;
    request.frameRate = rate;
    channel.setRequest(request);
    QSignalSpy frames(&channel, SIGNAL(frameArrived(tq::TqPEGFrame)));
    channel.start();
    QTRY_VERIFY(frames.size() >= 2);
    QCOMPARE(channel.format().codingQuality(), coded);
    QCOMPARE(channel.format().intervalMs(), interval);
    QCOMPARE(channel.status(), tq::eSsReady);
}

void TestLiveStream::framesArriveWithRisingTimes()
{
    orvanetest::ShownNodeWidget viewer(kSmall);
    QVERIFY(viewer.exposed);
    QSignalSpy times(&viewer.widget, SIGNAL(streamTime(const tq::NodeID, tq::TqPEGTime)));
    QTRY_VERIFY(times.size() >= 10);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    qint64 previous = 0;
    for (const QList<QVariant>& time : times) {
        QCOMPARE(time.at(0).toString(), kSmall);
        const qint64 raw = time.at(1).value<tq::TqPEGTime>().raw();
        QVERIFY2(raw > previous, qPrintable(QStringLiteral("%1 after %2").arg(raw).arg(previous)));
        QVERIFY(qAbs(raw - now) < 5000);
        previous = raw;
    }
    QCOMPARE(viewer.widget.frameTime(), times.last().at(1).value<tq::TqPEGTime>());
    QCOMPARE(viewer.widget.state(), NodeWidget::eStateLive);
    QVERIFY(viewer.widget.errorState().empty());
}

void TestLiveStream::frameTimesComeFromTheClock()
{
    tq::FakeClock clock;
    tq::Clock::setInstance(&clock);
    const std::shared_ptr<void> restore(nullptr, [](void*) { tq::Clock::setInstance(nullptr); });
    orvanetest::ShownNodeWidget viewer(kSmall);
    QVERIFY(viewer.exposed);
    QSignalSpy times(&viewer.widget, SIGNAL(streamTime(const tq::NodeID, tq::TqPEGTime)));
    // The first frame once the camera's picture loop is coded.
    for (int i = 0; i < 500 && times.isEmpty(); ++i) {
        clock.advance(40);
        QTest::qWait(40);
    }
    QVERIFY(!times.isEmpty());
    // Each frame comes when the clock has moved one frame on, with its time.
    for (int i = 0; i < 4; ++i) {
        times.clear();
        clock.advance(40);
        QTRY_COMPARE(times.size(), 1);
        QCOMPARE(times.first().at(1).value<tq::TqPEGTime>().raw(), clock.wallMs());
    }
    // A clock that stands still brings no frame.
    QTest::qWait(200);
    QCOMPARE(times.size(), 1);
}

void TestLiveStream::paneGetsTheScaleItNeeds_data()
{
    QTest::addColumn<QSize>("widgetSize");
    QTest::addColumn<int>("zoomSteps");
    QTest::addColumn<bool>("oneToOne");
    QTest::addColumn<QSize>("decoded");
    // The picture comes at the pane's size (at the soft zoom), so that
    // painting it is a copy.
    QTest::addColumn<QSize>("picture");
    QTest::newRow("a quarter of the frame") << QSize(160, 120) << 0 << false << QSize(160, 120) << QSize(160, 120);
    QTest::newRow("half the frame") << QSize(320, 240) << 0 << false << QSize(320, 240) << QSize(320, 240);
    QTest::newRow("just under half") << QSize(316, 237) << 0 << false << QSize(320, 240) << QSize(316, 237);
    QTest::newRow("a little lower than half") << QSize(320, 238) << 0 << false << QSize(320, 240)
                                               << QSize(317, 238);
    QTest::newRow("a little more than half") << QSize(330, 250) << 0 << false << QSize(640, 480) << QSize(330, 247);
    QTest::newRow("wide widget, pane of 100 x 75") << QSize(300, 75) << 0 << false << QSize(160, 120)
                                                   << QSize(100, 75);
    QTest::newRow("soft zoom 2.25") << QSize(160, 120) << 2 << false << QSize(640, 480) << QSize(360, 270);
    QTest::newRow("soft zoom 1.5") << QSize(160, 120) << 1 << false << QSize(320, 240) << QSize(240, 180);
    QTest::newRow("native size") << QSize(1000, 800) << 0 << true << QSize(640, 480) << QSize(640, 480);
    // Larger than the frame: scaled up on painting, never into a picture
    // of the zoomed size.
    QTest::newRow("larger than the frame") << QSize(800, 600) << 0 << false << QSize(640, 480) << QSize(640, 480);
    QTest::newRow("soft zoom 3.375 of a half-size pane") << QSize(320, 240) << 3 << false << QSize(640, 480)
                                                         << QSize(640, 480);
}

void TestLiveStream::paneGetsTheScaleItNeeds()
{
    QFETCH(QSize, widgetSize);
    QFETCH(int, zoomSteps);
    QFETCH(bool, oneToOne);
    QFETCH(QSize, decoded);
    QFETCH(QSize, picture);
    orvanetest::ShownNodeWidget viewer(kSmall, widgetSize);
    viewer.widget.setLimitUpScale(oneToOne);
    for (int i = 0; i < zoomSteps; ++i)
        viewer.widget.zoomIn();
    QTRY_COMPARE(viewer.widget.decodedSize(), decoded);
    QCOMPARE(viewer.widget.frameSize(), QSize(640, 480));
    QTRY_COMPARE(viewer.widget.pictureSize(), picture);
}

void TestLiveStream::lateFramesAreDroppedNotQueued()
{
    orvanetest::ShownNodeWidget viewer(kSmall);
    NodeWidget& widget = viewer.widget;
    QTRY_VERIFY(widget.displayedFrames() >= 2);
    // Every decoder thread held up: the next frame waits for one, the
    // frames after it are dropped.
    tq::VideoDecoderPool* pool = tq::VideoDecoderPool::globalInstance();
    QSemaphore go;
    const int threads = pool->maxThreadCount();
    // Released however the test ends, so that the pool can end.
    QAtomicInt holding;
    const std::shared_ptr<void> releaseAtEnd(nullptr, [&go, threads](void*) { go.release(threads); });
    for (int i = 0; i < threads; ++i) {
        pool->start([&go, &holding] {
            holding.fetchAndAddOrdered(1);
            go.acquire();
        });
    }
    // Every thread held (no decode runs), and two frames more given to the
    // widget meanwhile, so that a picture decoded before is painted.
    QTRY_COMPARE_WITH_TIMEOUT(holding.loadAcquire(), threads, 30000);
    const int heldAt = widget.frameNumber();
    QTRY_VERIFY_WITH_TIMEOUT(widget.frameNumber() >= heldAt + 2, 30000);
    const int displayed = widget.displayedFrames();
    const int delivered = widget.frameNumber();
    const int dropped = widget.droppedFrames();
    QTRY_VERIFY(widget.frameNumber() >= delivered + 10);
    QCOMPARE(widget.displayedFrames(), displayed);
    const int arrived = widget.frameNumber() - delivered;
    QVERIFY2(widget.droppedFrames() - dropped >= arrived - 1,
             qPrintable(QStringLiteral("%1 dropped of %2").arg(widget.droppedFrames() - dropped).arg(arrived)));

    // Released: the one frame taken is shown, then new frames, not the
    // ones that came meanwhile.
    const int before = widget.frameNumber();
    go.release(threads);
    QTRY_VERIFY(widget.displayedFrames() >= displayed + 3);
    QVERIFY(widget.displayedFrames() - displayed <= widget.frameNumber() - before + 1);
}

void TestLiveStream::lostCameraShowsItAndRecovers()
{
    orvanetest::ShownNodeWidget viewer(kGarden);
    NodeWidget& widget = viewer.widget;
    QTRY_VERIFY(widget.displayedFrames() >= 2);
    QVERIFY(widget.signalText().isEmpty());
    QSignalSpy times(&widget, SIGNAL(streamTime(const tq::NodeID, tq::TqPEGTime)));

    QVERIFY(tq::sim::SimNetwork::instance()->loseCamera(kGarden));
    QTRY_COMPARE(widget.signalText(), QStringLiteral("Connecting to Garden..."));
    QCOMPARE(widget.state(), NodeWidget::eStatePreparing);
    QCOMPARE(widget.errorState(), std::set<tq::ECauseOfDefect>{ tq::eDefectConnectionLost });
    QVERIFY(widget.frameSize().isValid());
    const int frames = widget.frameNumber();
    QTest::qWait(300);
    QCOMPARE(widget.frameNumber(), frames);
    // The picture is gone: the pane shows the note on the background.
    const QImage shown = widget.grab().toImage();
    QCOMPARE(shown.pixelColor(5, shown.height() / 2), QColor(Qt::black));

    times.clear();
    QVERIFY(tq::sim::SimNetwork::instance()->restoreCamera(kGarden));
    QTRY_VERIFY(times.size() >= 2);
    QCOMPARE(widget.state(), NodeWidget::eStateLive);
    QVERIFY(widget.signalText().isEmpty());
    QVERIFY(widget.errorState().empty());
}

void TestLiveStream::refusedLoginShowsItAndRecovers()
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    auto node = boost::make_shared<tq::IPDeviceNode>(kWarehouse);
    node->setName(QStringLiteral("Warehouse"));
    node->setLogin(QStringLiteral("admin"), QStringLiteral("not the camera's"));
    QVERIFY(db->insertNode(node));
    orvanetest::ShownNodeWidget viewer(kWarehouse);
    NodeWidget& widget = viewer.widget;
    QTRY_COMPARE(widget.errorState(), std::set<tq::ECauseOfDefect>{ tq::eDefectAuthentication });
    // Only the user can mend it: no waiting for a connection is shown.
    QCOMPARE(widget.signalText(), QStringLiteral("Warehouse refuses the user name and password stored for it"));
    QCOMPARE(widget.frameNumber(), 0);

    // The right login: the stream starts by itself.
    const tq::sim::SimCameraPtr camera = tq::sim::SimNetwork::instance()->camera(kWarehouse);
    const auto device = boost::dynamic_pointer_cast<tq::IPDeviceNode>(db->beginUpdateNode(kWarehouse));
    QVERIFY(device);
    device->setLogin(camera->user, camera->password);
    db->endUpdateNode(kWarehouse);
    QTRY_VERIFY_WITH_TIMEOUT(widget.displayedFrames() >= 1, 30000);
    QVERIFY(widget.errorState().empty());
    QVERIFY(db->removeNode(kWarehouse));
}

void TestLiveStream::brokenFramesAreDroppedWithOneLineAMinute()
{
    orvanetest::LogCapture log(2);
    orvanetest::ShownNodeWidget garden(kGarden);
    orvanetest::ShownNodeWidget lobby(kLobby);
    QTRY_VERIFY(garden.widget.displayedFrames() >= 1 && lobby.widget.displayedFrames() >= 1);
    tq::sim::SimStreamSource::instance().setSendsDamagedFrames(kGarden, true);
    tq::sim::SimStreamSource::instance().setSendsDamagedFrames(kLobby, true);
    const int gardenDropped = garden.widget.droppedFrames();
    QTRY_VERIFY(garden.widget.droppedFrames() >= gardenDropped + 10 && lobby.widget.droppedFrames() >= 10);
    QVERIFY(garden.widget.errorState().count(tq::eDefectDecoding) == 1);

    // One line per camera, naming it, however many frames were dropped.
    const QStringList lines = log.messages(2);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.filter(kGarden).size(), 1);
    QCOMPARE(lines.filter(kLobby).size(), 1);
    QVERIFY(lines.first().contains(QStringLiteral("does not decode")));

    // Good frames again: pictures again, no further line.
    tq::sim::SimStreamSource::instance().setSendsDamagedFrames(kGarden, false);
    const int shown = garden.widget.displayedFrames();
    QTRY_VERIFY(garden.widget.displayedFrames() >= shown + 3);
    QVERIFY(garden.widget.errorState().empty());
    tq::sim::SimStreamSource::instance().setSendsDamagedFrames(kLobby, false);
    QCOMPARE(log.messages(2).size(), 2);
}

void TestLiveStream::logThrottleLetsOneLineThroughPerInterval()
{
    tq::LogThrottle throttle(60000);
    int heldBack = -1;
    QVERIFY(throttle.allow(QStringLiteral("a"), 1000, &heldBack));
    QCOMPARE(heldBack, 0);
    QVERIFY(!throttle.allow(QStringLiteral("a"), 2000));
    QVERIFY(!throttle.allow(QStringLiteral("a"), 60999));
    QVERIFY(throttle.allow(QStringLiteral("b"), 3000)); // another camera
    QVERIFY(throttle.allow(QStringLiteral("a"), 61000, &heldBack));
    QCOMPARE(heldBack, 2);
    QVERIFY(!throttle.allow(QStringLiteral("a"), 61001));
}

void TestLiveStream::picturesMoveAndCamerasDiffer()
{
    // Four cameras of every shape in a 2 x 2 grid, grabbed one second
    // apart: every picture has moved, not only its clock.
    tq::LayoutViewer viewer;
    viewer.resize(800, 600);
    viewer.createLayout(QStringLiteral("Four"));
    QList<tq::LayoutElement*> elements;
    QList<tq::VideoElement*> videos;
    for (const QString& id : { kGarden, kLobby, kParking, kSide }) {
        auto* video = new tq::VideoElement;
        video->setService(id, NodeWidget::eViewLive);
        viewer << video;
        videos.append(video);
        elements.append(video);
    }
    QList<QRect> rects;
    QVERIFY(viewer.autoArrange(elements, QRect(0, 0, 800, 600), rects, Qt::AlignCenter, 4, 4, 4, 4, 4, 4, QSize(4, 3)));
    for (int i = 0; i < rects.size(); ++i)
        elements.at(i)->setSizeRect(rects.at(i));
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    for (tq::VideoElement* video : videos)
        video->startViewing(true, false);
    for (tq::VideoElement* video : videos)
        QTRY_VERIFY(video->displayedFrames() >= 3);

    QList<QImage> before;
    for (tq::VideoElement* video : videos)
        before.append(video->getCurrentImage());
    saveShot(viewer.grab().toImage(), QStringLiteral("four-cameras-1.png"));
    QTest::qWait(1000);
    saveShot(viewer.grab().toImage(), QStringLiteral("four-cameras-2.png"));
    for (int i = 0; i < videos.size(); ++i) {
        // The camera's pictures (without the clock and the caption that
        // the element draws over them).
        // A loaded machine may show a picture late: give it a few seconds
        // more before calling it still.
        tq::VideoElement* video = videos.at(i);
        QCOMPARE(video->getCurrentImage().size(), before.at(i).size());
        double changed = 0;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (changed = changedShare(before.at(i), video->getCurrentImage(), before.at(i).rect())) > 0.02,
            qPrintable(QStringLiteral("%1: %2 of the picture changed").arg(video->getNodeID()).arg(changed)), 5000);
    }

    // Two cameras of the same kind look different.
    orvanetest::ShownNodeWidget garden(kGarden, QSize(320, 240));
    orvanetest::ShownNodeWidget warehouse(kWarehouse, QSize(320, 240));
    QTRY_VERIFY(garden.widget.displayedFrames() >= 1 && warehouse.widget.displayedFrames() >= 1);
    const QImage a = garden.widget.grab().toImage();
    const QImage b = warehouse.widget.grab().toImage();
    const double differs = changedShare(a, b, QRect(0, 0, 320, 240));
    QVERIFY2(differs > 0.3, qPrintable(QString::number(differs)));
}

void TestLiveStream::everyCamerasFirstFrameComesBeforeTheRestOfAnyLoop()
{
    // One coding thread, eight cameras starting at once: when the last
    // camera has its first frame, the thread has coded no loop's rest.
    // The thread is held while the cameras start, so that all eight are
    // asked for before it codes anything, and a job given after them
    // (at the rest's priority, behind the first frames) looks at the loops
    // as the thread is done with the last first frame.
    tq::sim::SimEncoderPool* pool = tq::sim::SimEncoderPool::globalInstance();
    const int threads = pool->maxThreadCount();
    const std::shared_ptr<void> restore(nullptr, [pool, threads](void*) { pool->setMaxThreadCount(threads); });
    tq::sim::SimStreamSource& source = tq::sim::SimStreamSource::instance();
    source.clear();
    QVERIFY(pool->waitForDone(60000));
    pool->setMaxThreadCount(1);
    QSemaphore go;
    QAtomicInt holding;
    const std::shared_ptr<void> releaseAtEnd(nullptr, [&go](void*) { go.release(); });
    pool->start([&go, &holding] {
        holding.storeRelease(1);
        go.acquire();
    });
    QTRY_COMPARE_WITH_TIMEOUT(holding.loadAcquire(), 1, 60000);

    tq::sim::SimStreamFormat::Request request;
    QList<tq::sim::SimFrameLoopPtr> loops;
    for (int i = 0; i < 8; ++i) {
        const tq::sim::SimCamera camera(QStringLiteral("first-frames-%1").arg(i), QStringLiteral("First %1").arg(i),
                                        tq::sim::SimCamera::eSingleLens);
        loops.append(source.acquire(camera, tq::sim::SimStreamFormat::resolve(camera, tq::PropertyMap(), request)));
    }
    std::mutex mutex;
    QList<int> readyAtLook;
    pool->start([&] {
        std::lock_guard<std::mutex> lock(mutex);
        for (const tq::sim::SimFrameLoopPtr& loop : loops)
            readyAtLook.append(loop->readyCount());
    });
    go.release();
    const auto looked = [&] {
        std::lock_guard<std::mutex> lock(mutex);
        return readyAtLook.size() == loops.size();
    };
    QTRY_VERIFY_WITH_TIMEOUT(looked(), 120000);
    int started = 0;
    int further = 0;
    for (int ready : readyAtLook) {
        started += ready > 0 ? 1 : 0;
        further += ready > 1 ? 1 : 0;
    }
    QCOMPARE(started, loops.size());
    QVERIFY2(further == 0, qPrintable(QStringLiteral("%1 loops coded beyond their first frame").arg(further)));
    for (const tq::sim::SimFrameLoopPtr& loop : loops)
        source.release(loop);
    source.clear();
}

ORVANE_TEST_MAIN(TestLiveStream)
#include "tst_livestream.moc"
