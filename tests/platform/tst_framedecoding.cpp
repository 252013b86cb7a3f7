#include "support/FakeProcessorCount.h"
#include "support/TestClips.h"
#include "support/TestEnvironment.h"

#include "videodecoding/VideoDecoderPool.h"
#include "videodecoding/VideoFrameDecoder.h"
#include "tqcodec/PlaneScaler.h"
#include "tqcodec/TqPEGDecoder.h"
#include "tqcodec/TqPEGEncoder.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QPainter>
#include <QSemaphore>
#include <QSet>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include <sys/resource.h>
#include <turbojpeg.h>

namespace {

// The most memory the process has held so far (resident, KiB).
long peakMemoryKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Processor time (user and system) used so far, in milliseconds: by all of
// the process's threads, or by the calling thread. A cost held to these
// does not grow with the machine's load as a wall time does.
qint64 processorMs(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return (qint64(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

qint64 processMs()
{
    return processorMs(RUSAGE_SELF);
}

qint64 threadMs()
{
    return processorMs(RUSAGE_THREAD);
}

// A coded picture: a colour in the middle, a pattern around it, so that
// the coded data is mostly picture, not header.
QByteArray codedPicture(const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7) & 0xff, (y * 5) & 0xff, ((x ^ y) * 3) & 0xff));
    }
    const QRect middle(size.width() / 4, size.height() / 4, size.width() / 2, size.height() / 2);
    QPainter(&picture).fillRect(middle, QColor(30, 120, 200));
    tq::TqPEGEncoder encoder;
    return encoder.encode(picture, 85);
}

bool isStartOfFrame(quint8 marker)
{
    return (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// A frame whose header claims another size (the start-of-frame segment
// rewritten; it comes before any coded picture data).
QByteArray withClaimedSize(QByteArray frame, int width, int height)
{
    for (int i = 0; i + 8 < frame.size(); ++i) {
        if (quint8(frame.at(i)) == 0xff && isStartOfFrame(quint8(frame.at(i + 1)))) {
            frame[i + 5] = char(height >> 8);
            frame[i + 6] = char(height & 0xff);
            frame[i + 7] = char(width >> 8);
            frame[i + 8] = char(width & 0xff);
            return frame;
        }
    }
    return QByteArray();
}

// The sample of a plane at (x, y) blended bilinearly from the four around
// the centre it maps to, in doubles.
double bilinearAt(const std::vector<uint8_t>& plane, const QSize& from, const QSize& to, int x, int y)
{
    auto axis = [](int i, int fromLength, int toLength, int* before) {
        const double centre = qBound(0.0, (i + 0.5) * fromLength / toLength - 0.5, double(fromLength - 1));
        *before = qBound(0, int(centre), qMax(0, fromLength - 2));
        return fromLength < 2 ? 0.0 : centre - *before;
    };
    int column = 0;
    int row = 0;
    const double right = axis(x, from.width(), to.width(), &column);
    const double down = axis(y, from.height(), to.height(), &row);
    auto at = [&](int c, int r) {
        return double(plane[size_t(qMin(r, from.height() - 1) * from.width() + qMin(c, from.width() - 1))]);
    };
    const double upper = at(column, row) * (1 - right) + at(column + 1, row) * right;
    const double lower = at(column, row + 1) * (1 - right) + at(column + 1, row + 1) * right;
    return upper * (1 - down) + lower * down;
}

// A picture as a camera sees one: a sky shading into the ground, houses
// with windows, a post and a road line, so that it has smooth areas and
// sharp edges in light and in colour.
QImage scenePicture(const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(70, 60, 120));
    sky.setColorAt(0.5, QColor(220, 130, 100));
    sky.setColorAt(0.51, QColor(130, 110, 80));
    sky.setColorAt(1, QColor(80, 60, 40));
    painter.fillRect(picture.rect(), sky);
    const int w = size.width();
    const int h = size.height();
    painter.fillRect(QRect(w / 5, h / 6, w / 7, h / 3), QColor(100, 170, 140));
    painter.fillRect(QRect(w / 3, h / 4, w / 7, h / 4), QColor(180, 120, 120));
    for (int i = 0; i < 4; ++i)
        painter.fillRect(QRect(w / 5 + 8 + i * 14, h / 6 + 10, 8, 6), QColor(250, 230, 140));
    painter.setBrush(QColor(40, 40, 40));
    painter.drawEllipse(QPoint(w * 3 / 4, h / 3), 6, 6);
    painter.setPen(QPen(QColor(200, 200, 200), 1));
    painter.drawLine(QPoint(w * 3 / 4, h / 3), QPoint(w * 3 / 4, h * 2 / 3));
    painter.fillRect(QRect(0, h * 7 / 10, w, 3), QColor(230, 230, 230));
    return picture;
}

// A frame coded by the image library itself, as another encoder would code
// it (grey pictures as one plane).
QByteArray savedJpeg(const QImage& picture)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 90);
    return data;
}

