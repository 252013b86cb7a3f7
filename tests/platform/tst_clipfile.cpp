/*
 * Tests clip files end to end in a temporary folder: clips are written, exported, read back,
 * damaged on purpose and played as folders. initTestCase() writes a three-frame clip and keeps its
 * bytes in m_valid, and the damage tests patch or cut copies of those bytes at computed offsets,
 * then compare the reported reason. Exports run through the one ExportContainer, fed by
 * list-backed sources or by an open clip, and exportAndWait() turns the end signal into a plain
 * result. The tests share folder and container, so they write to file names of their own, and
 * cleanup() sets the container's count to zero between them.
 */
#include "support/TestEnvironment.h"

#include "appscreens/ExportContainer.h"
#include "devicestore/NodeDB.h"
#include "devicestore/StringProperty.h"
#include "support/LogCapture.h"
#include "support/TestClips.h"
#include "tqcodec/ClipFile.h"
#include "tqcodec/ClipFolder.h"
#include "tqcodec/ClipWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>

#include <atomic>
#include <thread>

// Lets the reason be a test data column: addColumn() and QFETCH need a registered metatype. It has
// to stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(tq::ClipError::Reason)

namespace {

// A small JPEG-looking picture: start-of-image marker, distinct payload.
QByteArray jpeg(int seed, int size = 40)
{
    // The length is passed because the two bytes are binary data; the result has exactly `size`
    // bytes for sizes of 4 and up.
    QByteArray data("\xFF\xD8", 2);
    // Stops two bytes short to leave room for the end marker. The payload counts upwards from seed
    // * 31 modulo 256, so seed 1000 starts at 24 and seed 1040 at 240, which makes a mixed-up
    // frame visible in a comparison.
    for (int i = 0; data.size() < size - 2; ++i)
        data.append(char((seed * 31 + i) & 0xFF));
    data.append("\xFF\xD9", 2);
    return data;
}

// Builds one frame per time, with the time as picture seed and a size that grows by 7 bytes: 30,
// 37, 44 and so on. The damage tests compute their file offsets from these sizes, so changing them
// here breaks those offsets.
QList<tq::ClipFrame> frames(const QList<qint64>& times, int timeBase = 0)
{
    QList<tq::ClipFrame> list;
    for (int i = 0; i < times.size(); ++i)
        list.append(tq::ClipFrame{tq::TqPEGTime(times.at(i), timeBase), jpeg(int(times.at(i)), 30 + 7 * i)});
    return list;
}

// Writes a complete clip and gives up at the first refusal. On a false result commit() has either
// failed or was not reached.
bool writeClip(const QString& path, const QList<tq::ClipFrame>& list, const QString& camera = QStringLiteral("Garden"))
{
    tq::ClipWriter writer;
    if (!writer.open(path, camera, QSize(640, 480)))
        return false;
    for (const tq::ClipFrame& frame : list) {
        if (!writer.append(frame))
            return false;
    }
    return writer.commit();
}

// A file that cannot be opened reads as empty, so a caller that needs content has to check for it,
// as initTestCase() does.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because the QVERIFY and QCOMPARE macros leave a function with a bare return. A
// failed check marks the test as failed but ends just this helper; the calling test runs on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Overwrites sizeof(T) bytes at the offset in little-endian order. Callers name T explicitly,
// since it decides the width of the field: patched<quint16>(valid, 8, 2) changes bytes 8 and 9.
// The offset is not checked, so the field must lie inside the array.
template <typename T>
QByteArray patched(QByteArray bytes, int offset, T value)
{
    // The array came in by value, and the non-const data() detaches it from the caller's copy.
    // m_valid therefore stays intact however many rows patch it.
    qToLittleEndian(value, reinterpret_cast<uchar*>(bytes.data()) + offset);
    return bytes;
}

// A frame source over a list, as a camera's recording will be one.
class ListSource : public tq::FrameSource
{
public:
    // failAt is an index into the whole list at which reading breaks off with an error; the
    // default of -1 matches no index.
    explicit ListSource(const QList<tq::ClipFrame>& list, int failAt = -1)
        : m_frames(list)
        , m_failAt(failAt)
    {
    }
    QString cameraName() const override { return QStringLiteral("Lobby"); }
    QSize frameSize() const override { return QSize(1280, 960); }
    bool readFrames(const tq::TqPEGTime& from, const tq::TqPEGTime& to, const FrameSink& sink) override
    {
        for (int i = 0; i < m_frames.size(); ++i) {
            // Tested before the range, so a failure strikes even if the frame at that index lies
            // outside from..to. With failAt 2, frames 0 and 1 have been looked at already.
            if (i == m_failAt)
                return false;
            const tq::ClipFrame& frame = m_frames.at(i);
            // Both bounds are inclusive, expressed with operator< alone. The sink comes last in
            // the chain, so it sees just the frames in range, and a false from it ends the loop.
            if (!(frame.time < from) && !(to < frame.time) && !sink(frame))
                break;
        }
        // A stop asked for by the sink counts as success; false is kept for a source that failed.
        return true;
    }
    QString errorString() const override { return QStringLiteral("card failed"); }

private:
    QList<tq::ClipFrame> m_frames;
    int m_failAt;
};

// Delivers frames until told to stop: an export that only an abort ends.
class EndlessSource : public ListSource
{
public:
    EndlessSource()
        : ListSource({})
    {
    }
    bool readFrames(const tq::TqPEGTime&, const tq::TqPEGTime&, const FrameSink& sink) override
    {
        // Ignores the range and has no end of its own: the loop is left when the sink returns
        // false. Times start at 1 and rise by one per frame, so the order stays valid.
        for (qint64 time = 1;; ++time) {
            ++delivered;
            if (!sink(tq::ClipFrame{tq::TqPEGTime(time), jpeg(int(time))}))
                return true;
            // Paces the source at roughly a frame per millisecond, which keeps the file small
            // while the test waits to abort.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Atomic because the export's thread counts here while the test's thread polls the value.
    std::atomic_int delivered{0};
};

// The end of an export as the test sees it: the second and third argument of exportFinished, or a
// text from exportAndWait() itself if the expected signal did not come.
struct Finished
{
    bool ok;
    QString message;
};

// Runs one export through the container and waits for its end.
Finished exportAndWait(std::shared_ptr<tq::FrameSource> source, qint64 from, qint64 to, const QString& path)
{
    tq::ExportContainer* exports = tq::ExportContainer::get();
    // The spy is set up before the export starts, so no end signal can slip by unrecorded.
    QSignalSpy finished(exports, &tq::ExportContainer::exportFinished);
    const int number = exports->exportClip(std::move(source), tq::TqPEGTime(from), tq::TqPEGTime(to), path);
    // A number of 0 is treated as an export that did not start. wait() runs the event loop for up
    // to 10 seconds and counts just the signals that arrive while it waits, so the end has to be
    // delivered after exportClip() has returned.
    if (number == 0 || !finished.wait(10000))
        return Finished{false, QStringLiteral("no end reported")};
    // The container is shared, so the first recorded end could belong to an export left over from
    // elsewhere; the number ties the result to this call.
    if (finished.at(0).at(0).toInt() != number)
        return Finished{false, QStringLiteral("another export ended")};
    return Finished{finished.at(0).at(1).toBool(), finished.at(0).at(2).toString()};
}

} // namespace

// Qt Test runs the private slots in order of declaration, with initTestCase() first and cleanup()
// after each test or data row. A slot ending in _data supplies the rows for the slot of the same
// name without that ending, and each row runs the test once.
class TestClipFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void exportedRangeReadsBack_data();
    void exportedRangeReadsBack();
    void clipIsASourceForAnotherExport();
    void timeLookup();
    void failedExportLeavesNoFile_data();
    void failedExportLeavesNoFile();
    void clearAbortsRunningExports();
    void writerRefusesWhatReadersWouldRefuse_data();
    void writerRefusesWhatReadersWouldRefuse();

