/*
 * Checks how AudioFileRecorder and its dialog record, play and write 8 kHz A-law sound files, with
 * fake devices and a fake clock in place of hardware and waiting. Samples come from tone(), enter
 * as bytes through pcm() and the fake input, and are read back from a written file or from what
 * the fake output was given; soundFile() makes files to play without a recorder. Each test
 * function, and each row of its data, gets new fakes from init(), installed before it makes its
 * recorder.
 */
#include "support/TestEnvironment.h"

#include "audiofiles/AlawCodec.h"
#include "audiofiles/AlawGzip.h"
#include "audiofiles/AudioFileRecorder.h"
#include "audiofiles/AudioFileRecorderDialog.h"
#include "audiofiles/AudioFileRecorderWidget.h"
#include "support/FakeAudioDevices.h"
#include "support/FakeClock.h"
#include "support/LogCapture.h"

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QtMath>

using tq::AudioFileRecorder;

namespace {

// The amplitude is in sample units and must stay within 32767 to fit a qint16. Sample 0 is always
// 0.
QVector<qint16> tone(int count, double hz, double amplitude)
{
    QVector<qint16> samples(count);
    for (int i = 0; i < count; ++i)
        samples[i] = qint16(qRound(amplitude * std::sin(2 * M_PI * hz * i / AudioFileRecorder::kSampleRate)));
    return samples;
}

QByteArray pcm(const QVector<qint16>& samples)
{
    // The constructor copies the bytes, so the result outlives the samples. Two bytes a sample, in
    // the machine's byte order: 8000 samples make 16000 bytes.
    return QByteArray(reinterpret_cast<const char*>(samples.constData()), samples.size() * 2);
}

// A sound file of the given samples, written as the recorder writes one.
QByteArray soundFile(const QVector<qint16>& samples)
{
    QByteArray alaw;
    QByteArray packed;
    // QVERIFY returns without a value, so a helper that returns one cannot use it; qFatal ends the
    // whole run instead.
    if (!tq::AlawCodec::encode(samples, &alaw) || !tq::AlawGzip::pack(alaw, &packed))
        qFatal("could not make a sound file");
    return packed;
}

QString path(const QString& name)
{
    // Only puts the name together and creates nothing, so writeToFile() meets a free name unless
    // the test made the file.
    return orvanetest::TestEnvironment::current()->root() + QLatin1Char('/') + name;
}

} // namespace

class TestAudioFileRecorder : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void roundTripStaysWithinTheCodecError();
    void stoppedFollowsEveryEnd_data();
    void stoppedFollowsEveryEnd();
    void badFilesEndPlaying_data();
    void badFilesEndPlaying();
    void recordingKeepsToTheSizeLimit();
    void withoutInputARecordingIsEmpty();
    void writingNeverReplacesAFileOrLink();
    void dialogRecordsAndStopsWhenClosed();

private:
    tq::FakeAudioDevices* m_devices = nullptr;
    tq::FakeClock* m_clock = nullptr;
};

void TestAudioFileRecorder::init()
{
    m_devices = new tq::FakeAudioDevices;
    m_clock = new tq::FakeClock;
    tq::AudioDevices::setInstance(m_devices);
    tq::Clock::setInstance(m_clock);
}

void TestAudioFileRecorder::cleanup()
{
    // Uninstalled before they are deleted, so that neither instance points at a freed fake. The
    // recorders are locals of the tests and are gone by now, also after a failed check, which only
    // returns from the test function.
    tq::AudioDevices::setInstance(nullptr);
    tq::Clock::setInstance(nullptr);
    delete m_devices;
    delete m_clock;
}

void TestAudioFileRecorder::roundTripStaysWithinTheCodecError()
{
    AudioFileRecorder recorder;
    recorder.record();
    const QVector<qint16> sent = tone(8000, 440, 20000);
    // Fed in unequal parts, 3000 and 5000 samples, which must join without loss for the comparison
    // by index below.
    QVERIFY(m_devices->feed(pcm(sent.mid(0, 3000))));
    QVERIFY(m_devices->feed(pcm(sent.mid(3000))));
    recorder.stop();
    QCOMPARE(recorder.recordedMs(), qint64(1000));

    QFile file(path("tone.al.gz"));
    QVERIFY(recorder.writeToFile(file));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray alaw;
    QString problem;
    QVERIFY2(tq::AlawGzip::unpack(file.readAll(), 1 << 20, &alaw, &problem), qPrintable(problem));
    QCOMPARE(alaw.size(), sent.size()); // one A-law byte per sample, 8 kHz mono
    QVector<qint16> back;
    QVERIFY(tq::AlawCodec::decode(alaw, &back));
    QCOMPARE(back.size(), sent.size());
    // A-law keeps 4 bits of mantissa: the error grows with the magnitude.
    for (int i = 0; i < sent.size(); ++i) {
        const int error = std::abs(int(back[i]) - int(sent[i]));
        // The bound follows the sample: 20000 may be off by 1266 (1250 + 16), 0 by 16.
        QVERIFY2(error <= std::abs(int(sent[i])) / 16 + 16,
                 qPrintable(QStringLiteral("sample %1: %2 became %3").arg(i).arg(sent[i]).arg(back[i])));
    }
}