// The picture coded by the decoding library's encoder with colour planes of
// that subsampling.
QByteArray codedWith(const QImage& picture, int subsampling)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    tjhandle handle = tjInitCompress();
    unsigned char* coded = nullptr;
    unsigned long size = 0;
    const int format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRX : TJPF_XRGB;
    QByteArray data;
    if (tjCompress2(handle, source.constBits(), source.width(), int(source.bytesPerLine()), source.height(), format,
                    &coded, &size, subsampling, 90, 0)
        == 0)
        data = QByteArray(reinterpret_cast<const char*>(coded), int(size));
    tjFree(coded);
    tjDestroy(handle);
    return data;
}

// Mean difference per colour channel of two pictures of one size.
double meanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * qMax(1, a.width() * a.height()));
}

// The share of pixels of which a channel differs by more than `levels`.
double shareDiffering(const QImage& a, const QImage& b, int levels)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            differing += qMax(qMax(qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q))), qAbs(qBlue(p) - qBlue(q)))
                    > levels
                ? 1
                : 0;
        }
    }
    return double(differing) / qMax(1, a.width() * a.height());
}

} // namespace

class TestFrameDecoding : public QObject
{
    Q_OBJECT

private slots:
    void decoderRefusesWhatIsNotAFrame_data();
    void decoderRefusesWhatIsNotAFrame();
    void progressiveFramesAreBoundedInScans_data();
    void progressiveFramesAreBoundedInScans();
    void decodesOfWidgetsGoneAreNotRun();
    void poolSpreadsABacklogOverItsWorkers();
    void poolDeliversABurstTogether();
    void costlyFrameHoldsBackNoOtherPane();
    void costlyPanesLeaveTheOthersAWorker();
    void waitingFrameGivesWayToTheNewest();
    void poolSizeFollowsTheAllowedProcessors_data();
    void poolSizeFollowsTheAllowedProcessors();
    void decoderScalesToWhatIsAsked_data();
    void decoderScalesToWhatIsAsked();
    void planesScaleAsBilinearBlends_data();
    void planesScaleAsBilinearBlends();
    void scaledDecodeLooksLikeTheScaledPicture_data();
    void scaledDecodeLooksLikeTheScaledPicture();
    void scaledDecodeKeepsTheDecodersColours_data();
    void scaledDecodeKeepsTheDecodersColours();
};

void TestFrameDecoding::decoderRefusesWhatIsNotAFrame_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("reason");
    const QByteArray good = codedPicture(QSize(64, 48));
    QTest::newRow("empty") << QByteArray() << "empty frame";
    QTest::newRow("not a frame") << QByteArray("GIF89a, not what a camera sends") << "unreadable header";
    QTest::newRow("start only") << good.left(40) << "unreadable header";
    QTest::newRow("cut short") << good.left(good.size() * 3 / 4) << "does not decode";
    QTest::newRow("claims 9000 x 48") << withClaimedSize(good, 9000, 48) << "over the limit";
    QTest::newRow("claims 64 x 60000") << withClaimedSize(good, 64, 60000) << "over the limit";
    // Within the sides' limit, beyond the pixels' (4096 x 4096).
    QTest::newRow("claims 4097 x 4096") << withClaimedSize(good, 4097, 4096) << "over the limit of 16777216 pixels";
    QByteArray huge = good;
    huge.append(QByteArray(tq::TqPEGDecoder::kMaxFrameBytes, '\0'));
    QTest::newRow("too many bytes") << huge << "over the limit";
}

void TestFrameDecoding::decoderRefusesWhatIsNotAFrame()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, reason);
    tq::TqPEGDecoder decoder;
    QString error;
    QVERIFY(decoder.decode(data, QSize(), &error).isNull());
    QVERIFY2(error.contains(reason), qPrintable(error));
    // The same decoder goes on decoding good frames.
    QCOMPARE(decoder.decode(codedPicture(QSize(64, 48)), QSize(), &error).size(), QSize(64, 48));
}