    void damagedClipIsRefused_data();
    void damagedClipIsRefused();
    void refusalNamesTheFileInWords();
    void damagedFrameIsRefusedWhenRead_data();
    void damagedFrameIsRefusedWhenRead();
    void pictureLargerThanTheClipIsRefused();
    void notARegularFileIsRefused();

    void folderPlaysAsOneRecordingInTimeOrder();
    void folderWithoutReadableClipIsRefused_data();
    void folderWithoutReadableClipIsRefused();
    void folderNoticesAFileChangedAfterOpening();
    void folderReadsAtMostTheCapOfFiles();
    void clipEntriesOfTheDeviceStoreOpen();

private:
    QString path(const QString& name) const;

    // Lives as long as the test object and is removed with it, so files of one test are still
    // there when later ones run.
    QTemporaryDir m_dir;
    // Bytes of the intact clip valid.tvc, set once by initTestCase(). The _data slots can rely on
    // it because they run later.
    QByteArray m_valid;
};

void TestClipFile::initTestCase()
{
    // Times 1000, 1040 and 1080 and the default camera "Garden" are fixed points: the offsets,
    // lookups and expected frame counts further down are derived from them.
    QVERIFY(writeClip(path(QStringLiteral("valid.tvc")), frames({1000, 1040, 1080})));
    m_valid = readBytes(path(QStringLiteral("valid.tvc")));
    QVERIFY(!m_valid.isEmpty());
}

void TestClipFile::cleanup()
{
    // Later tests compare the container's count() and its change signals with exact numbers, so
    // nothing may carry over from the row before.
    tq::ExportContainer::get()->setCount(0);
}

QString TestClipFile::path(const QString& name) const
{
    return m_dir.filePath(name);
}

// ------------------------------------------------------------ writing

void TestClipFile::exportedRangeReadsBack_data()
{
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    // Index of the first expected frame in the recording, followed by how many frames are expected
    // from there on.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::newRow("whole recording") << qint64(0) << qint64(1000000) << 0 << 5;
    QTest::newRow("bounds are included") << qint64(1040) << qint64(1120) << 1 << 3;
    // The recording has frames at 1000, 1040, 1080, 1120 and 1160. The range 1041 to 1119 just
    // misses 1040 and 1120, which leaves 1080, index 2. One more on either side, as in the row
    // above, takes in both neighbours.
    QTest::newRow("between frames") << qint64(1041) << qint64(1119) << 2 << 1;
    QTest::newRow("single frame") << qint64(1160) << qint64(1160) << 4 << 1;
}

void TestClipFile::exportedRangeReadsBack()
{
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(int, first);
    QFETCH(int, count);
    const QList<tq::ClipFrame> recorded = frames({1000, 1040, 1080, 1120, 1160}, 60);
    const QString file = path(QStringLiteral("export.tvc"));
    // The rows share one path; removing the file makes sure that the clip read back was written by
    // this row.
    QFile::remove(file);

    // Has to exist before the export starts, or the change from 0 to 1 would be missed.
    QSignalSpy counted(tq::ExportContainer::get(), &tq::ExportContainer::countChanged);
    const Finished result = exportAndWait(std::make_shared<ListSource>(recorded), from, to, file);
    QVERIFY2(result.ok, qPrintable(result.message));
    QVERIFY(result.message.isEmpty());
    QCOMPARE(counted.count(), 2); // 1 while it ran, then 0
    QCOMPARE(tq::ExportContainer::get()->count(), 0);

    tq::ClipFile clip;
    QVERIFY(clip.open(file));
    QCOMPARE(clip.cameraName(), QStringLiteral("Lobby"));
    QCOMPARE(clip.frameSize(), QSize(1280, 960));
    QCOMPARE(clip.frameCount(), qint64(count));
    QCOMPARE(clip.firstTime(), recorded.at(first).time);
    QCOMPARE(clip.lastTime(), recorded.at(first + count - 1).time);
    for (int i = 0; i < count; ++i) {
        tq::ClipFrame frame;
        QVERIFY(clip.readFrame(i, &frame));
        QCOMPARE(frame.time, recorded.at(first + i).time);
        // The recording was built with time base 60 rather than the default of 0, so a base lost
        // on the way through export and file shows up here.
        QCOMPARE(frame.time.timeBase(), 60);
        QCOMPARE(frame.data, recorded.at(first + i).data);
        QCOMPARE(clip.frameTime(i), frame.time);
    }
    tq::ClipFrame none;
    // Indexes run from 0 to count - 1; one past the end and a negative one are refused.
    QVERIFY(!clip.readFrame(count, &none));
    QVERIFY(!clip.readFrame(-1, &none));
}

void TestClipFile::clipIsASourceForAnotherExport()
{
    auto source = std::make_shared<tq::ClipFile>();
    QVERIFY(source->open(path(QStringLiteral("valid.tvc"))));
    const QString file = path(QStringLiteral("copy.tvc"));
    // The source holds 1000, 1040 and 1080, so a range from 1040 takes its last two frames. Frame
    // 2 of the source thus becomes frame 1 of the copy, which the comparison below relies on. The
    // test keeps its own pointer to read the source after the export has ended.
    const Finished result = exportAndWait(source, 1040, 5000, file);
    QVERIFY2(result.ok, qPrintable(result.message));

    tq::ClipFile copy;
    QVERIFY(copy.open(file));
    QCOMPARE(copy.cameraName(), QStringLiteral("Garden"));
    QCOMPARE(copy.frameCount(), qint64(2));
    tq::ClipFrame original;
    tq::ClipFrame copied;
    QVERIFY(source->readFrame(2, &original));
    QVERIFY(copy.readFrame(1, &copied));
    QCOMPARE(copied.time, original.time);
    QCOMPARE(copied.data, original.data);
}

void TestClipFile::timeLookup()
{
    tq::ClipFile clip;
    QVERIFY(clip.open(path(QStringLiteral("valid.tvc"))));
    // The lookup gives the last frame at or before the time: 1079 is still frame 1 (1040), 1080 is
    // frame 2. Times ahead of the first frame give frame 0 instead of an error.
    QCOMPARE(clip.frameIndexAt(tq::TqPEGTime(1)), qint64(0));
    QCOMPARE(clip.frameIndexAt(tq::TqPEGTime(1000)), qint64(0));
    QCOMPARE(clip.frameIndexAt(tq::TqPEGTime(1079)), qint64(1));
    QCOMPARE(clip.frameIndexAt(tq::TqPEGTime(1080)), qint64(2));
    QCOMPARE(clip.frameIndexAt(tq::TqPEGTime::maximum()), qint64(2));
}

void TestClipFile::failedExportLeavesNoFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("failAt");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<tq::ClipError::Reason>("reason");
    // Relies on no test creating a folder "missing" in the shared directory;
    // folderWithoutReadableClipIsRefused() uses the same name for the same purpose.
    QTest::newRow("folder missing") << "missing/clip.tvc" << -1 << qint64(0) << tq::ClipError::WriteFailed;
    // Two of the four frames are delivered before the source fails, so the failure comes after
    // writing may have begun.
    QTest::newRow("recording fails midway") << "midway.tvc" << 2 << qint64(0) << tq::ClipError::SourceFailed;
    QTest::newRow("nothing in the range") << "empty.tvc" << -1 << qint64(5000) << tq::ClipError::EmptyRange;
}