void TestAudioFileRecorder::stoppedFollowsEveryEnd_data()
{
    QTest::addColumn<bool>("devices");
    QTest::addColumn<QString>("course"); // play: a 1 s file; stop: stop(); end: the output or the clock ends it

    QTest::newRow("stop, nothing playing") << true << "stop";
    QTest::newRow("played to the end") << true << "play end";
    QTest::newRow("stopped while playing") << true << "play stop end";
    QTest::newRow("no output: the file's duration") << false << "play end";
    QTest::newRow("no output: stopped early") << false << "play stop end";
}

void TestAudioFileRecorder::stoppedFollowsEveryEnd()
{
    QFETCH(bool, devices);
    QFETCH(QString, course);
    m_devices->setHasDevices(devices);
    QFile file(orvanetest::TestEnvironment::current()->writeFile("second.al.gz", soundFile(tone(8000, 300, 5000))));
    AudioFileRecorder recorder;
    QSignalSpy stopped(&recorder, &AudioFileRecorder::stopped);
    for (const QString& step : course.split(QLatin1Char(' '))) {
        if (step == QLatin1String("play")) {
            recorder.playFile(file);
            QCoreApplication::processEvents();
            QCOMPARE(stopped.count(), 0);
            QVERIFY(recorder.isPlaying());
            // Counted in bytes, 8000 samples of two each. Without an output nothing reaches the
            // devices, yet the recorder still counts as playing.
            QCOMPARE(m_devices->played().size(), devices ? 16000 : 0);
        } else if (step == QLatin1String("stop")) {
            recorder.stop();
        } else if (devices) {
            m_devices->finishPlayback();
        } else {
            // 8000 samples last 1000 ms, so 999 ms must not end the playing: the count is 0, or 1
            // where an earlier stop() ended it. The next millisecond completes the duration.
            m_clock->advance(999);
            QCoreApplication::processEvents();
            QCOMPARE(stopped.count(), course.contains(QLatin1String("stop")) ? 1 : 0);
            m_clock->advance(1);
        }
    }
    QTRY_COMPARE(stopped.count(), 1);
    QVERIFY(!recorder.isPlaying());
    // Leaves time for a second signal still on its way, for example from an end that comes after
    // stop(); the count must stay at 1.
    QTest::qWait(20);
    QCOMPARE(stopped.count(), 1);
}

void TestAudioFileRecorder::badFilesEndPlaying_data()
{
    QTest::addColumn<QByteArray>("content");

    const QByteArray good = soundFile(tone(4000, 300, 5000));
    QByteArray corrupt = good;
    // Writing through the index detaches the copy, so good stays intact for the rows below.
    corrupt[good.size() / 2] = char(corrupt[good.size() / 2] ^ 0xFF);
    QByteArray overLong;
    // A-law takes one byte a sample, so this is one sample over the limit.
    tq::AlawGzip::pack(QByteArray(int(AudioFileRecorder::kMaxPlaySamples) + 1, 'U'), &overLong);

    QTest::newRow("corrupt") << corrupt;
    // A gzip trailer is 8 bytes, so cutting 9 also takes the last byte of the compressed data.
    QTest::newRow("truncated") << good.left(good.size() - 9);
    QTest::newRow("bytes after the stream") << good + "xx";
    QTest::newRow("not gzip") << QByteArray("RIFF....WAVEfmt ");
    QTest::newRow("more samples than allowed") << overLong;
}

void TestAudioFileRecorder::badFilesEndPlaying()
{
    QFETCH(QByteArray, content);
    QFile file(orvanetest::TestEnvironment::current()->writeFile("bad.al.gz", content));
    orvanetest::LogCapture log(1);
    AudioFileRecorder recorder;
    QSignalSpy stopped(&recorder, &AudioFileRecorder::stopped);
    recorder.playFile(file);
    // A file that cannot be played must still report its end, or a caller waiting for stopped
    // would wait forever.
    QTRY_COMPARE(stopped.count(), 1);
    QVERIFY(!recorder.isPlaying());
    QVERIFY(!m_devices->isPlaying());
    QCOMPARE(log.messages(3).filter(QStringLiteral("tq::AudioFileRecorder::playFile - not playing")).size(), 1);
}