void TestFrameDecoding::progressiveFramesAreBoundedInScans_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bands");
    QTest::addColumn<int>("refinements");
    QTest::addColumn<int>("planes");
    QTest::addColumn<bool>("cutInAMarker");
    QTest::addColumn<QString>("refusal"); // empty: the frame decodes
    const QString overTheLimit = QStringLiteral("scans is over the limit");
    QTest::newRow("ten scans") << QSize(640, 480) << 9 << 0 << 1 << false << QString();
    QTest::newRow("at the bound") << QSize(640, 480) << 31 << 0 << 1 << false << QString();
    QTest::newRow("at the bound, three planes") << QSize(640, 480) << 5 << 1 << 3 << false << QString();
    QTest::newRow("one past the bound") << QSize(640, 480) << 32 << 0 << 1 << false << overTheLimit;
    // 883 passes over 64 million pixels: half a minute and hundreds of
    // megabytes when decoded.
    QTest::newRow("883 scans of 8192 x 8192") << QSize(8192, 8192) << 63 << 13 << 1 << false << overTheLimit;
    // The end marker replaced by the start of a segment longer than the
    // data (FF E0 FF FF): the markers cannot be read to their end, and the
    // scans before the cut must count all the same. Decoded, 1,891 scans
    // took seconds per frame.
    const QString cutShort = QStringLiteral("markers cut short after");
    QTest::newRow("ten scans, cut in a marker") << QSize(640, 480) << 9 << 0 << 1 << true << cutShort;
    QTest::newRow("883 scans, cut in a marker") << QSize(8192, 8192) << 63 << 13 << 1 << true << cutShort;
    QTest::newRow("1891 scans of three planes, cut in a marker")
        << QSize(2048, 1536) << 63 << 9 << 3 << true << cutShort;
}

void TestFrameDecoding::progressiveFramesAreBoundedInScans()
{
    QFETCH(QSize, size);
    QFETCH(int, bands);
    QFETCH(int, refinements);
    QFETCH(int, planes);
    QFETCH(bool, cutInAMarker);
    QFETCH(QString, refusal);
    QByteArray frame = orvanetest::progressiveJpeg(size, bands, refinements, planes);
    if (cutInAMarker) {
        frame.chop(2);
        frame.append("\xFF\xE0\xFF\xFF", 4);
    }
    tq::TqPEGDecoder decoder;
    QString error;
    // Processor time of this thread (the decode runs on it): a refusal
    // costs next to nothing, a decode of the scans seconds.
    const qint64 cpuBefore = threadMs();
    const long peakBefore = peakMemoryKiB();
    const QImage image = decoder.decode(frame, QSize(), &error);
    const qint64 cpuMs = threadMs() - cpuBefore;
    if (refusal.isEmpty()) {
        QVERIFY2(!image.isNull(), qPrintable(error));
        QCOMPARE(image.size(), size);
        QCOMPARE(qGray(image.pixel(size.width() / 2, size.height() / 2)), 128);
        return;
    }
    QVERIFY(image.isNull());
    QVERIFY2(error.contains(refusal), qPrintable(error));
    QVERIFY2(cpuMs < 100, qPrintable(QStringLiteral("%1 ms of processor time").arg(cpuMs)));
    QVERIFY2(peakMemoryKiB() - peakBefore < 64 * 1024,
             qPrintable(QString::number(peakMemoryKiB() - peakBefore)));
    // The header alone is refused as well, before a worker decodes it.
    QVERIFY(!decoder.readSize(frame, nullptr, &error));
}

void TestFrameDecoding::decodesOfWidgetsGoneAreNotRun()
{
    tq::VideoDecoderPool* pool = tq::VideoDecoderPool::globalInstance();
    QVERIFY(pool->waitForDone(60000));
    const tq::TqPEGFrame frame(QStringLiteral("cam-1"), codedPicture(QSize(4096, 4096)), tq::TqPEGTime(), 1);
    // What one decode of the frame costs here, in processor time: on a
    // busy machine its wall time is anything.
    qint64 cpu = processMs();
    {
        tq::VideoFrameDecoder decoder;
        QSignalSpy decoded(&decoder, &tq::VideoFrameDecoder::decoded);
        QVERIFY(decoder.decode(frame, QSize()));
        QTRY_COMPARE_WITH_TIMEOUT(decoded.count(), 1, 120000);
    }
    const qint64 oneDecode = processMs() - cpu;

    // Every decoder thread held up while the frames of closing windows wait
    // for one: once free, the threads do not decode them (they would cost
    // the processor time of as many decodes as there are frames).
    QSemaphore go;
    const int threads = pool->maxThreadCount();
    const std::shared_ptr<void> releaseAtEnd(nullptr, [&go, threads](void*) { go.release(threads); });
    for (int i = 0; i < threads; ++i)
        pool->start([&go] { go.acquire(); });
    for (int i = 0; i < threads * 4; ++i) {
        tq::VideoFrameDecoder closing;
        QVERIFY(closing.decode(frame, QSize()));
    }
    cpu = processMs();
    go.release(threads);
    QVERIFY(pool->waitForDone(120000));
    const qint64 spent = processMs() - cpu;
    QVERIFY2(spent < oneDecode, qPrintable(QStringLiteral("%1 ms of processor time, one decode %2 ms").arg(spent).arg(oneDecode)));
}

