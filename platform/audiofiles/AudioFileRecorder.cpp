/*
 * Keeps one recording in memory and does one thing at a time, recording or playing, on the shared
 * audio devices. Starting anything first calls halt(), which ends what runs without a signal.
 * Playing ends through the device's callback or, without an output, through a clock call, and both
 * lead to endPlaying(). A sound file is read, unpacked and decoded to samples before it plays;
 * writing runs the same steps backwards. The two state flags also decide whether a late callback
 * still counts.
 */
#include "audiofiles/AudioFileRecorder.h"

#include "audiofiles/AlawCodec.h"
#include "audiofiles/AlawGzip.h"
#include "LogQt.h"
#include "os/AudioDevices.h"
#include "os/Clock.h"

#include <QFile>
#include <QFileInfo>

#include <cstdlib>

namespace tq {

// At one byte per sample this is room for about 131 seconds.
const qint64 AudioFileRecorder::sTqCameraAudioFileSize = 1024 * 1024;

namespace {

// Multiplies before dividing to keep the fraction: 12000 samples give 1500 ms. A remainder is
// dropped, so 100 samples give 12 ms.
qint64 samplesToMs(qint64 samples)
{
    return samples * 1000 / AudioFileRecorder::kSampleRate;
}

// The packed file read whole, or false with the reason.
bool readPacked(QFile& file, QByteArray* packed, QString* problem)
{
    // A file that is already open is read from its current position and stays open.
    if (!file.isOpen() && !file.open(QIODevice::ReadOnly)) {
        *problem = file.errorString();
        return false;
    }
    *packed = file.read(AlawGzip::kMaxPackedBytes + 1);
    // One byte more than allowed was requested, which tells a file that is too long from one
    // exactly at the limit without loading the rest.
    if (packed->size() > AlawGzip::kMaxPackedBytes) {
        *problem = QStringLiteral("the file is longer than %1 bytes").arg(AlawGzip::kMaxPackedBytes);
        return false;
    }
    return true;
}

// The samples of a sound file, or false with the reason.
bool readSamples(QFile& file, QVector<qint16>* samples, QString* problem)
{
    QByteArray packed;
    QByteArray alaw;
    if (!readPacked(file, &packed, problem)
        || !AlawGzip::unpack(packed, AudioFileRecorder::kMaxPlaySamples, &alaw, problem))
        return false;
    if (!AlawCodec::decode(alaw, samples)) {
        *problem = QStringLiteral("the samples cannot be decoded");
        return false;
    }
    return true;
}

} // namespace

bool AudioFileRecorder::isSoundFile(const QString& path, QString* problem)
{
    QFile file(path);
    QVector<qint16> samples;
    // The helpers write the reason without checking their pointer, so they get a local string even
    // when the caller wants none.
    QString reason;
    if (readSamples(file, &samples, &reason))
        return true;
    if (problem)
        *problem = reason.isEmpty() ? QStringLiteral("the samples cannot be decoded") : reason;
    return false;
}

AudioFileRecorder::AudioFileRecorder(QObject* parent)
    : QObject(parent)
    , m_maxFileSize(sTqCameraAudioFileSize)
    , m_positionMs(0)
    , m_isRecording(false)
    , m_playing(false)
    , m_timerCall(0)
{
}

// The device and clock callbacks hold this object's pointer, so whatever still runs has to be
// ended here.
AudioFileRecorder::~AudioFileRecorder()
{
    if (m_isRecording)
        AudioDevices::instance()->stopCapture();
    if (m_playing)
        AudioDevices::instance()->stopPlayback();
    if (m_timerCall)
        Clock::instance()->cancel(m_timerCall);
}

bool AudioFileRecorder::playFile(QFile& file)
{
    // Comes before reading, so earlier sound ends even when the new file turns out to be
    // unreadable.
    halt();
    const QString path = QFileInfo(file).absoluteFilePath();
    QVector<qint16> samples;
    QString problem;
    if (!readSamples(file, &samples, &problem)) {
        if (problem.isEmpty())
            problem = QStringLiteral("the samples cannot be decoded");
        TQ_LOG(3) << L"tq::AudioFileRecorder::playFile - not playing " << path << L": " << problem;
        announceStopped();
        return false;
    }
    TQ_LOG(1) << L"tq::AudioFileRecorder::playFile - " << path << L", " << samplesToMs(samples.size()) << L" ms";
    play(samples);
    return true;
}

void AudioFileRecorder::playRecording()
{
    halt();
    // A position of 1500 ms starts at sample 12000. A position beyond the recording is bounded to
    // its end and plays nothing.
    const qint64 first = qBound(qint64(0), m_positionMs * kSampleRate / 1000, qint64(m_samples.size()));
    play(m_samples.mid(int(first)));
}

void AudioFileRecorder::play(const QVector<qint16>& samples)
{
    // Set before the device starts, because endPlaying() ignores an end that is reported while
    // this is false.
    m_playing = true;
    // This copies the samples, so the recording may change while the sound plays.
    const QByteArray pcm(reinterpret_cast<const char*>(samples.constData()), samples.size() * int(sizeof(qint16)));
    if (AudioDevices::instance()->startPlayback(pcm, this, [this] { endPlaying(); }))
        return;
    // No output: the file lasts as long as it would sound.
    m_timerCall = Clock::instance()->callAfter(samplesToMs(samples.size()), this, [this] {
        // The call has fired, so its number is forgotten and halt() will not cancel it later.
        m_timerCall = 0;
        endPlaying();
    });
}

void AudioFileRecorder::endPlaying()
{
    // halt() clears the flag, so an end that arrives after it does not announce a second stop.
    if (!m_playing)
        return;
    m_playing = false;
    announceStopped();
}

void AudioFileRecorder::record()
{
    halt();
    clear();
    // Set before capture starts because received() drops blocks while it is false. It also stays
    // set without an input, until stop() or another start.
    m_isRecording = true;
    if (!AudioDevices::instance()->startCapture(this, [this](const QByteArray& pcm) { received(pcm); }))
        TQ_LOG(1) << L"tq::AudioFileRecorder::record - no sound input, the recording stays empty";
}

void AudioFileRecorder::received(const QByteArray& pcm)
{
    if (!m_isRecording)
        return;
    // The division drops an odd byte at the end of a block.
    const int count = pcm.size() / int(sizeof(qint16));
    const qint16* samples = reinterpret_cast<const qint16*>(pcm.constData());
    // The limit may have been lowered below what is already held, so the room is kept from going
    // negative. With 1048500 of 1048576 samples held, a block of 160 gives 76 and the recording
    // then ends.
    const int room = int(qMax(qint64(0), maxSamples() - m_samples.size()));
    const int taken = qMin(count, room);
    int peak = 0;
    for (int i = 0; i < taken; ++i) {
        m_samples.append(samples[i]);
        // Widened to int first, because -32768 has no positive 16-bit counterpart. It gives
        // exactly 1.0 below.
        peak = qMax(peak, std::abs(int(samples[i])));
    }
    emit currentPeak(qreal(peak) / 32768.0);
    emit recordedMsChanged(recordedMs());
    if (taken < count || m_samples.size() >= maxSamples()) {
        TQ_LOG(1) << L"tq::AudioFileRecorder::record - the recording reached its size limit";
        stop();
    }
}

void AudioFileRecorder::stop()
{
    halt();
    announceStopped();
}

// Each flag is cleared before its device is stopped, so a callback arriving during the stop is
// ignored. Playing without an output has both the flag and a clock call, and both are undone.
void AudioFileRecorder::halt()
{
    if (m_isRecording) {
        m_isRecording = false;
        AudioDevices::instance()->stopCapture();
    }
    if (m_playing) {
        m_playing = false;
        AudioDevices::instance()->stopPlayback();
    }
    if (m_timerCall) {
        Clock::instance()->cancel(m_timerCall);
        m_timerCall = 0;
    }
}

void AudioFileRecorder::announceStopped()
{
    // The queued call belongs to this object and is dropped by Qt if the object is destroyed
    // first.
    QMetaObject::invokeMethod(this, &AudioFileRecorder::stopped, Qt::QueuedConnection);
}

// The position goes too, since it refers to the dropped recording. A running capture is not ended
// and goes on filling the empty list.
void AudioFileRecorder::clear()
{
    m_samples.clear();
    m_positionMs = 0;
}

bool AudioFileRecorder::writeToFile(QFile& file)
{
    QByteArray alaw;
    QByteArray packed;
    // Coding is finished before the file is created, so a failure here leaves nothing on disk.
    if (!AlawCodec::encode(m_samples, &alaw) || !AlawGzip::pack(alaw, &packed)) {
        TQ_LOG(3) << L"tq::AudioFileRecorder::writeToFile - the recording could not be coded";
        return false;
    }
    // NewOnly: an existing file or a link in its place is never written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        TQ_LOG(3) << L"tq::AudioFileRecorder::writeToFile - " << file.fileName() << L": " << file.errorString();
        return false;
    }
    // Flushing hands Qt's buffer to the system, so a full disk shows up here and not after success
    // was reported.
    const bool written = file.write(packed) == packed.size() && file.flush();
    file.close();
    if (!written) {
        TQ_LOG(3) << L"tq::AudioFileRecorder::writeToFile - could not write " << file.fileName();
        // NewOnly guarantees that this call created the file, so no older file is deleted.
        file.remove();
    }
    return written;
}

void AudioFileRecorder::setMaxFileSize(qint64 bytes)
{
    // A negative size counts as 0, with which a recording ends at its first block.
    m_maxFileSize = qMax(qint64(0), bytes);
}

qint64 AudioFileRecorder::maxFileSize() const
{
    return m_maxFileSize;
}

qint64 AudioFileRecorder::maxSamples() const
{
    // One A-law byte per sample; packing makes speech smaller still.
    return m_maxFileSize;
}

bool AudioFileRecorder::isPlaying() const
{
    return m_playing;
}

bool AudioFileRecorder::isRecording() const
{
    return m_isRecording;
}

qint64 AudioFileRecorder::recordedMs() const
{
    return samplesToMs(m_samples.size());
}

void AudioFileRecorder::setPosition(qint64 ms)
{
    // Only the lower end is bounded here; the length may still change, so playRecording() bounds
    // the upper end.
    m_positionMs = qMax(qint64(0), ms);
}

} // namespace tq
