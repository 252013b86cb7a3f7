#pragma once

#include <QDialog>
#include <QPointer>

namespace tq {

class AudioFileRecorder;
class AudioFileRecorderWidget;

// The dialog of a new recording: the recorder's controls with OK (keep the
// recording) and Cancel. Closing it ends a recording that still runs.
class AudioFileRecorderDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AudioFileRecorderDialog(QWidget* parent = nullptr);
    ~AudioFileRecorderDialog() override;

    void setRecorder(AudioFileRecorder* recorder);
    AudioFileRecorderWidget* recorderWidget() const;

    void done(int result) override;

private:
    AudioFileRecorderWidget* m_widget;
    QPointer<AudioFileRecorder> m_recorder;
};

} // namespace tq