void TestFrameDecoding::poolSpreadsABacklogOverItsWorkers()
{
    // Frames that one worker cannot keep up with (each takes longer than a
    // frame may wait) are taken by more workers.
    tq::VideoDecoderPool* pool = tq::VideoDecoderPool::globalInstance();
    QVERIFY(pool->maxThreadCount() >= 2);
    std::mutex mutex;
    QSet<QThread*> workers;
    QAtomicInt done;
    const int jobs = 12;
    for (int i = 0; i < jobs; ++i) {
        pool->post([&] {
            QThread::msleep(2 * tq::VideoDecoderPool::kHelpAfterMs);
            {
                std::lock_guard<std::mutex> lock(mutex);
                workers.insert(QThread::currentThread());
            }
            done.fetchAndAddOrdered(1);
            return tq::VideoDecoderPool::Delivery();
        });
    }
    QTRY_COMPARE_WITH_TIMEOUT(done.loadAcquire(), jobs, 20000);
    std::lock_guard<std::mutex> lock(mutex);
    QVERIFY2(workers.size() >= 2, qPrintable(QStringLiteral("%1 workers").arg(workers.size())));
    QVERIFY(!workers.contains(QThread::currentThread()));
}

void TestFrameDecoding::poolDeliversABurstTogether()
{
    // What the jobs of a burst hand back reaches the GUI thread in order,
    // in a few calls rather than one wake-up each.
    class MetaCalls : public QObject
    {
    public:
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::MetaCall)
                ++count;
            return false;
        }
    } metaCalls;
    tq::VideoDecoderPool* pool = tq::VideoDecoderPool::globalInstance();
    QVERIFY(pool->waitForDone(10000));
    QCoreApplication::sendPostedEvents();
    QList<int> delivered;
    bool onGuiThread = true;
    const int jobs = 32;
    qApp->installEventFilter(&metaCalls);
    for (int i = 0; i < jobs; ++i) {
        pool->post([&delivered, &onGuiThread, i] {
            return [&delivered, &onGuiThread, i] {
                onGuiThread = onGuiThread && QThread::currentThread() == qApp->thread();
                delivered.append(i);
            };
        });
    }
    QTRY_COMPARE_WITH_TIMEOUT(delivered.size(), jobs, 20000);
    qApp->removeEventFilter(&metaCalls);
    QVERIFY(onGuiThread);
    for (int i = 0; i < jobs; ++i)
        QCOMPARE(delivered.at(i), i);
    QVERIFY2(metaCalls.count <= jobs / 4, qPrintable(QStringLiteral("%1 calls").arg(metaCalls.count)));
}

void TestFrameDecoding::costlyFrameHoldsBackNoOtherPane()
{
    // Fifteen panes take a 640 x 480 frame at every tick of a 40 ms clock
    // (a pane still decoding drops it, as a video element does); a
    // sixteenth decodes a frame that takes a worker a long time, one after
    // another. The other panes' pictures must not wait for it: counted in
    // the same run with and without it, in turns, they stay near the same.
    const QByteArray costly = orvanetest::noiseJpeg(QSize(4096, 4096), 50);
    QVERIFY2(costly.size() <= tq::TqPEGDecoder::kMaxFrameBytes, qPrintable(QString::number(costly.size())));
    const tq::TqPEGFrame costlyFrame(QStringLiteral("cam-costly"), costly, tq::TqPEGTime(), 1);
    QElapsedTimer clock;
    clock.start();
    {
        tq::VideoFrameDecoder decoder;
        QSignalSpy decoded(&decoder, &tq::VideoFrameDecoder::decoded);
        QVERIFY(decoder.decode(costlyFrame, QSize()));
        QVERIFY(decoded.wait(20000));
    }
    const qint64 costlyMs = clock.elapsed();

    const int panes = 15;
    const tq::TqPEGFrame frame(QStringLiteral("cam-1"), codedPicture(QSize(640, 480)), tq::TqPEGTime(), 1);
    std::vector<std::unique_ptr<tq::VideoFrameDecoder>> decoders;
    int pictures = 0;
    for (int i = 0; i < panes; ++i) {
        decoders.push_back(std::make_unique<tq::VideoFrameDecoder>());
        connect(decoders.back().get(), &tq::VideoFrameDecoder::decoded, this, [&pictures] { ++pictures; });
    }
    tq::VideoFrameDecoder costlyPane;
    bool withCostly = false;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    connect(&tick, &QTimer::timeout, this, [&] {
        for (const auto& decoder : decoders)
            decoder->decode(frame, QSize(160, 120));
        if (withCostly)
            costlyPane.decode(costlyFrame, QSize());
    });
    tick.start(40);
    QTest::qWait(400);
    // Turns of a second (at least a few costly decodes long) without and
    // with the costly frame.
    const int turnMs = int(qBound<qint64>(1000, 4 * costlyMs, 4000));
    int without = 0;
    int with = 0;
    for (int turn = 0; turn < 4; ++turn) {
        withCostly = turn % 2 == 1;
        const int before = pictures;
        QTest::qWait(turnMs);
        (withCostly ? with : without) += pictures - before;
    }
    tick.stop();
    QTRY_VERIFY_WITH_TIMEOUT(!costlyPane.isBusy(), 20000);
    const QString counts = QStringLiteral("%1 pictures without the costly frame, %2 with it (%3 ms a decode, turns of %4 ms)")
                               .arg(without)
                               .arg(with)
                               .arg(costlyMs)
                               .arg(turnMs);
    qInfo("%s", qPrintable(counts));
    // About half the ticks' pictures at the least: the machine kept up
    // without the costly frame, so that the comparison means something.
    QVERIFY2(without >= panes * 2 * turnMs / 40 / 2, qPrintable(counts));
    QVERIFY2(with >= without * 85 / 100, qPrintable(counts));
}