void TestClipFile::failedExportLeavesNoFile()
{
    QFETCH(QString, name);
    QFETCH(int, failAt);
    QFETCH(qint64, from);
    QFETCH(tq::ClipError::Reason, reason);
    const QString file = path(name);
    // Captures from here on, so it has to be in place before the export starts.
    orvanetest::LogCapture log(2);
    const Finished result =
        exportAndWait(std::make_shared<ListSource>(frames({1000, 1040, 1080, 1120}), failAt), from, 9000, file);
    QVERIFY(!result.ok);
    QVERIFY2(result.message.contains(QDir::toNativeSeparators(file)), qPrintable(result.message));
    // The message may carry a detail in brackets that the test cannot predict. The expected text
    // is built with a dummy detail "x" and cut at the first bracket, so just the wording for the
    // reason and the path is compared.
    QVERIFY(result.message.startsWith(tq::ClipError(tq::ClipError::Write, reason, file, QStringLiteral("x"))
                                          .message()
                                          .section(QLatin1Char('('), 0, 0)));
    QVERIFY(log.contains(file));
    // Neither the clip nor a temporary file of it is left.
    QVERIFY(!QFile::exists(file));
    // The trailing wildcard also finds leftovers whose names extend the clip's own name.
    QVERIFY(QDir(m_dir.path()).entryList(QStringList() << QFileInfo(file).fileName() + QLatin1Char('*')).isEmpty());
}

