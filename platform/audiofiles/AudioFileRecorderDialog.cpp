/*
 * Places the recorder's controls above OK and Cancel. Both buttons end in done(), so that one
 * override stops the sound for either; the two differ only in the result code, and neither drops
 * the recording here.
 */
#include "audiofiles/AudioFileRecorderDialog.h"

#include "audiofiles/AudioFileRecorder.h"
#include "audiofiles/AudioFileRecorderWidget.h"
#include "guitools/WindowFlags.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace tq {

AudioFileRecorderDialog::AudioFileRecorderDialog(QWidget* parent)
    : QDialog(parent, dialogFlags(false))
    , m_widget(new AudioFileRecorderWidget(this))
{
    setWindowTitle(tr("Record Sound"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_widget);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

AudioFileRecorderDialog::~AudioFileRecorderDialog() = default;

// The recorder is not owned; the guarded pointer turns null if it is destroyed first, and done()
// then skips it.
void AudioFileRecorderDialog::setRecorder(AudioFileRecorder* recorder)
{
    m_recorder = recorder;
    m_widget->setRecorder(recorder);
}

AudioFileRecorderWidget* AudioFileRecorderDialog::recorderWidget() const
{
    return m_widget;
}

void AudioFileRecorderDialog::done(int result)
{
    // What is kept is what was recorded until now.
    if (m_recorder && (m_recorder->isRecording() || m_recorder->isPlaying()))
        m_recorder->stop();
    // Runs after the stop because it emits the dialog's result signals, whose receivers should
    // find a finished recording.
    QDialog::done(result);
}

} // namespace tq