void TestFrameDecoding::costlyPanesLeaveTheOthersAWorker()
{
    // As many panes as the pool has threads are each in a decode that does
    // not end until the test releases it (a costly frame, one worker per
    // pane). Twelve other panes take a 640 x 480 frame at every tick of a
    // 40 ms clock: each of them is shown pictures while the costly ones
    // are all still decoding.
    tq::VideoDecoderPool* pool = tq::VideoDecoderPool::globalInstance();
    QVERIFY(pool->waitForDone(10000));
    const int costly = pool->threadCount();
    QSemaphore release;
    QAtomicInt decoding;
    const std::shared_ptr<void> releaseAtEnd(nullptr, [&release, costly](void*) { release.release(costly); });
    for (int i = 0; i < costly; ++i) {
        pool->post([&release, &decoding] {
            decoding.fetchAndAddOrdered(1);
            release.acquire();
            decoding.fetchAndAddOrdered(-1);
            return tq::VideoDecoderPool::Delivery();
        });
    }
    QTRY_COMPARE_WITH_TIMEOUT(decoding.loadAcquire(), costly, 20000);

    const int panes = 12;
    const tq::TqPEGFrame frame(QStringLiteral("cam-1"), codedPicture(QSize(640, 480)), tq::TqPEGTime(), 1);
    std::vector<std::unique_ptr<tq::VideoFrameDecoder>> decoders;
    std::vector<int> pictures(panes, 0);
    for (int i = 0; i < panes; ++i) {
        decoders.push_back(std::make_unique<tq::VideoFrameDecoder>());
        connect(decoders.back().get(), &tq::VideoFrameDecoder::decoded, this, [&pictures, i] { ++pictures[i]; });
    }
    QTimer tick;
    connect(&tick, &QTimer::timeout, this, [&] {
        for (const auto& decoder : decoders)
            decoder->decode(frame, QSize(160, 120));
    });
    tick.start(40);
    const auto fewest = [&pictures] { return *std::min_element(pictures.begin(), pictures.end()); };
    QTRY_VERIFY_WITH_TIMEOUT(fewest() >= 10, 30000);
    QCOMPARE(decoding.loadAcquire(), costly);
    tick.stop();

    // Released, the costly panes' workers end and the pool goes back to
    // its own threads.
    release.release(costly);
    QTRY_COMPARE_WITH_TIMEOUT(decoding.loadAcquire(), 0, 20000);
    QVERIFY(pool->waitForDone(20000));
    QTRY_COMPARE_WITH_TIMEOUT(pool->maxThreadCount(), pool->threadCount(), 20000);
}