void TestClipFile::clearAbortsRunningExports()
{
    tq::ExportContainer* exports = tq::ExportContainer::get();
    auto source = std::make_shared<EndlessSource>();
    const QString file = path(QStringLiteral("aborted.tvc"));
    QSignalSpy finished(exports, &tq::ExportContainer::exportFinished);
    const int number = exports->exportClip(source, tq::TqPEGTime(1), tq::TqPEGTime::maximum(), file);
    QVERIFY(number > 0);
    QCOMPARE(exports->count(), 1);
    // Waits until frames are really flowing, so that clear() meets an export in the middle of its
    // work and not one that is yet to start.
    QTRY_VERIFY(source->delivered > 3);

    exports->clear();
    QCOMPARE(exports->count(), 0);
    // No event loop runs between clear() and this check, so the signal must have been emitted
    // inside clear() itself.
    QCOMPARE(finished.count(), 1); // reported before clear() returned
    QCOMPARE(finished.at(0).at(0).toInt(), number);
    QVERIFY(!finished.at(0).at(1).toBool());
    QCOMPARE(finished.at(0).at(2).toString(),
             tq::ClipError(tq::ClipError::Write, tq::ClipError::Aborted, file).message());
    QVERIFY(!QFile::exists(file));
    // The thread's own end report comes later and changes nothing.
    QTest::qWait(50);
    QCOMPARE(finished.count(), 1);
}

void TestClipFile::writerRefusesWhatReadersWouldRefuse_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<qint64>>("times");
    // Picture data for the second frame; an empty array leaves the pictures from frames() in
    // place.
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<tq::ClipError::Reason>("reason");
    const QList<qint64> three{1000, 1040, 1080};
    QTest::newRow("no frames") << "Garden" << QSize(640, 480) << QList<qint64>() << QByteArray()
                               << tq::ClipError::NoFrames;
    // The third time is one less than the second, the smallest step back.
    QTest::newRow("time runs back") << "Garden" << QSize(640, 480) << QList<qint64>{1000, 1040, 1039} << QByteArray()
                                    << tq::ClipError::FramesOutOfOrder;
    QTest::newRow("not JPEG") << "Garden" << QSize(640, 480) << three << QByteArray("GIF89a")
                              << tq::ClipError::NotJpeg;
    // The data begins with the JPEG start marker, so its size, two bytes over 16 MiB, is what gets
    // it refused.
    QTest::newRow("frame too large") << "Garden" << QSize(640, 480) << three
                                     << QByteArray("\xFF\xD8", 2) + QByteArray(16 * 1024 * 1024, 'x')
                                     << tq::ClipError::FrameTooLarge;
    QTest::newRow("name too long") << QString(1025, QLatin1Char('n')) << QSize(640, 480) << three << QByteArray()
                                   << tq::ClipError::NameTooLong;
    // The limit applies to UTF-8 bytes and not to characters: U+00E9 takes two bytes, so 513 of
    // them make 1026, while the row above needs 1025 plain letters.
    QTest::newRow("name too long in UTF-8") << QString(513, QChar(0x00E9)) << QSize(640, 480) << three
                                            << QByteArray() << tq::ClipError::NameTooLong;
    QTest::newRow("no frame size") << "Garden" << QSize() << three << QByteArray()
                                   << tq::ClipError::FrameSizeOutOfRange;
    QTest::newRow("frame size too big") << "Garden" << QSize(16385, 480) << three << QByteArray()
                                        << tq::ClipError::FrameSizeOutOfRange;
}

void TestClipFile::writerRefusesWhatReadersWouldRefuse()
{
    QFETCH(QString, camera);
    QFETCH(QSize, size);
    QFETCH(QList<qint64>, times);
    QFETCH(QByteArray, data);
    QFETCH(tq::ClipError::Reason, reason);
    // An older clip at the path survives a failed write unchanged.
    const QString file = path(QStringLiteral("refused.tvc"));
    writeBytes(file, m_valid);
    orvanetest::LogCapture log(2);

    tq::ClipWriter writer;
    bool ok = writer.open(file, camera, size);
    QList<tq::ClipFrame> list = frames(times);
    // Needs at least two frames in the list. The row without frames has no data and skips this.
    if (!data.isEmpty())
        list[1].data = data;
    for (const tq::ClipFrame& frame : list)
        ok = ok && writer.append(frame);
    ok = ok && writer.commit();
    QVERIFY(!ok);
    QCOMPARE(writer.error().reason(), reason);
    QVERIFY(writer.error().message().contains(QDir::toNativeSeparators(file)));
    // One failure gives exactly one log line, with the text the error object reports.
    QCOMPARE(log.messages(2), QStringList() << writer.error().logText());
    QVERIFY(!writer.commit()); // stays failed
    QCOMPARE(readBytes(file), m_valid);
    // The writer still exists at this point, so its temporary file must have gone with the failure
    // and not wait for the destructor. The one match is the older clip.
    QCOMPARE(QDir(m_dir.path()).entryList(QStringList() << QStringLiteral("refused*"), QDir::Files).size(), 1);
}

// ------------------------------------------------------------ reading

