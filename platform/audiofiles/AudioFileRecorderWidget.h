#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;

namespace tq {

class AudioFileRecorder;

// The controls of a recording: Record (Stop while recording), Play to
// listen to it from the slider's position, the input level and the length.
class AudioFileRecorderWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AudioFileRecorderWidget(QWidget* parent = nullptr);
    ~AudioFileRecorderWidget() override;

    void setRecorder(AudioFileRecorder* recorder);

public slots:
    // The input level, 0 to 1.
    void setLevel(qreal level);

signals:
    // The slider was moved: where listening starts, in milliseconds.
    void setPosition(qint64 ms);

private:
    void toggleRecording();
    void play();
    void recorderStopped();
    void showLength(qint64 ms);

    QPointer<AudioFileRecorder> m_recorder;
    QPushButton* m_recordButton;
    QPushButton* m_playButton;
    QProgressBar* m_level;
    QSlider* m_position;
    QLabel* m_length;
};

} // namespace tq