void TestFrameDecoding::waitingFrameGivesWayToTheNewest()
{
    // Every decoder thread held up: the frames given meanwhile replace one
    // another, and only the newest is decoded.
    tq::VideoDecoderPool* pool = tq::VideoDecoderPool::globalInstance();
    QVERIFY(pool->waitForDone(10000));
    tq::VideoFrameDecoder decoder;
    QList<int> decoded;
    connect(&decoder, &tq::VideoFrameDecoder::decoded, this,
            [&decoded](const QImage&, const QSize&, const QSize&, const tq::TqPEGFrame& frame) {
                decoded.append(int(frame.sequence()));
            });
    const QByteArray small = codedPicture(QSize(640, 480));
    {
        QSemaphore go;
        const int threads = pool->maxThreadCount();
        const std::shared_ptr<void> releaseAtEnd(nullptr, [&go, threads](void*) { go.release(threads); });
        for (int i = 0; i < threads; ++i)
            pool->start([&go] { go.acquire(); });
        for (int number = 1; number <= 5; ++number) {
            QVERIFY(decoder.decode(tq::TqPEGFrame(QStringLiteral("cam-1"), small, tq::TqPEGTime(), number), QSize()));
            QVERIFY(decoder.isBusy());
        }
    }
    QTRY_VERIFY(!decoder.isBusy());
    QCOMPARE(decoded, QList<int>{ 5 });

    // A frame being decoded keeps its worker: frames given meanwhile are
    // refused or wait in its place, never decoded beside it. Each picture
    // is of a frame newer than the last, and there are as many pictures as
    // decodes started.
    decoded.clear();
    const QByteArray large = codedPicture(QSize(2048, 1536));
    int started = 0;
    int givenWhileBusy = 0;
    for (int number = 1; number <= 200; ++number) {
        const bool fresh = !decoder.isBusy();
        givenWhileBusy += fresh ? 0 : 1;
        if (decoder.decode(tq::TqPEGFrame(QStringLiteral("cam-1"), large, tq::TqPEGTime(), number), QSize()))
            started += fresh ? 1 : 0;
        // Paced like frames of a camera, so that pictures come meanwhile.
        QTest::qWait(1);
    }
    QTRY_VERIFY(!decoder.isBusy());
    QCOMPARE(decoded.size(), started);
    QVERIFY2(givenWhileBusy > 0, qPrintable(QStringLiteral("%1 pictures").arg(decoded.size())));
    for (int i = 1; i < decoded.size(); ++i)
        QVERIFY(decoded.at(i) > decoded.at(i - 1));
}

void TestFrameDecoding::poolSizeFollowsTheAllowedProcessors_data()
{
    QTest::addColumn<int>("processors");
    QTest::addColumn<int>("threads");
    QTest::newRow("one") << 1 << 2;
    QTest::newRow("two") << 2 << 2;
    QTest::newRow("four") << 4 << 2;
    QTest::newRow("six") << 6 << 3;
    QTest::newRow("sixteen") << 16 << 8;
}

void TestFrameDecoding::poolSizeFollowsTheAllowedProcessors()
{
    QFETCH(int, processors);
    QFETCH(int, threads);
    tq::FakeProcessorCount allowed(processors);
    tq::ProcessorCount* const previous = tq::ProcessorCount::setInstance(&allowed);
    const std::shared_ptr<void> restore(nullptr, [previous](void*) {
        tq::VideoDecoderPool::deleteGlobalInstance();
        tq::ProcessorCount::setInstance(previous);
    });
    tq::VideoDecoderPool::deleteGlobalInstance();
    tq::VideoDecoderPool* pool = tq::VideoDecoderPool::globalInstance();
    QCOMPARE(pool->threadCount(), threads);
    QCOMPARE(pool->maxThreadCount(), threads);
}

void TestFrameDecoding::decoderScalesToWhatIsAsked_data()
{
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("decoded");
    QTest::newRow("full size") << QSize() << QSize(640, 480);
    QTest::newRow("an eighth") << QSize(80, 60) << QSize(80, 60);
    QTest::newRow("a quarter") << QSize(150, 100) << QSize(160, 120);
    QTest::newRow("a half") << QSize(300, 240) << QSize(320, 240);
    QTest::newRow("just over a half") << QSize(321, 200) << QSize(640, 480);
    QTest::newRow("larger than the frame") << QSize(1280, 960) << QSize(640, 480);
}

void TestFrameDecoding::decoderScalesToWhatIsAsked()
{
    QFETCH(QSize, asked);
    QFETCH(QSize, decoded);
    tq::TqPEGDecoder decoder;
    QString error;
    QSize full;
    const QImage image = decoder.decode(codedPicture(QSize(640, 480)), asked, &error, &full);
    QVERIFY2(!image.isNull(), qPrintable(error));
    QCOMPARE(image.size(), decoded);
    QCOMPARE(full, QSize(640, 480));
    QCOMPARE(tq::TqPEGDecoder::scaledSize(full, asked), decoded);
    // The picture survives the trip.
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    QVERIFY2(qAbs(centre.red() - 30) < 8 && qAbs(centre.green() - 120) < 8 && qAbs(centre.blue() - 200) < 8,
             qPrintable(centre.name()));
}