void TestClipFile::damagedClipIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<tq::ClipError::Reason>("reason");
    // Layout of the valid clip: header 22 + 6 ("Garden"), three records of
    // 20 + 30, 37, 44 bytes, the index (8 + 3 * 24) and the trailer (24).
    const QByteArray& valid = m_valid;
    // Comes to 199: a 28-byte header with name, 60 bytes of record heads and 111 bytes of
    // pictures. The index takes 80 bytes, so the trailer starts at 279 and the file has 303 bytes.
    const int indexOffset = 22 + 6 + 3 * 20 + 30 + 37 + 44;
    const int trailer = valid.size() - 24;
    // Start of the first index entry, after 8 bytes of marker and count. As the rows below use
    // them, the 24 bytes of an entry hold the frame's offset at 0, its time at 8 and its size at
    // 20; the next entries start at entry + 24 and entry + 48.
    const int entry = indexOffset + 8;
    // Guards the arithmetic above: the trailer begins with the index offset, so a changed layout
    // fails here instead of making the rows patch the wrong fields.
    QCOMPARE(qFromLittleEndian<quint64>(reinterpret_cast<const uchar*>(valid.constData()) + trailer),
             quint64(indexOffset));

    QTest::newRow("foreign: JPEG picture") << jpeg(1, 400) << tq::ClipError::NotAClip;
    QTest::newRow("foreign: text") << QByteArray("# not a clip\nframes = 3\n") << tq::ClipError::NotAClip;
    QTest::newRow("bad magic") << patched<quint8>(valid, 1, 'X') << tq::ClipError::NotAClip;
    QTest::newRow("empty file") << QByteArray() << tq::ClipError::HeaderCutOff;
    // A file that ends within a correct magic counts as cut off, whereas a wrong byte in the magic
    // makes it no clip at all.
    QTest::newRow("truncated magic") << valid.left(5) << tq::ClipError::HeaderCutOff;
    QTest::newRow("truncated header") << valid.left(15) << tq::ClipError::HeaderCutOff;
    QTest::newRow("truncated name") << valid.left(25) << tq::ClipError::HeaderCutOff;
    QTest::newRow("newer version") << patched<quint16>(valid, 8, 2) << tq::ClipError::NewerVersion;
    QTest::newRow("version 0") << patched<quint16>(valid, 8, 0) << tq::ClipError::HeaderDamaged;
    QTest::newRow("unknown flags") << patched<quint16>(valid, 10, 1) << tq::ClipError::HeaderDamaged;
    // Byte 23 is the second letter of "Garden". 0xC3 opens a two-byte UTF-8 sequence, but the "r"
    // after it cannot continue one.
    QTest::newRow("name not UTF-8") << patched<quint8>(valid, 23, 0xC3) << tq::ClipError::HeaderDamaged;
    QTest::newRow("zero width") << patched<quint32>(valid, 12, 0) << tq::ClipError::FrameSizeOutOfRange;
    QTest::newRow("huge height") << patched<quint32>(valid, 16, 0xFFFFFFFF) << tq::ClipError::FrameSizeOutOfRange;
    // The declared 65535 bytes also reach past the end of the file, yet the expected reason is the
    // length limit, so that check has to come before the one for missing bytes.
    QTest::newRow("huge name length") << patched<quint16>(valid, 20, 0xFFFF) << tq::ClipError::NameTooLong;
    // Ends 10 bytes into the second record. Header and first frame are whole, but without a
    // trailer at the end there is no way to the index.
    QTest::newRow("cut off in a frame") << valid.left(22 + 6 + 20 + 30 + 10) << tq::ClipError::IndexMissing;
    QTest::newRow("cut off in the trailer") << valid.left(valid.size() - 1) << tq::ClipError::IndexMissing;
    QTest::newRow("bytes after the trailer") << valid + "x" << tq::ClipError::IndexMissing;
    QTest::newRow("index past the end") << patched<quint64>(valid, trailer, quint64(valid.size() + 100))
                                        << tq::ClipError::IndexOutsideFile;
    QTest::newRow("index offset huge") << patched<quint64>(valid, trailer, ~quint64(0))
                                       << tq::ClipError::IndexOutsideFile;
    QTest::newRow("index inside the header") << patched<quint64>(valid, trailer, 4)
                                             << tq::ClipError::IndexOutsideFile;
    // Offset 198 still lies inside the file, so the range check lets it pass; the mismatch shows
    // in the index itself.
    QTest::newRow("index starts too early") << patched<quint64>(valid, trailer, quint64(indexOffset - 1))
                                            << tq::ClipError::IndexDamaged;
    QTest::newRow("huge frame count") << patched<quint32>(valid, trailer + 8, 0xFFFFFFFF)
                                      << tq::ClipError::TooManyFrames;
    // Four entries would need 8 + 4 * 24 = 104 bytes, but just 80 lie between the index offset and
    // the trailer.
    QTest::newRow("frame count beyond the index") << patched<quint32>(valid, trailer + 8, 4)
                                                  << tq::ClipError::IndexOutsideFile;
    QTest::newRow("no frames") << patched<quint32>(valid, trailer + 8, 0) << tq::ClipError::NoFrames;
    QTest::newRow("reserved trailer bytes") << patched<quint32>(valid, trailer + 12, 7)
                                            << tq::ClipError::IndexDamaged;
    QTest::newRow("index marker") << patched<quint8>(valid, indexOffset, 'X') << tq::ClipError::IndexDamaged;
    // The count is stored twice; here the index says 2 while the trailer still says 3.
    QTest::newRow("index count disagrees") << patched<quint32>(valid, indexOffset + 4, 2)
                                           << tq::ClipError::IndexDamaged;
    QTest::newRow("huge declared frame") << patched<quint32>(valid, entry + 24 + 20, 0xFFFFFFFF)
                                         << tq::ClipError::FrameTooLarge;
    // The third record starts at 135 and ends at 135 + 20 + 44 = 199, right where the index
    // begins. A size of 45 would run one byte into the index.
    QTest::newRow("truncated frame") << patched<quint32>(valid, entry + 48 + 20, 45) << tq::ClipError::FrameCutOff;
    // Moves the second entry from 78 to 79, away from the end of the first record.
    QTest::newRow("frame offset off by one") << patched<quint64>(valid, entry + 24, quint64(22 + 6 + 20 + 30 + 1))
                                             << tq::ClipError::IndexDamaged;
    // With 29 bytes the first frame would end at 77 while the second starts at 78. Records have to
    // follow one another without a gap.
    QTest::newRow("gap after a frame") << patched<quint32>(valid, entry + 20, 29) << tq::ClipError::IndexDamaged;
    // Gives the third frame a time of 999, below the 1040 of the second.
    QTest::newRow("time runs back") << patched<qint64>(valid, entry + 48 + 8, 999) << tq::ClipError::FramesOutOfOrder;
}