void TestAudioFileRecorder::recordingKeepsToTheSizeLimit()
{
    AudioFileRecorder recorder;
    QSignalSpy stopped(&recorder, &AudioFileRecorder::stopped);
    QSignalSpy peaks(&recorder, &AudioFileRecorder::currentPeak);
    recorder.setMaxFileSize(800);
    recorder.record();
    QVERIFY(m_devices->feed(pcm(tone(500, 440, 16384))));
    QCOMPARE(peaks.count(), 1);
    // 16384 is half of 32768, the full scale. The tolerance is there because the samples need not
    // hit the very top of the wave.
    QVERIFY(qAbs(peaks.last().at(0).toReal() - 0.5) < 0.01);
    QVERIFY(recorder.isRecording());
    // Crosses the limit: of these 500 samples only 300 are kept after the first 500, and the
    // recorder ends by itself, without stop().
    QVERIFY(m_devices->feed(pcm(tone(500, 440, 1000))));
    QVERIFY(!recorder.isRecording());
    QVERIFY(!m_devices->isCapturing());
    QCOMPARE(recorder.recordedMs(), qint64(100)); // 800 samples
    QTRY_COMPARE(stopped.count(), 1);

    QFile file(path("limit.al.gz"));
    QVERIFY(recorder.writeToFile(file));
    QVERIFY(file.size() <= 800);
}

void TestAudioFileRecorder::withoutInputARecordingIsEmpty()
{
    m_devices->setHasDevices(false);
    AudioFileRecorder recorder;
    recorder.record();
    QVERIFY(!m_devices->feed(pcm(tone(100, 440, 1000))));
    recorder.stop();
    QCOMPARE(recorder.recordedMs(), qint64(0));
    QFile file(path("empty.al.gz"));
    QVERIFY(recorder.writeToFile(file));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Filled beforehand, so that the empty result below shows that unpack() cleared it and did not
    // just leave it alone.
    QByteArray alaw("x");
    QString problem;
    QVERIFY2(tq::AlawGzip::unpack(file.readAll(), 10, &alaw, &problem), qPrintable(problem));
    QVERIFY(alaw.isEmpty());
}

void TestAudioFileRecorder::writingNeverReplacesAFileOrLink()
{
    const QString target = orvanetest::TestEnvironment::current()->writeFile("target.txt", "keep");
    const QString existing = orvanetest::TestEnvironment::current()->writeFile("existing.al.gz", "old");
    const QString link = path("link.al.gz");
    QVERIFY(QFile::link(target, link));
    AudioFileRecorder recorder;
    for (const QString& name : { existing, link }) {
        QFile file(name);
        // Having recorded nothing is not the reason for the refusal:
        // withoutInputARecordingIsEmpty() writes an empty recording to a free name.
        QVERIFY(!recorder.writeToFile(file));
    }
    const QList<QPair<QString, QByteArray>> kept = { { target, "keep" }, { existing, "old" } };
    // Following the link would have changed target.txt, so the target is read back as well as the
    // existing file.
    for (const auto& file : kept) {
        QFile unchanged(file.first);
        QVERIFY(unchanged.open(QIODevice::ReadOnly));
        QCOMPARE(unchanged.readAll(), file.second);
    }
}

void TestAudioFileRecorder::dialogRecordsAndStopsWhenClosed()
{
    // Declared before the dialog, so it is destroyed after it and the dialog's pointer stays valid
    // throughout.
    AudioFileRecorder recorder;
    tq::AudioFileRecorderDialog dialog;
    dialog.setRecorder(&recorder);
    connect(&recorder, &AudioFileRecorder::currentPeak, dialog.recorderWidget(),
            &tq::AudioFileRecorderWidget::setLevel);
    dialog.show();
    // Found by object name: renaming a button in the dialog makes the check below fail.
    auto* record = dialog.findChild<QPushButton*>(QStringLiteral("recordButton"));
    auto* play = dialog.findChild<QPushButton*>(QStringLiteral("playButton"));
    QVERIFY(record && play);
    QVERIFY(!play->isEnabled());
    QTest::mouseClick(record, Qt::LeftButton);
    QVERIFY(recorder.isRecording());
    QVERIFY(m_devices->feed(pcm(tone(4000, 440, 8000))));
    // The same button starts and ends a recording.
    QTest::mouseClick(record, Qt::LeftButton);
    QVERIFY(!recorder.isRecording());
    QTRY_VERIFY(play->isEnabled());
    QTest::mouseClick(play, Qt::LeftButton);
    QCOMPARE(m_devices->played().size(), 8000);

    // Recording again and closing the dialog keeps what came until then.
    QTest::mouseClick(record, Qt::LeftButton);
    // 800 samples are 100 ms. The length checked at the end is 100 and not 600, so the new
    // recording replaces the first one of 500 ms.
    QVERIFY(m_devices->feed(pcm(tone(800, 440, 8000))));
    dialog.accept();
    QVERIFY(!recorder.isRecording());
    QCOMPARE(recorder.recordedMs(), qint64(100));
}

ORVANE_TEST_MAIN(TestAudioFileRecorder)
#include "tst_audiofilerecorder.moc"