void TestFrameDecoding::planesScaleAsBilinearBlends_data()
{
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    QTest::newRow("a frame's luminance to a pane") << QSize(640, 480) << QSize(396, 297);
    QTest::newRow("its colour planes") << QSize(320, 240) << QSize(198, 149);
    // Eight samples at a time and the rest one by one.
    QTest::newRow("a width not of eights") << QSize(37, 5) << QSize(21, 3);
    // Blocks of eight whose neighbours lie within sixteen samples and, from
    // the first that spreads wider, the rest one by one.
    QTest::newRow("scaled by about two") << QSize(207, 9) << QSize(100, 4);
    QTest::newRow("one row") << QSize(19, 1) << QSize(10, 1);
    QTest::newRow("one column") << QSize(1, 7) << QSize(1, 3);
    QTest::newRow("one sample") << QSize(1, 1) << QSize(1, 1);
    QTest::newRow("to one sample") << QSize(80, 60) << QSize(1, 1);
}

void TestFrameDecoding::planesScaleAsBilinearBlends()
{
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    std::vector<uint8_t> plane(size_t(from.width() * from.height()));
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = uint8_t((i * 37 + i / 7 * 11) & 0xff);
    // Strides wider than the planes, with a guard behind the target.
    const int sourceStride = from.width() + 3;
    const int targetStride = to.width() + 5;
    std::vector<uint8_t> source(size_t(sourceStride * from.height()), 0xee);
    for (int y = 0; y < from.height(); ++y)
        std::copy_n(plane.begin() + y * from.width(), from.width(), source.begin() + y * sourceStride);
    std::vector<uint8_t> target(size_t(targetStride * to.height() + 16), 0xaa);
    tq::PlaneScaler scaler;
    // Twice: the tables made for the first run serve the second.
    for (int run = 0; run < 2; ++run) {
        scaler.scale(source.data(), from, sourceStride, target.data(), to, targetStride);
        for (int y = 0; y < to.height(); ++y) {
            for (int x = 0; x < to.width(); ++x) {
                const double expected = bilinearAt(plane, from, to, x, y);
                const int got = target[size_t(y * targetStride + x)];
                QVERIFY2(qAbs(got - expected) <= 2.0,
                         qPrintable(QStringLiteral("(%1, %2): %3, not %4").arg(x).arg(y).arg(got).arg(expected)));
            }
            for (int x = to.width(); x < targetStride; ++x)
                QCOMPARE(int(target[size_t(y * targetStride + x)]), 0xaa);
        }
    }
}

void TestFrameDecoding::scaledDecodeLooksLikeTheScaledPicture_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("decoded");
    // Mean difference per channel allowed: rounding, and the colour at sharp
    // colour edges; scaled down more than twice, bilinear blends pick
    // other samples of thin lines than painting does.
    QTest::addColumn<double>("tolerance");
    tq::TqPEGEncoder encoder;
    const QByteArray colour = encoder.encode(scenePicture(QSize(640, 480)), 85);
    QTest::newRow("a pane of 396 x 297") << colour << QSize(396, 297) << QSize(640, 480) << 3.0;
    QTest::newRow("odd sides") << colour << QSize(397, 299) << QSize(640, 480) << 3.0;
    QTest::newRow("from the half size") << colour << QSize(200, 150) << QSize(320, 240) << 3.0;
    QTest::newRow("another shape") << colour << QSize(300, 75) << QSize(320, 240) << 6.0;
    QTest::newRow("one pixel") << colour << QSize(1, 1) << QSize(80, 60) << 10.0;
    const QImage grey = scenePicture(QSize(640, 480)).convertToFormat(QImage::Format_Grayscale8);
    QTest::newRow("grey, one plane") << savedJpeg(grey) << QSize(396, 297) << QSize(640, 480) << 3.0;
    QTest::newRow("coded by another encoder") << savedJpeg(scenePicture(QSize(100, 80))) << QSize(70, 56)
                                              << QSize(100, 80) << 3.0;
}

void TestFrameDecoding::scaledDecodeLooksLikeTheScaledPicture()
{
    QFETCH(QByteArray, frame);
    QFETCH(QSize, size);
    QFETCH(QSize, decoded);
    QFETCH(double, tolerance);
    tq::TqPEGDecoder decoder;
    QString error;
    tq::TqPEGDecoder::Header header;
    QVERIFY2(decoder.readHeader(frame, &header, &error), qPrintable(error));
    QSize decodedAt;
    const QImage picture = decoder.decodeScaled(frame, header, size, &error, QImage(), &decodedAt);
    QVERIFY2(!picture.isNull(), qPrintable(error));
    QCOMPARE(picture.size(), size);
    QCOMPARE(decodedAt, decoded);
    // As sharp as the library's picture scaled with painting's filter.
    const QImage whole = decoder.decode(frame, size, &error);
    QCOMPARE(whole.size(), decoded);
    QImage reference(size, QImage::Format_RGB32);
    QPainter painter(&reference);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), whole);
    painter.end();
    const double difference = meanDifference(picture, reference);
    QVERIFY2(difference < tolerance, qPrintable(QString::number(difference)));
    // A frame that breaks off is refused, and the decoder goes on.
    error.clear();
    QVERIFY(decoder.decodeScaled(frame.left(frame.size() * 3 / 4), header, size, &error).isNull());
    QVERIFY(!error.isEmpty());
    QCOMPARE(decoder.decodeScaled(frame, header, size, &error).size(), size);
}