void TestClipFile::damagedClipIsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(tq::ClipError::Reason, reason);
    const QString file = path(QStringLiteral("damaged.tvc"));
    writeBytes(file, bytes);
    orvanetest::LogCapture log(2);

    tq::ClipFile clip;
    QVERIFY(!clip.open(file));
    // A refused file leaves the object closed and empty, not partly filled, and reading a frame
    // from it fails as well.
    QVERIFY(!clip.isOpen());
    QCOMPARE(clip.frameCount(), qint64(0));
    QCOMPARE(clip.error().reason(), reason);
    QCOMPARE(clip.error().operation(), tq::ClipError::Read);
    QVERIFY(clip.error().message().contains(QDir::toNativeSeparators(file)));
    // Checked before the second attempt below, so the expected single line belongs to this open()
    // alone.
    QCOMPARE(log.messages(2), QStringList() << clip.error().logText());
    tq::ClipFrame frame;
    QVERIFY(!clip.readFrame(0, &frame));

    // The same through the device-store road.
    tq::ClipError error;
    QVERIFY(!tq::ClipRecording::open(tq::eNodeTypeClipFile, file, &error));
    QCOMPARE(error.reason(), reason);
}

void TestClipFile::refusalNamesTheFileInWords()
{
    const QString file = path(QStringLiteral("foreign.tvc"));
    writeBytes(file, "GIF89a....");
    tq::ClipFile clip;
    QVERIFY(!clip.open(file));
    QCOMPARE(clip.error().message(), QStringLiteral("The clip file %1 cannot be played. The file is not a clip file.")
                                         .arg(QDir::toNativeSeparators(file)));

    // A path may itself contain "%1". Filling in path and frame number one after the other would
    // put the number into the path, so the expected text keeps the path as it is.
    tq::ClipError error(tq::ClipError::Read, tq::ClipError::FrameDamaged, QStringLiteral("/a/100%1.tvc"),
                        QStringLiteral("3"));
    QCOMPARE(error.message(), QStringLiteral("The clip file /a/100%1.tvc cannot be played. Frame 3 is damaged."));
}

void TestClipFile::damagedFrameIsRefusedWhenRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Offset 78, the start of the second record. In its 20-byte head the marker is at 0, the time
    // at 4 and the size at 16; the picture follows at 20.
    const int second = 22 + 6 + 20 + 30;
    QTest::newRow("record marker") << patched<quint8>(m_valid, second, 'X');
    // The index keeps 1040 for this frame, and likewise 37 bytes in the next row, so the record
    // contradicts its index entry.
    QTest::newRow("record time differs") << patched<qint64>(m_valid, second + 4, 1041);
    QTest::newRow("record size differs") << patched<quint32>(m_valid, second + 16, 36);
    QTest::newRow("data not JPEG") << patched<quint8>(m_valid, second + 20, 0);
}

void TestClipFile::damagedFrameIsRefusedWhenRead()
{
    QFETCH(QByteArray, bytes);
    const QString file = path(QStringLiteral("badframe.tvc"));
    writeBytes(file, bytes);
    tq::ClipFile clip;
    // The index is intact, so opening succeeds. Damage within a record is found when that frame is
    // read.
    QVERIFY(clip.open(file));
    orvanetest::LogCapture log(2);
    tq::ClipFrame frame;
    QVERIFY(!clip.readFrame(1, &frame));
    QCOMPARE(clip.error().reason(), tq::ClipError::FrameDamaged);
    // Messages count frames from 1, so index 1 is reported as frame 2.
    QVERIFY(clip.error().message().endsWith(QStringLiteral("Frame 2 is damaged.")));
    QCOMPARE(log.messages(2), QStringList() << clip.error().logText());
    // One bad frame does not spoil the clip: its neighbours on both sides stay readable after the
    // failure.
    QVERIFY(clip.readFrame(0, &frame));
    QVERIFY(clip.readFrame(2, &frame));

    // An export over the damaged frame fails and says why.
    auto source = std::make_shared<tq::ClipFile>();
    QVERIFY(source->open(file));
    const QString copy = path(QStringLiteral("badcopy.tvc"));
    const Finished result = exportAndWait(source, 0, 5000, copy);
    QVERIFY(!result.ok);
    // The reason comes from the source clip, so the export has to carry the source's own text into
    // its message.
    QVERIFY2(result.message.contains(QStringLiteral("Frame 2 is damaged.")), qPrintable(result.message));
    QVERIFY(!QFile::exists(copy));
}

void TestClipFile::pictureLargerThanTheClipIsRefused()
{
    const QString file = path(QStringLiteral("larger.tvc"));
    // For a clip of 64 x 48: an exact fit, one pixel too wide, far too tall, and smaller. The
    // second and third have to be refused.
    const QList<QSize> pictures{ QSize(64, 48), QSize(65, 48), QSize(64, 8192), QSize(32, 24) };
    tq::ClipWriter writer;
    QVERIFY(writer.open(file, QStringLiteral("Door"), QSize(64, 48)));
    for (int i = 0; i < pictures.size(); ++i)
        QVERIFY(writer.append(tq::ClipFrame{ tq::TqPEGTime(1000 + i, 0), orvanetest::jpegPicture(pictures.at(i), Qt::gray) }));
    QVERIFY(writer.commit());

    tq::ClipFile clip;
    QVERIFY(clip.open(file));
    orvanetest::LogCapture log(2);
    tq::ClipFrame frame;
    QVERIFY(clip.readFrame(0, &frame));
    QVERIFY(!clip.readFrame(1, &frame));
    QCOMPARE(clip.error().reason(), tq::ClipError::FrameDamaged);
    QVERIFY(clip.error().message().endsWith(QStringLiteral("Frame 2 is damaged.")));
    QVERIFY(!clip.readFrame(2, &frame));
    QVERIFY(clip.readFrame(3, &frame)); // a smaller picture is the camera's own
    const QStringList lines = log.messages(2);
    // The two refused reads leave four lines between them, and the first one names the frame and
    // both sizes.
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines.at(0).contains("frame 2 of ") && lines.at(0).contains("a picture of 65 x 48, larger than the clip's 64 x 48"),
             qPrintable(lines.at(0)));
}

