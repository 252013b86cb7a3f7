#pragma once

#include <QByteArray>
#include <QObject>
#include <QVector>

class QFile;

namespace tq {

// Records and plays the cameras' sound files: A-law samples at 8 kHz, mono,
// packed with gzip (".al.gz"). Sound goes through tq::AudioDevices; without
// a device a recording stays empty and playing lasts the file's duration on
// the clock, so that the caller sees the same course of signals.
//
// stopped() follows every end of playing and every stop(), also when
// nothing played, always on a later turn of the event loop (a caller that
// starts playing while entering a state sees it after that state is set).
class AudioFileRecorder : public QObject
{
    Q_OBJECT
public:
    // The room for sound files of a camera before it was read.
    static const qint64 sTqCameraAudioFileSize;
    static constexpr int kSampleRate = 8000;
    // The most samples a file is unpacked to (about 35 minutes).
    static constexpr qint64 kMaxPlaySamples = 16 * 1024 * 1024;

    explicit AudioFileRecorder(QObject* parent = nullptr);
    ~AudioFileRecorder() override;

    // Plays a sound file. A file that cannot be read, or is corrupt,
    // truncated or too long, plays nothing (one level-3 line) and gives
    // false; stopped() follows in every case.
    bool playFile(QFile& file);
    // True when the file at the path reads as sound as playFile reads it;
    // otherwise false and the reason in *problem (when given).
    static bool isSoundFile(const QString& path, QString* problem = nullptr);
    // Plays what was recorded, from the position last set.
    void playRecording();
    // Starts recording (dropping what was recorded before); the recording
    // ends at the size limit or with stop().
    void record();
    // Ends playing or recording; stopped() follows.
    void stop();
    // Drops what was recorded.
    void clear();
    // Writes the recording as a sound file; the file must not exist yet.
    // False (and no file is left) when it cannot be written.
    bool writeToFile(QFile& file);
    // The most bytes of A-law samples a recording may hold.
    void setMaxFileSize(qint64 bytes);
    qint64 maxFileSize() const;

    bool isPlaying() const;
    bool isRecording() const;
    // Length of the recording in milliseconds.
    qint64 recordedMs() const;

public slots:
    // Where playRecording() starts, in milliseconds from the beginning.
    void setPosition(qint64 ms);

signals:
    void stopped();
    // The loudest sample of the last block recorded, 0 to 1.
    void currentPeak(qreal level);
    // Length of the recording so far, in milliseconds.
    void recordedMsChanged(qint64 ms);

private:
    void play(const QVector<qint16>& samples);
    void received(const QByteArray& pcm);
    void endPlaying();
    // Ends playing or recording without announcing it (a new one follows).
    void halt();
    void announceStopped();
    qint64 maxSamples() const;

    QVector<qint16> m_samples;
    qint64 m_maxFileSize;
    qint64 m_positionMs;
    bool m_isRecording;
    bool m_playing;
    int m_timerCall;
};

} // namespace tq