void TestFrameDecoding::scaledDecodeKeepsTheDecodersColours_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QSize>("size");
    tq::TqPEGEncoder encoder;
    const QByteArray colour = encoder.encode(scenePicture(QSize(640, 480)), 85);
    QTest::newRow("a pane of 396 x 297") << colour << QSize(396, 297);
    QTest::newRow("from the half size") << colour << QSize(200, 150);
    QTest::newRow("colour planes of full height") << codedWith(scenePicture(QSize(320, 240)), TJSAMP_422)
                                                  << QSize(250, 190);
    QTest::newRow("colour planes of full size") << codedWith(scenePicture(QSize(320, 240)), TJSAMP_444)
                                                << QSize(250, 190);
    const QImage grey = scenePicture(QSize(640, 480)).convertToFormat(QImage::Format_Grayscale8);
    QTest::newRow("grey") << savedJpeg(grey) << QSize(396, 297);
}

// The colours as the decoding library itself converts the same scaled
// planes: the picture a pane showed before the conversion moved to vector
// code of its own. No visible difference: the same colours (full-range
// luminance), a small mean difference from rounding and from the colour
// planes' upsampling at sharp colour edges.
void TestFrameDecoding::scaledDecodeKeepsTheDecodersColours()
{
    QFETCH(QByteArray, frame);
    QFETCH(QSize, size);
    tq::TqPEGDecoder decoder;
    QString error;
    tq::TqPEGDecoder::Header header;
    QVERIFY2(decoder.readHeader(frame, &header, &error), qPrintable(error));
    const QImage picture = decoder.decodeScaled(frame, header, size, &error);
    QVERIFY2(!picture.isNull(), qPrintable(error));

    const int subsampling = header.subsampling;
    const QSize library = tq::TqPEGDecoder::scaledSize(header.size, size);
    const int planes = subsampling == TJSAMP_GRAY ? 1 : 3;
    std::vector<std::vector<uint8_t>> decoded(3);
    std::vector<std::vector<uint8_t>> scaled(3);
    unsigned char* decodedPlanes[3] = {};
    const unsigned char* scaledPlanes[3] = {};
    int decodedStrides[3] = {};
    int scaledStrides[3] = {};
    tq::PlaneScaler scaler;
    for (int i = 0; i < planes; ++i) {
        const QSize from(tjPlaneWidth(i, library.width(), subsampling), tjPlaneHeight(i, library.height(), subsampling));
        decoded[size_t(i)].resize(size_t(from.width() * from.height()));
        decodedPlanes[i] = decoded[size_t(i)].data();
        decodedStrides[i] = from.width();
    }
    tjhandle handle = tjInitDecompress();
    QCOMPARE(tjDecompressToYUVPlanes(handle, reinterpret_cast<const unsigned char*>(frame.constData()),
                                     static_cast<unsigned long>(frame.size()), decodedPlanes, library.width(),
                                     decodedStrides, library.height(), 0),
             0);
    for (int i = 0; i < planes; ++i) {
        const QSize from(decodedStrides[i], tjPlaneHeight(i, library.height(), subsampling));
        const QSize to(tjPlaneWidth(i, size.width(), subsampling), tjPlaneHeight(i, size.height(), subsampling));
        scaled[size_t(i)].resize(size_t(to.width() * to.height()));
        scaler.scale(decodedPlanes[i], from, from.width(), scaled[size_t(i)].data(), to, to.width());
        scaledPlanes[i] = scaled[size_t(i)].data();
        scaledStrides[i] = to.width();
    }
    QImage reference(size, QImage::Format_RGB32);
    const int format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRX : TJPF_XRGB;
    QCOMPARE(tjDecodeYUVPlanes(handle, scaledPlanes, scaledStrides, subsampling, reference.bits(), size.width(),
                               int(reference.bytesPerLine()), size.height(), format, 0),
             0);
    tjDestroy(handle);
    const double difference = meanDifference(picture, reference);
    QVERIFY2(difference < 2.0, qPrintable(QString::number(difference)));
    const double differing = shareDiffering(picture, reference, 24);
    QVERIFY2(differing < 0.005, qPrintable(QString::number(differing)));
}

ORVANE_TEST_MAIN(TestFrameDecoding)
#include "tst_framedecoding.moc"