void TestClipFile::notARegularFileIsRefused()
{
    tq::ClipFile clip;
    // A folder is reported as not being a clip, while a path with nothing there cannot be opened.
    QVERIFY(!clip.open(m_dir.path()));
    QCOMPARE(clip.error().reason(), tq::ClipError::NotAClip);
    QVERIFY(!clip.open(path(QStringLiteral("nowhere.tvc"))));
    QCOMPARE(clip.error().reason(), tq::ClipError::CannotOpen);
    QVERIFY(clip.error().message().contains(QDir::toNativeSeparators(path(QStringLiteral("nowhere.tvc")))));
}

// ------------------------------------------------------------ folders

void TestClipFile::folderPlaysAsOneRecordingInTimeOrder()
{
    const QString folder = path(QStringLiteral("folder"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/day2/deeper")));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/day1")));
    const QList<tq::ClipFrame> early = frames({1000, 1040});
    const QList<tq::ClipFrame> middle = frames({2000, 2040, 2080}, 60);
    const QList<tq::ClipFrame> late = frames({3000});
    // Camera names and locations are chosen so that neither name order nor folder order gives the
    // time order. The capital suffix also checks that ".TVC" is accepted.
    QVERIFY(writeClip(folder + QStringLiteral("/late.TVC"), late, QStringLiteral("Late")));
    QVERIFY(writeClip(folder + QStringLiteral("/day1/middle.tvc"), middle, QStringLiteral("Middle")));
    QVERIFY(writeClip(folder + QStringLiteral("/day2/early.tvc"), early, QStringLiteral("Early")));
    // Two levels down, and therefore not part of the recording: the search covers the folder and
    // its direct subfolders. Its time of 1500 would show up between the other clips.
    QVERIFY(writeClip(folder + QStringLiteral("/day2/deeper/ignored.tvc"), frames({1500})));
    writeBytes(folder + QStringLiteral("/notes.txt"), "not a clip");
    // 40 bytes hold the header and 12 bytes of the first record. Such a clip is skipped with one
    // log line and the rest still plays, whereas notes.txt is passed over without a word.
    writeBytes(folder + QStringLiteral("/day1/broken.tvc"), m_valid.left(40));
    orvanetest::LogCapture log(2);

    tq::ClipFolder clips;
    QVERIFY(clips.open(folder));
    QCOMPARE(log.messages(2).size(), 1);
    QVERIFY(log.messages(2).at(0).contains(QDir::toNativeSeparators(folder + QStringLiteral("/day1/broken.tvc"))));
    QCOMPARE(clips.frameCount(), qint64(6));
    // The name is taken from the clip that is earliest in time.
    QCOMPARE(clips.cameraName(), QStringLiteral("Early"));
    QCOMPARE(clips.firstTime(), tq::TqPEGTime(1000));
    QCOMPARE(clips.lastTime(), tq::TqPEGTime(3000));

    const QList<tq::ClipFrame> expected = early + middle + late;
    for (int i = 0; i < expected.size(); ++i) {
        tq::ClipFrame frame;
        QVERIFY(clips.readFrame(i, &frame));
        QCOMPARE(frame.time, expected.at(i).time);
        QCOMPARE(frame.data, expected.at(i).data);
    }
    // Random access across the files, backwards too.
    QCOMPARE(clips.frameTime(1), tq::TqPEGTime(1040));
    // Indexes run on across the files: 0 and 1 are early, 2 to 4 middle, 5 late. 2050 falls after
    // 2040, index 3. 1999 lies in the gap between two files and gives the last frame before it,
    // index 1.
    QCOMPARE(clips.frameIndexAt(tq::TqPEGTime(2050)), qint64(3));
    QCOMPARE(clips.frameIndexAt(tq::TqPEGTime(1999)), qint64(1));
    QCOMPARE(clips.frameIndexAt(tq::TqPEGTime(10)), qint64(0));
    QCOMPARE(clips.frameIndexAt(tq::TqPEGTime(9999)), qint64(5));
    tq::ClipFrame frame;
    QVERIFY(clips.readFrame(0, &frame));
    QCOMPARE(frame.time, tq::TqPEGTime(1000));
    QVERIFY(!clips.readFrame(6, &frame));
    // The index past the end was refused without a log line; the one line is still that of
    // broken.tvc.
    QCOMPARE(log.messages(2).size(), 1);

    // A range of the folder as an export source.
    QList<qint64> times;
    // Starts in one file and ends in the next, with both bounds included.
    QVERIFY(clips.readFrames(tq::TqPEGTime(1040), tq::TqPEGTime(2040), [&times](const tq::ClipFrame& each) {
        times << each.time.raw();
        return true;
    }));
    // The brackets around the list keep the preprocessor from splitting the macro's arguments at
    // its commas.
    QCOMPARE(times, (QList<qint64>{1040, 2000, 2040}));
}

void TestClipFile::folderWithoutReadableClipIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<tq::ClipError::Reason>("reason");
    // Number of log lines about single files; the line for the folder comes on top of them.
    QTest::addColumn<int>("fileLines");
    QTest::newRow("empty folder") << "empty" << QStringList() << tq::ClipError::NoReadableClip << 0;
    QTest::newRow("only other files") << "others" << QStringList{"a.txt", "sub/b.jpg"} << tq::ClipError::NoReadableClip
                                      << 0;
    QTest::newRow("only damaged clips") << "damaged" << QStringList{"a.tvc", "sub/b.tvc"}
                                        << tq::ClipError::NoReadableClip << 2;
    QTest::newRow("missing folder") << "missing" << QStringList() << tq::ClipError::FolderUnreadable << 0;
    QTest::newRow("a file, not a folder") << "valid.tvc" << QStringList() << tq::ClipError::FolderUnreadable << 0;
}

void TestClipFile::folderWithoutReadableClipIsRefused()
{
    QFETCH(QString, name);
    QFETCH(QStringList, files);
    QFETCH(tq::ClipError::Reason, reason);
    QFETCH(int, fileLines);
    const QString folder = path(name);
    // The missing folder must stay missing, and valid.tvc is the file from initTestCase(), where
    // no folder can be made.
    if (name != QLatin1String("missing") && !name.endsWith(QLatin1String(".tvc")))
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
    for (const QString& file : files)
        writeBytes(folder + QLatin1Char('/') + file, "TVC, but not really");
    orvanetest::LogCapture log(2);

    tq::ClipFolder clips;
    QVERIFY(!clips.open(folder));
    QCOMPARE(clips.frameCount(), qint64(0));
    QCOMPARE(clips.error().reason(), reason);
    QCOMPARE(clips.error().operation(), tq::ClipError::ReadFolder);
    QVERIFY(clips.error().message().contains(QDir::toNativeSeparators(folder)));
    QCOMPARE(log.messages(2).size(), fileLines + 1);
    // The folder's own refusal is logged last, after the lines for its files.
    QCOMPARE(log.messages(2).last(), clips.error().logText());
}

void TestClipFile::folderNoticesAFileChangedAfterOpening()
{
    const QString folder = path(QStringLiteral("changing"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeClip(folder + QStringLiteral("/a.tvc"), frames({1000, 1040})));
    QVERIFY(writeClip(folder + QStringLiteral("/b.tvc"), frames({2000, 2040})));
    tq::ClipFolder clips;
    QVERIFY(clips.open(folder));
    // Replaces b.tvc by a shorter clip behind the back of the open folder, which still counts four
    // frames.
    QVERIFY(writeClip(folder + QStringLiteral("/b.tvc"), frames({2000})));

    tq::ClipFrame frame;
    QVERIFY(clips.readFrame(1, &frame));
    // Index 3 was the second frame of b.tvc, which no longer exists. The folder has to report the
    // change, naming the file, and frames from a.tvc stay readable.
    QVERIFY(!clips.readFrame(3, &frame));
    QCOMPARE(clips.error().reason(), tq::ClipError::ClipChanged);
    QCOMPARE(clips.error().path(), folder + QStringLiteral("/b.tvc"));
    QVERIFY(clips.readFrame(0, &frame));
}

void TestClipFile::folderReadsAtMostTheCapOfFiles()
{
    const QString folder = path(QStringLiteral("many"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
    // One file more than the cap, spread evenly over the folder and its subfolder, so the limit
    // has to hold for both together and not for each.
    const int files = tq::ClipFolder::kMaxFiles + 1;
    for (int i = 0; i < files; ++i)
        writeBytes(QStringLiteral("%1/%2%3.tvc").arg(folder, i % 2 ? QStringLiteral("sub/") : QString()).arg(i), m_valid);
    orvanetest::LogCapture log(2);

    tq::ClipFolder clips;
    QVERIFY(clips.open(folder));
    // The copies share the same three times, so clips that overlap are counted in full: three
    // frames for each file read.
    QCOMPARE(clips.frameCount(), qint64(3) * tq::ClipFolder::kMaxFiles);
    QCOMPARE(log.messages(2).size(), 1);
    // Spells the cap out as a number, so this text has to change along with kMaxFiles.
    QVERIFY(log.messages(2).at(0).contains(QStringLiteral("more than 10000 clip files")));
}

void TestClipFile::clipEntriesOfTheDeviceStoreOpen()
{
    // A clip entry keeps its location in the property its type names; that
    // is all it takes to open its recording.
    tq::NodeDB* db = tq::NodeDB::getDB();
    const QString folder = path(QStringLiteral("node"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeClip(folder + QStringLiteral("/clip.tvc"), frames({1000, 1040})));
    // The folder contains just that one clip, so both entries lead to the same two frames and one
    // set of checks serves both.
    const QList<QPair<tq::ENodeType, QString>> clips{{tq::eNodeTypeClipFile, folder + QStringLiteral("/clip.tvc")},
                                                     {tq::eNodeTypeClipFolder, folder}};
    for (const auto& clip : clips) {
        const tq::NodeHintPtr hint = db->createNodeHint(clip.first);
        const QString key = tq::NodeHint::locationKey(clip.first);
        *hint << tqgen::StringProperty(key, clip.second);
        QVERIFY(db->newNodeHint(hint));
        // Fetches the entry back from the store, so type and location used below are the stored
        // ones and not the local values.
        const tq::NodePtr node = db->node(db->lookupHint(hint));
        QVERIFY(node);

        tq::ClipError error;
        const std::unique_ptr<tq::ClipRecording> recording =
            tq::ClipRecording::open(node->type(), node->properties().value(key), &error);
        QVERIFY2(recording, qPrintable(error.message()));
        QCOMPARE(recording->frameCount(), qint64(2));
        QCOMPARE(recording->lastTime(), tq::TqPEGTime(1040));
    }
    tq::ClipError error;
    // The folder holds a readable clip, so it is the entry's type alone that gets this refused.
    QVERIFY(!tq::ClipRecording::open(tq::eNodeTypeIPDevice, folder, &error));
    QCOMPARE(error.reason(), tq::ClipError::NotAClip);
}

// The test class is declared in this source file, so its moc output is included after it for the
// Q_OBJECT code to be compiled in.
ORVANE_TEST_MAIN(TestClipFile)
#include "tst_clipfile.moc"
